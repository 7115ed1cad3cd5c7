// Keys, the context menu, drops and paste.
#include "CanvasFixture.h"

#include <QBuffer>
#include <QClipboard>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>

using namespace cartolo;
using namespace cartolo::test;

namespace {

// Sends keys, right-clicks, drops and clipboard data to a canvas holding items a and b, then
// checks the items, selection, sheets and undo text in the model. Input goes in as real Qt events
// where the route matters, while some menus and pastes are requested from the view directly. Menus
// are compared by their titles and used by triggering the action with a given title. Test images
// are small PNGs encoded in memory.
QByteArray pngBytes(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Separators become "-", so a comparison covers the grouping as well as the order.
QStringList titles(const QMenu *menu)
{
    QStringList list;
    for (const QAction *action : menu->actions())
        list << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return list;
}

// Looks at this menu's own actions, not those of its submenus, and needs the exact title. Returns
// null if there is none.
QAction *actionNamed(const QMenu *menu, const QString &title)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == title)
            return action;
    }
    return nullptr;
}

} // namespace

class CanvasCommandsTest : public TwoItemsTest {
protected:
    // Sends a key press the way the window system does, shortcut override first; answers whether it was taken.
    bool key(int k, Qt::KeyboardModifiers modifiers = {})
    {
        // The override event gives the view its chance to claim the key ahead of shortcuts. Only
        // the key press that follows decides the result.
        QKeyEvent override(QEvent::ShortcutOverride, k, modifiers);
        QApplication::sendEvent(view.get(), &override);
        QKeyEvent press(QEvent::KeyPress, k, modifiers);
        QApplication::sendEvent(view.get(), &press);
        return press.isAccepted();
    }

