#pragma once

#include <QEasingCurve>
#include <QPainterPath>
#include <QRectF>
#include <QVariantAnimation>

#include <functional>
#include <vector>

namespace cartolo::canvas {

inline double lerp(double a, double b, double t) { return a + (b - a) * t; }
inline QPointF lerp(QPointF a, QPointF b, double t) { return a + (b - a) * t; }
inline QRectF lerp(const QRectF &a, const QRectF &b, double t)
{
    return {lerp(a.topLeft(), b.topLeft(), t), lerp(a.bottomRight(), b.bottomRight(), t)};
}
// Where an item's image and outline sit: centre and size in the sheet-local
// view system, and the quarter turns as degrees (clockwise on screen).
struct ItemGeometry {
    QPointF center;
    double width = 0;
    double height = 0; // unrotated
    double angle = 0;
    bool operator==(const ItemGeometry &) const = default;
};
ItemGeometry lerp(const ItemGeometry &a, const ItemGeometry &b, double t);
// Paths with the same elements move point by point; any other pair jumps to the end.
QPainterPath lerp(const QPainterPath &a, const QPainterPath &b, double t);

template <typename T>
bool canInterpolate(const T &, const T &)
{
    return true;
}
bool canInterpolate(const QPainterPath &a, const QPainterPath &b);

// Geometry changes of one sync, played over 0.18 s with an ease-out curve, or
// applied at once. A new sync starts from what is on screen, so a change that
// arrives mid-animation continues from there instead of jumping.
class CanvasAnimator {
public:
    CanvasAnimator();

    // Freezes a running animation where it is and starts collecting the next one.
    void begin(bool animated);
    // Moves `shown` to `target` through `apply` now, or animated from its present value.
    template <typename T, typename Apply>
    void set(T &shown, const T &target, Apply apply)
    {
        if (!m_animated || shown == target || !canInterpolate(shown, target)) {
            shown = target;
            apply(shown);
            return;
        }
        const T from = shown;
        m_tweens.push_back([&shown, from, target, apply](double t) {
            shown = t >= 1 ? target : lerp(from, target, t);
            apply(shown);
        });
    }
    void commit();
    bool isRunning() const { return m_animation.state() == QAbstractAnimation::Running; }
    // Called when an animation ends on its own.
    std::function<void()> finished;

private:
    QVariantAnimation m_animation;
    std::vector<std::function<void(double)>> m_tweens;
    bool m_animated = false;
};

} // namespace cartolo::canvas
