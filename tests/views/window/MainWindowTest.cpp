/*
 * Opens the main window inside the test process and checks that its menus, tool bar, panels,
 * overlays and dialogs agree with the model behind it. The tests act through the model, an action
 * or a key, then read the widgets, which they find by object name or type. Changes that show at
 * once are checked directly; those that need the event loop are awaited with a signal spy, a short
 * wait or polling. Tests of remembered state close the window and call openWindow(), after which
 * widgets have to be looked up again. LoadingWindowTest replaces the file loader with one that
 * blocks until the test lets it go.
 */
#include "WindowFixture.h"

#include "sources/ReadableTypes.h"
#include "views/canvas/SheetCanvasView.h"
#include "views/inspector/InspectorView.h"
#include "views/strip/SheetStrip.h"
#include "views/window/Overlays.h"
#include "views/window/PrintPreview.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMimeDatabase>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QSemaphore>
#include <QSignalSpy>
#include <QToolButton>

#include <map>

namespace cartolo::test {
namespace {

// A menu as text: titles with their shortcuts, "-" for separators.
QStringList describe(const QMenu *menu)
{
    // A tab parts title and shortcut, as in "Undo\tCtrl+Z". Only an action's first shortcut is
    // listed, and in portable form, so the text does not depend on language or platform.
    QStringList lines;
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator())
            lines << QStringLiteral("-");
        else if (action->shortcut().isEmpty())
            lines << action->text();
        else
            lines << action->text() + QLatin1Char('\t') + action->shortcut().toString(QKeySequence::PortableText);
    }
    return lines;
}

// Drops the mnemonic marks, so "&File" gives "File". text() returns a copy, and the action keeps
// its mark.
QStringList menuTitles(const QMenuBar *bar)
{
    QStringList titles;
    for (const QAction *action : bar->actions())
        titles << action->text().remove(QLatin1Char('&'));
    return titles;
}

TEST_F(WindowTest, MenusHaveTheirTitlesOrderSeparatorsAndShortcuts)
{
    EXPECT_EQ(menuTitles(window->menuBar()), (QStringList{"File", "Edit", "Arrange", "Sheet", "View", "Help"}));
    // Menus are matched by title, so the order of these rows is free, while the order inside each
    // list is checked. View and Help have no row and are skipped by the loop.
    const std::map<QString, QStringList> expected = {
        {"Edit", {"Undo\tCtrl+Z", "Redo\tCtrl+Shift+Z", "-", "Paste\tCtrl+V", "Select All\tCtrl+A", "Delete\tDel"}},
        {"File", {"New Layout\tCtrl+N", "Add Files…\tCtrl+O", "Reopen Last Layout\tCtrl+Shift+T", "-",
                  "Export PDF…\tCtrl+E", "Print…\tCtrl+P", "-", "Quit\tCtrl+Q"}},
        {"Arrange", {"Rotate Right\tCtrl+R", "Rotate Left\tCtrl+L", "Duplicate\tCtrl+D", "-", "Actual Size\tCtrl+0",
                     "Fit to Printable Area\tCtrl+9", "-", "Align Left", "Align Horizontal Center", "Align Right",
                     "Align Top", "Align Vertical Center", "Align Bottom", "-", "Bring to Front", "Send to Back", "-",
                     "Compact\tCtrl+K", "Fill\tCtrl+G"}},
        {"Sheet", {"Add Sheet\tCtrl+Shift+N", "Duplicate Sheet", "Delete Sheet", "-",
                   "Previous Sheet\tCtrl+Alt+Left", "Next Sheet\tCtrl+Alt+Right", "-",
                   "Move Selection to New Sheet"}},
    };
    // A menu without a row passes silently here, which is why the full list of titles is compared
    // first.
    for (const QAction *menu : window->menuBar()->actions()) {
        const QString title = menu->text().remove(QLatin1Char('&'));
        if (const auto it = expected.find(title); it != expected.end()) {
            EXPECT_EQ(describe(menu->menu()), it->second) << title.toStdString();
        }
    }
    ASSERT_TRUE(window->helpMenu());
    EXPECT_EQ(window->helpMenu()->actions().value(0)->text(), QStringLiteral("About Cartolo"));
}

