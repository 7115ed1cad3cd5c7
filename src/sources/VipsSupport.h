#pragma once

// libvips plumbing shared by the image loaders. Internal to the sources library.

#include "document/Bitmap.h"
#include "sources/LoadFailure.h"

#include <QString>

#include <memory>

typedef struct _VipsImage VipsImage;
typedef struct _VipsSource VipsSource;
typedef struct _VipsBlob VipsBlob;

namespace cartolo::vips {

// Starts libvips once per process: the untrusted loaders (ImageMagick, SVG,
// ...) blocked except those of JPEG 2000, JPEG XL and PNM, liborc's run-time
// SIMD code off, the operation cache off so that a file changed on disk is
// read anew.
void ensureStarted();

struct Unref {
    void operator()(void *object) const;
};
using ImagePtr = std::unique_ptr<VipsImage, Unref>;
using SourcePtr = std::unique_ptr<VipsSource, Unref>;

struct BlobUnref {
    void operator()(VipsBlob *blob) const;
};
using BlobPtr = std::unique_ptr<VipsBlob, BlobUnref>;

// A header larger than this is taken as hostile: decoding it would take
// minutes even through a thumbnail. 1 gigapixel.
inline constexpr double kMaxImagePixels = 1e9;
// The largest bitmap made at once: 2^28 pixels, 1 GiB as ARGB32.
inline constexpr double kMaxBitmapPixels = 268435456.0;

// Files up to this size are read into memory whole by openInMemory: one read
// that the header, the metadata and the decoding share.
inline constexpr qint64 kInMemoryBytes = qint64(64) << 20;

// An opened raster image file: its loader's nickname ("jpegload_source", ...)
// and the lazily decoded image (only the header has been read).
struct OpenedImage {
    QString loader;
    LoadFailure failure = LoadFailure::none; // why there is no image
    BlobPtr blob; // the file's bytes when read into memory; the image reads them
    ImagePtr image;
    bool isJpeg() const { return loader.startsWith(QLatin1String("jpegload")); }
    // The file's bytes read into memory; empty when it was read from the disk.
    QByteArray bytes() const;
};

// Opens `path` with a raster loader only (no PDF, SVG or other document
// loaders). Only the header must read: data cut short decodes as far as it
// goes, as the format's own library decodes it. `shrink` > 1 asks the JPEG
// loader for shrink-on-load. Null image when the header does not read.
OpenedImage open(const QString &path, int shrink = 1);
// The same, the file read into memory first when it is at most
// kInMemoryBytes long (else as open does).
OpenedImage openInMemory(const QString &path);
// `opened` opened again from its bytes (or `path` when it has none) with `shrink`.
OpenedImage reopen(const OpenedImage &opened, const QString &path, int shrink);

// The EXIF orientation libvips applies when it rotates (1 when absent).
int orientation(VipsImage *image);

// `image` as 8-bit sRGB with 3 bands, or 4 with alpha (not premultiplied),
// converted from its own ICC profile when it carries a usable one; still
// lazy; null when it cannot be converted.
ImagePtr toSrgb8(VipsImage *image);

// Evaluates `image` into a new bitmap: sRGB, 8 bits, premultiplied. Null when
// decoding fails or the result is larger than a bitmap may be.
BitmapPtr toBitmap(VipsImage *image);

// Drops the errors that libvips collected on this thread's failed call.
void clearError();

} // namespace cartolo::vips
