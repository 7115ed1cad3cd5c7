// Files, sources and the clipboard into the layout (A4 portrait, printable 559.28 x 805.89 at 18, 18).
// Fixtures at 72 ppi: red.png 60 x 40, blue.jpg 30 x 50; two-pages.pdf 100 x 200 and 300 x 100.
#include "ModelFixture.h"

#include "sources/ItemSources.h"
#include "sources/PreviewCache.h"

#include <QBuffer>
#include <QImage>
#include <QMimeData>

using namespace cartolo;
using namespace cartolo::test;

namespace {

// CARTOLO_TEST_DATA has to be a string literal defined by the build, because it is joined with the
// slash at compile time. The name is read as Latin-1.
QUrl fixture(const char *name) { return QUrl::fromLocalFile(QStringLiteral(CARTOLO_TEST_DATA "/") + QLatin1String(name)); }

// The middle of the sheet, about (297.64, 420.94). With equal margins it is the middle of the
// printable area too.
const Point kCentre{595.2755905511812 / 2, 841.8897637795277 / 2};

} // namespace

// Files load in the background and arrive through the event loop, so these tests wait for
// importFinished before looking at the layout. Sources passed to add() and picture data from the
// clipboard are there as soon as the call returns.
class ImportTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        useA4();
    }

    // Starts a load and waits for its result on the GUI thread.
    void addFilesAndWait(const QList<QUrl> &urls, std::optional<Point> point = std::nullopt)
    {
        // The spy must exist before the load starts, or a quick result could be missed.
        QSignalSpy finished(model.get(), &LayoutModel::importFinished);
        model->addFiles(urls, point);
        // The count rises inside addFiles, before any event is handled. Exactly 1 also means that
        // no other load may be running when this helper is called.
        EXPECT_EQ(model->loadingCount(), 1);
        // A failed ASSERT leaves this helper but not the calling test, which goes on with its own
        // checks.
        ASSERT_TRUE(finished.wait(20000));
        EXPECT_EQ(model->loadingCount(), 0);
    }

    std::vector<QString> sourceNames() const
    {
        std::vector<QString> names;
        for (const Sheet &sheet : model->sheets()) {
            for (const PlacedItem &i : sheet.items)
                names.push_back(i.source->name);
        }
        return names;
    }
};

// The unreadable file in the middle takes no place in the order: red.png is followed by the two
// PDF pages and then blue.jpg. One import is one undo step, however many items it brings, and it
// selects all of them.
TEST_F(ImportTest, FilesArriveInFileAndPageOrderAsOneStep)
{
    addFilesAndWait({fixture("red.png"), fixture("notes.txt"), fixture("two-pages.pdf"), fixture("blue.jpg")});
    ASSERT_EQ(model->items().size(), 4u);
    // PNG stores its resolution in whole pixels per metre, so 72 ppi is 59.99 points here.
    const std::vector<Size> expected = {{60, 40}, {100, 200}, {300, 100}, {30, 50}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(model->items()[i].source->naturalSize.width, expected[i].width, 0.05) << i;
        EXPECT_NEAR(model->items()[i].source->naturalSize.height, expected[i].height, 0.05) << i;
    }
    EXPECT_EQ(model->selection().size(), 4);
    EXPECT_EQ(stack.count(), 1);
    EXPECT_EQ(stack.undoText(), QStringLiteral("Add Items"));
    EXPECT_EQ(noticeText(), QStringLiteral("Could not read “notes.txt”: not a picture or PDF."));
}

