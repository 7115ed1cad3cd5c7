// Selecting, moving, resizing and the rubber band, with real mouse events.
#include "CanvasFixture.h"

#include "document/Units.h"
#include "sources/ItemSources.h"
#include "sources/PreviewCache.h"

#include <QPainter>

using namespace cartolo;
using namespace cartolo::test;

class CanvasPointerTest : public TwoItemsTest {
protected:
    double scale() const { return view->viewTransform().scale; }
    QString hudText() const { return static_cast<QGraphicsSimpleTextItem *>(layer("hudText"))->text(); }
    static QString mm(double points) { return Units::format(points / kPointsPerMM); }
};

TEST_F(CanvasPointerTest, MoveSnapsOnBothAxesAndCommitsOneStep)
{
    model->setGapMM(10);
    const double g = 10 * kPointsPerMM;
    press(at(200, 300));
    EXPECT_EQ(model->selection(), QSet<QUuid>{a});
    // The left edge 3 view points right of the printable area, the bottom edge
    // 2 view points above one spacing above B: both within the 7-point reach.
    const double dx = 18 + 3 / scale() - 150;
    const double dy = (550 - g) - 2 / scale() - 340;
    drag(at(200 + dx / 2, 300 + dy / 2));
    drag(at(200 + dx, 300 + dy));

    EXPECT_EQ(itemById(a).center, (Point{200, 300}));
    EXPECT_EQ(stack.count(), 0);
    const Rect snapped{18, 550 - g - 80, 100, 80};
    expectNear(shownFrame(a), view->toView(snapped));
    const QPainterPath vertical = pathLayer("guideX")->path();
    const QPainterPath horizontal = pathLayer("guideY")->path();
    ASSERT_EQ(vertical.elementCount(), 2);
    ASSERT_EQ(horizontal.elementCount(), 2);
    EXPECT_EQ(vertical.elementAt(0).x, std::round(at(18, 0).x()) + 0.5);
    EXPECT_EQ(vertical.elementAt(0).y, layer("sheetClip")->sceneBoundingRect().top() - 12);
    EXPECT_EQ(horizontal.elementAt(0).y, std::round(at(0, 550 - g).y()) + 0.5);
    EXPECT_TRUE(layer("hud")->isVisible());
    EXPECT_EQ(hudText(), "X " + mm(18) + "  Y " + mm(snapped.y) + " mm");

    release(at(200 + dx, 300 + dy));
    EXPECT_EQ(stack.count(), 1);
    EXPECT_EQ(stack.undoText(), "Move");
    EXPECT_NEAR(itemById(a).center.x, 68, 1e-9);
    EXPECT_NEAR(itemById(a).center.y, 550 - g - 40, 1e-9);
    EXPECT_TRUE(pathLayer("guideX")->path().isEmpty());
    EXPECT_TRUE(pathLayer("guideY")->path().isEmpty());
    EXPECT_FALSE(layer("hud")->isVisible());
    expectNear(shownFrame(a), view->toView(itemById(a).frame()));
    stack.undo();
    EXPECT_EQ(itemById(a).center, (Point{200, 300}));
}

TEST_F(CanvasPointerTest, HudInInches)
{
    model->setUnits(Units::Unit::in);
    press(at(200, 300));
    drag(at(236, 300), Qt::ControlModifier); // half an inch right, no snapping
    EXPECT_EQ(hudText(), QStringLiteral("X 2.58  Y 3.61 in")); // 186 and 260 pt
    release(at(236, 300), Qt::ControlModifier);
    Units::setChoice(std::nullopt);
}

TEST_F(CanvasPointerTest, GroupMoveWithCtrlDoesNotSnapAndShiftClickDeselects)
{
    select({a, b});
    press(at(400, 600)); // a member of the selection: the selection stays
    EXPECT_EQ(model->selection(), (QSet<QUuid>{a, b}));
    // 130 - 150 + 19 = -1: the left edge would snap to the sheet's edge without Ctrl.
    drag(at(400 - 149, 600 + 10), Qt::ControlModifier);
    EXPECT_TRUE(pathLayer("guideX")->path().isEmpty());
    release(at(400 - 149, 600 + 10), Qt::ControlModifier);
    EXPECT_EQ(stack.count(), 1);
    EXPECT_NEAR(itemById(a).center.x, 51, 1e-9);
    EXPECT_NEAR(itemById(b).center.y, 610, 1e-9);
    stack.undo();
    EXPECT_EQ(itemById(a).center, (Point{200, 300}));
    EXPECT_EQ(itemById(b).center, (Point{400, 600}));

    // A press and release without movement records nothing.
    press(at(200, 300));
    release(at(200, 300));
    EXPECT_EQ(model->selection(), (QSet<QUuid>{a, b}));
    // Shift on a selected item deselects it and starts no drag.
    press(at(200, 300), Qt::ShiftModifier);
    EXPECT_EQ(model->selection(), QSet<QUuid>{b});
    drag(at(260, 300), Qt::ShiftModifier);
    release(at(260, 300), Qt::ShiftModifier);
    EXPECT_EQ(itemById(a).center, (Point{200, 300}));
    EXPECT_EQ(stack.index(), 0);
}

