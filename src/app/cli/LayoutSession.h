#pragma once

// What `layout`, `export` and `print` share: their options, and a layout model
// built from them exactly as the window builds one, fed with the files as one
// import and arranged.

#include "model/LayoutModel.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include <memory>
#include <optional>

class QCommandLineParser;

namespace cartolo::cli {

class ScriptedDialogs;

struct LayoutOptions {
    enum class Arrange { none, compact, fill };

    std::optional<PaperFormat> paper;
    std::optional<bool> landscape;
    bool borderless = false;
    std::optional<QString> printer;
    std::optional<double> gapMM;
    std::optional<bool> allowRotation;
    std::optional<bool> anchorBottom;
    Arrange arrange = Arrange::none;
    std::optional<int> itemsPerSheet;
    bool cropMarks = false;
    std::optional<Size> fillSizeMM; // every item cropped to this size before arranging
    bool cropToCells = false;
    bool journal = false; // `layout --journal`: the window's journal instead of files
    QStringList files;
};

// "W×H" or "WxH" with mm (the default), cm or in: the size in millimetres;
// nothing when it is not a size of at least 1 mm.
std::optional<Size> parseFillSize(const QString &text);

// Declares the options every layout command takes on `parser`.
void addLayoutOptions(QCommandLineParser &parser);
// Reads them back; the error text when a value is not understood.
std::optional<QString> readLayoutOptions(const QCommandLineParser &parser, LayoutOptions &options);

class LayoutSession {
public:
    // `err` receives every notice as it is shown.
    LayoutSession(const LayoutOptions &options, QTextStream &err);
    ~LayoutSession();

    // Imports the files and arranges them; false when no file gave an item.
    bool build();
    // Brings back the layout of the window's journal, its paper and settings
    // with it; the reason when there is none to read.
    std::optional<QString> restoreJournal();

    LayoutModel &model() { return *m_model; }
    ScriptedDialogs &dialogs() { return *m_dialogs; }
    const QStringList &notices() const { return m_notices; }
    int itemCount() const;

    // Runs the event loop until no import or output job of the model runs.
    void waitUntilIdle();

    // A status line on a terminal; nothing when standard error is redirected.
    void progress(const QString &text);
    void endProgress();

private:
    LayoutOptions m_options;
    QTextStream &m_err;
    QTemporaryDir m_preferencesDir; // this run's preferences: the user's own are never written
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<QUndoStack> m_undoStack;
    std::unique_ptr<LayoutModel> m_model;
    QStringList m_notices;
    bool m_terminal = false;
    bool m_progressShown = false;
};

// Answers the model's dialogs as the command line asked, without a window.
class ScriptedDialogs : public LayoutDialogs {
public:
    QString savePath;
    PrintOptions printOptions;
    std::optional<PrintRequest> lastPrintRequest;

    void chooseFiles(const OpenFilesRequest &, std::function<void(const QList<QUrl> &)>) override {}
    void chooseSavePath(const QString &, std::function<void(const QString &)> done) override { done(savePath); }
    void choosePrintOptions(const PrintRequest &request, std::function<void(const PrintOptions &)> done) override
    {
        lastPrintRequest = request;
        done(printOptions);
    }
};

} // namespace cartolo::cli

