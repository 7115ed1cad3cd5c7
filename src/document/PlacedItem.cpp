#include "PlacedItem.h"

#include <algorithm>

namespace cartolo {

PlacedItem PlacedItem::make(ItemSourcePtr source, Point center, double width, int rotation)
{
    return {QUuid::createUuid(), std::move(source), center, width, rotation};
}

PlacedItem PlacedItem::duplicated() const
{
    PlacedItem copy = *this;
    copy.id = QUuid::createUuid();
    return copy;
}

double PlacedItem::aspect() const
{
    const Size natural = source ? source->naturalSize : Size{1, 1};
    return natural.width / std::max(natural.height, 0.001);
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