TEST_F(WindowTest, EnablingFollowsTheModel)
{
    const QStringList selectionGroup = {"Rotate Right", "Rotate Left", "Duplicate", "Actual Size",
                                        "Fit to Printable Area", "Align Left", "Align Horizontal Center",
                                        "Align Right", "Align Top", "Align Vertical Center", "Align Bottom",
                                        "Bring to Front", "Send to Back"};
    // `items` asks whether any sheet holds something, `currentItems` whether the sheet in view
    // does. They differ when the current sheet is empty and another is not.
    struct Expect {
        bool selection, items, deleteSheet, previous, next, currentItems;
    };
    // Checks menus and tool bar against one state. The trace puts the state's description into
    // each failure message.
    const auto check = [&](const Expect &e, const char *state) {
        SCOPED_TRACE(state);
        for (const QString &title : selectionGroup)
            EXPECT_EQ(menuAction("Arrange", title)->isEnabled(), e.selection) << title.toStdString();
        EXPECT_EQ(menuAction("Sheet", "Move Selection to New Sheet")->isEnabled(), e.selection);
        EXPECT_EQ(menuAction("Edit", "Delete")->isEnabled(), e.selection);
        EXPECT_EQ(menuAction("Edit", "Select All")->isEnabled(), e.currentItems);
        for (const char *title : {"Rotate Left", "Rotate Right", "Delete"})
            EXPECT_EQ(toolAction(title)->isEnabled(), e.selection) << title;
        EXPECT_EQ(menuAction("File", "Export PDF…")->isEnabled(), e.items);
        EXPECT_EQ(menuAction("File", "Print…")->isEnabled(), e.items);
        EXPECT_EQ(menuAction("Arrange", "Compact")->isEnabled(), e.items);
        EXPECT_EQ(menuAction("Arrange", "Fill")->isEnabled(), e.items);
        EXPECT_EQ(toolAction("Print")->isEnabled(), e.items);
        EXPECT_EQ(menuAction("Sheet", "Delete Sheet")->isEnabled(), e.deleteSheet);
        EXPECT_EQ(menuAction("Sheet", "Previous Sheet")->isEnabled(), e.previous);
        EXPECT_EQ(menuAction("Sheet", "Next Sheet")->isEnabled(), e.next);
        // These stay enabled in every state checked, even with nothing laid out.
        for (const auto &[menu, title] : {std::pair{"File", "New Layout"}, {"Sheet", "Add Sheet"},
                                          {"Sheet", "Duplicate Sheet"}, {"File", "Add Files…"}})
            EXPECT_TRUE(menuAction(menu, title)->isEnabled()) << title;
        for (const char *title : {"Add", "Add Sheet", "Settings"})
            EXPECT_TRUE(toolAction(title)->isEnabled()) << title;
    };

    // Each state builds on the one before, so the order of these steps matters.
    check({false, false, false, false, false, false}, "one empty sheet");
    model->add({picture()});
    // A single sheet can be deleted once it holds something, and an item just added is selected.
    check({true, true, true, false, false, true}, "one sheet with a selected item");
    model->setSelection({});
    check({false, true, true, false, false, true}, "nothing selected");
    model->addSheet();
    // The new sheet becomes current. Export and print still have the first sheet's item, but
    // Select All has nothing to take.
    check({false, true, true, true, false, false}, "on the empty last of two sheets");
    model->selectSheet(0);
    check({false, true, true, false, true, true}, "on the first of two sheets");
    model->clearAll();
    model->addSheet();
    // Two sheets are enough for Delete Sheet even when both are empty.
    check({false, false, true, true, false, false}, "two empty sheets");
}

