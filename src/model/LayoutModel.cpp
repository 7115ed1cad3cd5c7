/*
 * Builds the layout model, loads and stores its preferences, resolves the print setup and turns
 * edits of the sheets into undo steps. An edit runs on a copy of the sheets in performOnSheets;
 * restore then puts the copy in place and prunes the selection, and the old sheets go on the undo
 * stack. Undo and redo take the same way back through exchange and restore. New settings are
 * announced, stored and then resolved into a print setup, either at once or on a pool of one
 * thread. Signals go out after the fields they announce are set.
 */
#include "LayoutModel.h"

#include "printing/CupsPrinters.h"
#include "printing/PrinterService.h"
#include "sources/ItemSources.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <QGuiApplication>
#include <QUndoCommand>
#include <QUndoStack>

namespace cartolo {

namespace {

// The printers last heard of, their papers unknown.
class KnownPrinters final : public PrinterDirectory {
public:
    explicit KnownPrinters(const PrinterList &printers) : m_printers(printers) {}
    QStringList printerNames() const override { return m_printers.names; }
    std::optional<QString> systemDefaultPrinter() const override { return m_printers.defaultName; }
    std::optional<std::vector<PrinterPaper>> papers(const QString &) const override { return std::nullopt; }

private:
    // A reference, not a copy: the instances are temporaries that last for one makeSetup call,
    // while the list belongs to the model.
    const PrinterList &m_printers;
};

} // namespace

// One step of the history. It holds the state on the other side of the step;
// undo and redo both swap it with the model's, so they alternate forever.
// QUndoStack::push calls redo() at once, when the change is already applied.
class LayoutModel::UndoStep : public QUndoCommand {
public:
    UndoStep(LayoutModel *model, Snapshot other, const QString &actionName)
        : QUndoCommand(actionName), m_model(model), m_other(std::move(other))
    {
    }

    void undo() override { swap(); }
    void redo() override
    {
        // The call from push just sets the flag; a swap there would put the old sheets back right
        // after the edit.
        if (m_pushed)
            swap();
        m_pushed = true;
    }

private:
    void swap()
    {
        // The stack can outlive the model, and its steps then do nothing.
        if (m_model)
            m_other = m_model->exchange(std::move(m_other));
    }

    QPointer<LayoutModel> m_model;
    Snapshot m_other;
    bool m_pushed = false;
};

LayoutModel::LayoutModel(Dependencies deps, QObject *parent)
    : QObject(parent),
      m_preferences(deps.preferencesFile.isEmpty() ? std::make_unique<PreferenceStore>()
                                                   : std::make_unique<PreferenceStore>(deps.preferencesFile)),
      m_makeSetup(deps.makeSetup ? std::move(deps.makeSetup)
                                 : [](const SheetSettings &settings) { return PrinterService::makeSetup(settings); }),
      m_submitPrint(deps.submitPrint ? std::move(deps.submitPrint) : PrintSubmitter(&submitPrintJob)),
      m_loadFile(deps.loadFile ? std::move(deps.loadFile) : Dependencies::FileLoader([](const QString &path) {
          return ItemSources::loadFile(path, {.pdfThumbnailsLater = true});
      })),
      m_listPrinters(deps.listPrinters ? std::move(deps.listPrinters) : Dependencies::PrinterLister([] {
          const CupsPrinters printers;
          return PrinterList{printers.printerNames(), PrinterService::defaultPrinterName(printers), printers.isSilent()};
      })),
      m_printersInBackground(deps.printersInBackground),
      m_dialogs(deps.dialogs),
      m_sheets{Sheet::make()}
{
    // The fields are set directly, not through the setters, which would write the values just read
    // back to the store.
    const Preferences prefs = m_preferences->load();
    m_settings = prefs.settings;
    if (m_printersInBackground) {
        // With one thread the queries run one after another, in the order they were asked.
        m_printerPool.setMaxThreadCount(1);
        // m_printers is still empty here, so this estimate names no printer; it gives views a
        // setup to draw until the answer arrives.
        m_setup = PrinterService::makeSetup(m_settings, KnownPrinters(m_printers));
        resolveInBackground();
    } else {
        m_setup = m_makeSetup(m_settings);
    }
    m_gapMM = prefs.gapMM;
    m_cropMarks = prefs.cropMarks;
    m_allowRotation = prefs.allowRotation;
    m_anchorBottom = prefs.anchorBottom;
    m_arrangeAllSheets = prefs.arrangeAllSheets;
    m_itemsPerSheet = prefs.itemsPerSheet;
    Units::setChoice(prefs.units);
    m_cropToCells = prefs.cropToCells;

    m_noticeTimer.setSingleShot(true);
    m_noticeTimer.setTimerType(Qt::PreciseTimer);
    m_noticeTimer.setInterval(deps.noticeDuration);
    connect(&m_noticeTimer, &QTimer::timeout, this, &LayoutModel::clearNotice);

    if (!deps.journalFolder.isEmpty()) {
        // The journal calls this back to read the state of that moment. The model owns the
        // journal, so the captured pointer holds as long as the journal lives.
        m_journal = std::make_unique<journal::LayoutJournal>(deps.journalFolder, [this] {
            const Preferences settings{m_settings,      m_gapMM,          m_cropMarks,    m_allowRotation,
                                       m_anchorBottom, m_arrangeAllSheets, m_itemsPerSheet};
            return journal::State{m_sheets, m_currentSheetIndex, settings};
        });
        // The signals of the fields that go into the State above. Selection, units and crop to
        // cells are in neither, so changing them does not touch the journal.
        for (void (LayoutModel::*signal)() :
             {&LayoutModel::sheetsChanged, &LayoutModel::currentSheetIndexChanged, &LayoutModel::settingsChanged,
              &LayoutModel::gapMMChanged, &LayoutModel::cropMarksChanged, &LayoutModel::allowRotationChanged,
              &LayoutModel::anchorBottomChanged, &LayoutModel::arrangeAllSheetsChanged,
              &LayoutModel::itemsPerSheetChanged})
            connect(this, signal, m_journal.get(), &journal::LayoutJournal::changed);
    }

    // Decoding and PDF writing are what the user waits for.
    m_pool.setThreadPriority(QThread::HighPriority);

    // Printers and papers may have changed while the user was elsewhere.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                refreshSetup();
        });
    }
}

