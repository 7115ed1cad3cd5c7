// Pages, job titles, PDF export and printing around the dialogs.
#include "ModelFixture.h"

#include "sources/ItemSources.h"

using namespace cartolo;
using namespace cartolo::test;

namespace {

// These tests ask for pages and titles and draw nothing, so the source needs a name and a size to
// be placed with, but no content.
ItemSourcePtr named(const QString &name)
{
    auto s = std::make_shared<ItemSource>();
    s->name = name;
    s->naturalSize = {100, 50};
    return s;
}

} // namespace

TEST_F(ModelTest, PagesAndJobTitles)
{
    struct Row {
        PaperFormat paper;
        std::vector<std::vector<QString>> sheets; // source names per sheet
        size_t pages;
        const char *title;
    };
    // A layout with exactly one item takes its title from that source, without the last extension:
    // "scan.2024.pdf" becomes "scan.2024". A name whose only dot comes first is kept whole, as is
    // one without a dot. With no items or several, the title is a fixed name followed by the
    // paper. The page count covers just the sheets with items, so items on the first and third of
    // three sheets give 2.
    const Row rows[] = {
        {PaperFormat::a4, {{"holiday.jpg"}}, 1, "holiday"},
        {PaperFormat::a4, {{}, {"scan.2024.pdf"}, {}}, 1, "scan.2024"},
        {PaperFormat::a4, {{"Pasted Image"}}, 1, "Pasted Image"},
        {PaperFormat::a4, {{".profile"}}, 1, ".profile"},
        {PaperFormat::a3plus, {{"a.jpg", "b.jpg"}}, 1, "Cartolo A3+"},
        {PaperFormat::photo13x18, {{"a.jpg"}, {}, {"b.jpg"}}, 2, "Cartolo 13×18"},
        {PaperFormat::a5, {{}, {}}, 0, "Cartolo A5"},
    };
    // Each row starts from a fresh model with one empty sheet. The settings are assigned in full,
    // because the paper saved by the previous row would otherwise be loaded again.
    for (const Row &row : rows) {
        rebuild();
        model->setSettings({row.paper, false, false, std::nullopt});
        for (size_t s = 0; s < row.sheets.size(); ++s) {
            if (s > 0)
                model->addSheet();
            for (const QString &name : row.sheets[s])
                put({PlacedItem::make(named(name), {100, 100}, 100)});
        }
        const std::vector<Sheet> pages = model->pages();
        EXPECT_EQ(pages.size(), row.pages);
        for (const Sheet &page : pages)
            EXPECT_FALSE(page.items.empty());
        EXPECT_EQ(model->jobTitle(), QString::fromUtf8(row.title));
    }
}

TEST_F(ModelTest, AnEmptyLayoutIsNeitherPrintedNorExported)
{
    // Two sheets without items still count as empty: what matters is whether there is anything to
    // draw, not how many sheets there are.
    model->addSheet();
    model->printLayout();
    EXPECT_EQ(noticeText(), QStringLiteral("The sheet is empty: add an image or a PDF first."));
    // Both actions give the same text, so the notice is cleared in between. Otherwise the second
    // check could pass on the notice left by printing.
    model->clearNotice();
    model->exportPDF();
    EXPECT_EQ(noticeText(), QStringLiteral("The sheet is empty: add an image or a PDF first."));
    EXPECT_TRUE(dialogs.printRequests.empty());
    EXPECT_TRUE(dialogs.proposedNames.isEmpty());
}

// Adds what real output needs: a fixed landscape paper and an image that can be drawn. The base
// SetUp must run first because it creates the model. If the image does not load, the fatal
// assertion keeps the test body from running, so a missing file is reported here and not as a
// failed export.
class OutputTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        model->setSettings({PaperFormat::photo10x15, true, false, std::nullopt});
        photo = ItemSources::loadImage(QStringLiteral(CARTOLO_TEST_DATA "/red.png"));
        ASSERT_TRUE(photo);
    }
    ItemSourcePtr photo;
};