// A long PDF's sheets come from its page sizes alone: no page is drawn before
// importFinished, the first sheet's preview needs none of the others, and the
// thumbnails made later are those loading made before.
TEST_F(ImportTest, APdfsPageThumbnailsComeAfterItsFirstSheet)
{
    // 450 x 600 points: one page per A4 sheet.
    const QString path = writeRedPdf(dir.filePath(QStringLiteral("long.pdf")), 12, {450, 600});
    addFilesAndWait({QUrl::fromLocalFile(path)});
    // Twelve sheets with one item each.
    ASSERT_EQ(itemCounts(), std::vector<size_t>(12, 1));
    std::vector<ItemSourcePtr> pages;
    for (const Sheet &sheet : model->sheets())
        pages.push_back(sheet.items[0].source);
    for (const ItemSourcePtr &page : pages) {
        EXPECT_TRUE(page->awaitsThumbnail());
        EXPECT_FALSE(page->currentThumbnail());
    }

    // A cache of the test's own, so the only requests it receives are the ones made below.
    PreviewCache cache;
    QSignalSpy previews(&cache, &PreviewCache::previewReady);
    // The first request finds nothing and starts the drawing; the bitmap can be had once
    // previewReady has arrived.
    EXPECT_FALSE(cache.preview(pages[0]));
    ASSERT_TRUE(previews.wait(20000));
    EXPECT_TRUE(cache.preview(pages[0]));
    // Drawing one preview must not bring along the thumbnail of any page, including its own.
    for (const ItemSourcePtr &page : pages)
        EXPECT_TRUE(page->awaitsThumbnail());

    // Queued as the sheet strip queues them, each made once.
    QSignalSpy thumbnails(&cache, &PreviewCache::thumbnailReady);
    cache.queueThumbnails(pages);
    // The second call queues pages that are already waiting, which must not make a thumbnail
    // twice.
    cache.queueThumbnails(pages);
    EXPECT_TRUE(QTest::qWaitFor([&] { return thumbnails.size() >= 12; }, 20000));
    // The wait above ends at twelve signals and would miss a thirteenth, so a further 200 ms have
    // to pass without one.
    EXPECT_FALSE(thumbnails.wait(200));
    // Loading the file directly makes the thumbnails at once, which gives a reference for the late
    // ones. They are compared as images because they are separate bitmaps.
    const std::vector<ItemSourcePtr> loaded = ItemSources::loadPDF(path);
    ASSERT_EQ(loaded.size(), pages.size());
    for (size_t i = 0; i < pages.size(); ++i) {
        EXPECT_FALSE(pages[i]->awaitsThumbnail()) << i;
        const BitmapPtr late = pages[i]->currentThumbnail();
        ASSERT_TRUE(late && loaded[i]->thumbnail) << i;
        EXPECT_EQ(Bitmap::toImage(late), Bitmap::toImage(loaded[i]->thumbnail)) << i;
        EXPECT_EQ(cache.thumbnail(pages[i]), late) << i;
    }
}

// A failing file does not stop the others of the same import, and what was on the sheet before
// stays first in the list. The notice gives a line to each failure, with the file's name but not
// its folder.
TEST_F(ImportTest, FilesThatGiveNothingAreNamedWithWhyAndNothingIsLost)
{
    addFilesAndWait({fixture("red.png")});
    const QUuid first = model->items().front().id;

    const QString missing = QStringLiteral("/nonexistent/x.png");
    addFilesAndWait({fixture("notes.txt"), fixture("blue.jpg"), QUrl::fromLocalFile(missing)});
    ASSERT_EQ(model->items().size(), 2u);
    EXPECT_EQ(model->items().front().id, first);
    EXPECT_EQ(noticeText(), QStringLiteral("Could not read “notes.txt”: not a picture or PDF.\n"
                                           "Could not read “x.png”: not found."));
}

TEST_F(ImportTest, OneSourceIsAddItem)
{
    addFilesAndWait({fixture("red.png")});
    EXPECT_EQ(model->items().size(), 1u);
    EXPECT_EQ(stack.undoText(), QStringLiteral("Add Item"));
}

TEST_F(ImportTest, NothingReadable)
{
    QSignalSpy loading(model.get(), &LayoutModel::loadingCountChanged);
    // Neither a web address nor an empty URL is a local file, so no load starts, the count does
    // not change and no notice appears.
    model->addFiles({QUrl(QStringLiteral("https://example.org/a.png")), QUrl()});
    EXPECT_EQ(loading.count(), 0) << "no file location: nothing starts";
    EXPECT_FALSE(model->notice());

    // When no file of an import gives an item, a summary line comes before the reasons, and no
    // undo step is made.
    addFilesAndWait({fixture("notes.txt"), QUrl::fromLocalFile(QStringLiteral("/nonexistent/x.png"))});
    // The summary, then each file with its reason.
    const QStringList lines = noticeText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3) << noticeText().toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("No readable image or PDF among the chosen files."));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Could not read “notes.txt”"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Could not read “x.png”"))) << lines[2].toStdString();
    EXPECT_TRUE(model->items().empty());
    EXPECT_EQ(stack.count(), 0);
}

