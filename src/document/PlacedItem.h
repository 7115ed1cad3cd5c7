#pragma once

#include "document/Geometry.h"
#include "document/ItemSource.h"

#include <QHash>
#include <QUuid>

#include <optional>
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

// One source on a sheet. The height is never stored: it follows the aspect
// ratio of the part that shows. `rotation` counts clockwise quarter turns.
struct PlacedItem {
    QUuid id;
    ItemSourcePtr source;
    Point center;
    double width = 0; // before rotation
    int rotation = 0;
    // The part of the source that shows, scaled to the frame: 0–1 on each
    // side of the source as displayed, before the quarter turns. None: all of it.
    std::optional<Rect> crop{};

    // A new item with a fresh id.
    static PlacedItem make(ItemSourcePtr source, Point center, double width, int rotation = 0);
    // A copy with a fresh id, same source, geometry and crop.
    PlacedItem duplicated() const;

    // A crop the model may hold: finite, with an area, inside the source.
    static bool isValidCrop(const Rect &crop);
    // The largest part of a source of `natural` size with the aspect ratio
    // `aspect` (width / height), centred.
    static Rect centredCrop(Size natural, double aspect);

    Rect shownPart() const { return crop.value_or(Rect{0, 0, 1, 1}); }
    // The shown part's size at 100 %, in points.
    Size shownNaturalSize() const;
    // Crops to the centred part of the aspect ratio of `frame` (before the
    // quarter turns) and takes its width.
    void fillFrame(Size frame);
    // `crop` moved by `delta` (in the source's 0–1 units), kept inside the source.
    Rect pannedCrop(Point delta) const;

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
