/*
 * Assembles the application window around a LayoutModel and keeps its controls in step with it.
 * Menu and toolbar actions call the model; the model's signals come back to the update functions,
 * which read the current state afresh instead of tracking changes. The Actions struct is the link
 * between the two: the build functions fill it, and updateActions() and refreshIcons() walk it.
 * The window lends the model its undo stack and dialogs for as long as it lives. Geometry and the
 * side panel's visibility are restored at the end of construction and saved on close.
 */
#include "MainWindow.h"

#include "CanvasArea.h"
#include "Overlays.h"
#include "WindowDialogs.h"
#include "model/LayoutModel.h"
#include "views/canvas/SheetCanvasView.h"
#include "views/inspector/InspectorView.h"
#include "views/strip/SheetStrip.h"
#include "views/style/ThemeIcons.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <vector>

namespace cartolo {

namespace {

constexpr QSize kDefaultSize(1180, 920);
constexpr int kInspectorMin = 280;
constexpr int kInspectorIdeal = 310;
constexpr int kInspectorMax = 400;

// Group and keys are shared by restoreSettings() and saveSettings(); renaming one loses the values
// users have stored under it.
const QString kSettingsGroup = QStringLiteral("window");
const QString kGeometryKey = QStringLiteral("geometry");
const QString kInspectorKey = QStringLiteral("inspectorVisible");

// Also true for a model without sheets, since all_of holds on an empty range.
bool everySheetIsEmpty(const LayoutModel &model)
{
    return std::all_of(model.sheets().begin(), model.sheets().end(),
                       [](const Sheet &sheet) { return sheet.items.empty(); });
}

QString shortcutText(const QKeySequence &sequence) { return sequence.toString(QKeySequence::NativeText); }

} // namespace

// Pointers borrowed from Qt: the window, a menu or the toolbar owns each action. Undo and Redo are
// absent because the undo stack enables and disables them itself. An action that depends on the
// selection or on items has to be pushed into the matching list, or it stays enabled throughout.
struct MainWindow::Actions {
    // Enabled only while something is selected.
    std::vector<QAction *> needsSelection;
    // Enabled only while some sheet holds an item.
    std::vector<QAction *> needsItems;
    QAction *deleteSheet = nullptr;
    QAction *previousSheet = nullptr;
    QAction *nextSheet = nullptr;
    QAction *reopen = nullptr;
    QAction *settings = nullptr;  // toolbar: toggles the inspector
    QAction *sidePanel = nullptr; // View menu: the same, for the keyboard
    QAction *paste = nullptr;
    QAction *selectAll = nullptr; // enabled while the current sheet has items
    QAction *about = nullptr;
    // Toolbar actions with the icon-theme name they show.
    std::vector<std::pair<QAction *, QString>> themed;
};

MainWindow::MainWindow(LayoutModel &model, QWidget *parent)
    : QMainWindow(parent), m_model(model), m_dialogs(std::make_unique<WindowDialogs>(this)),
      m_actions(std::make_unique<Actions>())
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowIcon(ThemeIcons::applicationIcon());
    m_model.setUndoStack(&m_undoStack);
    m_model.setDialogs(m_dialogs.get());

    // The order matters: the menus and the toolbar place actions made by buildActions(), and
    // refreshIcons() needs the list that buildToolBar() fills.
    buildContent();
    buildActions();
    buildMenus();
    buildToolBar();
    refreshIcons();

    connect(&m_model, &LayoutModel::sheetsChanged, this, [this] {
        updateActions();
        updateTitle();
        updateOverlays();
        updateStrip();
    });
    // Moving to another sheet leaves the number of sheets alone, so the strip's visibility needs
    // no update here.
    connect(&m_model, &LayoutModel::currentSheetIndexChanged, this, [this] {
        updateActions();
        updateTitle();
        updateOverlays();
    });
    connect(&m_model, &LayoutModel::selectionChanged, this, &MainWindow::updateActions);
    connect(&m_model, &LayoutModel::lastLayoutChanged, this, &MainWindow::updateActions);
    connect(&m_model, &LayoutModel::settingsChanged, this, &MainWindow::updateTitle);
    connect(&m_model, &LayoutModel::loadingCountChanged, this, &MainWindow::updateOverlays);
    connect(&m_model, &LayoutModel::noticeChanged, this, [this] {
        if (m_model.notice())
            m_canvasArea->notice()->present(*m_model.notice());
        else
            m_canvasArea->notice()->dismiss();
    });
    connect(&m_model, &LayoutModel::noticeShown, this,
            [this](const QString &text) { m_canvasArea->notice()->present(text); });

