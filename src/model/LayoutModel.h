#pragma once

#include "document/PaperFormat.h"
#include "document/PlacedItem.h"
#include "document/Preferences.h"
#include "model/LayoutDialogs.h"
#include "model/LayoutJournal.h"
#include "printing/PrintSetup.h"
#include "sources/ItemSources.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>
#include <QUndoStack>
#include <QUuid>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QMimeData;

namespace cartolo {

// The printers a view offers, and the one the print system uses by default.
struct PrinterList {
    QStringList names;
    std::optional<QString> defaultName; // one of names
    // The print server took the connection but never answered: the print
    // dialog, which asks it again on the GUI thread, would hang the window.
    bool serverSilent = false;
    bool operator==(const PrinterList &) const = default;
};

// Every outside service the model uses; an empty field takes the real one.
struct LayoutModelDependencies {
    using SetupProvider = std::function<PrintSetup(const SheetSettings &)>;
    using PrinterLister = std::function<PrinterList()>;
    using PrintSubmitter =
        std::function<std::optional<QString>(const OutputJob &, const PrintJobSettings &, const PrintOptions &)>;
    using FileLoader = std::function<ItemSources::Loaded(const QString &path)>;

    QString preferencesFile;          // INI file; empty: the user's store
    SetupProvider makeSetup;          // PrinterService::makeSetup
    PrintSubmitter submitPrint;       // submitPrintJob (CUPS)
    FileLoader loadFile;              // ItemSources::loadFile, PDF pages' thumbnails later; on worker threads
    PrinterLister listPrinters;       // PrinterService::printerNames and defaultPrinterName
    // Whether makeSetup and listPrinters run on a worker thread, the model
    // keeping an estimate (no printer, estimated margins) until the answer
    // comes: a print server that never answers must not hold up a window.
    // Commands need the answer before they go on and ask on the calling thread.
    bool printersInBackground = false;
    LayoutDialogs *dialogs = nullptr; // may also be set later; not owned
    // Where the layout's journal lives (model/LayoutJournal.h); empty: no
    // journal. Only the window's model keeps one.
    QString journalFolder;
    std::chrono::milliseconds noticeDuration{5000};
};

// The document and controller: the sheets, the current sheet, the selection,
// the settings and the print setup resolved from them. Views read it and call
// its operations; every change of the sheets is one undo step on the window's
// QUndoStack. GUI thread only: background loads and PDF writes hand their
// results back to it.
//
// Invariants after every operation: at least one sheet, a valid current index,
// and a selection made only of ids on the current sheet.
class LayoutModel : public QObject {
    Q_OBJECT

public:
    enum class Alignment { left, horizontalCenter, right, top, verticalCenter, bottom };

    struct SizeMode {
        // fill: exactly the preset's size in the item's orientation, the
        // picture cropped centred; removeCrop: the whole picture at the same width.
        enum Kind { actual, fitToPrintable, fitWithin, fill, removeCrop };
        Kind kind = actual;
        Size sizeMM; // fitWithin and fill only: a SizePreset's size

        static SizeMode fitWithinPreset(Size mm) { return {fitWithin, mm}; }
        static SizeMode fillPreset(Size mm) { return {fill, mm}; }
    };

    using SetupProvider = LayoutModelDependencies::SetupProvider;
    using PrintSubmitter = LayoutModelDependencies::PrintSubmitter;
    using Dependencies = LayoutModelDependencies;

    static constexpr std::array<int, 9> itemsPerSheetChoices = {1, 2, 3, 4, 6, 8, 9, 12, 16};

    explicit LayoutModel(Dependencies dependencies = {}, QObject *parent = nullptr);
    ~LayoutModel() override;

    // The application's one model, built with the real services on first use
    // and destroyed with the application object.
    static LayoutModel &shared();

    // The window hands over its stack; the model keeps only a weak reference.
    void setUndoStack(QUndoStack *stack);
    QUndoStack *undoStack() const { return m_undoStack; }
    void setDialogs(LayoutDialogs *dialogs) { m_dialogs = dialogs; }