    // The data stays with the caller, so tests can pass an object on the stack. The enter event
    // comes first, as in a real drag: it must be accepted and show the highlight, which the drop
    // hides again.
    void drop(QMimeData *data, QPointF pos)
    {
        QDragEnterEvent enter(pos.toPoint(), Qt::CopyAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(view->viewport(), &enter);
        EXPECT_TRUE(enter.isAccepted());
        EXPECT_TRUE(layer("drop")->isVisible());
        QDropEvent dropped(pos, Qt::CopyAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(view->viewport(), &dropped);
        EXPECT_FALSE(layer("drop")->isVisible());
    }
};

TEST_F(CanvasCommandsTest, KeyTable)
{
    const double mm = kPointsPerMM;
    struct Nudge {
        int key;
        Qt::KeyboardModifiers modifiers;
        Point delta;
    };
    // The step is 1 mm, 10 mm with Shift and 0.1 mm with Alt. The fourth row holds both and
    // expects 10 mm, so Shift wins. y grows downwards, which makes Up negative.
    const Nudge nudges[] = {
        {Qt::Key_Left, {}, {-mm, 0}},
        {Qt::Key_Right, Qt::ShiftModifier, {10 * mm, 0}},
        {Qt::Key_Down, Qt::AltModifier, {0, 0.1 * mm}},
        {Qt::Key_Up, Qt::ShiftModifier | Qt::AltModifier, {0, -10 * mm}},
        {Qt::Key_Down, Qt::ControlModifier, {0, mm}}, // other modifiers do not change the step
    };
    select({a});
    for (const Nudge &n : nudges) {
        // Nudges add up from row to row, so each is measured from where the last one left the
        // item.
        const Point before = itemById(a).center;
        const int steps = stack.count();
        EXPECT_TRUE(key(n.key, n.modifiers)) << n.key;
        EXPECT_NEAR(itemById(a).center.x - before.x, n.delta.x, 1e-9) << n.key;
        EXPECT_NEAR(itemById(a).center.y - before.y, n.delta.y, 1e-9) << n.key;
        // Every nudge is an undo step of its own; consecutive ones are not merged.
        EXPECT_EQ(stack.count(), steps + 1);
        EXPECT_EQ(stack.undoText(), "Move");
    }

    EXPECT_TRUE(key(Qt::Key_Escape));
    EXPECT_TRUE(model->selection().isEmpty());
    select({a});
    EXPECT_TRUE(key(Qt::Key_Backspace));
    EXPECT_EQ(model->items().size(), 1u);
    select({b});
    EXPECT_TRUE(key(Qt::Key_Delete));
    EXPECT_TRUE(model->items().empty());

    // Adding a sheet also moves to it, index 1. Page Down there and Page Up on index 0 change
    // nothing, yet the key still counts as taken.
    model->addSheet(); // now on the second of two sheets
    EXPECT_TRUE(key(Qt::Key_PageDown));
    EXPECT_EQ(model->currentSheetIndex(), 1);
    EXPECT_TRUE(key(Qt::Key_PageUp));
    EXPECT_EQ(model->currentSheetIndex(), 0);
    EXPECT_TRUE(key(Qt::Key_PageUp));
    EXPECT_EQ(model->currentSheetIndex(), 0);

    // Anything else goes on to the parent unchanged.
    EXPECT_FALSE(key(Qt::Key_Return));
    EXPECT_FALSE(key(Qt::Key_Q));
}

TEST_F(CanvasCommandsTest, ContextMenuOverSpaceAndOverAnItem)
{
    select({a});
    // The caller owns the returned menu. The point (500, 100) is clear of both items, whose frames
    // end at x = 250 and x = 450.
    std::unique_ptr<QMenu> space(view->contextMenuAt(at(500, 100)));
    EXPECT_EQ(titles(space.get()), QStringList({"Add Files…", "Paste"}));
    EXPECT_EQ(model->selection(), QSet<QUuid>{a}); // unchanged

    // A right-click on an unselected item selects it alone, here through a real event.
    select({a});
    QContextMenuEvent click(QContextMenuEvent::Mouse, at(400, 600).toPoint(),
                            view->viewport()->mapToGlobal(at(400, 600).toPoint()));
    // Returns with the menu still open, so the test can find it as the active popup and must close
    // it itself.
    QApplication::sendEvent(view->viewport(), &click);
    EXPECT_EQ(model->selection(), QSet<QUuid>{b});
    auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(titles(popup), QStringList({"Rotate Right", "Rotate Left", "-", "Actual Size", "Fit to Printable Area",
                                          "-", "Duplicate", "Move to Sheet", "Bring to Front", "Send to Back", "-",
                                          "Delete"}));
    // Every entry except the separators needs an icon.
    for (const QAction *action : popup->actions())
        EXPECT_TRUE(action->isSeparator() || !action->icon().isNull()) << action->text();
    popup->close();

    // A right-click on a member of a multi-selection keeps it; one sheet offers only a new sheet.
    select({a, b});
    std::unique_ptr<QMenu> menu(view->contextMenuAt(at(200, 300)));
    EXPECT_EQ(model->selection(), (QSet<QUuid>{a, b}));
    EXPECT_EQ(titles(actionNamed(menu.get(), "Move to Sheet")->menu()), QStringList({"New Sheet"}));
    actionNamed(menu.get(), "Rotate Right")->trigger();
    EXPECT_EQ(itemById(a).rotation, 1);
    EXPECT_EQ(stack.undoText(), "Rotate Right");
    // The last entry is "New Sheet". Both selected items move, so the new sheet at index 1 ends up
    // with two.
    actionNamed(menu.get(), "Move to Sheet")->menu()->actions().constLast()->trigger();
    EXPECT_EQ(model->sheets().size(), 2u);
    EXPECT_EQ(model->sheets()[1].items.size(), 2u);

    // Other sheets are listed by number, the current one is not.
    model->addSheet();
    // There are now three sheets, with both items on index 1. Titles count from 1, so the current
    // sheet would be "Sheet 2", the one left out of the list.
    model->selectSheet(1);
    select({a});
    menu.reset(view->contextMenuAt(at(200, 300)));
    EXPECT_EQ(titles(actionNamed(menu.get(), "Move to Sheet")->menu()),
              QStringList({"Sheet 1", "Sheet 3", "-", "New Sheet"}));
    // "Sheet 3" is index 2. Only a is selected this time, so one item arrives there.
    actionNamed(actionNamed(menu.get(), "Move to Sheet")->menu(), "Sheet 3")->trigger();
    EXPECT_EQ(model->sheets()[2].items.size(), 1u);
}

TEST_F(CanvasCommandsTest, DropsImportAtThePointOnThePaper)
{
    // PNG data at a point on the sheet: one item centred there.
    QMimeData png;
    png.setData(QStringLiteral("image/png"), pngBytes(40, 30));
    // Image data is imported within the drop itself, so the new item can be checked without
    // waiting. It is the last one, after a and b.
    drop(&png, at(300, 400));
    ASSERT_EQ(model->items().size(), 3u);
    EXPECT_NEAR(model->items().back().center.x, 300, 0.01);
    EXPECT_NEAR(model->items().back().center.y, 400, 0.01);
    EXPECT_EQ(stack.undoText(), "Add Item");

    // A file, dropped at a point.
    const QString path = dir.filePath(QStringLiteral("dropped.png"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pngBytes(30, 20));
    file.close();
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(path)});
    // A dropped file is imported asynchronously. The spy exists before the drop so that even a
    // quick finish is recorded.
    QSignalSpy finished(model.get(), &LayoutModel::importFinished);
    drop(&files, at(100, 700));
    ASSERT_TRUE(finished.wait(20000));
    ASSERT_EQ(model->items().size(), 4u);
    EXPECT_EQ(model->items().back().source->name, "dropped.png");
    EXPECT_NEAR(model->items().back().center.x, 100, 0.01);
    EXPECT_NEAR(model->items().back().center.y, 700, 0.01);

    // Outside the paper: imported without a point, so placed in free space.
    QMimeData outside;
    outside.setData(QStringLiteral("image/png"), pngBytes(40, 30));
    // A raw view position, not converted by at(), that falls in the margin around the sheet.
    drop(&outside, QPointF(3, 3));
    ASSERT_EQ(model->items().size(), 5u);
    const Rect placed = model->items().back().frame();
    // The printable area starts at 18 on both axes; half a point of tolerance is allowed.
    EXPECT_GE(placed.minX(), 18 - 0.5);
    EXPECT_GE(placed.minY(), 18 - 0.5);
}

TEST_F(CanvasCommandsTest, DragEnterAcceptsFilesAndImagesOnly)
{
    QMimeData text;
    text.setText(QStringLiteral("hello"));
    QDragEnterEvent enter(at(300, 400).toPoint(), Qt::CopyAction, &text, Qt::LeftButton, {});
    QApplication::sendEvent(view->viewport(), &enter);
    EXPECT_FALSE(enter.isAccepted());
    EXPECT_FALSE(layer("drop")->isVisible());

    QMimeData png;
    png.setData(QStringLiteral("image/png"), pngBytes(4, 4));
    QDragEnterEvent accepted(at(300, 400).toPoint(), Qt::CopyAction, &png, Qt::LeftButton, {});
    QApplication::sendEvent(view->viewport(), &accepted);
    EXPECT_TRUE(accepted.isAccepted());
    // The highlight runs 4 units outside the sheet on every side. With a pen 3 wide, centred on
    // that path, it covers 2.5 to 5.5 units beyond the edge and never touches the paper.
    expectNear(pathLayer("drop")->path().boundingRect(),
               layer("sheetClip")->sceneBoundingRect().adjusted(-4, -4, 4, 4), 0.01);
    EXPECT_EQ(pathLayer("drop")->pen().widthF(), 3);
    QDragLeaveEvent leave;
    QApplication::sendEvent(view->viewport(), &leave);
    EXPECT_FALSE(layer("drop")->isVisible());
}

TEST_F(CanvasCommandsTest, PasteImportsTheClipboardOrAnswersFalse)
{
    // On the heap because the clipboard takes ownership of the data in setMimeData.
    auto *data = new QMimeData;
    data->setData(QStringLiteral("image/png"), pngBytes(40, 30));
    QApplication::clipboard()->setMimeData(data);
    EXPECT_TRUE(view->paste());
    ASSERT_EQ(model->items().size(), 3u);
    EXPECT_EQ(model->items().back().source->name, "Pasted Image");

    QApplication::clipboard()->clear();
    // With nothing to import, paste must say so and leave the three items alone.
    EXPECT_FALSE(view->paste());
    EXPECT_EQ(model->items().size(), 3u);

    // Ctrl+V on a canvas without a window menu pastes too.
    auto *again = new QMimeData;
    again->setData(QStringLiteral("image/png"), pngBytes(10, 10));
    QApplication::clipboard()->setMimeData(again);
    // Goes through the key events rather than paste(), and the item count shows whether it worked.
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(model->items().size(), 4u);
}