LayoutModel::~LayoutModel() = default;

LayoutModel &LayoutModel::shared()
{
    // Becomes null when the application object destroys the model, its child, so a later call
    // builds a new one instead of returning a dangling reference.
    static QPointer<LayoutModel> instance;
    if (!instance) {
        Dependencies deps;
        deps.printersInBackground = true;
        deps.journalFolder = journal::defaultFolder();
        instance = new LayoutModel(std::move(deps), QCoreApplication::instance());
    }
    return *instance;
}

void LayoutModel::setUndoStack(QUndoStack *stack) { m_undoStack = stack; }

// ---- Observable fields ----

void LayoutModel::setSelection(const QSet<QUuid> &ids)
{
    // Walking the items instead of the ids keeps the invariant: if a and b are asked for and just
    // a is on the current sheet, a is selected. The signal goes out even when the set stays the
    // same.
    QSet<QUuid> onSheet;
    for (const PlacedItem &item : items()) {
        if (ids.contains(item.id))
            onSheet.insert(item.id);
    }
    m_selection = std::move(onSheet);
    Q_EMIT selectionChanged();
}

void LayoutModel::setSettings(const SheetSettings &settings)
{
    if (settings == m_settings)
        return;
    // Compared before m_settings is overwritten; afterwards both sides would be equal.
    const bool paperTurns = settings.paper != m_settings.paper || settings.landscape != m_settings.landscape;
    m_settings = settings;
    // Until the print system answers: the printer as known, its margins estimated.
    if (m_printersInBackground)
        publishSetup(PrinterService::makeSetup(m_settings, KnownPrinters(m_printers)));
    // Without background printers setup() is still the old one at this point; refreshSetup below
    // replaces it and sends setupChanged if it differs.
    Q_EMIT settingsChanged();
    saveSettings();
    refreshSetup();
    if (paperTurns)
        noticeItemsOffPaper();
}

void LayoutModel::saveSettings() { m_preferences->saveSettings(m_settings); }

void LayoutModel::setGapMM(double mm)
{
    // Like the other preference setters below, this does not compare with the old value: a call
    // with the same number still writes the store and sends the signal.
    m_gapMM = mm;
    m_preferences->saveGapMM(mm);
    Q_EMIT gapMMChanged();
}

void LayoutModel::setUnits(Units::Unit unit)
{
    // The unit is kept in Units, not in a member, and is set first so that slots reading units()
    // get the new one.
    Units::setChoice(unit);
    m_preferences->saveUnits(unit);
    Q_EMIT unitsChanged();
}