TEST_F(WindowTest, CommandsReachTheModelAndUndoNamesThem)
{
    // The same action object stays in the menu and changes its text, so the pointer can be read
    // again after each command.
    QAction *undo = menuAction("Edit", "Undo");
    EXPECT_FALSE(undo->isEnabled());
    // Sent as a key press to the window, so the shortcut itself is tested and not just the action.
    QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(model->sheets().size(), 2u);
    EXPECT_EQ(undo->text(), QStringLiteral("Undo Add Sheet"));
    QTest::keyClick(window.get(), Qt::Key_Left, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(model->currentSheetIndex(), 0);
    // The second keys, for desktops that take Ctrl+Alt+arrows for themselves.
    QTest::keyClick(window.get(), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(model->currentSheetIndex(), 1);
    QTest::keyClick(window.get(), Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(model->currentSheetIndex(), 0);
    model->add({picture(), picture()});
    menuAction("Edit", "Select All")->trigger();
    EXPECT_EQ(model->selection().size(), 2);
    // The new sheet goes in right after the current one and becomes current: from sheet 0 of two,
    // the selection lands on sheet 1 of three.
    menuAction("Sheet", "Move Selection to New Sheet")->trigger();
    EXPECT_EQ(model->sheets().size(), 3u);
    EXPECT_EQ(model->currentSheetIndex(), 1);
    EXPECT_EQ(undo->text(), QStringLiteral("Undo Move to Sheet"));
    undo->trigger();
    // One undo takes back both the move and the sheet made for it.
    EXPECT_EQ(model->sheets().size(), 2u);
    EXPECT_EQ(menuAction("Edit", "Redo")->text(), QStringLiteral("Redo Move to Sheet"));
}

TEST_F(WindowTest, ViewsSitInTheirPlaces)
{
    auto *canvas = window->findChild<SheetCanvasView *>();
    ASSERT_TRUE(canvas);
    EXPECT_TRUE(canvas->isVisible());
    // At its default size (the test screen is narrower than that), the canvas
    // has the room it asks for beside the side panel's whole form.
    window->resize(1180, 920);
    // Lets the event loop run so that the layout takes up the new size before it is measured.
    QTest::qWait(20);
    EXPECT_GE(child<QWidget>("inspectorColumn")->width(),
              window->findChild<InspectorView *>()->minimumSizeHint().width());
    EXPECT_GE(canvas->width(), 480);
    EXPECT_GE(canvas->height(), 560);
    // The canvas has the keyboard from the start, with no click needed.
    EXPECT_EQ(window->focusWidget(), canvas);
    EXPECT_TRUE(child<QWidget>("stripSlot")->isAncestorOf(window->findChild<SheetStrip *>()));
    EXPECT_TRUE(child<QWidget>("inspectorColumn")->isAncestorOf(window->findChild<InspectorView *>()));

    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QGuiApplication::clipboard()->setImage(image);
    menuAction("Edit", "Paste")->trigger();
    // Stops here if nothing was pasted, as front() needs an item.
    ASSERT_EQ(model->items().size(), 1u);
    EXPECT_EQ(model->items().front().source->name, QStringLiteral("Pasted Image"));

    // A short window with the inspector at its narrowest: the selected item's
    // form scrolls up and down and is never cut at the side.
    window->resize(900, 560);
    // Asks for a panel one pixel wide, which the splitter raises to the least width it allows.
    window->findChild<QSplitter *>()->setSizes({900, 1});
    QTest::qWait(50);
    auto *scroll = child<QScrollArea>("inspectorScroll");
    EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    // A hidden horizontal bar alone proves little: the form could still be squeezed below the
    // width its controls need.
    EXPECT_GE(scroll->widget()->width(), scroll->widget()->minimumSizeHint().width());
}

TEST_F(WindowTest, TitleCarriesTheSubtitle)
{
    EXPECT_EQ(window->windowTitle(), model->subtitle());
    model->add({picture()});
    model->addSheet();
    // The item lies on the first sheet and the second is current, so the count covers the whole
    // layout and not just the sheet in view.
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral("1 item · sheet 2 of 2")))
        << window->windowTitle().toStdString();
}

// The strip follows the number of sheets both ways, appearing with the second and going when it is
// deleted.
TEST_F(WindowTest, StripShowsWithTwoSheetsOnly)
{
    auto *strip = child<QWidget>("stripSlot");
    EXPECT_FALSE(strip->isVisible());
    toolAction("Add Sheet")->trigger();
    EXPECT_TRUE(strip->isVisible());
    EXPECT_TRUE(child<QWidget>("stripDivider")->isVisible());
    menuAction("Sheet", "Delete Sheet")->trigger();
    EXPECT_EQ(model->sheets().size(), 1u);
    EXPECT_FALSE(strip->isVisible());
}

// The loader waits for the test, so the state while loading can be seen.
class LoadingWindowTest : public WindowTest {
protected:
    // Starts with no permits, so the first load blocks until the test releases one.
    QSemaphore release;

    void adjust(LayoutModel::Dependencies &deps) override
    {
        // An empty result stands for a file with nothing readable in it. The loader must run off
        // the test's thread, or addFiles would block before the test could release it.
        deps.loadFile = [this](const QString &) {
            release.acquire();
            return std::vector<ItemSourcePtr>{};
        };
    }
    // Frees loads still waiting when a test ends early, before the base class takes things down. A
    // blocked loader could otherwise hold up the end of the test.
    void TearDown() override
    {
        release.release(10);
        WindowTest::TearDown();
    }
};

TEST_F(LoadingWindowTest, HintWorkingAndNoticeFollowTheLoad)
{
    auto *hint = child<QWidget>("emptySheetHint");
    auto *working = child<QWidget>("working");
    auto *notice = child<NoticeCapsule>("notice");
    EXPECT_TRUE(hint->isVisible());
    EXPECT_FALSE(working->isVisible());
    EXPECT_FALSE(notice->isVisible());

    // The spy is in place before the import starts, so the signal can't slip past it.
    QSignalSpy finished(model.get(), &LayoutModel::importFinished);
    model->addFiles({QUrl::fromLocalFile(dir.filePath(QStringLiteral("nothing.txt")))});
    // The sheet is still empty, but the hint gives way while a load is running.
    EXPECT_FALSE(hint->isVisible());
    EXPECT_TRUE(working->isVisible());
    EXPECT_EQ(working->accessibleName(), QStringLiteral("Working…"));

    // One permit for the one file.
    release.release();
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_TRUE(hint->isVisible()) << "nothing readable: the sheet is still empty";
    EXPECT_FALSE(working->isVisible());
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(notice->accessibleName().startsWith(QStringLiteral("No readable image or PDF among the chosen files.\n")))
        << notice->accessibleName().toStdString();
    // Polled because the capsule moves into place over time.
    EXPECT_TRUE(QTest::qWaitFor([&] { return notice->geometry().top() > 0; }, 2000)) << "slides in below the top edge";
    // One pixel of play for rounding when the width is halved.
    EXPECT_NEAR(notice->geometry().center().x(), notice->parentWidget()->width() / 2, 1);

    // A newer notice replaces the text at once and the capsule goes after its time.
    model->showNotice(QStringLiteral("Second"));
    // Read without a wait, so the new text must be there when showNotice returns.
    EXPECT_EQ(notice->accessibleName(), QStringLiteral("Second"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !notice->isVisible(); }, 3000));

    model->add({picture()});
    // This time an item hides the hint, not a running load.
    EXPECT_FALSE(hint->isVisible());
}