TEST_F(OutputTest, ExportWritesTheNonEmptySheetsToTheChosenFile)
{
    // The three sheets hold one, zero and two items, so the empty one in the middle must be
    // skipped without ending the export early.
    put({PlacedItem::make(photo, {100, 100}, 60)});
    model->addSheet();
    model->addSheet();
    put({PlacedItem::make(photo, {100, 100}, 60), PlacedItem::make(photo, {200, 100}, 60)});

    const QString path = dir.filePath(QStringLiteral("out.pdf"));
    dialogs.saveAnswer = path;
    // The spy must exist before the export starts, or a quick finish could be missed.
    QSignalSpy finished(model.get(), &LayoutModel::exportFinished);
    model->exportPDF();
    ASSERT_EQ(dialogs.proposedNames, QStringList{QStringLiteral("Cartolo 10×15.pdf")});
    // The dialog answers at once, so the export is already under way when exportPDF() returns, and
    // it counts as loading until the file is done.
    EXPECT_EQ(model->loadingCount(), 1);
    // The layout may change while the file is written; the export keeps what was chosen.
    model->clearAll();
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_EQ(model->loadingCount(), 0);
    EXPECT_FALSE(model->notice());

    // Reading the file back gives one source per page, which checks the page count and page size
    // of the real PDF and not just the end signal.
    const std::vector<ItemSourcePtr> written = ItemSources::loadPDF(path);
    ASSERT_EQ(written.size(), 2u) << "one page per non-empty sheet";
    EXPECT_EQ(written[0]->naturalSize, (Size{432, 288})) << "10 x 15 landscape";
}

TEST_F(OutputTest, ExportProblemsBecomeANotice)
{
    put({PlacedItem::make(photo, {100, 100}, 60)});
    model->setSettings({PaperFormat::photo10x15, true, false, std::nullopt});

    // Without an answer the dialog's callback is not called, so no export starts and nothing
    // counts as loading. The name was still proposed: with one item it comes from "red.png", its
    // extension replaced by ".pdf".
    dialogs.saveAnswer.reset(); // cancelled
    model->exportPDF();
    EXPECT_EQ(dialogs.proposedNames, QStringList{QStringLiteral("red.pdf")});
    EXPECT_EQ(model->loadingCount(), 0);

    // The folder does not exist, so the writer cannot create the file. The failure still has to
    // end in exportFinished and bring the loading count back to 0, or the wait below would time
    // out.
    dialogs.saveAnswer = dir.filePath(QStringLiteral("missing-folder/out.pdf"));
    QSignalSpy finished(model.get(), &LayoutModel::exportFinished);
    model->exportPDF();
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_TRUE(noticeText().startsWith(QStringLiteral("Couldn't save the PDF: "))) << noticeText();
    // A text longer than the fixed prefix shows that a reason follows it, without tying the test
    // to the wording.
    EXPECT_GT(noticeText().size(), QStringLiteral("Couldn't save the PDF: ").size()) << "with the reason";
    EXPECT_EQ(model->loadingCount(), 0);
}

TEST_F(OutputTest, PrintingUsesAFreshSetupAndTheChosenOptions)
{
    put({PlacedItem::make(photo, {100, 100}, 60)});
    model->addSheet();
    model->addSheet();
    put({PlacedItem::make(photo, {100, 100}, 60)});
    model->setCropMarks(true);
    // A copy taken before the margin changes, to compare with the model's setup after printing.
    const PrintSetup published = model->setup();
    margin = 5; // the printer changed since the setup was published

    // Three copies of page 2 alone, with no printer chosen, so the job keeps the printer of the
    // setup.
    dialogs.printAnswer = PrintOptions{3, std::pair{2, 2}, std::nullopt};
    QSignalSpy finished(model.get(), &LayoutModel::printFinished);
    model->printLayout();
    ASSERT_EQ(dialogs.printRequests.size(), 1u);
    const PrintRequest &request = dialogs.printRequests[0];
    // Three sheets, of which two have items, give a job of two pages, and a range is worth
    // offering from two pages on.
    EXPECT_TRUE(request.showsPageRange);
    EXPECT_EQ(request.job.pages.size(), 2u);
    EXPECT_EQ(request.job.sheetSize, (Size{432, 288}));
    EXPECT_TRUE(request.job.cropMarks);
    EXPECT_EQ(request.job.title, QStringLiteral("Cartolo 10×15"));
    // Printing asks the provider again and gets the margin of 5, while the model goes on showing
    // the setup with 18. The fresh setup belongs to this request and is not published.
    EXPECT_DOUBLE_EQ(request.setup.printableRect.x, 5);
    EXPECT_TRUE(model->setup().isEquivalent(published)) << "the published setup is left alone";

    ASSERT_TRUE(finished.wait(20000));
    ASSERT_EQ(submitted.size(), 1u);
    EXPECT_EQ(submitted[0].options.copies, 3);
    EXPECT_EQ(submitted[0].options.pageRange, (std::pair{2, 2}));
    EXPECT_EQ(submitted[0].settings, request.setup.printInfo);
    // Both pages are still in the job although page 2 alone was chosen. The range travels in the
    // options and the pages are not cut down to match it.
    EXPECT_EQ(submitted[0].job.pages.size(), 2u);
    EXPECT_FALSE(model->notice());
    EXPECT_EQ(model->loadingCount(), 0);
}