TEST_F(ImportTest, OverlappingImportsEachCount)
{
    QSignalSpy finished(model.get(), &LayoutModel::importFinished);
    model->addFiles({fixture("red.png")});
    model->addFiles({fixture("blue.jpg")});
    // Both loads are still counted here because their results need the event loop, which has not
    // run since the calls.
    EXPECT_EQ(model->loadingCount(), 2);
    // Both signals may arrive during one wait, so the loop goes by the count; a fixed second wait
    // could time out on a signal that had already come.
    while (finished.count() < 2)
        ASSERT_TRUE(finished.wait(20000));
    EXPECT_EQ(model->loadingCount(), 0);
    EXPECT_EQ(model->items().size(), 2u);
    // Overlapping imports are not merged: undo takes them back one at a time.
    EXPECT_EQ(stack.count(), 2);
}

// A source keeps its natural size if it fits upright, or turned when turning is allowed. Otherwise
// it is scaled down, and turned if that leaves it clearly larger.
TEST_F(ImportTest, SourcesAreSizedToThePrintableArea)
{
    const double pw = 595.2755905511812 - 36;
    const double ph = 841.8897637795277 - 36;
    struct Row {
        const char *what;
        Size natural;
        bool allowRotation;
        // The width before turning, so a turned item that fills the printable height has ph here.
        double width;
        int rotation;
    };
    // 900 x 500 scales by 559.28 / 900 = 0.62 upright but by 805.89 / 900 = 0.90 turned, so it is
    // turned and gets the width ph. The rows with 0.4 and 0.6 show that a small excess over the
    // printable width is tolerated and where that ends.
    const Row rows[] = {
        {"fits", {300, 200}, true, 300, 0},
        {"small is never enlarged", {10, 10}, true, 10, 0},
        {"fits turned", {600, 400}, true, 600, 1},
        {"turning not allowed", {600, 400}, false, pw, 0},
        {"square: turned is not 1 % larger", {1000, 1000}, true, pw, 0},
        {"turned scaled fit is larger", {900, 500}, true, ph, 1},
        {"0.4 over the width keeps its size", {pw + 0.4, 100}, false, pw + 0.4, 0},
        {"0.6 over the width is scaled", {pw + 0.6, 100}, false, pw, 0},
        {"flat source", {700, 0}, false, pw, 0},
    };
    // The model is not rebuilt, so items pile up at the same point. The check still finds the
    // right one because add selects what it has just placed.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        model->setAllowRotation(row.allowRotation);
        // A drop point keeps the engine out, so the size is add's own.
        model->add({source(row.natural)}, kCentre);
        ASSERT_TRUE(model->singleSelection());
        const PlacedItem placed = *model->singleSelection();
        EXPECT_NEAR(placed.width, row.width, 1e-9);
        EXPECT_EQ(placed.rotation, row.rotation);
        // A source without height must not lead to a division by zero in the proportions.
        EXPECT_TRUE(std::isfinite(placed.frame().height));
    }
}

TEST_F(ImportTest, ADropPointPlacesOneItemThereAndPullsItInside)
{
    addFilesAndWait({fixture("blue.jpg")}, Point{100, 200});
    ASSERT_EQ(model->items().size(), 1u);
    EXPECT_EQ(model->items()[0].center, (Point{100, 200}));
    EXPECT_EQ(model->selection(), (QSet<QUuid>{model->items()[0].id}));
    EXPECT_EQ(stack.undoText(), QStringLiteral("Add Item"));

    // Around (5, 830) the frame would cover x -45..55 and y 780..880. It moves to the left margin
    // at 18 and up until it ends at 823.89, so its top is at 723.89.
    model->add({source({100, 100})}, Point{5, 830});
    EXPECT_EQ(model->items().back().frame().origin(), (Point{18, 841.8897637795277 - 18 - 100}));
    EXPECT_EQ(model->items().size(), 2u) << "on top of the stacking order";

    // Two items ignore the point and are placed around what is there.
    addFilesAndWait({fixture("red.png"), fixture("blue.jpg")}, Point{100, 200});
    ASSERT_EQ(model->items().size(), 4u);
    EXPECT_EQ(stack.undoText(), QStringLiteral("Add Items"));
    // The first item still lies at the drop point, so using the point for the new items would make
    // them overlap it.
    EXPECT_FALSE(model->items()[3].frame().intersects(model->items()[0].frame()));
    EXPECT_EQ(model->selection().size(), 2);
}