    // The connections above report only later changes, so the model's present state is read once
    // by hand.
    updateActions();
    updateTitle();
    updateOverlays();
    updateStrip();
    // Comes last because it sets the side panel, which needs both toggle actions and the inspector
    // column to exist.
    restoreSettings();
}

MainWindow::~MainWindow()
{
    // The model is held by reference and may outlive the window, so its pointers to the window's
    // members are cleared before those members are destroyed. A stack that someone else has set in
    // the meantime is left in place.
    if (m_model.undoStack() == &m_undoStack)
        m_model.setUndoStack(nullptr);
    m_model.setDialogs(nullptr);
}

// ---- Content ----

void MainWindow::buildContent()
{
    // The splitter holds two panes: on the left a column of canvas, strip slot and banner slot, on
    // the right the inspector.
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("splitter"));
    // Keeps a drag from squeezing a pane to nothing, which would hide the inspector while its
    // toggle actions still showed it as on.
    m_splitter->setChildrenCollapsible(false);

    auto *main = new QWidget(m_splitter);
    auto *stack = new QVBoxLayout(main);
    stack->setContentsMargins(0, 0, 0, 0);

    m_canvasArea = new CanvasArea(main);
    m_canvasArea->setObjectName(QStringLiteral("canvasArea"));
    m_canvas = new SheetCanvasView(m_model, m_canvasArea);
    m_canvasArea->setCanvas(m_canvas);
    m_canvas->setFocus(); // keys go to the sheet from the start
    // Only the canvas area has a stretch factor, so it takes the spare height and shrinks when the
    // strip or the banner appears.
    stack->addWidget(m_canvasArea, 1);

    // The divider and the strip share one slot so that updateStrip() can hide both in one step.
    m_stripSlot = new QWidget(main);
    m_stripSlot->setObjectName(QStringLiteral("stripSlot"));
    auto *stripLayout = new QVBoxLayout(m_stripSlot);
    stripLayout->setContentsMargins(0, 0, 0, 0);
    stripLayout->setSpacing(0);
    auto *divider = new QFrame(m_stripSlot);
    divider->setObjectName(QStringLiteral("stripDivider"));
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    stripLayout->addWidget(divider);
    stripLayout->addWidget(new SheetStrip(m_model, m_stripSlot));
    m_stripSlot->setAccessibleName(tr("Sheets"));
    stack->addWidget(m_stripSlot);

    m_bannerSlot = new QWidget(main);
    m_bannerSlot->setObjectName(QStringLiteral("bannerSlot"));
    m_bannerLayout = new QVBoxLayout(m_bannerSlot);
    m_bannerLayout->setContentsMargins(0, 0, 0, 0);
    m_bannerSlot->hide();
    stack->addWidget(m_bannerSlot);

    m_inspectorColumn = new QWidget(m_splitter);
    m_inspectorColumn->setObjectName(QStringLiteral("inspectorColumn"));
    m_inspectorColumn->setAccessibleName(tr("Side panel"));
    auto *inspectorLayout = new QVBoxLayout(m_inspectorColumn);
    inspectorLayout->setContentsMargins(0, 0, 0, 0);
    auto *inspector = new InspectorView(m_model, m_inspectorColumn);
    // After a value is committed the keyboard goes back to the sheet, so keys such as Delete act
    // on items again and not on the field.
    connect(inspector, &InspectorView::fieldCommitted, m_canvas, [this] { m_canvas->setFocus(Qt::OtherFocusReason); });
    inspectorLayout->addWidget(inspector);
    // Longer words than English (German, French) need a wider form: the column
    // never holds it narrower than it can show it.
    const int least = std::max(kInspectorMin, inspector->minimumSizeHint().width());
    // A form that needs 200 pixels gives a minimum of 280, an ideal of 310 and a maximum of 400.
    // One that needs 420 raises all three to 420, which fixes the column's width.
    const int ideal = std::max(kInspectorIdeal, least);
    m_inspectorColumn->setMinimumWidth(least);
    m_inspectorColumn->setMaximumWidth(std::max(kInspectorMax, least));

    m_splitter->addWidget(main);
    m_splitter->addWidget(m_inspectorColumn);
    // When the window is resized, the canvas side takes the change and the inspector keeps its
    // width.
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 0);
    // At the default width this is 870 for the canvas side and 310 for the inspector, unless the
    // form needs more.
    m_splitter->setSizes({kDefaultSize.width() - ideal, ideal});
    setCentralWidget(m_splitter);
}

