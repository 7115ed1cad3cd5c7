// Where the keyboard goes after clicks and commits, notices of many lines, what
// assistive technology reads, and a print server that never answers.
#include "WindowFixture.h"

#include "document/Units.h"
#include "views/canvas/SheetCanvasView.h"
#include "views/inspector/NumberField.h"
#include "views/strip/SheetTile.h"
#include "views/window/Overlays.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QSemaphore>
#include <QSignalSpy>
#include <QToolButton>

#include <atomic>

namespace cartolo::test {
namespace {

// Finds widgets by what a user would go by: sheet number, accessible name or title. A missing
// widget is reported with ADD_FAILURE and returned as null, because the fatal ASSERT macros work
// only in functions that return void.
class KeyboardTest : public WindowTest {
protected:
    SheetCanvasView *canvas() const { return window->findChild<SheetCanvasView *>(); }

    SheetTile *tile(int number) const
    {
        for (SheetTile *t : window->findChildren<SheetTile *>()) {
            if (t->value().number == number)
                return t;
        }
        ADD_FAILURE() << "no tile " << number;
        return nullptr;
    }

    QWidget *inspectorButton(const QString &name) const
    {
        for (QToolButton *b : window->findChildren<QToolButton *>()) {
            // Hidden buttons of the same name are passed over: a simulated click is meant for one
            // the user can see.
            if (b->accessibleName() == name && b->isVisible())
                return b;
        }
        ADD_FAILURE() << "no inspector button " << name.toStdString();
        return nullptr;
    }

    NumberField *field(const QString &title) const
    {
        for (NumberField *f : window->findChildren<NumberField *>()) {
            if (f->title() == title)
                return f;
        }
        ADD_FAILURE() << "no field " << title.toStdString();
        return nullptr;
    }

    void focusCanvas()
    {
        // The application has a focus widget only while one of its windows is active, so
        // activation comes first. It can arrive late, hence the wait of up to 2 seconds.
        window->activateWindow();
        canvas()->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == canvas(); }, 2000));
    }
};

TEST_F(KeyboardTest, ClicksOnTilesAndButtonsLeaveTheKeysOnTheCanvas)
{
    // Two pictures go on the first sheet and one on the second, so a Delete that reached the wrong
    // sheet would show in the counts.
    model->add({picture(), picture()});
    model->addSheet();
    model->add({picture()});
    QTest::qWait(50);
    focusCanvas();

    // A click on a tile shows its sheet; Select All and Delete then act on it.
    QTest::mouseClick(tile(1), Qt::LeftButton);
    // Tiles count from 1 and model indexes from 0: tile 1 is index 0, and selectSheet(1) further
    // down shows the second sheet.
    EXPECT_EQ(model->currentSheetIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), canvas());
    // Keys go to whichever widget holds the focus, not to the canvas by name, so the test follows
    // the path of a real key press.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(model->selection().size(), 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    EXPECT_TRUE(model->items().empty());
    EXPECT_EQ(model->sheets()[1].items.size(), 1u);

    // The inspector's Rotate Right keeps the arrows on the canvas: Right nudges.
    model->selectSheet(1);
    model->selectAll();
    QTest::qWait(50);
    QWidget *rotate = inspectorButton(QStringLiteral("Rotate Right"));
    ASSERT_TRUE(rotate);
    QTest::mouseClick(rotate, Qt::LeftButton);
    EXPECT_EQ(model->items()[0].rotation, 1);
    EXPECT_EQ(QApplication::focusWidget(), canvas());
    // Read after the rotation, so that the comparison below measures the nudge alone.
    const double x = model->items()[0].center.x;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_GT(model->items()[0].center.x, x);
}

