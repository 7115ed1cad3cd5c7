#include "sources/QtImages.h"

#include "sources/LocalFiles.h"

#include <QColorSpace>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMimeDatabase>

#include <algorithm>
#include <array>
#include <cstring>

namespace cartolo::qtimages {

namespace {

struct Format {
    const char *name; // Qt's format name
    const char *mimeType;
};
// Only these: Qt also reads formats that are refused on purpose (SVG, ...).
// TGA comes from qt6-image-formats-plugins, BMP and ICO from Qt itself.
constexpr std::array kFormats = {
    Format{"bmp", "image/bmp"},
    Format{"ico", "image/vnd.microsoft.icon"},
    Format{"tga", "image/x-tga"},
};

// The format of `file`: BMP and ICO by their signatures (Qt's ICO reader would
// also take a TGA header for a cursor); TGA, which has none, only by its name.
QByteArray formatOf(const QString &path, QFile &file)
{
    const QByteArray head = file.peek(6);
    if (head.startsWith("BM"))
        return "bmp";
    if (head.size() == 6 && head.startsWith(QByteArrayLiteral("\0\0\1\0")) && (head[4] || head[5]))
        return "ico";
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    return type.inherits(QStringLiteral("image/x-tga")) ? QByteArray("tga") : QByteArray();
}

// BMP states pixels per metre in its info header; 0 means not stated.
metadata::Resolution bmpResolution(QFile &file)
{
    if (!file.seek(0))
        return {};
    const QByteArray head = file.read(46);
    if (head.size() < 46 || !head.startsWith("BM"))
        return {};
    auto u32 = [&head](int at) {
        const auto *p = reinterpret_cast<const unsigned char *>(head.constData() + at);
        return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
    };
    if (u32(14) < 40) // the old core header has no resolution
        return {};
    auto perInch = [](qint32 perMetre) -> std::optional<double> {
        return perMetre > 0 ? std::optional(perMetre * 0.0254) : std::nullopt;
    };
    return {perInch(qint32(u32(38))), perInch(qint32(u32(42)))};
}

// A reader on `file` when one of these formats is its format and its reader
// takes the content.
bool openReader(const QString &path, QFile &file, QImageReader &reader)
{
    const QByteArray format = formatOf(path, file);
    if (format.isEmpty())
        return false;
    reader.setDevice(&file);
    reader.setFormat(format);
    reader.setDecideFormatFromContent(false);
    return reader.canRead();
}

} // namespace

Header readHeader(const QString &path)
{
    Header header;
    QFile file;
    files::ReadableFile readable(path);
    if (!readable.moveInto(file)) {
        header.failure = readable.error();
        return header;
    }
    QImageReader reader;
    if (!openReader(path, file, reader)) {
        header.failure = LoadFailure::notPictureOrPdf;
        return header;
    }
    const QByteArray format = reader.format();
    QSize size = reader.size();
    if (!size.isValid()) { // a reader that knows the size only by decoding
        const QImage image = reader.read();
        size = image.size();
    }
    if (size.width() <= 0 || size.height() <= 0) {
        header.failure = LoadFailure::damaged;
        return header;
    }
    header.width = size.width();
    header.height = size.height();
    if (format == "bmp")
        header.resolution = bmpResolution(file);
    return header;
}

BitmapPtr decode(const QString &path, int maxPixelSize)
{
    QFile file;
    if (!files::openForReading(file, path))
        return nullptr;
    QImageReader reader;
    if (!openReader(path, file, reader))
        return nullptr;
    const QSize size = reader.size();
    const int limit = std::max(1, maxPixelSize);
    if (size.isValid() && std::max(size.width(), size.height()) > limit)
        reader.setScaledSize(size.scaled(limit, limit, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    QImage image = reader.read();
    if (image.isNull())
        return nullptr;
    if (std::max(image.width(), image.height()) > limit)
        image = image.scaled(limit, limit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return toBitmap(image);
}

QStringList mimeTypes()
{
    const QList<QByteArray> supported = QImageReader::supportedImageFormats();
    QStringList types;
    for (const Format &format : kFormats) {
        if (supported.contains(format.name))
            types << QString::fromLatin1(format.mimeType);
    }
    return types;
}

BitmapPtr toBitmap(const QImage &image)
{
    if (image.isNull())
        return nullptr;
    // Bitmaps are sRGB: a picture that states another colour space is
    // converted from it, one that states none is taken as sRGB.
    QImage converted = image;
    if (const QColorSpace space = image.colorSpace(); space.isValid() && space != QColorSpace::SRgb) {
        // Qt converts the colour space of 32-bit RGB formats, not of indexed or grey ones.
        converted = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        converted.convertToColorSpace(QColorSpace::SRgb);
    }
    converted.convertTo(QImage::Format_ARGB32_Premultiplied);
    auto bitmap = Bitmap::create(converted.width(), converted.height());
    if (!bitmap)
        return nullptr;
    unsigned char *pixels = bitmap->mutableData();
    const auto rowBytes = std::size_t(converted.width()) * 4;
    for (int y = 0; y < converted.height(); ++y)
        std::memcpy(pixels + std::size_t(y) * bitmap->stride(), converted.constScanLine(y), rowBytes);
    return bitmap;
}

} // namespace cartolo::qtimages
