/*
 * Plays a batch of geometry changes on one clock running from 0 to 1. Call begin first, then set
 * for each value, then commit, which starts the clock if set queued anything. Queued tweens refer
 * to the caller's shown values, so these must stay in place until the animation ends or begin
 * drops the tweens.
 */
#include "CanvasAnimator.h"

namespace cartolo::canvas {

bool canInterpolate(const QPainterPath &a, const QPainterPath &b)
{
    const int n = a.elementCount();
    if (n != b.elementCount())
        return false;
    for (int i = 0; i < n; ++i) {
        // Only positions are interpolated, so a line cannot turn into a curve: types must agree
        // element by element.
        if (a.elementAt(i).type != b.elementAt(i).type)
            return false;
    }
    return true;
}

QPainterPath lerp(const QPainterPath &a, const QPainterPath &b, double t)
{
    if (t >= 1 || !canInterpolate(a, b))
        return b;
    const int n = a.elementCount();
    QPainterPath path = b;
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element &from = a.elementAt(i);
        const QPainterPath::Element &to = b.elementAt(i);
        path.setElementPositionAt(i, lerp(from.x, to.x, t), lerp(from.y, to.y, t));
    }
    return path;
}

ItemGeometry lerp(const ItemGeometry &a, const ItemGeometry &b, double t)
{
    // Turn the short way round, as rotation matrices interpolate.
    double to = b.angle;
    // From 270 to 0 degrees the difference is -270, so the target becomes 360 and the item turns
    // 90 degrees onward, not 270 back.
    while (to - a.angle > 180)
        to -= 360;
    while (to - a.angle < -180)
        to += 360;
    return {lerp(a.center, b.center, t), lerp(a.width, b.width, t), lerp(a.height, b.height, t),
            lerp(a.angle, to, t)};
}

CanvasAnimator::CanvasAnimator()
{
    m_animation.setDuration(180);
    // The ease-out timing curve of platform animations: cubic Bézier (0, 0, 0.58, 1).
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0, 0), QPointF(0.58, 1), QPointF(1, 1));
    m_animation.setEasingCurve(curve);
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    QObject::connect(&m_animation, &QVariantAnimation::valueChanged, [this](const QVariant &value) {
        const double t = value.toDouble();
        for (const auto &tween : m_tweens)
            tween(t);
    });
    QObject::connect(&m_animation, &QVariantAnimation::finished, [this] {
        // Cleared before the callback, so that a new batch begun inside it is not wiped
        // afterwards.
        m_tweens.clear();
        if (finished)
            finished();
    });
}

void CanvasAnimator::begin(bool animated)
{
    // Stopping leaves every value where the last frame put it; the next sync starts from there.
    m_animation.blockSignals(true);
    m_animation.stop();
    m_animation.blockSignals(false);
    m_tweens.clear();
    m_animated = animated;
}

void CanvasAnimator::commit()
{
    if (m_tweens.empty())
        return;
    m_animation.start();
}

} // namespace cartolo::canvas