TEST_F(WindowTest, WorkingShowsWhileAPdfIsWritten)
{
    model->add({picture()});
    auto *working = child<QWidget>("working");
    // Set up before the export starts, so even a very quick one is caught.
    QSignalSpy finished(model.get(), &LayoutModel::exportFinished);
    model->writePDF(model->pages(), dir.filePath(QStringLiteral("out.pdf")));
    // Checked before the event loop runs again: the sign must show as soon as writePDF returns.
    EXPECT_TRUE(working->isVisible());
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_FALSE(working->isVisible());
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("out.pdf"))));
}

TEST_F(WindowTest, InspectorAndGeometryOutliveTheWindow)
{
    auto *column = child<QWidget>("inspectorColumn");
    EXPECT_TRUE(column->isVisible());
    EXPECT_GE(column->width(), 280);
    EXPECT_LE(column->width(), 400);
    // The tool button and the View menu's entry share one state, so hiding the panel with one
    // unticks the other.
    toolAction("Settings")->trigger();
    EXPECT_FALSE(column->isVisible());
    EXPECT_FALSE(menuAction("View", "Show Side Panel")->isChecked());
    // Smaller than the screen on purpose: a size that had to be fitted would not come back
    // exactly.
    const QSize size = window->screen()->availableGeometry().size() - QSize(100, 100);
    window->resize(size);
    window->close();

    // Opens a window anew from what the closed one saved. `column` belonged to the old window, so
    // the panel is looked up again.
    openWindow();
    EXPECT_FALSE(child<QWidget>("inspectorColumn")->isVisible());
    EXPECT_FALSE(window->isInspectorShown());
    EXPECT_EQ(window->size(), size);
}

TEST_F(WindowTest, FitsASmallScreen)
{
    // With the strip and the side panel shown, everything fits a 1280 × 720
    // screen less a panel and a title bar.
    model->addSheet();
    QTest::qWait(20);
    ASSERT_TRUE(child<QWidget>("stripSlot")->isVisible());
    // Takes the larger of the two minimums in each direction, which is the least size the window
    // can really have.
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
    EXPECT_LE(least.width(), 1280);
    // 80 pixels go to the panel and the title bar, which leaves 640.
    EXPECT_LE(least.height(), 720 - 80) << least.height();

    // A size saved on a larger screen or at a larger scale is fitted to this one.
    const QRect available = window->screen()->availableGeometry();
    // Twice the screen in both directions, so neither width nor height could be kept as saved.
    window->resize(available.size() * 2);
    window->close();
    openWindow();
    EXPECT_LE(window->width(), available.width());
    EXPECT_LE(window->height(), available.height());
    // The top left corner has to lie on the screen, so that the window can be reached.
    EXPECT_TRUE(available.contains(window->geometry().topLeft()));
}