void MainWindow::setUpdateBanner(QWidget *banner)
{
    // Setting the same banner again has to stop here, as the next step would schedule it for
    // deletion and then keep using it.
    if (m_banner == banner)
        return;
    // Deferred to the event loop, so a banner can be replaced from within one of its own signal
    // handlers.
    if (m_banner)
        m_banner->deleteLater();
    m_banner = banner;
    if (banner) {
        // Adding it to the layout makes the slot its parent, and so its owner.
        m_bannerLayout->addWidget(banner);
        banner->show();
    }
    m_bannerSlot->setVisible(banner != nullptr);
}

// Read from the action because a widget's isVisible() is also false while the window itself is
// hidden.
bool MainWindow::isInspectorShown() const { return m_actions->settings->isChecked(); }

void MainWindow::setInspectorShown(bool shown)
{
    // setChecked() emits toggled() but not triggered(), and only triggered() is connected to this
    // function, so it does not call itself. Every change of the panel has to pass through here to
    // keep both actions and the column in agreement.
    m_actions->settings->setChecked(shown);
    m_actions->sidePanel->setChecked(shown);
    m_inspectorColumn->setVisible(shown);
}

void MainWindow::bringToFront()
{
    // Clears only the minimised flag, so a maximised or full-screen window comes back in that
    // state.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

bool MainWindow::paste() { return m_canvas->paste(); }

// ---- Actions and menus ----

void MainWindow::buildActions()
{
    Actions &a = *m_actions;
    a.settings = new QAction(tr("Settings"), this);
    a.settings->setObjectName(QStringLiteral("toolbarSettings"));
    a.settings->setCheckable(true);
    a.settings->setChecked(true);
    a.settings->setToolTip(tr("Show or hide the side panel"));
    // triggered() carries the new checked state, which then reaches the other toggle action as
    // well.
    connect(a.settings, &QAction::triggered, this, &MainWindow::setInspectorShown);

    a.sidePanel = new QAction(tr("Show Side Panel"), this);
    a.sidePanel->setObjectName(QStringLiteral("showSidePanel"));
    a.sidePanel->setCheckable(true);
    a.sidePanel->setChecked(true);
    connect(a.sidePanel, &QAction::triggered, this, &MainWindow::setInspectorShown);
}

void MainWindow::buildMenus()
{
    Actions &a = *m_actions;
    // Returns the action so that callers can store it or file it under a list in Actions. An empty
    // key sequence leaves it without a shortcut.
    const auto add = [this](QMenu *menu, const QString &title, const QKeySequence &shortcut,
                            std::function<void()> run) {
        QAction *action = menu->addAction(title);
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, std::move(run));
        return action;
    };
    // The handlers capture this reference, which stands for the model itself, so they stay valid
    // after this function has returned.
    LayoutModel &model = m_model;

    QMenu *file = menuBar()->addMenu(tr("&File"));
    add(file, tr("New Layout"), QKeySequence(Qt::CTRL | Qt::Key_N), [&model] { model.clearAll(); });
    add(file, tr("Add Files…"), QKeySequence(Qt::CTRL | Qt::Key_O), [&model] { model.showOpenPanel(); });
    a.reopen = add(file, tr("Reopen Last Layout"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T),
                   [&model] { model.reopenLastLayout(); });
    file->addSeparator();
    a.needsItems.push_back(
        add(file, tr("Export PDF…"), QKeySequence(Qt::CTRL | Qt::Key_E), [&model] { model.exportPDF(); }));
    a.needsItems.push_back(
        add(file, tr("Print…"), QKeySequence(Qt::CTRL | Qt::Key_P), [&model] { model.printLayout(); }));
    file->addSeparator();
    // Closes the window instead of ending the application directly, so that closeEvent() gets to
    // save the settings.
    QAction *quit = add(file, tr("Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });
    quit->setMenuRole(QAction::QuitRole);

    // Explicit keys: the standard ones are empty on desktops without a platform theme.
    QMenu *edit = menuBar()->addMenu(tr("&Edit"));
    // Actions made by the stack follow it on their own: they are greyed out when there is nothing
    // to undo or redo, and they add the command's name to their text.
    QAction *undo = m_undoStack.createUndoAction(this, tr("Undo"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction *redo = m_undoStack.createRedoAction(this, tr("Redo"));
    redo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    edit->addAction(undo);
    edit->addAction(redo);
    edit->addSeparator();
    a.paste = add(edit, tr("Paste"), QKeySequence(Qt::CTRL | Qt::Key_V), [this] { paste(); });
    a.selectAll = add(edit, tr("Select All"), QKeySequence(Qt::CTRL | Qt::Key_A), [&model] { model.selectAll(); });
    // The canvas takes Delete and Backspace itself while it has the keyboard;
    // from anywhere else (a strip tile, a button) the menu's key reaches the model.
    a.needsSelection.push_back(
        add(edit, tr("Delete"), QKeySequence(Qt::Key_Delete), [&model] { model.deleteSelection(); }));

    QMenu *arrange = menuBar()->addMenu(tr("&Arrange"));
    // Adds to the Arrange menu and registers the action as needing a selection in one step. It
    // captures locals by reference, so it must not be kept beyond this function.
    const auto selectionItem = [&](const QString &title, const QKeySequence &shortcut, std::function<void()> run) {
        a.needsSelection.push_back(add(arrange, title, shortcut, std::move(run)));
    };
    selectionItem(tr("Rotate Right"), QKeySequence(Qt::CTRL | Qt::Key_R), [&model] { model.rotateSelection(1); });
    selectionItem(tr("Rotate Left"), QKeySequence(Qt::CTRL | Qt::Key_L), [&model] { model.rotateSelection(-1); });
    selectionItem(tr("Duplicate"), QKeySequence(Qt::CTRL | Qt::Key_D), [&model] { model.duplicateSelection(); });
    arrange->addSeparator();
    selectionItem(tr("Actual Size"), QKeySequence(Qt::CTRL | Qt::Key_0),
                  [&model] { model.applySize({LayoutModel::SizeMode::actual, {}}); });
    selectionItem(tr("Fit to Printable Area"), QKeySequence(Qt::CTRL | Qt::Key_9),
                  [&model] { model.applySize({LayoutModel::SizeMode::fitToPrintable, {}}); });
    arrange->addSeparator();
    using Alignment = LayoutModel::Alignment;
    const std::pair<QString, Alignment> alignments[] = {
        {tr("Align Left"), Alignment::left},
        {tr("Align Horizontal Center"), Alignment::horizontalCenter},
        {tr("Align Right"), Alignment::right},
        {tr("Align Top"), Alignment::top},
        {tr("Align Vertical Center"), Alignment::verticalCenter},
        {tr("Align Bottom"), Alignment::bottom},
    };
    // The alignment is copied into the handler because the array it comes from is gone by the time
    // the item is chosen.
    for (const auto &[title, alignment] : alignments)
        selectionItem(title, {}, [&model, alignment = alignment] { model.align(alignment); });
    arrange->addSeparator();
    selectionItem(tr("Bring to Front"), {}, [&model] { model.bringSelectionToFront(); });
    selectionItem(tr("Send to Back"), {}, [&model] { model.sendSelectionToBack(); });
    arrange->addSeparator();
    // Compact and Fill depend on there being items, not on a selection.
    a.needsItems.push_back(
        add(arrange, tr("Compact"), QKeySequence(Qt::CTRL | Qt::Key_K), [&model] { model.arrangeCompact(); }));
    a.needsItems.push_back(
        add(arrange, tr("Fill"), QKeySequence(Qt::CTRL | Qt::Key_G), [&model] { model.arrangeGrid(); }));

    QMenu *sheet = menuBar()->addMenu(tr("&Sheet"));
    add(sheet, tr("Add Sheet"), QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_N), [&model] { model.addSheet(); });
    // The index is read when the item is chosen, not when the menu is built, so it refers to the
    // sheet that is current then.
    add(sheet, tr("Duplicate Sheet"), {}, [&model] { model.duplicateSheet(model.currentSheetIndex()); });
    a.deleteSheet = add(sheet, tr("Delete Sheet"), {}, [&model] { model.deleteSheet(model.currentSheetIndex()); });
    sheet->addSeparator();
    // updateActions() disables this on the first sheet and Next Sheet on the last, which keeps the
    // index passed on within range.
    a.previousSheet = add(sheet, tr("Previous Sheet"), QKeySequence(Qt::ALT | Qt::CTRL | Qt::Key_Left),
                          [&model] { model.selectSheet(model.currentSheetIndex() - 1); });
    a.nextSheet = add(sheet, tr("Next Sheet"), QKeySequence(Qt::ALT | Qt::CTRL | Qt::Key_Right),
                      [&model] { model.selectSheet(model.currentSheetIndex() + 1); });
    // Several desktops switch workspaces on Ctrl+Alt+arrows, so the window never
    // sees them; Ctrl+Page Up/Down is what other applications use for pages.
    a.previousSheet->setShortcuts({a.previousSheet->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_PageUp)});
    // setShortcuts() replaces the whole list, so the existing key is passed in again; being first,
    // it remains the one the menu shows.
    a.nextSheet->setShortcuts({a.nextSheet->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_PageDown)});
    sheet->addSeparator();
    a.needsSelection.push_back(add(sheet, tr("Move Selection to New Sheet"), {},
                                   [&model] { model.moveSelectionToSheet(std::nullopt); }));

    QMenu *view = menuBar()->addMenu(tr("&View"));
    view->addAction(a.sidePanel);

    m_helpMenu = menuBar()->addMenu(tr("&Help"));
    m_helpMenu->setObjectName(QStringLiteral("helpMenu"));
    a.about = add(m_helpMenu, tr("About Cartolo"), {}, [this] {
        QMessageBox::about(this, tr("About Cartolo"),
                           tr("<h3>Cartolo %1</h3><p>Turns pictures and PDF pages into print sheets.</p>")
                               .arg(QCoreApplication::applicationVersion()));
    });
    a.about->setMenuRole(QAction::AboutRole);
}

void MainWindow::buildToolBar()
{
    Actions &a = *m_actions;
    m_toolBar = addToolBar(tr("Toolbar"));
    m_toolBar->setObjectName(QStringLiteral("toolbar"));
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Without this, a right click would reach the main window's own menu, which can hide the
    // toolbar, and the View menu has no item to bring it back.
    m_toolBar->setContextMenuPolicy(Qt::PreventContextMenu);

    // These actions are separate from the menu items of the same name and carry no shortcut: Qt
    // treats a key held by two enabled actions as ambiguous and triggers neither. The tooltips
    // only mention the key, so they must be changed together with buildMenus().
    const auto add = [&](const QString &title, const QString &icon, const QString &help, std::function<void()> run) {
        QAction *action = m_toolBar->addAction(title);
        action->setToolTip(help);
        action->setStatusTip(help);
        connect(action, &QAction::triggered, this, std::move(run));
        a.themed.emplace_back(action, icon);
        return action;
    };
    LayoutModel &model = m_model;
    add(tr("Add"), QStringLiteral("list-add"),
        tr("Add images or PDFs (%1)").arg(shortcutText(QKeySequence(Qt::CTRL | Qt::Key_O))),
        [&model] { model.showOpenPanel(); });
    add(tr("Add Sheet"), QStringLiteral("document-new"),
        tr("Add Sheet (%1)").arg(shortcutText(QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_N))),
        [&model] { model.addSheet(); });
    a.needsSelection.push_back(add(tr("Rotate Left"), QStringLiteral("object-rotate-left"),
                                   tr("Rotate Left 90° (%1)").arg(shortcutText(QKeySequence(Qt::CTRL | Qt::Key_L))),
                                   [&model] { model.rotateSelection(-1); }));
    a.needsSelection.push_back(add(tr("Rotate Right"), QStringLiteral("object-rotate-right"),
                                   tr("Rotate Right 90° (%1)").arg(shortcutText(QKeySequence(Qt::CTRL | Qt::Key_R))),
                                   [&model] { model.rotateSelection(1); }));
    a.needsSelection.push_back(add(tr("Delete"), QStringLiteral("edit-delete"), tr("Delete the selected items"),
                                   [&model] { model.deleteSelection(); }));

    // The second group keeps to the trailing edge.
    auto *spacer = new QWidget(m_toolBar);
    // The empty widget soaks up the free width and so pushes what follows to the far end.
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    spacer->setAccessibleName(QString());
    m_toolBar->addWidget(spacer);
    a.needsItems.push_back(add(tr("Print"), QStringLiteral("document-print"),
                               tr("Print (%1)").arg(shortcutText(QKeySequence(Qt::CTRL | Qt::Key_P))),
                               [&model] { model.printLayout(); }));
    // Made in buildActions() and not by the helper above, so it has to be put on the themed list
    // by hand.
    m_toolBar->addAction(a.settings);
    a.themed.emplace_back(a.settings, QStringLiteral("sidebar-show-right"));

    // Screen readers read the buttons by their titles.
    for (const auto &[action, icon] : a.themed) {
        // The lookup gives null for an action that has no widget in the toolbar.
        if (QWidget *button = m_toolBar->widgetForAction(action))
            button->setAccessibleName(action->text());
    }
}

