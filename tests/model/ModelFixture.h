/*
 * Builds a layout model whose print system and dialogs are replaced by scripted ones, so tests can
 * drive it without a printer or a window. rebuild() assembles the dependencies from the fixture's
 * members, and their callbacks read those members at call time, so a test can change a margin or
 * an error after the model exists. Dialog answers are set before the model is called; requests and
 * submitted jobs are collected for checking afterwards. Helpers that place items clear the undo
 * stack, so a test counts just its own steps.
 */
#pragma once

#include "model/LayoutModel.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>
#include <QUndoStack>

#include <cairo-pdf.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <deque>
#include <memory>

namespace cartolo::test {

// Answers the model's dialogs from a script and records what was asked.
class ScriptedDialogs : public LayoutDialogs {
public:
    std::optional<QList<QUrl>> filesAnswer; // absent: cancelled
    std::optional<QString> saveAnswer;
    std::optional<PrintOptions> printAnswer;

    // Kept on each request, even one answered at once, so a test can leave filesAnswer empty and
    // call this later, as a slow user would.
    std::function<void(const QList<QUrl> &)> pendingFiles; // the last open panel's answer, to give later
    int fileRequests = 0;
    OpenFilesRequest lastOpen;
    QStringList proposedNames;
    std::vector<PrintRequest> printRequests;

    // The request is recorded before the answer is given, because done runs the model's code at
    // once, inside this call.
    void chooseFiles(const OpenFilesRequest &request, std::function<void(const QList<QUrl> &)> done) override
    {
        ++fileRequests;
        lastOpen = request;
        pendingFiles = done;
        if (filesAnswer)
            done(*filesAnswer);
    }
    // The proposed name is recorded even when no answer is set, so a cancelled save can still be
    // checked for what it offered.
    void chooseSavePath(const QString &proposedName, std::function<void(const QString &)> done) override
    {
        proposedNames << proposedName;
        if (saveAnswer)
            done(*saveAnswer);
    }
    void choosePrintOptions(const PrintRequest &request, std::function<void(const PrintOptions &)> done) override
    {
        // Stores a copy. A reference a test takes to an element may become invalid when a later
        // request makes the vector grow.
        printRequests.push_back(request);
        if (printAnswer)
            done(*printAnswer);
    }
};

// A model on a private preference file, with a print setup computed from the
// settings (an 18-point margin, none when borderless) and a scripted print queue.
class ModelTest : public ::testing::Test {
protected:
    static constexpr double kMargin = 18;

    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    QUndoStack stack;
    // Counts each call of makeSetup, including the one made while the model is being built, so
    // tests set it to zero before the part they measure.
    int setupCalls = 0;
    double margin = kMargin;
    QString printerWithoutPaper = QStringLiteral("Plotter"); // lists none of the sheet's papers
    // Returned from each submission: empty means the queue took the job, and a text is the reason
    // it was refused. The job is recorded in both cases.
    std::optional<QString> printError;
    struct SubmittedJob {
        OutputJob job;
        PrintJobSettings settings;
        PrintOptions options;
    };
    // Jobs are submitted asynchronously, so tests that expect one wait for printFinished before
    // reading this.
    std::vector<SubmittedJob> submitted;
    // Declared last and therefore destroyed first, while the dialogs, the stack and the members
    // its callbacks use still exist.
    std::unique_ptr<LayoutModel> model;

    // The directory lives as long as the fixture, so preferences written by one model are loaded
    // by the next after rebuild(). Each test has its own fixture and starts without a file.
    QString prefsPath() const { return dir.filePath(QStringLiteral("prefs.ini")); }

    // Returns the set by value, so a test can replace single entries before it builds a model of
    // its own.
    LayoutModel::Dependencies dependencies(std::chrono::milliseconds noticeDuration = std::chrono::milliseconds(5000))
    {
        LayoutModel::Dependencies deps;
        deps.preferencesFile = prefsPath();
        deps.makeSetup = [this](const SheetSettings &s) {
            ++setupCalls;
            const Size size = s.sheetSize();
            const double m = s.borderless ? 0 : margin;
            PrintSetup setup;
            setup.printerName = s.printerName.value_or(QStringLiteral("Test Printer"));
            // printerName is optional, and an unset one never equals a name. So the paper name is
            // left out only when "Plotter" is asked for explicitly, and the default printer has
            // its paper.
            if (s.printerName != printerWithoutPaper)
                setup.paperName = s.paper.shortName();
            setup.usesBorderlessPaper = s.borderless;
            setup.borderlessAvailable = true;
            setup.printInfo.printerName = setup.printerName;
            // The paper size stays portrait and the orientation goes in its own flag, while the
            // printable rectangle below is measured on the turned sheet. A5 landscape gives paper
            // 419.53 x 595.28 and a rectangle of 559.28 x 383.53 at margin 18.
            setup.printInfo.paperSize = s.paper.portraitSize();
            setup.printInfo.landscape = s.landscape;
            setup.printableRect = {m, m, size.width - 2 * m, size.height - 2 * m};
            return setup;
        };
        deps.submitPrint = [this](const OutputJob &job, const PrintJobSettings &settings, const PrintOptions &options) {
            submitted.push_back({job, settings, options});
            return printError;
        };
        deps.dialogs = &dialogs;
        deps.noticeDuration = noticeDuration;
        return deps;
    }

