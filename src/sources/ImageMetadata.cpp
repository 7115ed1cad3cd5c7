/*
 * Pulls density, orientation and frame data straight out of the bytes of TIFF, JPEG and PNG files,
 * leaving a value empty where the file does not state it. readResolution picks a reader by the
 * loader's name. For a JPEG, the segment walk hands its Exif block on to parseTiff, which shares
 * one parser with whole TIFF files through a callback that fetches bytes by offset. The JPEG and
 * PNG walks read on from the device's current position, while the TIFF parser seeks to absolute
 * offsets. Nothing is kept between calls.
 */
#include "sources/ImageMetadata.h"

#include "sources/LocalFiles.h"

#include <QFile>

#include <algorithm>
#include <functional>

namespace cartolo::metadata {

namespace {

constexpr double kCmPerInch = 2.54;
constexpr double kMetresPerInch = 0.0254;

int readU16(const char *p, bool littleEndian)
{
    // Plain char may be signed, and a byte such as 0xFF would then spread its sign over the
    // result. The caller makes sure that two bytes are there.
    const auto *u = reinterpret_cast<const unsigned char *>(p);
    return littleEndian ? u[0] | (u[1] << 8) : (u[0] << 8) | u[1];
}

uint32_t readU32(const char *p, bool littleEndian)
{
    const auto *u = reinterpret_cast<const unsigned char *>(p);
    // Each byte is widened before its shift: 0x80 << 24 would not fit an int.
    return littleEndian ? uint32_t(u[0]) | uint32_t(u[1]) << 8 | uint32_t(u[2]) << 16 | uint32_t(u[3]) << 24
                        : uint32_t(u[0]) << 24 | uint32_t(u[1]) << 16 | uint32_t(u[2]) << 8 | uint32_t(u[3]);
}

// Converts a density with its unit to pixels per inch; `perInch` is how many
// units make an inch, empty for "no absolute unit".
std::optional<double> perInch(std::optional<double> value, std::optional<double> unitsPerInch)
{
    if (!value || !unitsPerInch)
        return std::nullopt;
    // 118 pixels per cm times 2.54 gives 299.72 per inch.
    return *value * *unitsPerInch;
}

// Random access to the bytes of a TIFF structure: `length` bytes at `offset`,
// fewer when the data ends first.
using ByteReader = std::function<QByteArray(qint64 offset, qint64 length)>;

// Fetches only the header, the entry count, the entry table and the rationals it needs, so a large
// TIFF is never read whole. A short read ends the parse or drops that one value.
TiffFields parseTiffWith(const ByteReader &read)
{
    TiffFields fields;
    const QByteArray head = read(0, 8);
    if (head.size() < 8 || (head.left(2) != "II" && head.left(2) != "MM"))
        return fields;
    const bool le = head[0] == 'I';
    // 42 marks a classic TIFF; BigTIFF has 43 and 8-byte offsets, and yields empty fields here.
    if (readU16(head.constData() + 2, le) != 42)
        return fields;
    const qint64 ifd = readU32(head.constData() + 4, le);
    const QByteArray count = read(ifd, 2);
    if (count.size() < 2)
        return fields;
    // An entry is 12 bytes: tag (2), type (2), count (4), then the value or its offset (4). The
    // table may come back shorter than asked for; the loop below takes whole entries only.
    const QByteArray table = read(ifd + 2, qint64(readU16(count.constData(), le)) * 12);

    std::optional<double> xres, yres;
    std::optional<double> unitsPerInch = 1.0; // ResolutionUnit defaults to inches
    // A RATIONAL (type 5) is 8 bytes, too long for the entry's value field, which therefore holds
    // its offset: numerator first, then denominator.
    auto rational = [&](const char *entry) -> std::optional<double> {
        if (readU16(entry + 2, le) != 5)
            return std::nullopt;
        const QByteArray value = read(readU32(entry + 8, le), 8);
        if (value.size() < 8)
            return std::nullopt;
        const uint32_t den = readU32(value.constData() + 4, le);
        if (den == 0)
            return std::nullopt;
        return double(readU32(value.constData(), le)) / den;
    };
    // A SHORT (type 3) sits in the entry itself, in the first two bytes of the value field
    // whatever the byte order.
    auto shortValue = [&](const char *entry) -> std::optional<int> {
        if (readU16(entry + 2, le) != 3 || readU32(entry + 4, le) < 1)
            return std::nullopt;
        return readU16(entry + 8, le);
    };
    for (qint64 at = 0; at + 12 <= table.size(); at += 12) {
        const char *entry = table.constData() + at;
        switch (readU16(entry, le)) {
        case 274:
            fields.orientation = shortValue(entry);
            break;
        case 282:
            xres = rational(entry);
            break;
        case 283:
            yres = rational(entry);
            break;
        case 296: {
            const std::optional<int> unit = shortValue(entry);
            // An entry of the wrong type gives an empty unit, which also lands in the last branch
            // and drops the density.
            if (unit == 3)
                unitsPerInch = kCmPerInch;
            else if (unit != 2)
                unitsPerInch.reset(); // 1: no absolute unit
            break;
        }
        default:
            break;
        }
    }
    // Converted only after the loop, because the unit (296) normally follows the densities (282,
    // 283) in the table.
    fields.resolution = {perInch(xres, unitsPerInch), perInch(yres, unitsPerInch)};
    return fields;
}

TiffFields tiffFileFields(QIODevice &file)
{
    return parseTiffWith([&file](qint64 offset, qint64 length) {
        return offset >= 0 && file.seek(offset) ? file.read(length) : QByteArray();
    });
}

// Calls `visit(type, length, file)` for each chunk before the image data,
// `file` at the chunk's body, until it returns false. False when the file is
// no PNG or a chunk there claims more bytes than the file holds.
template<typename Visit>
bool visitPngHeaderChunks(QIODevice &file, Visit visit)
{
    if (file.read(8) != QByteArray("\x89PNG\r\n\x1a\n", 8))
        return false;
    const qint64 size = file.size();
    for (int chunk = 0; chunk < 100000; ++chunk) {
        const QByteArray head = file.read(8);
        if (head.size() < 8)
            return false;
        const qint64 length = readU32(head.constData(), false);
        const QByteArray type = head.mid(4, 4);
        if (type == "IDAT" || type == "IEND")
            return true;
        const qint64 body = file.pos();
        // The 4 bytes are the chunk's CRC. An IHDR of 13 bytes with its body at 16 needs a file of
        // at least 33. In 64 bits, a claimed length near 4 GB cannot overflow.
        if (length > size - body - 4)
            return false;
        if (!visit(type, length, file))
            return true;
        // Counted from the saved body position, so a visitor may read as much or as little of the
        // chunk as it likes.
        if (!file.seek(body + length + 4))
            return false;
    }
    return true;
}

Resolution pngResolution(QIODevice &file)
{
    Resolution resolution;
    // pHYs must come before the image data.
    visitPngHeaderChunks(file, [&resolution](const QByteArray &type, qint64 length, QIODevice &file) {
        if (type != "pHYs" || length != 9)
            return true;
        const QByteArray body = file.read(9);
        // Two 4-byte densities per metre, then the unit: 2835 per metre times 0.0254 is about 72
        // per inch.
        if (body.size() == 9 && body[8] == 1) // unit 0 gives an aspect ratio only
            resolution = {readU32(body.constData(), false) * kMetresPerInch,
                          readU32(body.constData() + 4, false) * kMetresPerInch};
        return false;
    });
    return resolution;
}

} // namespace

TiffFields parseTiff(const QByteArray &input)
{
    // Offsets inside an EXIF block count from its TIFF header, so the prefix has to go before any
    // of them is used.
    const QByteArray data = input.startsWith(QByteArray("Exif\0\0", 6)) ? input.mid(6) : input;
    return parseTiffWith([&data](qint64 offset, qint64 length) {
        if (offset < 0 || offset >= data.size())
            return QByteArray();
        return data.mid(offset, std::min(length, data.size() - offset));
    });
}

// Empty when the segment structure breaks before the first scan. A header returned may still have
// frameMarker 0 and no size, so callers check those.
std::optional<JpegHeader> readJpegHeader(QIODevice &file)
{
    if (file.read(2) != QByteArray("\xff\xd8", 2))
        return std::nullopt;
    JpegHeader header;
    for (int segment = 0; segment < 1000; ++segment) {
        char byte = 0;
        if (!file.getChar(&byte) || uchar(byte) != 0xFF)
            return std::nullopt;
        do { // fill bytes may precede a marker
            if (!file.getChar(&byte))
                return std::nullopt;
        } while (uchar(byte) == 0xFF);
        const int marker = uchar(byte);
        // TEM and the restart markers stand alone; reading a length after them would put the walk
        // out of step.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue; // no length
        if (marker == 0xDA || marker == 0xD9)
            break;
        const QByteArray lengthBytes = file.read(2);
        if (lengthBytes.size() < 2)
            return std::nullopt;
        // The stored length counts its own two bytes: 16 means 14 bytes of payload, and 0 or 1 is
        // malformed.
        const int length = readU16(lengthBytes.constData(), false) - 2;
        if (length < 0)
            return std::nullopt;
        if (marker == 0xEE && length >= 5) { // Adobe's APP14: only its presence matters
            const QByteArray tag = file.read(5);
            header.adobe |= tag == QByteArray("Adobe");
            // The tag's 5 bytes are consumed already: a payload of 12 leaves 7 to skip.
            if (!file.seek(file.pos() + length - tag.size()))
                return std::nullopt;
            continue;
        }
        // 0xC4 (Huffman tables), 0xC8 (reserved) and 0xCC (arithmetic conditioning) lie among the
        // frame markers but carry no frame header.
        const bool wanted = marker == 0xE0 || marker == 0xE1
                            || (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC);
        if (!wanted) {
            if (!file.seek(file.pos() + length))
                return std::nullopt;
            continue;
        }
        const QByteArray body = file.read(length);
        if (body.size() < length)
            return std::nullopt;
        const char *p = body.constData();
        // The unit is at byte 7 and the densities at 8 and 10, hence the 12 bytes. Unit 0 states
        // an aspect ratio only and leaves both sides empty.
        if (marker == 0xE0 && body.size() >= 12 && body.startsWith(QByteArray("JFIF\0", 5))) {
            const int units = uchar(p[7]);
            const std::optional<double> unitsPerInch = units == 1   ? std::optional(1.0)
                                                       : units == 2 ? std::optional(kCmPerInch)
                                                                    : std::nullopt;
            header.jfif = {perInch(readU16(p + 8, false), unitsPerInch), perInch(readU16(p + 10, false), unitsPerInch)};
        } else if (marker == 0xE1 && header.exif.isEmpty() && body.startsWith(QByteArray("Exif\0\0", 6))) {
            // The first Exif segment wins. Its prefix stays on; parseTiff strips it.
            header.exif = body;
        } else if (marker >= 0xC0 && marker <= 0xCF && body.size() >= 6 && header.frameMarker == 0) {
            // Only the first frame header counts. It stores precision, then height before width,
            // then the component count: 6 bytes.
            header.frameMarker = marker;
            header.precision = uchar(p[0]);
            header.height = readU16(p + 1, false);
            header.width = readU16(p + 3, false);
            header.components = uchar(p[5]);
        }
    }
    return header;
}

std::optional<JpegHeader> readJpegHeader(const QString &path)
{
    QFile file;
    if (!files::openForReading(file, path))
        return std::nullopt;
    return readJpegHeader(file);
}

bool pngHeaderFits(QIODevice &file)
{
    // Accepting each chunk carries the walk on to the image data, so the length check reaches all
    // that come before it.
    return visitPngHeaderChunks(file, [](const QByteArray &, qint64, QIODevice &) { return true; });
}

bool pngHeaderFits(const QString &path)
{
    QFile file;
    return files::openForReading(file, path) && pngHeaderFits(file);
}

bool jpegIsComplete(const QString &path)
{
    QFile file;
    if (!files::openForReading(file, path))
        return false;
    const qint64 size = file.size();
    const uchar *data = size >= 4 ? file.map(0, size) : nullptr;
    if (!data || data[0] != 0xFF || data[1] != 0xD8)
        return false;
    // Walk the marker segments to the first scan: an EXIF thumbnail before it
    // has an end marker of its own.
    qint64 at = 2;
    while (true) {
        // Guards the reads up to at + 3, and catches a segment length that led past the end of the
        // file.
        if (at + 4 > size || data[at] != 0xFF)
            return false;
        const uchar marker = data[at + 1];
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        if (marker == 0xDA)
            break;
        // The length includes its own two bytes but not the marker's: a segment at 2 with length
        // 16 puts the next at 20.
        at += 2 + ((data[at + 2] << 8) | data[at + 3]);
    }
    // Scan data never holds 0xFF 0xD9 (0xFF is stuffed), so the last one is
    // the end; searching backwards finds it at once in a whole file.
    for (qint64 i = size - 1; i > at + 1; --i) {
        // Bytes after the end marker do no harm. A file without one is searched all the way back
        // to the scan header.
        if (data[i] == 0xD9 && data[i - 1] == 0xFF)
            return true;
    }
    return false;
}

Resolution readResolution(QIODevice &file, const QString &loader, const QByteArray &exifBlob)
{
    if (loader.startsWith(QLatin1String("tiffload")))
        return tiffFileFields(file).resolution;
    Resolution container;
    QByteArray exif = exifBlob;
    if (loader.startsWith(QLatin1String("jpegload"))) {
        const std::optional<JpegHeader> jpeg = readJpegHeader(file);
        if (jpeg) {
            container = jpeg->jfif;
            // Replaces the caller's blob even when the file has no Exif segment; the blob serves
            // only if the walk failed.
            exif = jpeg->exif;
        }
    } else if (loader.startsWith(QLatin1String("pngload"))) {
        container = pngResolution(file);
    }
    const Resolution fromExif = parseTiff(exif).resolution;
    // One source is taken whole, never mixed: if EXIF states only x, y stays empty even where the
    // container has both.
    return fromExif.isEmpty() ? container : fromExif;
}

Resolution readResolution(const QString &path, const QString &loader, const QByteArray &exifBlob)
{
    QFile file;
    // Without the file, the blob is all there is to go by; for a TIFF it is not consulted, just as
    // when the file opens.
    if (!files::openForReading(file, path))
        return loader.startsWith(QLatin1String("tiffload")) ? Resolution{} : parseTiff(exifBlob).resolution;
    return readResolution(file, loader, exifBlob);
}

} // namespace cartolo::metadata