    // Observable state.
    const std::vector<Sheet> &sheets() const { return m_sheets; }
    int currentSheetIndex() const { return m_currentSheetIndex; }
    const QSet<QUuid> &selection() const { return m_selection; }
    // Views select with clicks and rubber bands; ids not on the current sheet are dropped.
    void setSelection(const QSet<QUuid> &ids);
    const SheetSettings &settings() const { return m_settings; }
    void setSettings(const SheetSettings &settings);
    const PrintSetup &setup() const { return m_setup; }
    // Asked anew each time unless printers are resolved in the background;
    // then the last answer, empty until the first.
    PrinterList printers() const;
    double gapMM() const { return m_gapMM; }
    void setGapMM(double mm);
    bool cropMarks() const { return m_cropMarks; }
    void setCropMarks(bool on);
    bool allowRotation() const { return m_allowRotation; }
    void setAllowRotation(bool on);
    bool anchorBottom() const { return m_anchorBottom; }
    void setAnchorBottom(bool on);
    bool arrangeAllSheets() const { return m_arrangeAllSheets; }
    void setArrangeAllSheets(bool on);
    int itemsPerSheet() const { return m_itemsPerSheet; }
    // The unit of every length shown and typed, for the whole application;
    // the stored choice, else the locale's.
    Units::Unit units() const { return Units::current(); }
    void setUnits(Units::Unit unit);
    void setItemsPerSheet(int count);
    // Fill gives every item its cell's exact size, the picture cropped centred.
    bool cropToCells() const { return m_cropToCells; }
    void setCropToCells(bool on);
    int loadingCount() const { return m_loadingCount; }
    const std::optional<QString> &notice() const { return m_notice; }
    void clearNotice();

    // Derived values.
    Size sheetSize() const { return m_settings.sheetSize(); }
    const std::vector<PlacedItem> &items() const { return m_sheets[size_t(m_currentSheetIndex)].items; }
    std::vector<PlacedItem> selectedItems() const;
    std::optional<PlacedItem> singleSelection() const;
    QString subtitle() const;

    void showNotice(const QString &text);
    // Re-resolves the print setup; publishes it only when it differs in more
    // than the job settings. In the background: later, with the printers.
    void refreshSetup();

    // Runs `body` on the current sheet's items as one undo step.
    void perform(const QString &actionName, const std::function<void(std::vector<PlacedItem> &)> &body);

    // Sheets.
    void addSheet();
    void duplicateSheet(int index);
    void deleteSheet(int index);
    void moveSheet(int index, int delta);
    void selectSheet(int index);
    void clearAll();
    // Absent target: a new sheet right after the current one.
    void moveSelectionToSheet(std::optional<int> target);

    // Automatic arrangement.
    void arrangeCompact();
    void arrangeGrid();

    // Editing the selection.
    void align(Alignment alignment);
    void applySize(const SizeMode &mode);
    // The part of the item's source that shows (PlacedItem::crop), as one
    // undo step; the width stays, the height follows. A crop that is not
    // valid is refused with a notice. False when refused.
    bool setCrop(const QUuid &id, const Rect &crop);
    // Every item of every sheet exactly `mm` in its own orientation, cropped
    // centred, as one undo step.
    void fillAllItems(Size mm);
    void rotateSelection(int delta); // -1 or +1
    void nudgeSelection(double dx, double dy);
    void setBoundingWidth(double mm);
    void setBoundingHeight(double mm);
    void setScale(double percent);
    void setOrigin(std::optional<double> xMM, std::optional<double> yMM);
    void bringSelectionToFront();
    void sendSelectionToBack();
    void duplicateSelection();
    void deleteSelection();
    void selectAll();

    // Import. `dropPoint` is in sheet points on the current sheet.
    void showOpenPanel();
    void addFiles(const QList<QUrl> &locations, std::optional<Point> dropPoint = std::nullopt);
    void add(const std::vector<ItemSourcePtr> &sources, std::optional<Point> dropPoint = std::nullopt);
    // True when something was imported or a load was started.
    bool importFromPasteboard(const QMimeData &data, std::optional<Point> dropPoint = std::nullopt);

    // The journal. At start: takes its folder for this run and restores the
    // layout a crashed run left. At a normal quit: marks the layout clean.
    void startJournal();
    void closeJournal();
    journal::LayoutJournal *journal() const { return m_journal.get(); }
    // While the layout is empty and an earlier run left one that is not.
    bool canReopenLastLayout() const;
    void reopenLastLayout();
    // Brings a journal's layout back as one undo step, sources read anew from
    // their files (pictures in memory from `imageFolder`); every item where it
    // was. Files that fail are named in the notice after `notice`.
    void restoreLayout(const journal::Document &document, const QString &imageFolder, const QString &actionName,
                       const QString &notice = {});

    // A move by `delta` of `moving`, shortened so that at least 5 mm of every
    // item (its whole side when smaller) stays on the paper of `sheet`. An
    // item already further off may only come closer.
    static Point keepOnPaper(const std::vector<PlacedItem> &moving, Point delta, Size sheet);