    void SetUp() override { rebuild(); }

    void rebuild(std::chrono::milliseconds noticeDuration = std::chrono::milliseconds(5000))
    {
        // The old model goes first, then the undo steps that refer to it, so the new model starts
        // with an empty stack. The preferences file is kept on purpose, since tests use this to
        // check what is loaded.
        model.reset();
        stack.clear();
        model = std::make_unique<LayoutModel>(dependencies(noticeDuration));
        model->setUndoStack(&stack);
    }

    // Puts A4 portrait (595.28 x 841.89, printable 18..577.28 x 18..823.89) in place.
    void useA4()
    {
        model->setSettings({PaperFormat::a4, false, false, std::nullopt});
    }

    static ItemSourcePtr source(Size natural, const QString &name = QStringLiteral("photo.jpg"))
    {
        auto s = std::make_shared<ItemSource>();
        s->content = ItemSource::Image{name, nullptr};
        s->name = name;
        s->naturalSize = natural;
        s->pixelSize = natural;
        // At 72 dpi one pixel is one point, which is why the pixel size can equal the natural
        // size.
        s->dpi = 72;
        return s;
    }

    // A negative width means natural width: item({10, 10}, {20, 20}) is a 10-point-wide item
    // centred at x = 20, y = 20. The first argument is a size, not a position.
    static PlacedItem item(Size natural, Point center, double width = -1, int rotation = 0)
    {
        return PlacedItem::make(source(natural), center, width < 0 ? natural.width : width, rotation);
    }

    // Appends items to the current sheet and forgets the undo step that made it.
    std::vector<QUuid> put(const std::vector<PlacedItem> &items)
    {
        model->perform(QStringLiteral("Setup"), [&](std::vector<PlacedItem> &onSheet) {
            onSheet.insert(onSheet.end(), items.begin(), items.end());
        });
        // Clears the whole stack, so steps a test made before calling this are lost as well. The
        // ids come from the arguments, in the order the items were stacked.
        stack.clear();
        std::vector<QUuid> ids;
        for (const PlacedItem &i : items)
            ids.push_back(i.id);
        return ids;
    }

    void select(const std::vector<QUuid> &ids) { model->setSelection(QSet<QUuid>(ids.begin(), ids.end())); }

    // Searches every sheet, so it still finds an item that was moved. The reference points into
    // the model's own data, so use it before the next change. An unknown id throws, which fails
    // the test.
    const PlacedItem &itemById(const QUuid &id) const
    {
        for (const Sheet &sheet : model->sheets()) {
            for (const PlacedItem &i : sheet.items) {
                if (i.id == id)
                    return i;
            }
        }
        throw std::runtime_error("no such item");
    }

    std::vector<QUuid> sheetIds() const
    {
        std::vector<QUuid> ids;
        for (const Sheet &s : model->sheets())
            ids.push_back(s.id);
        return ids;
    }

    std::vector<size_t> itemCounts() const
    {
        std::vector<size_t> counts;
        for (const Sheet &s : model->sheets())
            counts.push_back(s.items.size());
        return counts;
    }

    // Gives an empty string when no notice is showing; use notice() itself to check for its
    // absence.
    QString noticeText() const { return model->notice().value_or(QString()); }

    // A PDF of `pages` red pages of `size` points, written by cairo.
    static QString writeRedPdf(const QString &path, int pages, Size size)
    {
        cairo_surface_t *surface = cairo_pdf_surface_create(QFile::encodeName(path).constData(), size.width, size.height);
        cairo_t *cr = cairo_create(surface);
        for (int i = 0; i < pages; ++i) {
            cairo_set_source_rgb(cr, 1, 0, 0);
            cairo_paint(cr);
            // Ends the current page and starts a blank one, so each page has to be painted again.
            cairo_show_page(cr);
        }
        // The context holds a reference to the surface, so both must be released before the PDF is
        // complete and the path can be handed on.
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
        return path;
    }
};

} // namespace cartolo::test

// Readable failure messages for Qt strings (found by argument-dependent lookup).
inline std::ostream &operator<<(std::ostream &os, const QString &s) { return os << s.toStdString(); }
// GoogleTest prefers PrintTo to the stream operator, and the quotes make empty strings and outer
// spaces visible in a failure message.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
