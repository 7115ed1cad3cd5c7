// Pictures keep their own colours in PDF output: read back with qpdf and
// poppler, measured against Little CMS's conversion of the same files.

#include "printing/PdfExport.h"
#include "printing/PrintJob.h"

#include "ColourFixtures.h"
#include "PdfProbe.h"
#include "PrintingFixtures.h"

#include "sources/ItemSources.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace cartolo {
namespace {

using namespace test;

// poppler and libvips both convert with Little CMS, from JPEG data both
// decode with libjpeg: what differs is rounding along the way.
constexpr int kTolerance = 4;

// One picture file and what must become of it in the PDF. The parameterised test writes the
// fixture, loads and exports it, then checks the stored image object against the middle fields and
// the rendered page against `looksLike`.
struct ExportCase {
    ColourFixture fixture;
    const char *colourSpace;  // as stored
    int components;           // of an ICCBased space, 0 for a device space
    bool passedThrough;       // the file's own bytes
    const char *decode;       // the /Decode array, null for none
    // What poppler's rendering is to match: the fixture's numbers converted
    // from this profile (null: taken as sRGB); skip for device CMYK, whose
    // look no profile says.
    const char *looksLike;
    bool skipLook = false;
};

// Here the JPEGs go in as they are and the other formats are stored anew. A profile that is
// damaged or does not fit the pixels counts as none: the space is /DeviceRGB and the look that of
// sRGB. The pairs [1,0] in /Decode turn the values round, so a stored 0 means full ink and 255
// none; the CMYK JPEGs need this, the TIFF does not.
const ExportCase kExportCases[] = {
    {{"a98.jpg", "a98.icc", "a98.icc"}, "/ICCBased", 3, true, nullptr, "a98.icc"},
    {{"a98-alpha.png", "a98.icc", "a98.icc", false, true}, "/ICCBased", 3, false, nullptr, "a98.icc"},
    {{"rommrgb-16.png", "rommrgb.icc", "rommrgb.icc", true}, "/ICCBased", 3, false, nullptr, "rommrgb.icc"},
    {{"sgray.jpg", "sgray.icc", "sgray.icc"}, "/ICCBased", 1, true, nullptr, "sgray.icc"},
    {{"swop.jpg", "default_cmyk.icc", "default_cmyk.icc"}, "/ICCBased", 4, true, "[1,0,1,0,1,0,1,0]",
     "default_cmyk.icc"},
    {{"swop.tif", "default_cmyk.icc", "default_cmyk.icc"}, "/ICCBased", 4, false, nullptr, "default_cmyk.icc"},
    {{"a98.webp", "a98.icc", "a98.icc"}, "/ICCBased", 3, false, nullptr, "a98.icc"},
    {{"untagged.jpg", nullptr, nullptr}, "/DeviceRGB", 0, true, nullptr, nullptr},
    {{"untagged-16.png", nullptr, nullptr, true}, "/DeviceRGB", 0, false, nullptr, nullptr},
    {{"untagged-swop.jpg", "default_cmyk.icc", nullptr}, "/DeviceCMYK", 0, true, "[1,0,1,0,1,0,1,0]", nullptr,
     true},
    {{"damaged.jpg", "a98.icc", kDamagedProfile}, "/DeviceRGB", 0, true, nullptr, nullptr},
    {{"grey-on-rgb.jpg", nullptr, kGreyProfileOnRgb}, "/DeviceRGB", 0, true, nullptr, nullptr},
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of ExportCase;
// without it a failure would print the raw bytes of the struct.
[[maybe_unused]] void PrintTo(const ExportCase &c, std::ostream *os) { *os << c.fixture.file; }

// Only the TEST_P uses this class. The plain TESTs below share its name but not the fixture, and
// the parameterised runs are listed under Fixtures/ColourExport.
class ColourExport : public ::testing::TestWithParam<ExportCase> {};

TEST_P(ColourExport, PicturesKeepTheirNumbersAndProfile)
{
    const ExportCase c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(writeColourFixture(dir.path(), c.fixture));
    const QString path = dir.filePath(QLatin1String(c.fixture.file));
    const ItemSourcePtr source = ItemSources::loadImage(path);
    ASSERT_TRUE(source);
    // 64 × 48 pixels over (136, 152, 128, 96): 2 points a pixel.
    const PlacedItem item = itemAt(source, {200, 200}, 128);
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    // The result of writePDF is false on success, hence ASSERT_FALSE.
    ASSERT_FALSE(writePDF({{sheetOf({item})}, {400, 400}, false, QStringLiteral("Colour")}, pdf));

    const std::vector<StoredImage> images = storedImages(pdf);
    ASSERT_EQ(images.size(), 1u);
    const StoredImage &image = images.front();
    EXPECT_EQ(image.colourSpace, QLatin1String(c.colourSpace));
    EXPECT_EQ(image.bitsPerComponent, 8);
    EXPECT_EQ(image.decode, c.decode ? QLatin1String(c.decode) : QString());
    EXPECT_EQ(image.softMask, false); // the alpha is opaque
    // A device space has no component count to compare. Instead the whole document is searched, so
    // that a profile stored anywhere in it fails the case.
    if (c.components) {
        EXPECT_EQ(image.components, c.components);
        EXPECT_EQ(image.alternate, QLatin1String(c.components == 1   ? "/DeviceGray"
                                                 : c.components == 3 ? "/DeviceRGB"
                                                                     : "/DeviceCMYK"));
        EXPECT_EQ(image.profile, iccBytes(c.fixture.embedded));
    } else {
        EXPECT_FALSE(openObjects(pdf).contains("/ICCBased"));
    }
    // Compares two truth values, so it fails both when a JPEG is encoded anew and when another
    // format ends up as JPEG data.
    EXPECT_EQ(image.filter == QLatin1String("/DCTDecode"), c.passedThrough);
    if (c.passedThrough) {
        EXPECT_EQ(image.data, readFile(path));
    }

    // Only the look is skipped; the checks of the stored image above apply to device CMYK too.
    if (c.skipLook)
        return;
    const QImage page = PdfProbe(pdf).render(0, 1);
    const Rect frame = item.frame();
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        SCOPED_TRACE(quadrant);
        // Quadrants count left to right, then top to bottom: % 2 gives the column, / 2 the row. In
        // the frame at (136, 152), 128 × 96, number 0 is sampled at (168, 176) and number 3 at
        // (232, 224), far from the edges where colours blend.
        const Point middle{frame.minX() + frame.width * (0.25 + 0.5 * (quadrant % 2)),
                           frame.minY() + frame.height * (0.25 + 0.5 * (quadrant / 2))};
        // The reference is computed from the file itself, so changing a fixture needs no new
        // colour values here.
        const std::optional<QColor> expected = referenceColour(path, c.looksLike, quadrant);
        ASSERT_TRUE(expected);
        const QColor seen = colorAt(page, middle, 1);
        EXPECT_LE(colourDistance(seen, *expected), kTolerance)
            << qPrintable(seen.name()) << " where " << qPrintable(expected->name());
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ColourExport, ::testing::ValuesIn(kExportCases), [](const auto &info) {
    // gtest wants a distinct name for each case, made of letters, digits and underscores, which a
    // file name with dots and hyphens is not.
    return testName(info.param.fixture);
});

TEST(ColourExport, TheFixturesDifferFromTheirNumbersTakenAsSrgb)
{
    // Else the comparisons above could not tell a dropped profile.
    QTemporaryDir dir;
    for (const ColourFixture &fixture : {ColourFixture{"a98.png", "a98.icc", "a98.icc"},
                                         ColourFixture{"rommrgb.png", "rommrgb.icc", "rommrgb.icc"}}) {
        SCOPED_TRACE(fixture.file);
        ASSERT_TRUE(writeColourFixture(dir.path(), fixture));
        const QString path = dir.filePath(QLatin1String(fixture.file));
        int largest = 0;
        for (int quadrant = 0; quadrant < 4; ++quadrant)
            largest = std::max(largest, colourDistance(*referenceColour(path, fixture.numbers, quadrant),
                                                       *rawColour(path, quadrant)));
        // One quadrant that differs by more than 12 is enough, as the comparisons above allow only
        // 4 in each.
        EXPECT_GT(largest, 3 * kTolerance);
    }
}

TEST(ColourExport, ThePrintPreviewShowsWhatPrints)
{
    QTemporaryDir dir;
    const ColourFixture fixture{"swop.jpg", "default_cmyk.icc", "default_cmyk.icc"};
    ASSERT_TRUE(writeColourFixture(dir.path(), fixture));
    const QString path = dir.filePath(QLatin1String(fixture.file));
    const PlacedItem item = itemAt(ItemSources::loadImage(path), {200, 200}, 128);
    const OutputJob job{{sheetOf({item})}, {400, 400}, false, QStringLiteral("Colour")};
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    ASSERT_FALSE(writePDF(job, pdf));
    const QImage paper = PdfProbe(pdf).render(0, 1);
    // The page is 400 points wide, so both images have one pixel per point and can be sampled at
    // the same place.
    const BitmapPtr preview = renderPreviewPage(job, 0, 400); // one pixel a point
    ASSERT_TRUE(preview);
    const QImage screen = Bitmap::toImage(preview);
    const Rect frame = item.frame();
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        const Point middle{frame.minX() + frame.width * (0.25 + 0.5 * (quadrant % 2)),
                           frame.minY() + frame.height * (0.25 + 0.5 * (quadrant / 2))};
        const QColor shown = colorAt(screen, middle, 1);
        EXPECT_LE(colourDistance(shown, *referenceColour(path, fixture.numbers, quadrant)), kTolerance);
        // Not implied by the check before it: screen and paper could each be near the reference
        // but err in opposite directions.
        EXPECT_LE(colourDistance(shown, colorAt(paper, middle, 1)), kTolerance);
    }
}

TEST(ColourExport, EachProfileIsStoredOncePerDocument)
{
    QTemporaryDir dir;
    // The first two share a profile but reach the PDF differently, one as the file's own JPEG data
    // and one encoded anew, so both ways must find the same stored profile.
    const ColourFixture fixtures[] = {{"a98.jpg", "a98.icc", "a98.icc"},
                                      {"a98.png", "a98.icc", "a98.icc", false, true},
                                      {"swop.jpg", "default_cmyk.icc", "default_cmyk.icc"}};
    std::vector<ItemSourcePtr> sources;
    for (const ColourFixture &fixture : fixtures) {
        ASSERT_TRUE(writeColourFixture(dir.path(), fixture));
        sources.push_back(ItemSources::loadImage(dir.filePath(QLatin1String(fixture.file))));
        ASSERT_TRUE(sources.back());
    }
    // The Adobe RGB pictures on three sheets, the CMYK one on two.
    std::vector<Sheet> sheets;
    for (int s = 0; s < 3; ++s) {
        std::vector<PlacedItem> items{itemAt(sources[0], {100, 100}, 64), itemAt(sources[1], {200, 100}, 64)};
        if (s > 0)
            items.push_back(itemAt(sources[2], {100, 200}, 64));
        sheets.push_back(sheetOf(items));
    }
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    ASSERT_FALSE(writePDF({sheets, {300, 300}, false, QStringLiteral("Colour")}, pdf));
    // Eight items are placed, two on the first sheet and three on each of the others, yet each
    // picture is stored once.
    EXPECT_EQ(storedImages(pdf).size(), 3u);
    EXPECT_EQ(streamsHolding(pdf, iccBytes("a98.icc")), 1);
    EXPECT_EQ(streamsHolding(pdf, iccBytes("default_cmyk.icc")), 1);
}

} // namespace
} // namespace cartolo