TEST_F(ImportTest, Pasteboard)
{
    QImage shot(64, 48, QImage::Format_RGB32);
    shot.fill(Qt::green);
    {
        // The result says whether the data was taken on. Picture data is placed within the call,
        // one point to a pixel, so nothing has to be waited for.
        QMimeData data;
        data.setImageData(shot);
        EXPECT_TRUE(model->importFromPasteboard(data));
        ASSERT_EQ(model->items().size(), 1u);
        EXPECT_EQ(model->items()[0].source->name, QStringLiteral("Pasted Image"));
        EXPECT_EQ(model->items()[0].source->naturalSize, (Size{64, 48}));
        EXPECT_EQ(stack.undoText(), QStringLiteral("Add Item"));
    }
    {
        // Only encoded bytes, as another program's drag may offer them.
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        shot.save(&buffer, "PNG");
        QMimeData data;
        data.setData(QStringLiteral("image/png"), png);
        EXPECT_TRUE(model->importFromPasteboard(data, Point{300, 300}));
        ASSERT_EQ(model->items().size(), 2u);
        EXPECT_EQ(model->items()[1].center, (Point{300, 300}));
    }
    {
        // Text and a web address offer neither a local file nor a picture, so the call returns
        // false.
        QMimeData data;
        data.setText(QStringLiteral("hello"));
        data.setUrls({QUrl(QStringLiteral("https://example.org/x.png"))});
        EXPECT_FALSE(model->importFromPasteboard(data));
        // A picture format alone is not enough: the bytes must decode before the data counts as
        // taken.
        QMimeData broken;
        broken.setData(QStringLiteral("image/png"), "not a png");
        EXPECT_FALSE(model->importFromPasteboard(broken));
        EXPECT_EQ(model->items().size(), 2u);
    }
    {
        // A file location wins over an image, and is loaded even when it is no picture.
        QMimeData data;
        data.setUrls({fixture("notes.txt")});
        data.setImageData(shot);
        QSignalSpy finished(model.get(), &LayoutModel::importFinished);
        // True here means that a load has started, not that an item will come of it. When the file
        // turns out to be unreadable, the picture beside it is not used instead, so the item count
        // stays at 2.
        EXPECT_TRUE(model->importFromPasteboard(data));
        ASSERT_TRUE(finished.wait(20000));
        EXPECT_TRUE(noticeText().startsWith(QStringLiteral("No readable image or PDF among the chosen files.\n")));
        EXPECT_EQ(model->items().size(), 2u);
    }
}

TEST_F(ImportTest, OpenPanel)
{
    dialogs.filesAnswer = QList<QUrl>{fixture("two-pages.pdf")};
    QSignalSpy finished(model.get(), &LayoutModel::importFinished);
    model->showOpenPanel();
    EXPECT_EQ(dialogs.lastOpen.message, QStringLiteral("Choose images or PDFs to place on the sheet"));
    EXPECT_EQ(dialogs.lastOpen.confirmLabel, QStringLiteral("Add"));
    EXPECT_TRUE(dialogs.lastOpen.mimeTypes.contains(QStringLiteral("application/pdf")));
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_EQ(model->items().size(), 2u);

    // Cancelled: nothing happens.
    dialogs.filesAnswer.reset();
    model->showOpenPanel();
    EXPECT_EQ(model->loadingCount(), 0);

    // Answered after the model is gone: nothing happens, nothing crashes.
    model.reset();
    dialogs.pendingFiles({fixture("red.png")});
    // The late answer goes straight to the callback kept from the second request, so the number of
    // requests stays at 2.
    EXPECT_EQ(dialogs.fileRequests, 2);
}