void LayoutModel::setCropMarks(bool on)
{
    m_cropMarks = on;
    m_preferences->saveCropMarks(on);
    Q_EMIT cropMarksChanged();
}

void LayoutModel::setAllowRotation(bool on)
{
    m_allowRotation = on;
    m_preferences->saveAllowRotation(on);
    Q_EMIT allowRotationChanged();
}

void LayoutModel::setAnchorBottom(bool on)
{
    m_anchorBottom = on;
    m_preferences->saveAnchorBottom(on);
    Q_EMIT anchorBottomChanged();
}

void LayoutModel::setArrangeAllSheets(bool on)
{
    m_arrangeAllSheets = on;
    m_preferences->saveArrangeAllSheets(on);
    Q_EMIT arrangeAllSheetsChanged();
}

void LayoutModel::setItemsPerSheet(int count)
{
    m_itemsPerSheet = count;
    m_preferences->saveItemsPerSheet(count);
    Q_EMIT itemsPerSheetChanged();
}

void LayoutModel::setCropToCells(bool on)
{
    m_cropToCells = on;
    m_preferences->saveCropToCells(on);
    Q_EMIT cropToCellsChanged();
}

void LayoutModel::setLoadingCount(int count)
{
    m_loadingCount = count;
    Q_EMIT loadingCountChanged();
}

void LayoutModel::refreshSetup()
{
    if (m_printersInBackground)
        resolveInBackground();
    else
        publishSetup(m_makeSetup(m_settings));
}

void LayoutModel::publishSetup(PrintSetup candidate)
{
    // An equivalent candidate is dropped whole, which spares the views a signal each time the
    // application becomes active and nothing has changed.
    if (candidate.isEquivalent(m_setup))
        return;
    m_setup = std::move(candidate);
    Q_EMIT setupChanged();
}

void LayoutModel::resolveInBackground()
{
    using Answer = std::pair<PrintSetup, PrinterList>;
    // Kept with the query to match the answer to it. If A4 is asked for and A5 chosen before the
    // answer comes, the A4 setup is dropped, though its printer list is still taken.
    const SheetSettings asked = m_settings;
    auto *watcher = new QFutureWatcher<Answer>(this);
    // Connected before setFuture, so that a query ending at once is not missed. The slot runs on
    // the model's thread, where members may be changed and signals sent.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, asked] {
        Answer answer = watcher->result();
        watcher->deleteLater();
        // The printers first: views showing the setup list them.
        if (answer.second != m_printers) {
            m_printers = std::move(answer.second);
            Q_EMIT printersChanged();
        }
        // Settings changed since: the answer for them is on its way.
        if (asked == m_settings)
            publishSetup(std::move(answer.first));
    });
    // The functions and the settings go in as copies, so the worker reads no member that the GUI
    // thread may be changing.
    watcher->setFuture(QtConcurrent::run(&m_printerPool, [makeSetup = m_makeSetup, listPrinters = m_listPrinters, asked] {
        return Answer(makeSetup(asked), listPrinters());
    }));
}

PrinterList LayoutModel::printers() const { return m_printersInBackground ? m_printers : m_listPrinters(); }

// ---- Notices ----

void LayoutModel::showNotice(const QString &text)
{
    m_notice = text;
    m_noticeTimer.start(); // restarts a running timer: the newer notice gets its full time
    Q_EMIT noticeChanged();
    Q_EMIT noticeShown(text);
}

void LayoutModel::clearNotice()
{
    // When a caller clears the notice early, this spares a later timeout with nothing left to
    // clear.
    m_noticeTimer.stop();
    if (!m_notice)
        return;
    m_notice.reset();
    Q_EMIT noticeChanged();
}

// ---- Derived values ----

std::vector<PlacedItem> LayoutModel::selectedItems() const
{
    std::vector<PlacedItem> result;
    if (m_selection.isEmpty())
        return result;
    // The result follows the order of the items on the sheet, not the order of selecting, which a
    // QSet does not keep.
    for (const PlacedItem &item : items()) {
        if (m_selection.contains(item.id))
            result.push_back(item);
    }
    return result;
}

std::optional<PlacedItem> LayoutModel::singleSelection() const
{
    if (m_selection.size() != 1)
        return std::nullopt;
    // The caller gets a copy: changing it does not reach the sheet, and the next edit may leave it
    // out of date.
    const QUuid id = *m_selection.cbegin();
    for (const PlacedItem &item : items()) {
        if (item.id == id)
            return item;
    }
    return std::nullopt;
}