TEST_F(WindowTest, UpdateBannerSlot)
{
    auto *slot = child<QWidget>("bannerSlot");
    EXPECT_FALSE(slot->isVisible());
    // A QPointer turns null when its label is deleted, so the test can watch the old banner go
    // without touching freed memory.
    QPointer<QLabel> first = new QLabel(QStringLiteral("Update"));
    window->setUpdateBanner(first);
    EXPECT_TRUE(slot->isVisible());
    EXPECT_TRUE(first->isVisible());
    // Handing over a second banner ends the first, so a caller must not keep using a plain pointer
    // to it.
    window->setUpdateBanner(new QLabel(QStringLiteral("Other")));
    // Waits, as the deletion may come only when the event loop runs.
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }, 1000)) << "the old banner is deleted";
    // Null empties the slot and hides it.
    window->setUpdateBanner(nullptr);
    EXPECT_FALSE(slot->isVisible());
}

TEST_F(WindowTest, ControlsHaveAccessibleNames)
{
    const auto *toolbar = window->findChild<QToolBar *>();
    int buttons = 0;
    for (QToolButton *button : toolbar->findChildren<QToolButton *>()) {
        // Leaves out buttons that stand for no action, such as the tool bar's own extension
        // button, and those not on show.
        if (!button->isVisible() || !button->defaultAction())
            continue;
        ++buttons;
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
        ASSERT_TRUE(accessible);
        // A button without text of its own must still tell assistive tools the title of its
        // action.
        EXPECT_EQ(accessible->text(QAccessible::Name), button->defaultAction()->text());
        EXPECT_FALSE(button->toolTip().isEmpty()) << button->defaultAction()->text().toStdString();
    }
    // The exact count keeps the loop from passing because it skipped the buttons it should check.
    EXPECT_EQ(buttons, 7);
    // The tool tip also names the shortcut, which the button itself doesn't show.
    EXPECT_EQ(toolAction("Add")->toolTip(), QStringLiteral("Add images or PDFs (Ctrl+O)"));
    for (const char *name : {"emptySheetHint", "working", "inspectorColumn", "stripSlot"})
        EXPECT_FALSE(child<QWidget>(name)->accessibleName().isEmpty()) << name;
}

TEST_F(WindowTest, IconsFollowTheChangeToADarkPalette)
{
    // Icons from the desktop's theme have colours of their own, so the limits below would not
    // apply to them.
    if (QIcon::hasThemeIcon(QStringLiteral("list-add")))
        GTEST_SKIP() << "the desktop's icon theme draws the icons";
    // Looks only at fully opaque pixels, as the soft edges of the strokes blend with the
    // background. The icon is fetched again on each call, so a redrawn one is seen.
    const auto inkLightness = [&] {
        const QImage image = toolAction("Add")->icon().pixmap(24, 24).toImage();
        int darkest = 255, lightest = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor color = image.pixelColor(x, y);
                if (color.alpha() == 255) {
                    darkest = std::min(darkest, color.lightness());
                    lightest = std::max(lightest, color.lightness());
                }
            }
        }
        return std::pair{darkest, lightest};
    };
    // The lightest pixel is below the limit, so all the ink is dark. On the dark palette it is the
    // darkest pixel that has to lie above its limit.
    EXPECT_LT(inkLightness().second, 100) << "dark ink on a light palette";
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::Button, QColor(50, 50, 50));
    dark.setColor(QPalette::ButtonText, QColor(235, 235, 235));
    dark.setColor(QPalette::WindowText, QColor(235, 235, 235));
    // The palette is set on the window alone, so the icons must follow the window's palette and
    // not just the application's.
    window->setPalette(dark);
    EXPECT_GT(inkLightness().first, 180) << "light ink on a dark palette";
}