void MainWindow::refreshIcons()
{
    // Bundled icons have the colour drawn into them, so a change of palette calls for new icons
    // and not just a repaint.
    const QColor ink = palette().color(QPalette::ButtonText);
    for (const auto &[action, name] : m_actions->themed)
        action->setIcon(ThemeIcons::icon(name, ink));
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // An event that arrives before the toolbar is built does no harm, since the themed list is
    // still empty.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange
        || event->type() == QEvent::ThemeChange)
        refreshIcons();
}

// ---- Following the model ----

void MainWindow::updateActions()
{
    // Works everything out from the model without regard to which signal came, so it can be called
    // at any time once the actions exist.
    const Actions &a = *m_actions;
    const bool hasSelection = !m_model.selection().isEmpty();
    const bool hasItems = !everySheetIsEmpty(m_model);
    for (QAction *action : a.needsSelection)
        action->setEnabled(hasSelection);
    for (QAction *action : a.needsItems)
        action->setEnabled(hasItems);
    const int count = int(m_model.sheets().size());
    const int index = m_model.currentSheetIndex();
    // Disabled only for a single empty sheet. One sheet with items can be deleted, and so can
    // either of two empty ones. The count is tested first, so front() is not read from an empty
    // list.
    a.deleteSheet->setEnabled(!(count == 1 && m_model.sheets().front().items.empty()));
    a.previousSheet->setEnabled(index > 0);
    // With three sheets, index 1 gives 2 < 3 and enables it; index 2 gives 3 < 3 and disables it.
    a.nextSheet->setEnabled(index + 1 < count);
    a.reopen->setEnabled(m_model.canReopenLastLayout());
    a.selectAll->setEnabled(!m_model.items().empty());
}

