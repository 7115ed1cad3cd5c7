/*
 * Works out the geometry of an item on a sheet from its centre, its width before rotation, its
 * quarter turns and its crop. The height comes from the shown part's aspect ratio, so a change of
 * crop or source also changes boundingSize() and frame(). Crops are fractions of the unrotated
 * source, and fillFrame() likewise expects a frame from before the turns.
 */
#include "PlacedItem.h"

#include <algorithm>
#include <cmath>

namespace cartolo {

PlacedItem PlacedItem::make(ItemSourcePtr source, Point center, double width, int rotation)
{
    return {QUuid::createUuid(), std::move(source), center, width, rotation};
}

PlacedItem PlacedItem::duplicated() const
{
    PlacedItem copy = *this;
    // Layout results are keyed by id, so a copy that kept it would share its original's entry.
    copy.id = QUuid::createUuid();
    return copy;
}

bool PlacedItem::isValidCrop(const Rect &crop)
{
    // A rounding error's worth past an edge still counts as inside.
    constexpr double slack = 1e-9;
    const auto finite = [](double v) { return std::isfinite(v); };
    return finite(crop.x) && finite(crop.y) && finite(crop.width) && finite(crop.height) && crop.width > 0
        && crop.height > 0 && crop.x >= -slack && crop.y >= -slack && crop.maxX() <= 1 + slack
        && crop.maxY() <= 1 + slack;
}

Rect PlacedItem::centredCrop(Size natural, double aspect)
{
    // Written as !(x > 0) so that NaN is caught as well as zero and negative sizes.
    if (!(natural.width > 0) || !(natural.height > 0) || !(aspect > 0) || !std::isfinite(aspect))
        return {0, 0, 1, 1};
    const double sourceAspect = natural.width / natural.height;
    if (std::abs(aspect / sourceAspect - 1) < 1e-9) // the same shape but for rounding
        return {0, 0, 1, 1};
    // One side stays whole and the other shrinks. A 3000 x 2000 source has aspect 1.5: for a
    // square, w = 1 / 1.5 = 0.667 and x = 0.167; for aspect 2, h = 1.5 / 2 = 0.75 and y = 0.125.
    if (aspect < sourceAspect) {
        const double w = aspect / sourceAspect;
        return {(1 - w) / 2, 0, w, 1};
    }
    const double h = sourceAspect / aspect;
    return {0, (1 - h) / 2, 1, h};
}

Size PlacedItem::shownNaturalSize() const
{
    const Size natural = source ? source->naturalSize : Size{1, 1};
    const Rect part = shownPart();
    return {natural.width * part.width, natural.height * part.height};
}

void PlacedItem::fillFrame(Size frame)
{
    if (!(frame.width > 0) || !(frame.height > 0))
        return;
    const Rect part = centredCrop(source ? source->naturalSize : Size{1, 1}, frame.width / frame.height);
    // The whole source is stored as no crop, so that items showing all of it compare equal. The
    // height needs no storing: width / aspect() gives frame.height again, but for rounding.
    crop = part == Rect{0, 0, 1, 1} ? std::nullopt : std::optional(part);
    width = frame.width;
}

Rect PlacedItem::pannedCrop(Point delta) const
{
    Rect part = shownPart();
    // The upper bound is held at 0 because a valid crop may be a rounding error wider than 1, and
    // std::clamp needs its low bound not above its high one. A delta that is not finite counts as
    // no movement.
    part.x = std::clamp(part.x + (std::isfinite(delta.x) ? delta.x : 0), 0.0, std::max(0.0, 1 - part.width));
    part.y = std::clamp(part.y + (std::isfinite(delta.y) ? delta.y : 0), 0.0, std::max(0.0, 1 - part.height));
    return part;
}

double PlacedItem::aspect() const
{
    const Size shown = shownNaturalSize();
    return shown.width / std::max(shown.height, 0.001);
}

Size PlacedItem::boundingSize() const
{
    const Size unrotated{width, unrotatedHeight()};
    return isTurned() ? unrotated.transposed() : unrotated;
}

Rect PlacedItem::frame() const
{
    const Size size = boundingSize();
    return {center.x - size.width / 2, center.y - size.height / 2, size.width, size.height};
}

void PlacedItem::setOrigin(Point origin)
{
    const Size size = boundingSize();
    // The inverse of frame(): the item's top left corner lands on `origin`, with the turned size
    // taken into account.
    center = {origin.x + size.width / 2, origin.y + size.height / 2};
}

void PlacedItem::apply(const Placement &placement)
{
    center = placement.center;
    width = placement.width;
    rotation = placement.rotation;
}

Sheet Sheet::make() { return {QUuid::createUuid(), {}}; }

} // namespace cartolo