TEST_F(CanvasPointerTest, CornerResizeKeepsTheAnchorSnapsAndStopsAtFiveMillimetres)
{
    select({a});
    settle();
    press(at(250, 340) + QPointF(3, 3)); // the bottom-right handle, grabbed off its centre
    // The corner projects to about (348.2, 418.5): 1.8 from B's left edge, 2.4 from the sheet's middle: x wins.
    drag(at(347, 420));
    expectNear(shownFrame(a), view->toView(Rect{150, 260, 200, 160}));
    const QPainterPath guide = pathLayer("guideX")->path();
    ASSERT_EQ(guide.elementCount(), 2);
    EXPECT_EQ(guide.elementAt(0).x, std::round(at(350, 0).x()) + 0.5);
    EXPECT_TRUE(pathLayer("guideY")->path().isEmpty()); // a resize snaps one axis
    EXPECT_EQ(hudText(), mm(200) + " \u00D7 " + mm(160) + " mm  \u00B7  200%");
    EXPECT_EQ(itemById(a).width, 100);
    release(at(347, 420));
    EXPECT_EQ(stack.count(), 1);
    EXPECT_EQ(stack.undoText(), "Resize");
    EXPECT_NEAR(itemById(a).width, 200, 1e-9);
    EXPECT_NEAR(itemById(a).center.x, 250, 1e-9);
    EXPECT_NEAR(itemById(a).center.y, 340, 1e-9);

    // Dragged onto the anchor, the shorter side stays at 5 mm.
    press(at(350, 420));
    drag(at(150, 260), Qt::ControlModifier);
    const double side = 5 * kPointsPerMM;
    expectNear(shownFrame(a), view->toView(Rect{150, 260, side * 200 / 160, side}));
    release(at(150, 260), Qt::ControlModifier);
    EXPECT_EQ(stack.count(), 2);
}

TEST_F(CanvasPointerTest, PastTheAnchorNoGuideShowsWhereTheCornerIsNot)
{
    select({a});
    settle();
    // Past the anchor towards the sheet's corner: the edges would snap, but the
    // 5 mm stop holds the corner near the anchor, so no guide shows.
    press(at(250, 340));
    drag(at(1, 1));
    const double side = 5 * kPointsPerMM;
    expectNear(shownFrame(a), view->toView(Rect{150, 260, side * 100 / 80, side}));
    EXPECT_TRUE(pathLayer("guideX")->path().isEmpty());
    EXPECT_TRUE(pathLayer("guideY")->path().isEmpty());
    release(at(1, 1));
}

TEST_F(CanvasPointerTest, ATinyItemMovesFromInsideAndResizesOnlyAtItsCorner)
{
    // 8 × 8 points: smaller on screen than its four handles.
    const QUuid tiny = put({item({8, 8}, {300, 450})})[0];
    select({tiny});
    settle();
    ASSERT_LT(shownFrame(tiny).width(), 15);
    press(at(301, 451));
    drag(at(341, 451), Qt::ControlModifier);
    release(at(341, 451), Qt::ControlModifier);
    EXPECT_NEAR(itemById(tiny).center.x, 340, 1e-9);
    EXPECT_EQ(itemById(tiny).width, 8);
    EXPECT_EQ(stack.undoText(), "Move");

    // Right at the corner it still resizes.
    press(at(344, 454));
    drag(at(364, 474), Qt::ControlModifier);
    release(at(364, 474), Qt::ControlModifier);
    EXPECT_EQ(stack.undoText(), "Resize");
    EXPECT_NEAR(itemById(tiny).width, 28, 1e-6);
}

