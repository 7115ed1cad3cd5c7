/*
 * Checks which file formats load, which are refused, and how damaged JPEGs are handled, using
 * fixture files and a few written on the spot. loadFile() returns either sources or a failure,
 * while readableMimeTypes() states what is offered; the first tests hold the two against each
 * other. The JPEG tests draw a line between showing and passing through: loadImage() accepts files
 * that are cut short, but jpegInfo() takes only complete ones.
 */
#include "sources/ItemSources.h"
#include "sources/ReadableTypes.h"

#include "SourceTestSupport.h"

#include <QFile>
#include <QMimeDatabase>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cartolo;
using namespace cartolo::test;

// One 24 x 16 red (200, 40, 40) picture per format; BMP states 300 dpi.
TEST(Formats, EveryReadableFormatLoadsAtItsPixelSizeAndIsListed)
{
    struct Case {
        const char *file;
        bool red; // the bilevel and grey ones are not
    };
    const Case cases[] = {
        {"format.webp", true}, {"format.gif", true}, {"format.heic", true}, {"format.avif", true},
        {"format.jp2", true},  {"format.jxl", true}, {"format.ppm", true},  {"format.pgm", false},
        {"format.pbm", false}, {"format.bmp", true}, {"format.ico", true},  {"format.tga", true},
    };
    const QStringList listed = ItemSources::readableMimeTypes();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const ItemSources::Loaded loaded = ItemSources::loadFile(fixture(c.file));
        // Stops this test before front() is called on an empty list, and prints the reason for the
        // failure.
        ASSERT_EQ(loaded.sources.size(), 1u) << describeFailure(loaded.failure).toStdString();
        const ItemSource &source = *loaded.sources.front();
        EXPECT_EQ(source.pixelSize, (Size{24, 16}));
        // BMP stores whole pixels per metre, so 300 dpi becomes 11811 and reads back as 299.9994.
        // The width is then about 5.76 points, against 24 at the default of 72 dpi.
        const double dpi = QByteArray(c.file).endsWith(".bmp") ? 11811 * 0.0254 : 72;
        EXPECT_NEAR(*source.dpi, dpi, 1e-9);
        EXPECT_NEAR(source.naturalSize.width, 24 / dpi * 72, 1e-9);
        ASSERT_TRUE(source.thumbnail);
        EXPECT_EQ(source.thumbnail->width(), 24);
        const BitmapPtr full = ItemSources::makeFullImage(source);
        ASSERT_TRUE(full);
        EXPECT_NE(full, source.thumbnail); // decoded from the file, not the fallback
        EXPECT_EQ(full->width(), 24);
        EXPECT_EQ(full->height(), 16);
        // The tolerance of 12 leaves room for lossy compression; the centre pixel is far from any
        // edge.
        if (c.red) {
            const uint32_t centre = pixel(*full, 12, 8);
            EXPECT_NEAR(red(centre), 200, 12);
            EXPECT_NEAR(green(centre), 40, 12);
            EXPECT_NEAR(blue(centre), 40, 12);
        }
        // The type is looked up from the extension alone, so a format that loads but is missing
        // from the list fails here.
        const QMimeType type = QMimeDatabase().mimeTypeForFile(fixture(c.file), QMimeDatabase::MatchExtension);
        EXPECT_TRUE(listed.contains(type.name())) << type.name().toStdString();
    }
}

TEST(Formats, ATgaHasNoSignatureSoOnlyItsNameMakesItOne)
{
    QTemporaryDir dir;
    const QString unnamed = dir.filePath(QStringLiteral("picture"));
    // The same bytes load as format.tga in the test above; only the name has changed.
    ASSERT_TRUE(QFile::copy(fixture("format.tga"), unnamed));
    EXPECT_EQ(ItemSources::loadFile(unnamed).failure, LoadFailure::notPictureOrPdf);
    // named as one, a TGA whose header Qt's reader refuses is no picture either
    const QString renamed = dir.filePath(QStringLiteral("notes.tga"));
    QFile notes(renamed);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    // 35 bytes repeated 40 times give 1400, far more than the 18 bytes of a TGA header. The
    // refusal must therefore come from what the header says and not from a file that is too short.
    notes.write(QByteArray("Shopping list: paper, ink, frames.\n").repeated(40));
    notes.close();
    EXPECT_EQ(ItemSources::loadFile(renamed).failure, LoadFailure::notPictureOrPdf);
}