TEST_F(OutputTest, ThePrinterChosenInTheDialogGetsTheJob)
{
    put({PlacedItem::make(photo, {100, 100}, 60)});
    // Choosing no printer or the current one leaves the job where it was, and "Office" redirects
    // it. "Plotter" redirects it too, but its setup has no paper name, which adds a notice without
    // holding the job back.
    const struct {
        std::optional<QString> chosen;
        QString expected;
        bool paperNotice;
    } cases[] = {
        {std::nullopt, QStringLiteral("Test Printer"), false},
        {QStringLiteral("Test Printer"), QStringLiteral("Test Printer"), false},
        {QStringLiteral("Office"), QStringLiteral("Office"), false},
        {QStringLiteral("Plotter"), QStringLiteral("Plotter"), true},
    };
    for (const auto &c : cases) {
        // One model serves the four cases, so the jobs and the notice of the previous case are
        // removed first. Otherwise the count of one job and the check for no notice would see
        // leftovers.
        submitted.clear();
        model->clearNotice();
        PrintOptions options;
        options.printerName = c.chosen;
        dialogs.printAnswer = options;
        QSignalSpy finished(model.get(), &LayoutModel::printFinished);
        model->printLayout();
        ASSERT_TRUE(finished.wait(20000));
        ASSERT_EQ(submitted.size(), 1u);
        EXPECT_EQ(submitted[0].settings.printerName, c.expected);
        // The paper follows the sheet settings whichever printer is chosen, and it is given in
        // portrait although the sheet is landscape.
        EXPECT_EQ(submitted[0].settings.paperSize, model->settings().paper.portraitSize());
        EXPECT_EQ(noticeText().contains(QStringLiteral("lists no")), c.paperNotice) << noticeText().toStdString();
    }
    EXPECT_FALSE(model->settings().printerName) << "the sheet settings keep their printer";
}

TEST_F(OutputTest, APrintJobThatFailsIsReported)
{
    put({PlacedItem::make(photo, {100, 100}, 60)});
    // An empty answer means the dialog was cancelled: the request is recorded, but no job may
    // reach the queue.
    dialogs.printAnswer.reset();
    model->printLayout();
    ASSERT_EQ(dialogs.printRequests.size(), 1u);
    EXPECT_FALSE(dialogs.printRequests[0].showsPageRange) << "one page";
    EXPECT_TRUE(submitted.empty()) << "cancelled";

    // The submission returns this text as its failure reason, and the model puts it after a fixed
    // prefix in the notice. printFinished is still sent and the loading count returns to 0, so a
    // refused job does not leave the model looking busy.
    printError = QStringLiteral("The printer is not accepting jobs");
    dialogs.printAnswer = PrintOptions{};
    QSignalSpy finished(model.get(), &LayoutModel::printFinished);
    model->printLayout();
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_EQ(noticeText(), QStringLiteral("Couldn't print: The printer is not accepting jobs"));
    EXPECT_EQ(model->loadingCount(), 0);
}