void MainWindow::updateTitle()
{
    // The platform appends the application's display name, "Cartolo", itself.
    setWindowTitle(m_model.subtitle());
}

void MainWindow::updateOverlays()
{
    const bool loading = m_model.loadingCount() > 0;
    // The hint gives way while files load, so it and the working indicator are never asked to show
    // together.
    m_canvasArea->hint()->setVisible(m_model.items().empty() && !loading);
    m_canvasArea->working()->setVisible(loading);
}

// With a single sheet there is nothing to switch between, and the canvas gets the room.
void MainWindow::updateStrip() { m_stripSlot->setVisible(m_model.sheets().size() >= 2); }

// ---- Settings between runs ----

void MainWindow::restoreSettings()
{
    QSettings settings;
    settings.beginGroup(kSettingsGroup);
    const QByteArray geometry = settings.value(kGeometryKey).toByteArray();
    // The default size serves a first run as well as stored data that Qt cannot read back.
    if (geometry.isEmpty() || !restoreGeometry(geometry))
        resize(kDefaultSize);
    // A size saved on a larger screen, or at another scale, is fitted to this one.
    if (const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        // One side being too large is enough; the resize then leaves the other side as it is.
        if (width() > available.width() || height() > available.height()) {
            resize(size().boundedTo(available.size()));
            // The inner max() keeps the upper bound from falling below the lower one, which
            // std::clamp requires. A window 1920 wide on a screen 1366 wide starting at 0 is cut
            // to 1366; the upper bound would be 1365 - 1366 = -1, so it becomes 0 and the window
            // moves to x = 0.
            move(std::clamp(x(), available.left(), std::max(available.left(), available.right() - width())),
                 std::clamp(y(), available.top(), std::max(available.top(), available.bottom() - height())));
        }
    }
    // The panel is shown when nothing has been stored. Going through the setter brings the toggle
    // actions into line too.
    setInspectorShown(settings.value(kInspectorKey, true).toBool());
}

void MainWindow::saveSettings() const
{
    QSettings settings;
    settings.beginGroup(kSettingsGroup);
    // The saved bytes include the maximised state along with the normal size and position.
    settings.setValue(kGeometryKey, saveGeometry());
    settings.setValue(kInspectorKey, isInspectorShown());
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Saved while the window is still open, before the base class handles the event.
    saveSettings();
    QMainWindow::closeEvent(event);
}

} // namespace cartolo
