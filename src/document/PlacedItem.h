#pragma once

#include "document/Geometry.h"
#include "document/ItemSource.h"

#include <QHash>
#include <QUuid>

#include <vector>

namespace cartolo {

// What the layout engine proposes for one item.
struct Placement {
    Point center;
    double width = 0;
    int rotation = 0;
    bool operator==(const Placement &) const = default;
};

// Engine results: item id to its new placement. Items not in the map keep their geometry.
using PlacementMap = QHash<QUuid, Placement>;

// One source on a sheet. The height is never stored: it follows the source's
// aspect ratio. `rotation` counts clockwise quarter turns.
struct PlacedItem {
    QUuid id;
    ItemSourcePtr source;
    Point center;
    double width = 0; // before rotation
    int rotation = 0;

    // A new item with a fresh id.
    static PlacedItem make(ItemSourcePtr source, Point center, double width, int rotation = 0);
    // A copy with a fresh id, same source and geometry.
    PlacedItem duplicated() const;

    double aspect() const;
    double unrotatedHeight() const { return width / aspect(); }
    bool isTurned() const { return (rotation & 1) != 0; } // lowest bit, so -1 counts as odd
    Size boundingSize() const;
    Rect frame() const;
    void setOrigin(Point origin);
    void apply(const Placement &placement);

    // Sources compare by identity, geometry exactly.
    bool operator==(const PlacedItem &) const = default;
};

struct Sheet {
    QUuid id;
    std::vector<PlacedItem> items; // stacking order: the last is on top

    // A new empty sheet with a fresh id.
    static Sheet make();

    bool operator==(const Sheet &) const = default;
};

} // namespace cartolo