    // Output: the non-empty sheets, in order, and the title of a print job or PDF.
    std::vector<Sheet> pages() const;
    QString jobTitle() const;
    void printLayout();
    void exportPDF();
    void writePDF(const std::vector<Sheet> &pages, const QString &path);

Q_SIGNALS:
    void sheetsChanged();
    void currentSheetIndexChanged();
    void selectionChanged();
    void settingsChanged();
    void setupChanged();
    void printersChanged();
    void gapMMChanged();
    void cropMarksChanged();
    void allowRotationChanged();
    void anchorBottomChanged();
    void arrangeAllSheetsChanged();
    void itemsPerSheetChanged();
    void unitsChanged();
    void cropToCellsChanged();
    void loadingCountChanged();
    void noticeChanged();
    // Every shown notice, even when its text equals the one on screen.
    void noticeShown(const QString &text);
    // The end of each background job, after its results reached the model;
    // `written` tells whether the PDF was saved.
    void importFinished();
    void exportFinished(bool written);
    void printFinished();
    void lastLayoutChanged();
    // A restore of a journal's layout reached the sheets (or found nothing).
    void layoutRestored();

private:
    class UndoStep;
    struct Snapshot {
        std::vector<Sheet> sheets;
        int index = 0;
    };
    using SheetsBody = std::function<void(std::vector<Sheet> &, int &)>;

    void performOnSheets(const QString &actionName, const SheetsBody &body);
    void updateSelected(const QString &actionName, const std::function<void(PlacedItem &)> &body);
    void restore(Snapshot snapshot);
    Snapshot exchange(Snapshot snapshot); // for undo and redo: restores and returns what was there
    void saveSettings();
    void setLoadingCount(int count);
    void resolveInBackground();
    void publishSetup(PrintSetup candidate);

    double gapPoints() const;
    std::pair<int, int> arrangedSheets() const; // [first, last)
    std::vector<PlacedItem> itemsOfSheets(std::pair<int, int> range) const;
    void replaceSheets(std::pair<int, int> range, const std::vector<std::vector<PlacedItem>> &pages,
                       const QString &actionName);
    void placeAcrossSheets(const std::vector<PlacedItem> &items, const QString &actionName);
    std::optional<int> distribute(const std::vector<PlacedItem> &items, int start, std::vector<Sheet> &sheets) const;
    void clampInside(PlacedItem &item) const;
    void noticeItemsOffPaper();
    static QString failureLine(const QString &path, LoadFailure failure);
    void resizeKeepingOrigin(const std::function<void(PlacedItem &)> &change);
    std::vector<Sheet> pagesToOutput(); // the pages, or the empty-layout notice
    void submitPrint(const OutputJob &job, const PrintSetup &setup, const PrintOptions &options);
    void choosePrintOptions(std::vector<Sheet> pages, const PrintSetup &setup);
    template <typename Work, typename Done>
    void runLoading(Work work, Done done); // model/LayoutModelTasks.h

    std::unique_ptr<PreferenceStore> m_preferences;
    SetupProvider m_makeSetup;
    PrintSubmitter m_submitPrint;
    LayoutModelDependencies::FileLoader m_loadFile;
    LayoutModelDependencies::PrinterLister m_listPrinters;
    bool m_printersInBackground = false;
    PrinterList m_printers; // the last answer, when in the background
    LayoutDialogs *m_dialogs = nullptr;
    QPointer<QUndoStack> m_undoStack;

    std::vector<Sheet> m_sheets;
    int m_currentSheetIndex = 0;
    QSet<QUuid> m_selection;
    SheetSettings m_settings;
    PrintSetup m_setup;
    double m_gapMM = 0;
    bool m_cropMarks = false;
    bool m_allowRotation = true;
    bool m_anchorBottom = true;
    bool m_arrangeAllSheets = true;
    int m_itemsPerSheet = 0;
    bool m_cropToCells = false;
    int m_loadingCount = 0;
    std::optional<QString> m_notice;
    QTimer m_noticeTimer;
    std::unique_ptr<journal::LayoutJournal> m_journal;
    int m_restoring = 0; // restores in flight

    // Where imports decode their files, apart from Qt's global pool (which
    // painting waits on) and from m_pool: imports waiting there for their
    // decodes would hold every thread the decodes need.
    QThreadPool m_decodePool;
    // One print system query at a time, apart from the imports.
    QThreadPool m_printerPool;
    // Declared last so that it is destroyed first: waiting for running jobs
    // while everything they report to still exists.
    QThreadPool m_pool;
};

} // namespace cartolo