TEST_F(CanvasPointerTest, MarqueeSelectsWhatItTouchesAndShiftAdds)
{
    select({b});
    press(at(100, 100)); // empty space clears the selection at once
    EXPECT_TRUE(model->selection().isEmpty());
    drag(at(160, 280)); // covers a corner of A
    EXPECT_EQ(model->selection(), QSet<QUuid>{a});
    EXPECT_TRUE(layer("marquee")->isVisible());
    expectNear(pathLayer("marquee")->path().boundingRect(),
               view->toView(Rect{100, 100, 60, 180}).adjusted(0.5, 0.5, -0.5, -0.5));
    release(at(160, 280));
    EXPECT_FALSE(layer("marquee")->isVisible());
    EXPECT_EQ(stack.count(), 0);

    press(at(300, 500), Qt::ShiftModifier);
    EXPECT_EQ(model->selection(), QSet<QUuid>{a});
    drag(at(360, 560), Qt::ShiftModifier);
    EXPECT_EQ(model->selection(), (QSet<QUuid>{a, b}));
    drag(at(320, 520), Qt::ShiftModifier); // shrinking the band gives B back, never A
    EXPECT_EQ(model->selection(), QSet<QUuid>{a});
    release(at(320, 520), Qt::ShiftModifier);
}

TEST_F(CanvasPointerTest, CursorShowsWhatAPressWouldDo)
{
    select({a});
    settle();
    struct Case {
        QPointF at;
        Qt::CursorShape shape;
    };
    for (const Case c : {Case{at(150, 260) - QPointF(7, 7), Qt::SizeFDiagCursor},
                         Case{at(250, 260), Qt::SizeBDiagCursor}, Case{at(400, 600), Qt::OpenHandCursor},
                         Case{at(50, 50), Qt::ArrowCursor}}) {
        mouse(QEvent::MouseMove, c.at, Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(view->viewport()->cursor().shape(), c.shape) << c.at.x() << "," << c.at.y();
    }
    press(at(200, 300));
    EXPECT_EQ(view->viewport()->cursor().shape(), Qt::ClosedHandCursor);
    release(at(200, 300));
    EXPECT_EQ(view->viewport()->cursor().shape(), Qt::OpenHandCursor);
}

TEST_F(CanvasPointerTest, ADragPastTheCanvasEdgeKeepsFiveMillimetresOnThePaper)
{
    const double keep = 5 * kPointsPerMM;
    // Far beyond the top-left corner of the view, with snapping off.
    press(at(200, 300));
    drag(at(-2000, -3000), Qt::ControlModifier);
    release(at(-2000, -3000), Qt::ControlModifier);
    EXPECT_NEAR(itemById(a).frame().maxX(), keep, 1e-9);
    EXPECT_NEAR(itemById(a).frame().maxY(), keep, 1e-9);
    EXPECT_EQ(stack.undoText(), "Move");

    // And past the bottom-right one, with snapping on.
    press(at(itemById(b).center.x, itemById(b).center.y));
    drag(at(5000, 6000));
    release(at(5000, 6000));
    const Size sheet = model->sheetSize();
    EXPECT_NEAR(itemById(b).frame().minX(), sheet.width - keep, 1e-9);
    EXPECT_NEAR(itemById(b).frame().minY(), sheet.height - keep, 1e-9);
}

TEST_F(CanvasPointerTest, PanningMovesThePictureInsideItsFrameAsOneStepPerDrag)
{
    // The left half of A's picture at 100 wide: frame 150..250 x 220..380,
    // the whole picture 200 x 160 at that scale.
    ASSERT_TRUE(model->setCrop(a, {0, 0, 0.5, 1}));
    stack.clear();
    settle();
    const Rect frame = itemById(a).frame();

    // Alt drags the picture 20 points left: the crop moves a tenth right.
    press(at(200, 300), Qt::AltModifier);
    drag(at(190, 300), Qt::AltModifier);
    drag(at(180, 300), Qt::AltModifier);
    EXPECT_EQ(itemById(a).crop, (Rect{0, 0, 0.5, 1})) << "nothing committed while dragging";
    EXPECT_TRUE(layer("hud")->isVisible());
    EXPECT_EQ(hudText(), QStringLiteral("Crop X %1%  Y %2%").arg(Units::format(10), Units::format(0)));
    // Far past the picture's edge: the crop stops at the source's right edge.
    drag(at(-100, 400), Qt::AltModifier);
    release(at(-100, 400), Qt::AltModifier);
    EXPECT_EQ(stack.count(), 1);
    EXPECT_EQ(stack.undoText(), "Crop");
    EXPECT_EQ(itemById(a).crop, (Rect{0.5, 0, 0.5, 1}));
    EXPECT_EQ(itemById(a).frame(), frame) << "the frame stays where it was";
    stack.undo();
    EXPECT_EQ(itemById(a).crop, (Rect{0, 0, 0.5, 1}));

    // A double-click starts panning without Alt until Esc.
    press(at(200, 300));
    release(at(200, 300));
    mouse(QEvent::MouseButtonDblClick, at(200, 300), Qt::LeftButton, Qt::LeftButton);
    drag(at(170, 300));
    release(at(170, 300));
    EXPECT_NEAR(itemById(a).crop->x, 0.15, 1e-9);
    press(at(200, 300));
    drag(at(180, 300));
    release(at(180, 300));
    EXPECT_NEAR(itemById(a).crop->x, 0.25, 1e-9);
    EXPECT_EQ(stack.count(), 2);

    QTest::keyClick(view.get(), Qt::Key_Escape);
    EXPECT_EQ(model->selection(), QSet<QUuid>{a}) << "the first Esc only ends panning";
    press(at(200, 300));
    drag(at(220, 300));
    release(at(220, 300));
    EXPECT_EQ(stack.undoText(), "Move");
    EXPECT_NEAR(itemById(a).crop->x, 0.25, 1e-9);

    // Turned a quarter, the picture's width runs down the sheet: a drag down pans it along its width.
    model->rotateSelection(+1);
    settle();
    const Point centre = itemById(a).center;
    press(at(centre.x, centre.y), Qt::AltModifier);
    drag(at(centre.x, centre.y + 20), Qt::AltModifier);
    release(at(centre.x, centre.y + 20), Qt::AltModifier);
    EXPECT_NEAR(itemById(a).crop->x, 0.15, 1e-9);
    EXPECT_EQ(itemById(a).crop->y, 0);
}

TEST_F(CanvasPointerTest, ADragMovesOnlyTheDraggedItemsCropMarks)
{
    model->setCropMarks(true);
    settle();
    const auto marks = [&](const char *role) { return pathLayer(role)->path(); };
    ASSERT_EQ(marks("cropMarks").elementCount(), 2 * 2 * 8);
    EXPECT_TRUE(marks("draggedCropMarks").isEmpty());

    press(at(200, 300));
    drag(at(230, 330));
    const QPainterPath resting = marks("cropMarks");
    EXPECT_EQ(resting.elementCount(), 2 * 8); // B's alone: A's marks travel with A
    EXPECT_EQ(marks("draggedCropMarks").elementCount(), 2 * 8);
    const QRectF before = marks("draggedCropMarks").boundingRect();
    drag(at(260, 350));
    EXPECT_EQ(marks("cropMarks"), resting);
    const QPointF step = marks("draggedCropMarks").boundingRect().topLeft() - before.topLeft();
    EXPECT_NEAR(step.x(), at(30, 0).x() - at(0, 0).x(), 0.01);
    EXPECT_NEAR(step.y(), at(0, 20).y() - at(0, 0).y(), 0.01);

    release(at(260, 350));
    settle();
    EXPECT_EQ(marks("cropMarks").elementCount(), 2 * 2 * 8);
    EXPECT_TRUE(marks("draggedCropMarks").isEmpty());
}

TEST_F(CanvasPointerTest, APanShowsThePartUnderThePointerWhileItLasts)
{
    // A picture red on its left half and blue on its right, showing its left half.
    QImage halves(80, 40, QImage::Format_RGB32);
    halves.fill(Qt::red);
    QPainter(&halves).fillRect(40, 0, 40, 40, Qt::blue);
    const ItemSourcePtr source = ItemSources::fromImage(halves, QStringLiteral("halves"));
    PreviewCache::shared().previewNow(source);
    PlacedItem item = PlacedItem::make(source, {300, 500}, 100);
    const QUuid id = put({item}).front();
    ASSERT_TRUE(model->setCrop(id, {0, 0, 0.5, 1}));
    settle();
    const auto centre = [&] { return view->grab().toImage().pixelColor(at(300, 500).toPoint()); };
    EXPECT_EQ(centre(), QColor(Qt::red));

    press(at(300, 500), Qt::AltModifier);
    drag(at(250, 500), Qt::AltModifier);
    drag(at(150, 500), Qt::AltModifier); // a whole frame's width: the right half
    EXPECT_EQ(centre(), QColor(Qt::blue)) << "while the pan lasts";
    release(at(150, 500), Qt::AltModifier);
    settle();
    EXPECT_EQ(centre(), QColor(Qt::blue)) << "after it";
}
