/*
 * Runs the loaders on fixture files and checks how many sources come back, of which kind, and
 * which failure is named when none do. The first tests are tables of cases: a file name, then what
 * loading it must give. The later ones follow a source whose file is removed or overwritten after
 * loading, compare loads on worker threads with loads done alone, and compare sources loaded with
 * and without thumbnails.
 */
#include "sources/ItemSources.h"
#include "sources/PreviewCache.h"

#include "SourceTestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrent>

#include <optional>

#include <gtest/gtest.h>

using namespace cartolo;
using namespace cartolo::test;

TEST(Load, TheNameChoosesTheLoader)
{
    struct Case {
        const char *file;
        std::size_t sources;
        bool pdf;
    };
    // In the rows with 0 sources the pdf column has no effect, as the loop over the sources never
    // runs.
    const Case cases[] = {
        {"photo.pdf", 0, false},              // JPEG bytes under a PDF name: no image decoding tried
        {"jpeg-without-extension", 1, false}, // generic data: decoded as a picture
        {"pdf-without-extension", 1, true},   // not a picture, so read as a PDF
        {"report.pdf", 3, true},
        {"res-none.png", 1, false},
        {"garbage.pdf", 0, false},
    };
    for (const Case &c : cases) {
        const auto sources = ItemSources::load(fixture(c.file));
        // ASSERT inside the loop ends the whole test at the first wrong count, so the later rows
        // are not tried then.
        ASSERT_EQ(sources.size(), c.sources) << c.file;
        for (const ItemSourcePtr &s : sources)
            EXPECT_EQ(s->isPdfPage(), c.pdf) << c.file;
    }
}

// Each file goes through loadFile, which names the failure, and through loadImage, which must give
// null for it, PDFs included. A new row also needs a failure for which describeFailure has a text.
TEST(Load, HostileFilesGiveNoSourceQuicklyAndSayWhy)
{
    struct Case {
        const char *file;
        LoadFailure failure;
    };
    const Case cases[] = {
        {"huge-header.png", LoadFailure::tooLarge}, // 100000 x 100000 pixels over a few bytes
        {"chunk-bomb.png", LoadFailure::damaged},   // a 44-byte file with a chunk of 2 GB
        {"empty.jpg", LoadFailure::notPictureOrPdf},
        {"drawing.svg", LoadFailure::notPictureOrPdf},
        {"locked.pdf", LoadFailure::passwordProtected},
        {"all-empty.pdf", LoadFailure::noPages},
        {"garbage.pdf", LoadFailure::damaged},
        {"no-such-file.jpg", LoadFailure::missing},
    };
    for (const Case &c : cases) {
        const ItemSources::Loaded loaded = ItemSources::loadFile(fixture(c.file));
        EXPECT_TRUE(loaded.sources.empty()) << c.file;
        EXPECT_EQ(loaded.failure, c.failure) << c.file;
        EXPECT_FALSE(describeFailure(loaded.failure).isEmpty()) << c.file;
        EXPECT_FALSE(ItemSources::loadImage(fixture(c.file))) << c.file;
    }
    EXPECT_TRUE(ItemSources::load(QStringLiteral(CARTOLO_TEST_DATA)).empty()); // a directory
    // A 43-byte GIF whose one frame claims 20000 x 20000 pixels: its decoder would allocate them all.
    QTemporaryDir dir;
    const QString gif = dir.filePath(QStringLiteral("canvas-bomb.gif"));
    QFile file(gif);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // GIF stores its sizes with the low byte first: 20 4e is 0x4e20 = 20000. The pair stands there
    // twice, once for the canvas and once for the frame.
    file.write(QByteArray::fromHex("474946383961" "204e" "204e" "800000" "000000ffffff"
                                   "2c" "00000000" "204e" "204e" "00" "02024401" "00" "3b"));
    // Closing writes out what QFile still holds in its buffer; before that the loader could find
    // an incomplete file.
    file.close();
    EXPECT_EQ(ItemSources::loadFile(gif).failure, LoadFailure::tooLarge);
    // JPEG bytes under a PDF name: never decoded as a picture
    EXPECT_EQ(ItemSources::loadFile(fixture("photo.pdf")).failure, LoadFailure::notPictureOrPdf);
    EXPECT_EQ(ItemSources::loadFile(fixture("report.pdf")).failure, LoadFailure::none);
}