QString LayoutModel::subtitle() const
{
    // Example: three items spread over two sheets of a paper named A4, the second sheet current,
    // give "A4 portrait · 3 items · sheet 2 of 2". The items are counted over all sheets, and an
    // empty layout shows no count.
    QStringList parts;
    const QString name = m_settings.paper.shortName();
    parts << (m_settings.landscape ? tr("%1 landscape").arg(name) : tr("%1 portrait").arg(name));
    if (m_settings.borderless)
        parts << tr("borderless");
    qsizetype count = 0;
    for (const Sheet &sheet : m_sheets)
        count += qsizetype(sheet.items.size());
    if (count == 1)
        parts << tr("1 item");
    else if (count > 1)
        parts << tr("%n items", nullptr, int(count));
    if (m_sheets.size() > 1)
        parts << tr("sheet %1 of %2").arg(m_currentSheetIndex + 1).arg(m_sheets.size());
    return parts.join(QStringLiteral(" \u00B7 "));
}

// ---- Undo machinery ----

void LayoutModel::performOnSheets(const QString &actionName, const SheetsBody &body)
{
    // The body works on this copy, so while it runs the model's own sheets and selection are
    // unchanged and can be read.
    std::vector<Sheet> sheets = m_sheets;
    int index = m_currentSheetIndex;
    body(sheets, index);
    // Deleting the last sheet leaves a fresh empty one, because items() indexes the list without a
    // check.
    if (sheets.empty())
        sheets.push_back(Sheet::make());

    // The old list becomes the undo snapshot as it is: one copy per step.
    Snapshot old{std::move(m_sheets), m_currentSheetIndex};
    // m_sheets has just been moved from; nothing may read the current items until restore fills it
    // again.
    restore({std::move(sheets), index});
    // An edit that changes nothing, or moves just the index, leaves no step. Without a stack the
    // change stands but cannot be undone.
    if (old.sheets != m_sheets && m_undoStack)
        m_undoStack->push(new UndoStep(this, std::move(old), actionName));
}

void LayoutModel::perform(const QString &actionName, const std::function<void(std::vector<PlacedItem> &)> &body)
{
    performOnSheets(actionName, [&](std::vector<Sheet> &sheets, int &index) {
        body(sheets[size_t(index)].items);
    });
}

void LayoutModel::updateSelected(const QString &actionName, const std::function<void(PlacedItem &)> &body)
{
    // Stops here because performOnSheets sends sheetsChanged even when the body alters nothing.
    if (m_selection.isEmpty())
        return;
    perform(actionName, [&](std::vector<PlacedItem> &items) {
        for (PlacedItem &item : items) {
            if (m_selection.contains(item.id))
                body(item);
        }
    });
}

void LayoutModel::restore(Snapshot snapshot)
{
    m_sheets = std::move(snapshot.sheets);
    const int previousIndex = m_currentSheetIndex;
    // Needs at least one sheet, or the upper bound would be -1, below the lower. Example: index 3
    // with two sheets becomes 1.
    m_currentSheetIndex = std::clamp(snapshot.index, 0, int(m_sheets.size()) - 1);

    // Runs after the sheets and the index are in place, since items() reads both. Ids that were
    // deleted or are on another sheet now fall out.
    QSet<QUuid> kept;
    if (!m_selection.isEmpty()) {
        for (const PlacedItem &item : items()) {
            if (m_selection.contains(item.id))
                kept.insert(item.id);
        }
    }
    // kept is a subset of the selection, so equal sizes mean equal sets.
    const bool selectionChanges = kept.size() != m_selection.size();
    m_selection = std::move(kept);

    // Sent once sheets, index and selection agree, so a slot may read them together.
    Q_EMIT sheetsChanged();
    if (previousIndex != m_currentSheetIndex)
        Q_EMIT currentSheetIndexChanged();
    if (selectionChanges)
        Q_EMIT selectionChanged();
}

LayoutModel::Snapshot LayoutModel::exchange(Snapshot snapshot)
{
    // Moved out, not copied; restore refills m_sheets before it sends a signal. The selection is
    // no part of a snapshot: undo keeps the selected ids still found on the sheet and brings no
    // others back.
    Snapshot current{std::move(m_sheets), m_currentSheetIndex};
    restore(std::move(snapshot));
    return current;
}

} // namespace cartolo