TEST(Formats, TheReadableTypesAreKnownAndRefusedOnesAreMissing)
{
    const QStringList listed = ItemSources::readableMimeTypes();
    EXPECT_TRUE(listed.contains(QStringLiteral("application/pdf")));
    // removeDuplicates() returns how many entries it removed and works on a temporary copy, so the
    // list itself stays as it was.
    EXPECT_EQ(QStringList(listed).removeDuplicates(), 0);
    const QMimeDatabase database;
    // A misspelt type name is unknown to the database and shows up here.
    for (const QString &name : listed)
        EXPECT_TRUE(database.mimeTypeForName(name).isValid()) << name.toStdString();
    // loaders that stay blocked, and Qt's readers that are not used
    for (const char *refused : {"image/svg+xml", "image/x-icns", "image/vnd.wap.wbmp", "image/fits",
                                "image/vnd.radiance", "text/csv", "image/x-xcf"})
        EXPECT_FALSE(listed.contains(QLatin1String(refused))) << refused;
}

TEST(Formats, AJpegWithoutEndMarkerDecodesWhole)
{
    const ItemSourcePtr whole = ItemSources::loadImage(fixture("res-exif-200.jpg"));
    const ItemSourcePtr unended = ItemSources::loadImage(fixture("no-end-marker.jpg"));
    ASSERT_TRUE(whole && unended && unended->thumbnail);
    EXPECT_EQ(unended->naturalSize, whole->naturalSize);
    const BitmapPtr a = ItemSources::makeFullImage(*whole);
    const BitmapPtr b = ItemSources::makeFullImage(*unended);
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->height(), b->height());
    // Rows are compared over width * 4 bytes, because any padding up to the stride is not part of
    // the picture.
    for (int y = 0; y < a->height(); ++y)
        ASSERT_EQ(std::memcmp(a->data() + std::size_t(y) * a->stride(), b->data() + std::size_t(y) * b->stride(),
                              std::size_t(a->width()) * 4),
                  0)
            << "row " << y;
}

TEST(Formats, AJpegCutInsideItsDataShowsWhatDecodes)
{
    // a third of a 4000 x 3000 scan, left half red, right half blue: the
    // rows that arrived show, the rest is libjpeg's grey
    const ItemSourcePtr cut = ItemSources::loadImage(fixture("truncated.jpg"));
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->pixelSize, (Size{4000, 3000}));
    ASSERT_TRUE(cut->thumbnail);
    const Bitmap &thumbnail = *cut->thumbnail;
    // The thumbnail is 200 x 150, so this is (25, 2), in the red half among the rows that arrived.
    // The pixel taken below, (25, 147), is in the same column but past the cut: still red there
    // would mean the file is not really truncated.
    const uint32_t arrived = pixel(thumbnail, thumbnail.width() / 8, 2);
    EXPECT_GT(red(arrived), 200);
    EXPECT_LT(blue(arrived), 60);
    const uint32_t missing = pixel(thumbnail, thumbnail.width() / 8, thumbnail.height() - 3);
    EXPECT_LT(red(missing), 200);
    EXPECT_TRUE(ItemSources::makeFullImage(*cut));
    EXPECT_TRUE(previewOf(cut));
}

TEST(Formats, OnlyWholeJpegDataIsPassedThrough)
{
    // The second and third files do load in the tests above. They are refused here because their
    // bytes would be copied into the output unchanged, so they have to be complete.
    EXPECT_TRUE(ItemSources::jpegInfo(fixture("res-exif-200.jpg")));
    EXPECT_FALSE(ItemSources::jpegInfo(fixture("no-end-marker.jpg")));
    EXPECT_FALSE(ItemSources::jpegInfo(fixture("truncated.jpg")));
}
