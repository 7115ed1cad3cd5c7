#pragma once

// Loading pictures and PDF pages into item sources. Every function may run on
// any thread and several at once; none touches shared mutable state. Paths are
// file names as sources/LocalFiles.h carries them: any bytes.

#include "document/ItemSource.h"
#include "sources/LoadFailure.h"

#include <QString>

#include <optional>
#include <vector>

class QImage;

namespace cartolo::ItemSources {

inline constexpr int kImagePreviewPixels = 2048;
inline constexpr int kPdfPreviewPixels = 2000;
inline constexpr int kThumbnailPixels = 200;
// A stated resolution above this is taken as absent (72 dpi).
inline constexpr double kMaxPlausibleDpi = 100000;

// Loading reads sizes and makes the 200 px thumbnail; previews are made when
// shown (PreviewCache). Tools that never show anything (the command line)
// ask for no thumbnails: the layout is the same and loading far cheaper, since
// only headers are read. The window leaves PDF pages' thumbnails for later
// (ItemSource::lateThumbnail): drawing every page of a long document would
// hold up its first sheet for seconds, while the sizes come from the page
// dictionaries alone.
struct LoadOptions {
    bool thumbnails = true;
    bool pdfThumbnailsLater = false;
};

// The sources a file gives; when none, why not.
struct Loaded {
    // Implicit, so that a loader may return its sources alone.
    Loaded(std::vector<ItemSourcePtr> sources = {}, LoadFailure failure = LoadFailure::none)
        : sources(std::move(sources)), failure(failure)
    {
    }
    std::vector<ItemSourcePtr> sources;
    LoadFailure failure = LoadFailure::none;
};

// The pixels of the source's thumbnail, from its preview size: what loading
// makes when it makes one.
Size thumbnailSize(const ItemSource &source);

// A PDF page's thumbnail as loading makes it: the page drawn at
// thumbnailSize. Null for pictures and when it cannot be made.
// PreviewCache::thumbnail makes late thumbnails with it.
BitmapPtr makePageThumbnail(const ItemSource &source);

// Chooses the loader by the type the file's name gives: a name of PDF type is
// only ever read as a PDF; anything else is tried as a picture, then as a PDF.
// Only regular files are read (a FIFO or a device never blocks it).
Loaded loadFile(const QString &path, const LoadOptions &options = {});
// loadFile's sources alone.
std::vector<ItemSourcePtr> load(const QString &path, const LoadOptions &options = {});

// One source for frame 0 of a picture file, sized by its resolution (72 ppi
// when the file states none) and upright by its EXIF orientation. Null when
// its header cannot be read; a file cut short is a source all the same, its
// thumbnail what decodes (none when nothing does).
ItemSourcePtr loadImage(const QString &path, const LoadOptions &options = {});

// One source per page with a non-empty crop box, in page order; empty when
// the file is not a readable PDF or needs a user password.
std::vector<ItemSourcePtr> loadPDF(const QString &path, const LoadOptions &options = {});

// A source for a picture that exists only in memory, taken at 72 ppi. Null
// for a null bitmap or image.
ItemSourcePtr fromImage(BitmapPtr bitmap, const QString &name);
ItemSourcePtr fromImage(const QImage &image, const QString &name);

// The full-resolution picture for output, decoded anew from the file (never
// kept in the source). Null for PDF pages, which are drawn as vectors; what
// degraded() gives when the file can no longer be decoded.
BitmapPtr makeFullImage(const ItemSource &source);

// The best picture of the source at hand without decoding: its cached
// preview, else its thumbnail. For output of what can no longer be decoded.
BitmapPtr degraded(const ItemSource &source);

// Frame 0 of a picture file, upright, its longer side at most
// max(1, maxPixelSize), never enlarged. Null when decoding fails.
BitmapPtr orientedImage(const QString &path, int maxPixelSize);

// `bitmap` reduced so that its longer side is at most `maxPixelSize`, each
// side truncated to whole pixels (at least 1); the same object when it is
// small enough already.
BitmapPtr downscaled(const BitmapPtr &bitmap, int maxPixelSize);

// The source's preview, made anew: `previewSize` pixels, upright. Null when
// it cannot be made. Views get it through PreviewCache.
BitmapPtr makePreview(const ItemSource &source);

// For passing JPEG data through to PDF output unchanged.
struct JpegInfo {
    int width = 0;       // pixels as stored, before orientation
    int height = 0;
    int orientation = 1; // EXIF 1..8
    int components = 0;  // 1 (grey), 3 (YCbCr/RGB) or 4 (CMYK/YCCK)
    bool invertedCmyk = false; // an Adobe marker says so: such CMYK is stored inverted
};
// Set when `path` is a whole (end marker after its image data) baseline or
// progressive 8-bit JPEG with 1, 3 or 4 components; a cut or other JPEG, and
// non-JPEG files, give nothing.
std::optional<JpegInfo> jpegInfo(const QString &path);

} // namespace cartolo::ItemSources