TEST(Load, FileThatVanishesAfterImportFallsBackToItsPreviewOrThumbnail)
{
    QTemporaryDir dir;
    const QString shown = dir.filePath(QStringLiteral("shown.jpg"));
    const QString unseen = dir.filePath(QStringLiteral("unseen.jpg"));
    ASSERT_TRUE(QFile::copy(fixture("photo-orientation6-300dpi.jpg"), shown));
    ASSERT_TRUE(QFile::copy(fixture("orientation-6.jpg"), unseen));
    const ItemSourcePtr source = ItemSources::loadImage(unseen);
    ASSERT_TRUE(source && source->thumbnail);

    // Must run while the file is still there: it shows that the full image normally comes from the
    // file, so that getting the thumbnail below is really the fallback.
    const BitmapPtr full = ItemSources::makeFullImage(*source);
    ASSERT_TRUE(full);
    EXPECT_NE(full, source->thumbnail); // decoded anew from the file
    EXPECT_EQ(full->width(), 30);
    EXPECT_EQ(full->height(), 40);

    ASSERT_TRUE(QFile::remove(unseen));
    // The very bitmap the source already holds is handed out, while a new load of the same path
    // finds nothing.
    EXPECT_EQ(ItemSources::makeFullImage(*source), source->thumbnail);
    EXPECT_TRUE(ItemSources::load(unseen).empty());

    // a preview that a view made meanwhile is better than the thumbnail
    const ItemSourcePtr large = ItemSources::loadImage(shown);
    ASSERT_TRUE(large);
    // The preview has to be made before the file is overwritten, since it is what makeFullImage
    // must find afterwards.
    const BitmapPtr preview = PreviewCache::shared().previewNow(large);
    ASSERT_TRUE(preview);
    // replaced by something that no longer decodes
    QFile broken(shown);
    // WriteOnly alone empties the file first, so nothing of the JPEG is left behind the new text.
    // The path still opens, so here it is the decoding that fails, unlike with the removed file
    // above.
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    EXPECT_EQ(ItemSources::makeFullImage(*large), preview);
}

TEST(Load, ManyFilesAtOnceOnWorkerThreads)
{
    const QStringList files = {fixture("photo-orientation6-300dpi.jpg"), fixture("report.pdf"),
                               fixture("res-exif-200.jpg"), fixture("rotations.pdf"), fixture("alpha.png"),
                               fixture("res-tiff-150dpi.tif"), fixture("truncated.jpg"), fixture("cropped.pdf")};
    QStringList repeated;
    // Eight files three times over make 24 loads. Each file comes back at indexes i, i + 8 and i +
    // 16, so the same one may be loaded by several threads at once.
    for (int i = 0; i < 3; ++i)
        repeated += files;
    // blockingMapped waits for all loads and keeps the order of its input, so results[i] belongs
    // to repeated[i].
    const QList<std::vector<ItemSourcePtr>> results = QtConcurrent::blockingMapped(repeated, [](const QString &file) { return ItemSources::load(file); });
    ASSERT_EQ(results.size(), repeated.size());
    for (int i = 0; i < results.size(); ++i) {
        // The reference is loaded on this thread once the parallel loads are over.
        const std::vector<ItemSourcePtr> alone = ItemSources::load(repeated[i]);
        ASSERT_EQ(results[i].size(), alone.size()) << repeated[i].toStdString();
        for (std::size_t k = 0; k < alone.size(); ++k) {
            EXPECT_EQ(results[i][k]->name, alone[k]->name);
            EXPECT_EQ(results[i][k]->naturalSize, alone[k]->naturalSize);
            // Only the presence of a thumbnail is compared, not its pixels.
            EXPECT_EQ(results[i][k]->thumbnail != nullptr, alone[k]->thumbnail != nullptr);
        }
    }
}

TEST(Load, WithoutThumbnailsNothingIsDecoded)
{
    const ItemSources::LoadOptions none{.thumbnails = false};
    struct Case {
        const char *file;
        std::size_t sources;
    };
    const Case cases[] = {
        {"photo-orientation6-300dpi.jpg", 1}, // the header is all a picture needs
        {"truncated.jpg", 1},                 // also a cut one
        {"res-none.png", 1},
        {"format.tga", 1},                    // through Qt's readers
        {"report.pdf", 3},
    };
    for (const Case &c : cases) {
        // Loading twice shows that the sizes do not depend on decoding: both loads must agree on
        // the natural and the preview size, and only the full one has a thumbnail.
        const auto sources = ItemSources::load(fixture(c.file), none);
        const auto full = ItemSources::load(fixture(c.file));
        ASSERT_EQ(sources.size(), c.sources) << c.file;
        ASSERT_EQ(full.size(), c.sources) << c.file;
        for (std::size_t i = 0; i < sources.size(); ++i) {
            EXPECT_EQ(sources[i]->naturalSize, full[i]->naturalSize) << c.file;
            EXPECT_EQ(sources[i]->previewSize, full[i]->previewSize) << c.file;
            EXPECT_FALSE(sources[i]->thumbnail) << c.file;
            EXPECT_TRUE(full[i]->thumbnail) << c.file;
        }
    }
}
