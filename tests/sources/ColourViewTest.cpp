// Views show a tagged picture converted from its profile to sRGB, as Little
// CMS converts the file, and an untagged one as its numbers say.

#include "ColourFixtures.h"
#include "SourceTestSupport.h"

#include "sources/PreviewCache.h"

#include <QColorSpace>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace cartolo {
namespace {

using namespace test;

// The largest colourDistance() at which two colours still count as equal. It leaves room for lossy
// JPEG data and for rounding differences between two separate conversions.
constexpr int kTolerance = 4;

// One picture to write, and what loading it must give. The two names are separate because one is
// the text reported by the source and the other picks the profile for the reference colour.
struct ViewCase {
    ColourFixture fixture;
    const char *profileName; // what the source reports, null for none
    const char *looksLike;   // the profile its sRGB look comes from, null: its numbers
};

// The last three rows have no usable profile: none at all, a damaged one, and a grey one on an RGB
// picture. All three must report no profile and keep their numbers unchanged.
const ViewCase kViewCases[] = {
    {{"a98.jpg", "a98.icc", "a98.icc"}, "Artifex Software A98 ICC Profile", "a98.icc"},
    {{"a98-alpha.png", "a98.icc", "a98.icc", false, true}, "Artifex Software A98 ICC Profile", "a98.icc"},
    {{"rommrgb-16.png", "rommrgb.icc", "rommrgb.icc", true}, "Artifex Software ROMMRGB ICC", "rommrgb.icc"},
    {{"sgray.jpg", "sgray.icc", "sgray.icc"}, "Artifex Software sGray ICC Profile", "sgray.icc"},
    {{"swop.jpg", "default_cmyk.icc", "default_cmyk.icc"}, "Artifex CMYK SWOP Profile", "default_cmyk.icc"},
    {{"swop.tif", "default_cmyk.icc", "default_cmyk.icc"}, "Artifex CMYK SWOP Profile", "default_cmyk.icc"},
    {{"untagged.jpg", nullptr, nullptr}, nullptr, nullptr},
    {{"damaged.jpg", "a98.icc", kDamagedProfile}, nullptr, nullptr},
    {{"grey-on-rgb.jpg", nullptr, kGreyProfileOnRgb}, nullptr, nullptr},
};

// GoogleTest finds this through the namespace of ViewCase, so the two must stay in the same one.
// It is not called by name here, hence the attribute.
[[maybe_unused]] void PrintTo(const ViewCase &c, std::ostream *os) { *os << c.fixture.file; }

// Samples the centre of a quadrant, well away from the borders where scaling or JPEG compression
// mixes neighbouring colours. Quadrants count row by row from 0 at the top left: in a bitmap 200
// wide, quadrant 3 is read at x = 100 + 50 = 150. The alpha is dropped and the premultiplied
// values are used as they are.
QColor colourOf(const Bitmap &bitmap, int quadrant)
{
    const int x = (quadrant % 2) * bitmap.width() / 2 + bitmap.width() / 4;
    const int y = (quadrant / 2) * bitmap.height() / 2 + bitmap.height() / 4;
    const uint32_t p = pixel(bitmap, x, y);
    return QColor(red(p), green(p), blue(p));
}

// Used only by the TEST_P below. Its instantiation prefix makes that suite Fixtures/ColourView, so
// the plain TEST(ColourView, ...) cases form a suite of their own.
class ColourView : public ::testing::TestWithParam<ViewCase> {};

TEST_P(ColourView, PreviewAndThumbnailShowThePictureInSrgb)
{
    const ViewCase c = GetParam();
    // The directory and the picture in it are deleted when this goes out of scope, so everything
    // that reads the file has to happen before the test ends.
    QTemporaryDir dir;
    ASSERT_TRUE(writeColourFixture(dir.path(), c.fixture));
    const QString path = dir.filePath(QLatin1String(c.fixture.file));
    const ItemSourcePtr source = ItemSources::loadImage(path);
    ASSERT_TRUE(source);
    if (c.profileName) {
        ASSERT_TRUE(source->profile);
        EXPECT_EQ(source->profile->name, QLatin1String(c.profileName));
    } else {
        EXPECT_FALSE(source->profile);
    }

    PreviewCache cache;
    const BitmapPtr preview = cache.previewNow(source);
    ASSERT_TRUE(preview && source->thumbnail);
    // All four quadrants are compared, in the preview and in the thumbnail, so a conversion
    // missing from just one of the two bitmaps is caught.
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        SCOPED_TRACE(quadrant);
        // A null looksLike asks for the picture's own numbers. The result is optional and has to
        // be checked before it is dereferenced below.
        const std::optional<QColor> expected = referenceColour(path, c.looksLike, quadrant);
        ASSERT_TRUE(expected);
        for (const BitmapPtr &bitmap : {preview, source->thumbnail}) {
            const QColor seen = colourOf(*bitmap, quadrant);
            EXPECT_LE(colourDistance(seen, *expected), kTolerance)
                << qPrintable(seen.name()) << " where " << qPrintable(expected->name());
        }
    }
}

// GoogleTest needs a unique name for each case, so testName() must not give the same text for two
// fixtures.
INSTANTIATE_TEST_SUITE_P(Fixtures, ColourView, ::testing::ValuesIn(kViewCases), [](const auto &info) {
    return testName(info.param.fixture);
});

