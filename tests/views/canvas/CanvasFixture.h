/*
 * Shows a real canvas over the model fixture's document, sends it mouse events and finds what it
 * drew. A test turns sheet points into view points with at(), presses, drags and releases there,
 * then reads the model or the scene items carrying a role and an id. Redraws are queued, so
 * settle() has to run between a change and a look at the scene.
 */
#pragma once

// A canvas of 700 x 1000 view points on an A4 portrait sheet (595.28 x 841.89
// points, printable 18..577.28 x 18..823.89), shown offscreen and driven with
// real events. Geometry is read from the scene's items by their role names.
#include "../../model/ModelFixture.h"

#include "views/canvas/CanvasItems.h"
#include "views/canvas/SheetCanvasView.h"

#include <QApplication>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QMouseEvent>

namespace cartolo::test {

class CanvasTest : public ModelTest {
protected:
    std::unique_ptr<SheetCanvasView> view;

    void SetUp() override
    {
        ModelTest::SetUp();
        useA4();
        view = std::make_unique<SheetCanvasView>(*model);
        view->resize(700, 1000);
        view->show();
        settle();
    }

    // The view was built on *model, so it is destroyed first, while the model still exists.
    void TearDown() override { view.reset(); }

    // Lets queued redraws and their animations finish.
    static void settle(int ms = 0)
    {
        // Handles what is already queued; timers and animations that need time to pass get it from
        // qWait, which keeps the event loop running.
        QCoreApplication::processEvents();
        if (ms > 0)
            QTest::qWait(ms);
    }

    // Finds hidden items too, so a test can ask whether a layer is visible. If several share the
    // role, the first in the scene's order wins; if none has it, the result is null.
    QGraphicsItem *layer(const QString &role) const
    {
        for (QGraphicsItem *item : view->scene()->items()) {
            if (item->data(canvas::kRoleKey).toString() == role)
                return item;
        }
        return nullptr;
    }
    QGraphicsPathItem *pathLayer(const QString &role) const
    {
        // The cast is unchecked, so ask only for roles drawn as path items. A null result passes
        // through.
        return static_cast<QGraphicsPathItem *>(layer(role));
    }
    QGraphicsItem *part(const QString &role, const QUuid &id) const
    {
        for (QGraphicsItem *item : view->scene()->items()) {
            if (item->data(canvas::kRoleKey).toString() == role && item->data(canvas::kIdKey).toString() == id.toString())
                return item;
        }
        return nullptr;
    }
    int count(const QString &role) const
    {
        int n = 0;
        // Each comparison adds 0 or 1. Unlike layer(), this leaves hidden items out.
        for (QGraphicsItem *item : view->scene()->items())
            n += item->data(canvas::kRoleKey).toString() == role && item->isVisible();
        return n;
    }

    QPointF at(double x, double y) const { return view->toView(Point{x, y}); }

    void mouse(QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = {})
    {
        // A scroll area gets its mouse input through the viewport, so pos is in viewport
        // coordinates and the global position is derived from it.
        QMouseEvent event(type, pos, view->viewport()->mapToGlobal(pos), button, buttons, modifiers);
        QApplication::sendEvent(view->viewport(), &event);
    }
    void press(QPointF pos, Qt::KeyboardModifiers m = {})
    {
        mouse(QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton, m);
    }
    // A move is caused by no button, so the held left button appears only in the set of pressed
    // buttons.
    void drag(QPointF pos, Qt::KeyboardModifiers m = {}) { mouse(QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton, m); }
    void release(QPointF pos, Qt::KeyboardModifiers m = {})
    {
        mouse(QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton, m);
    }

    // The item's frame on screen, as its picture covers it.
    QRectF shownFrame(const QUuid &id) const { return part(QStringLiteral("image"), id)->sceneBoundingRect(); }
};

// Item A: 100 x 80 at (200, 300), frame 150..250 x 260..340.
// Item B: 100 x 100 at (400, 600), frame 350..450 x 550..650.
class TwoItemsTest : public CanvasTest {
protected:
    QUuid a, b;

    void SetUp() override
    {
        CanvasTest::SetUp();
        // The ids are taken in the order the items were passed in.
        const std::vector<QUuid> ids = put({item({100, 80}, {200, 300}), item({100, 100}, {400, 600})});
        a = ids[0];
        b = ids[1];
        settle();
    }
};

inline void expectNear(const QRectF &actual, const QRectF &expected, double tolerance = 0.01)
{
    EXPECT_NEAR(actual.left(), expected.left(), tolerance);
    EXPECT_NEAR(actual.top(), expected.top(), tolerance);
    EXPECT_NEAR(actual.width(), expected.width(), tolerance);
    EXPECT_NEAR(actual.height(), expected.height(), tolerance);
}

inline QRectF toQRect(const Rect &r) { return {r.x, r.y, r.width, r.height}; }

} // namespace cartolo::test