TEST_F(KeyboardTest, ReturnInAFieldGivesTheKeysBackAndUndoReachesTheLayout)
{
    model->add({picture()});
    QTest::qWait(50);
    const double width = model->items()[0].width;
    NumberField *w = field(QStringLiteral("Width"));
    ASSERT_TRUE(w);
    w->lineEdit()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->lineEdit()->hasFocus(); }, 2000));

    // Focus alone, nothing typed: Undo and Redo belong to the layout.
    const double x = model->items()[0].center.x;
    // Made while the field already has the focus, so there is a layout change waiting when Ctrl+Z
    // arrives there. A line edit normally takes Ctrl+Z for its own text; with nothing typed it has
    // to pass it on.
    model->nudgeSelection(10, 0);
    QTest::keyClick(w->lineEdit(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(model->items()[0].center.x, x) << "Ctrl+Z in an untouched field undoes the nudge";

    // Selected first so that 50 replaces the old number; otherwise the digits would be added to
    // it.
    w->lineEdit()->selectAll();
    QTest::keyClicks(w->lineEdit(), QStringLiteral("50"));
    QTest::keyClick(w->lineEdit(), Qt::Key_Return);
    EXPECT_NE(model->items()[0].width, width);
    EXPECT_EQ(QApplication::focusWidget(), canvas());
    // A single undo must bring the old width back, so a value committed with Return has to count
    // as one step.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(model->items()[0].width, width) << "Ctrl+Z after Return undoes the resize";
}

TEST_F(WindowTest, NoticeOfManyLinesShowsFiveWithinTheCanvas)
{
    auto *notice = child<NoticeCapsule>("notice");
    QStringList files;
    // Seven lines against room for five: four are shown as they are, and the fifth stands for the
    // remaining 7 - 4 = 3.
    for (int i = 1; i <= 7; ++i)
        files << QStringLiteral("Could not read “photo-%1.jpg”: not found.").arg(i);
    model->showNotice(files.join(QLatin1Char('\n')));
    const QStringList shown = notice->lines();
    ASSERT_EQ(shown.size(), 5);
    EXPECT_EQ(shown.mid(0, 4), files.mid(0, 4));
    EXPECT_EQ(shown[4], QStringLiteral("and 3 more files"));
    const int lineSpacing = QFontMetrics(notice->font()).lineSpacing();
    // The place of the notice may settle only after showNotice has returned, so the test waits
    // before it looks at the geometry.
    EXPECT_TRUE(QTest::qWaitFor([&] { return notice->geometry().top() > 0; }, 2000));
    EXPECT_GE(notice->height(), 5 * lineSpacing) << "every line has room";
    EXPECT_LE(notice->width(), notice->parentWidget()->width());
    const int fiveLines = notice->height();

    model->showNotice(files.mid(0, 2).join(QLatin1Char('\n')));
    EXPECT_EQ(notice->lines().size(), 2);
    // Five lines less two leaves three line spacings. The padding is in both heights and cancels
    // out; one pixel is allowed for rounding.
    EXPECT_NEAR(fiveLines - notice->height(), 3 * lineSpacing, 1);
}

TEST_F(KeyboardTest, CanvasItemsAndPickerSegmentsReachAssistiveTechnology)
{
    model->add({picture(200, 150), picture(100, 100)});
    // The second picture is selected by its id, so in the loop the selected state is expected at
    // index 1 and not at 0.
    model->setSelection({model->items()[1].id});
    QAccessibleInterface *sheet = QAccessible::queryAccessibleInterface(canvas());
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->childCount(), 2);
    for (int i = 0; i < 2; ++i) {
        QAccessibleInterface *item = sheet->child(i);
        ASSERT_TRUE(item);
        // The expected name is built from the model: "red" is the name that picture() gives, and
        // the frame is turned from points into millimetres before it is formatted.
        const Rect frame = model->items()[size_t(i)].frame();
        EXPECT_EQ(item->text(QAccessible::Name), QStringLiteral("red, %1 × %2 mm")
                                                     .arg(Units::format(frame.width / kPointsPerMM),
                                                          Units::format(frame.height / kPointsPerMM)));
        EXPECT_EQ(item->state().selected, i == 1);
        // child and indexOfChild have to be inverses, and parent has to lead back to the same
        // interface, or a screen reader could get lost in the tree.
        EXPECT_EQ(sheet->indexOfChild(item), i);
        EXPECT_EQ(item->parent(), sheet);
    }
    model->deleteSelection();
    // The interface fetched before the deletion is asked again, so its count must follow the model
    // and not a list made at the first query.
    EXPECT_EQ(sheet->childCount(), 1);

    // The orientation picker's segments are radio buttons, the chosen one checked.
    int segments = 0;
    for (QToolButton *button : window->findChildren<QToolButton *>()) {
        if (button->accessibleDescription() != QStringLiteral("Orientation"))
            continue;
        ++segments;
        QAccessibleInterface *segment = QAccessible::queryAccessibleInterface(button);
        EXPECT_EQ(segment->role(), QAccessible::RadioButton);
        EXPECT_EQ(segment->state().checked, button->isChecked());
    }
    // Guards the loop above, which would pass without a check if no button carried the
    // description.
    EXPECT_EQ(segments, 2);
}

// A print server that takes the connection and never answers: the printer
// thread gives up on it (here: the test lets it go), the window never waits.
class SilentPrintServerTest : public WindowTest {
protected:
    // Starts with no permits, so acquire blocks until the test releases one.
    QSemaphore answer;
    // Atomic because the test's thread sets it while the printer thread reads it. It starts false,
    // so that SetUp can build the model and window without being held up.
    std::atomic_bool holdAnswers = false;

    void adjust(LayoutModel::Dependencies &deps) override
    {
        // The fixture's function is copied before its place is taken; the new one keeps the copy
        // and calls it once it is let go.
        const auto makeSetup = deps.makeSetup;
        deps.printersInBackground = true;
        deps.makeSetup = [this, makeSetup](const SheetSettings &settings) {
            if (holdAnswers)
                answer.acquire();
            return makeSetup(settings);
        };
        // Returns at once, so what holds the printer thread in this test is makeSetup and not the
        // listing of printers.
        deps.listPrinters = [] { return PrinterList{{}, std::nullopt, true}; };
    }
    void TearDown() override
    {
        // Comes before the base class destroys the model: a thread still blocked in acquire would
        // otherwise wait on while the model and the semaphore go away. Ten permits cover more than
        // one waiting call.
        answer.release(10);
        WindowTest::TearDown();
    }
};

TEST_F(SilentPrintServerTest, PrintWaitsOffTheWindowAndSaysWhatHappened)
{
    model->add({picture()});
    QSignalSpy finished(model.get(), &LayoutModel::printFinished);
    // Set after the picture was added, so a setup needed for placing it is not held back.
    holdAnswers = true;
    // Returns while the print server is still being asked.
    toolAction("Print")->trigger();
    // Reaching this line with the answer still held shows that trigger did not block, and no
    // printFinished shows that the job has not been decided yet.
    EXPECT_TRUE(child<QWidget>("working")->isVisible());
    EXPECT_EQ(finished.count(), 0);

    // One permit lets one waiting makeSetup call go through.
    answer.release();
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_FALSE(child<QWidget>("working")->isVisible());
    EXPECT_EQ(child<NoticeCapsule>("notice")->text(),
              QStringLiteral("The print server isn't answering: nothing was printed. Try again in a moment."));
    // A dialog would be a top-level window of its own and no child of the main window, so the
    // search goes over the whole application.
    for (QWidget *top : QApplication::topLevelWidgets())
        EXPECT_FALSE(top->isVisible() && top->objectName() == QStringLiteral("printDialog")) << "no print dialog";
}

} // namespace
} // namespace cartolo::test