// `png` with a gAMA chunk of gamma 1/2.2 after its header.
QByteArray withGamma(const QByteArray &png)
{
    // The chunk's type followed by its data. PNG stores gamma times 100,000, and 0xb18f is 45455,
    // that is 1 / 2.2.
    const QByteArray body = QByteArray("gAMA") + QByteArray::fromHex("0000b18f");
    // The CRC-32 that PNG asks for: it starts with all bits set, runs over type and data but not
    // the length, and is inverted at the end. Qt's PNG reader could reject or skip a chunk whose
    // sum is wrong.
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : body) {
        crc ^= uchar(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320 : crc >> 1;
    }
    crc ^= 0xFFFFFFFF;
    // The length counts only the 4 data bytes, not the type. number() drops leading zeros, so the
    // sum is padded to 8 digits; otherwise it could come out shorter than the 4 bytes a chunk must
    // end with.
    const QByteArray chunk = QByteArray::fromHex("00000004") + body
                             + QByteArray::fromHex(QByteArray::number(crc, 16).rightJustified(8, '0'));
    // The signature takes 8 bytes and IHDR 25: 4 for length, 4 for type, 13 of data and 4 of CRC.
    // gAMA has to stand before the palette and the image data, and this place is right in either
    // case.
    return png.left(8 + 25) + chunk + png.mid(8 + 25); // after the signature and IHDR
}

TEST(ColourView, AGammaWithoutAProfileLeavesAPictureAsItIs)
{
    // Output takes such a picture as sRGB, so the screen must too.
    QTemporaryDir dir;
    ASSERT_TRUE(writeColourFixture(dir.path(), {"plain.png", nullptr, nullptr}));
    QFile plain(dir.filePath(QStringLiteral("plain.png")));
    QFile gamma(dir.filePath(QStringLiteral("gamma.png")));
    ASSERT_TRUE(plain.open(QIODevice::ReadOnly) && gamma.open(QIODevice::WriteOnly));
    gamma.write(withGamma(plain.readAll()));
    // Closing writes out what is still buffered; the file is read again by name from here on.
    gamma.close();
    // Guards the comparison below, which would prove nothing if Qt ignored the added chunk. A
    // default QColorSpace is the invalid one a picture without colour information has.
    ASSERT_FALSE(QImage(gamma.fileName()).colorSpace() == QColorSpace()) << "Qt reads the chunk";
    const ItemSourcePtr a = ItemSources::loadImage(plain.fileName());
    const ItemSourcePtr b = ItemSources::loadImage(gamma.fileName());
    ASSERT_TRUE(a && b && a->thumbnail && b->thumbnail);
    // No tolerance is needed, as both files hold the same image data and differ only in the chunk.
    for (int quadrant = 0; quadrant < 4; ++quadrant)
        EXPECT_EQ(colourOf(*b->thumbnail, quadrant), colourOf(*a->thumbnail, quadrant));
}

TEST(ColourView, AFullImageIsConvertedLikeThePreview)
{
    // What output draws from pixels (pictures Qt reads, stand-ins) is sRGB too.
    QTemporaryDir dir;
    const ColourFixture fixture{"rommrgb.png", "rommrgb.icc", "rommrgb.icc", true};
    ASSERT_TRUE(writeColourFixture(dir.path(), fixture));
    const QString path = dir.filePath(QLatin1String(fixture.file));
    const ItemSourcePtr source = ItemSources::loadImage(path);
    ASSERT_TRUE(source);
    // makeFullImage() reads the picture by a path of its own, so the checks on preview and
    // thumbnail above do not cover it.
    const BitmapPtr full = ItemSources::makeFullImage(*source);
    ASSERT_TRUE(full);
    for (int quadrant = 0; quadrant < 4; ++quadrant)
        EXPECT_LE(colourDistance(colourOf(*full, quadrant), *referenceColour(path, "rommrgb.icc", quadrant)),
                  kTolerance);
}

TEST(ColourView, APastedImageInAnotherColourSpaceIsConverted)
{
    // Qt's own Adobe RGB against Little CMS with Ghostscript's profile of it.
    QTemporaryDir dir;
    // The file only supplies the colours, raw and converted; the pasted image is built in memory
    // and not loaded from it.
    const ColourFixture fixture{"a98.png", "a98.icc", "a98.icc"};
    ASSERT_TRUE(writeColourFixture(dir.path(), fixture));
    const QString path = dir.filePath(QLatin1String(fixture.file));
    QImage image(kFixtureWidth, kFixtureHeight, QImage::Format_RGB32);
    // Paints each quadrant with the file's unconverted numbers, so that the reference colour
    // computed from the file also holds for this image.
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        const QColor numbers = *rawColour(path, quadrant);
        for (int y = 0; y < kFixtureHeight / 2; ++y)
            for (int x = 0; x < kFixtureWidth / 2; ++x)
                image.setPixelColor((quadrant % 2) * kFixtureWidth / 2 + x, (quadrant / 2) * kFixtureHeight / 2 + y,
                                    numbers);
    }
    // This only labels the pixels and leaves their values alone. Converting them is left to
    // fromImage(), which is what is being tested.
    image.setColorSpace(QColorSpace::AdobeRgb);
    const ItemSourcePtr pasted = ItemSources::fromImage(image, QStringLiteral("Pasted Image"));
    ASSERT_TRUE(pasted && pasted->thumbnail);
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        const QColor expected = *referenceColour(path, "a98.icc", quadrant);
        // If the raw numbers were already within tolerance of the expected colour, the next check
        // would pass without any conversion.
        EXPECT_GT(colourDistance(*rawColour(path, quadrant), expected), kTolerance); // the conversion shows
        EXPECT_LE(colourDistance(colourOf(*pasted->thumbnail, quadrant), expected), kTolerance);
    }
}

} // namespace
} // namespace cartolo
