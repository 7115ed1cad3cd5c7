#pragma once

// What an image file itself states about resolution and orientation, read from
// the raw bytes. libvips fills in a per-format default resolution when a file
// has none (72 dpi for JPEG, 71.98 for PNG, 25.4 for TIFF), so it cannot tell
// "absent" from "72"; these readers can. Internal to the sources library.

#include <QByteArray>
#include <QString>

class QIODevice;

#include <optional>

namespace cartolo::metadata {

// Pixels per inch along the stored axes; a side is empty when the file does not
// state it (or states it without an absolute unit).
struct Resolution {
    std::optional<double> x;
    std::optional<double> y;
    bool isEmpty() const { return !x && !y; }
};

// The IFD0 fields of a TIFF structure (a TIFF file or an EXIF block).
struct TiffFields {
    Resolution resolution;
    std::optional<int> orientation;
};

// Parses a TIFF header and IFD0 from `data`, which may start with the
// "Exif\0\0" prefix of an APP1 segment. Empty fields when it is malformed.
TiffFields parseTiff(const QByteArray &data);

// The segments before the first scan of a JPEG file.
struct JpegHeader {
    int width = 0;
    int height = 0;
    int components = 0;
    int precision = 0;
    int frameMarker = 0;       // 0xC0..0xCF, 0 when no frame header was seen
    Resolution jfif;           // APP0 density with units 1 (inch) or 2 (cm)
    QByteArray exif;           // APP1 payload starting with "Exif\0\0"
    bool adobe = false;        // an Adobe APP14 marker: its CMYK is stored inverted
};
// A device holds the whole file and is at its start.
std::optional<JpegHeader> readJpegHeader(const QString &path);
std::optional<JpegHeader> readJpegHeader(QIODevice &file);

// True when every chunk of a PNG file before its image data fits in the
// file. A chunk that claims gigabytes makes the decoder reserve them.
bool pngHeaderFits(const QString &path);
bool pngHeaderFits(QIODevice &file);

// True when a JPEG file's image data is followed by its end-of-image marker.
// libjpeg decodes a file cut short by filling the missing rows in; such data
// must not be copied into output as if it were whole.
bool jpegIsComplete(const QString &path);

// Resolution of the file at `path` for the given libvips loader nickname;
// `exifBlob` is libvips' "exif-data" field for formats whose container this
// reader does not parse (WebP, HEIF, ...). EXIF values win over the container's.
Resolution readResolution(const QString &path, const QString &loader, const QByteArray &exifBlob);
Resolution readResolution(QIODevice &file, const QString &loader, const QByteArray &exifBlob);

} // namespace cartolo::metadata
