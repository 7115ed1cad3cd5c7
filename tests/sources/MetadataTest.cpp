/*
 * Tests the reading of TIFF fields, the form in which EXIF keeps resolution and orientation, and
 * the loading of cut JPEGs. The helpers build small TIFF structures in memory, so that each case
 * can damage one thing and state which fields must still come out. The last test writes a JPEG cut
 * at every length and checks when it starts to give a source.
 */
#include "sources/ImageMetadata.h"
#include "sources/ItemSources.h"

#include "SourceTestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cartolo;
using namespace cartolo::metadata;

namespace {

// A little-endian TIFF structure with IFD0 at offset 8 and its entries as given.
struct Entry {
    uint16_t tag, type;
    // A value of up to four bytes stands here itself, and a larger one, such as a rational, is
    // replaced by its offset from the start of the TIFF data. A 16-bit value fills the low half,
    // which comes first in little-endian order.
    uint32_t count, value;
};

QByteArray tiff(const std::vector<Entry> &entries, const QByteArray &tail = {})
{
    // The length is given because the literal contains zero bytes, at which it would otherwise
    // end.
    QByteArray data("II*\0\x08\0\0\0", 8);
    auto put16 = [&](uint16_t v) { data.append(char(v & 0xFF)).append(char(v >> 8)); };
    auto put32 = [&](uint32_t v) { put16(uint16_t(v & 0xFFFF)), put16(uint16_t(v >> 16)); };
    put16(uint16_t(entries.size()));
    for (const Entry &e : entries) {
        put16(e.tag), put16(e.type), put32(e.count), put32(e.value);
    }
    // Offset 0 means that no further IFD follows. These are the 4 bytes that `after` counts
    // between the entries and the tail.
    put32(0);
    return data + tail;
}

// Rationals placed right after an IFD of `entries` entries.
uint32_t after(int entries, int index) { return 8 + 2 + 12 * entries + 4 + 8 * index; }

// Numerator, then denominator, 8 bytes for each pair. Behind three entries the first one lies at 8
// + 2 + 36 + 4 = 50 and the second at 58.
QByteArray rationals(std::initializer_list<std::pair<uint32_t, uint32_t>> values)
{
    QByteArray data;
    for (auto [num, den] : values) {
        for (uint32_t v : {num, den})
            data.append(QByteArray(reinterpret_cast<const char *>(&v), 4)); // little-endian host
    }
    return data;
}

} // namespace

TEST(Metadata, TiffFieldsAreReadOnlyWhereTheyAreWhole)
{
    struct Case {
        const char *label;
        QByteArray data;
        std::optional<double> x, y;
        std::optional<int> orientation;
    };
    // Tags 282 and 283 are the resolutions, 296 their unit (2 inch, 3 centimetre) and 274 the
    // orientation. 100 per centimetre become 100 * 2.54 = 254 per inch. A bad field costs only
    // itself: with the offset 5000 the resolution is missing, but orientation 6 is still read. The
    // table cut short keeps 27 bytes, so the first entry is whole and the second has 5 of its 12.
    const Case cases[] = {
        {"inch", tiff({{282, 5, 1, after(3, 0)}, {283, 5, 1, after(3, 1)}, {296, 3, 1, 2}},
                      rationals({{300, 1}, {600, 2}})), 300, 300, {}},
        {"cm, with the EXIF prefix",
         QByteArray("Exif\0\0", 6) + tiff({{282, 5, 1, after(2, 0)}, {296, 3, 1, 3}}, rationals({{100, 1}})), 254, {},
         {}},
        {"no absolute unit", tiff({{282, 5, 1, after(2, 0)}, {296, 3, 1, 1}}, rationals({{300, 1}})), {}, {}, {}},
        {"zero denominator", tiff({{282, 5, 1, after(1, 0)}}, rationals({{300, 0}})), {}, {}, {}},
        {"value past the end", tiff({{282, 5, 1, 5000}, {274, 3, 1, 6}}), {}, {}, 6},
        {"wrong type", tiff({{282, 3, 1, 300}}), {}, {}, {}},
        {"entry table cut short", tiff({{274, 3, 1, 8}, {282, 5, 1, 0}}).left(8 + 2 + 12 + 5), {}, {}, 8},
        {"count claims 65535 entries", tiff({{274, 3, 1, 3}}).replace(8, 2, QByteArray("\xff\xff", 2)), {}, {}, 3},
        {"IFD offset past the end", QByteArray("II*\0\xff\xff\0\0", 8), {}, {}, {}},
        {"not TIFF", QByteArray("JFIF\0\0\0\0\0\0", 10), {}, {}, {}},
        {"empty", QByteArray(), {}, {}, {}},
    };
    for (const Case &c : cases) {
        const TiffFields fields = parseTiff(c.data);
        EXPECT_EQ(fields.resolution.x, c.x) << c.label;
        EXPECT_EQ(fields.resolution.y, c.y) << c.label;
        EXPECT_EQ(fields.orientation, c.orientation) << c.label;
    }
}

TEST(Metadata, EveryTruncationOfAJpegHeaderIsSafe)
{
    QFile source(test::fixture("res-exif-over-jfif.jpg"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray whole = source.readAll();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cut.jpg"));
    // the scan's marker, and where its data begins: the header is whole from there on
    const qsizetype scan = whole.indexOf("\xff\xda");
    ASSERT_GT(scan, 0);
    // Two bytes after the marker give the segment's length, high byte first and counting
    // themselves. With a length of 12 the data begins at scan + 14.
    const qsizetype data = scan + 2 + ((uchar(whole[scan + 2]) << 8) | uchar(whole[scan + 3]));
    // through the APP segments, the tables, the frame header and the scan
    for (int length = 0; length < whole.size(); ++length) {
        QFile cut(path);
        ASSERT_TRUE(cut.open(QIODevice::WriteOnly | QIODevice::Truncate));
        cut.write(whole.left(length));
        cut.close();
        EXPECT_FALSE(ItemSources::jpegInfo(path)) << length; // never passed through whole
        // within the scan's own header, libjpeg's stand-in for missing bytes decides
        const ItemSourcePtr source = ItemSources::loadImage(path);
        // Before the scan marker there must be no source, from the data on there must be one, and
        // between the two either is accepted.
        if (length < scan) {
            EXPECT_FALSE(source) << length;
        } else if (length >= data) {
            EXPECT_TRUE(source) << length;
        }
        if (source) {
            // However much is cut off, a source that does come out has the size of the whole
            // picture.
            EXPECT_EQ(source->pixelSize, (Size{40, 30})) << length;
        }
    }
}