TEST_F(WindowTest, ScreenshotShowsTheHintOnlyOnAnEmptySheet)
{
    // Counts neutral greys from 138 to 142, with all three channels equal, within the hint's
    // rectangle. A hidden widget keeps its geometry, so the same area is searched after the hint
    // has gone.
    const auto hintPixels = [&] {
        const QImage shot = window->grab().toImage();
        auto *hint = child<QWidget>("emptySheetHint");
        const QRect area(hint->mapTo(window.get(), QPoint(0, 0)), hint->size());
        int grey = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                // On a scaled screen the picture has more pixels than the window: at a scale of 2,
                // x = 100 in the window is column 200 in the picture.
                const QColor c = shot.pixelColor(x * shot.width() / window->width(), y * shot.height() / window->height());
                grey += (std::abs(c.red() - 140) <= 2 && c.red() == c.green() && c.green() == c.blue());
            }
        }
        return grey;
    };
    // A lower limit and not an exact count, since fonts and smoothing vary between machines.
    EXPECT_GT(hintPixels(), 50) << "the hint's grey symbol and text";
    model->add({picture()});
    EXPECT_EQ(hintPixels(), 0);
}

TEST_F(WindowTest, OpenDialogOffersTheReadableTypes)
{
    menuAction("File", "Add Files…")->trigger();
    QFileDialog *dialog = nullptr;
    // The dialog may open only when the event loop runs, so it is searched for until it appears;
    // the lambda keeps the pointer it found.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (dialog = window->findChild<QFileDialog *>()) != nullptr; }, 2000));
    const QStringList filters = dialog->nameFilters();
    ASSERT_FALSE(filters.isEmpty());
    for (const char *pattern : {"*.jpg", "*.jpeg", "*.png", "*.tif", "*.webp", "*.heic", "*.pdf"})
        EXPECT_TRUE(filters.first().contains(QLatin1String(pattern))) << pattern;
    // Goes from the list of types to the patterns the MIME database knows for each, so a type
    // added to the list must also reach the dialog.
    const QStringList readable = ItemSources::readableMimeTypes();
    const QMimeDatabase database;
    for (const QString &type : readable) {
        for (const QString &pattern : database.mimeTypeForName(type).globPatterns())
            EXPECT_TRUE(filters.first().contains(pattern)) << pattern.toStdString();
    }
    // A wildcard type would also offer images that can't be read.
    EXPECT_FALSE(filters.join(QLatin1Char(' ')).contains(QLatin1String("image/*")));
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFiles);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Choose images or PDFs to place on the sheet"));
    // Closes the dialog without choosing, so nothing is imported.
    dialog->reject();

    // The desktop entry announces the same types.
    QFile desktop(QStringLiteral(DESKTOP_FILE));
    ASSERT_TRUE(desktop.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList announced;
    // "MimeType=" has nine characters, hence mid(9). The list ends in a semicolon by custom, and
    // the empty part after it is skipped.
    for (const QString &line : QString::fromUtf8(desktop.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("MimeType=")))
            announced = line.mid(9).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    }
    // The order counts too, and an entry without a MimeType line leaves the list empty and fails
    // here.
    EXPECT_EQ(announced, readable);
}

TEST_F(WindowTest, PrintPreviewDrawsEveryPage)
{
    // addSheet makes the new sheet current, so the second picture lands there and the job has two
    // pages.
    model->add({picture()});
    model->addSheet();
    model->add({picture(300, 100)});
    OutputJob job{.pages = model->pages(), .sheetSize = model->sheetSize(), .title = QStringLiteral("Test")};
    PrintPreview preview(job);
    EXPECT_EQ(preview.pageCount(), 2);
    // The labels are there from the start and their pictures come later, so the test collects the
    // labels once and polls their pixmaps.
    const auto pages = preview.findChildren<QLabel *>(QStringLiteral("previewPage"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return std::all_of(pages.begin(), pages.end(),
                               [](const QLabel *page) { return !page->pixmap().isNull(); });
        },
        10000));
    const QSize first = pages[0]->pixmap().size();
    // The sheet is upright here, so the longer side is the height.
    EXPECT_EQ(first.height(), 320) << "the page's longer side";
    // The width is a whole number of pixels, so the ratio is slightly off: a 210 × 297 sheet at
    // height 320 would be 226.3 wide, and 226 / 320 is 0.706 against 0.707.
    EXPECT_NEAR(double(first.width()) / first.height(), model->sheetSize().width / model->sheetSize().height, 0.01);
}

} // namespace
} // namespace cartolo::test
