#pragma once

#include "document/Geometry.h"
#include "document/PlacedItem.h"

#include <optional>
#include <vector>

// Where items go on a sheet. Pure functions of their arguments: no model, no
// globals, callable from any thread. `area` is the printable rectangle in sheet
// points, `gap` the spacing in points (callers pass 0 for negative values).
// Results map item ids to placements; an item without an entry keeps its geometry.
namespace cartolo::LayoutEngine {

struct PackResult {
    PlacementMap placements;
    std::vector<QUuid> unplaced; // in input order
};

// How pack runs its sixteen independent attempts. The result is the same in
// every mode: the best attempt is chosen in attempt order. `automatic` uses
// threads when the first attempt shows that the work is worth them.
enum class Execution { automatic, sequential, parallel };

// Arranges `items` on an empty area at their current size, trying every sort
// order with every placement rule and keeping the arrangement that places the
// most items, then needs the least height, then the least width. Items may get
// one more quarter turn when `allowRotation`. With `fromBottom` the packing
// starts at the area's bottom edge instead of its top edge.
PackResult pack(const std::vector<PlacedItem> &items, const Rect &area, double gap, bool allowRotation,
                bool fromBottom);
PackResult pack(const std::vector<PlacedItem> &items, const Rect &area, double gap, bool allowRotation,
                bool fromBottom, Execution execution);

// Where one item goes among several sheets: `sheet` counts from the first sheet
// given; past the last given are new sheets, in order.
struct SheetPlacement {
    int sheet = 0;
    Placement placement;
    bool oversized = false; // fits no sheet: alone, centred on the area
};

// pack on sheet after sheet, each with the items the earlier sheets left, until
// every item that fits the area is placed; then each of the others alone on
// one more sheet, centred, overhanging the area. One entry per item.
std::vector<SheetPlacement> packSheets(const std::vector<PlacedItem> &items, const Rect &area, double gap,
                                       bool allowRotation, bool fromBottom);

// Places `items`, in the order given, into the part of the area that the
// `obstacles` (frames in sheet points, possibly outside the area) leave free,
// each nearest the anchor edge and then the left edge. Items that do not fit get no entry.
PlacementMap placeInFreeSpace(const std::vector<PlacedItem> &items, const std::vector<Rect> &obstacles,
                              const Rect &area, double gap, bool allowRotation, bool fromBottom);

// placeInFreeSpace on sheet after sheet with the items still left, starting
// with the sheets whose obstacles are given, then on new, empty sheets. An
// empty sheet that takes none of them takes the first alone, centred,
// overhanging the area: none of them fits any sheet. One entry per item.
std::vector<SheetPlacement> distribute(const std::vector<PlacedItem> &items,
                                       const std::vector<std::vector<Rect>> &sheets, const Rect &area, double gap,
                                       bool allowRotation, bool fromBottom);

// Lays the items out row by row in a grid centred in the area, scaling each to
// fill its cell. The grid has as many slots as items, or `slots` when that is
// more. Empty when the items are empty or the area is too small for any grid.
PlacementMap grid(const std::vector<PlacedItem> &items, const Rect &area, double gap, bool allowRotation,
                  std::optional<int> slots);

// A grid of equal cells that cover the area, as `grid` counts slots, where
// every item becomes exactly its cell, its picture cropped centred
// (PlacedItem::crop), turned when allowed and that keeps more of the
// picture. Of the column counts, the one that shows the most of the
// pictures. The items with their new geometry and crop.
QHash<QUuid, PlacedItem> cellGrid(const std::vector<PlacedItem> &items, const Rect &area, double gap,
                                  bool allowRotation, std::optional<int> slots);

// The quarter-turn count after pack or grid adds a turn: odd counts go back to 0.
inline int turnedRotation(int rotation) { return (rotation & 1) ? 0 : rotation + 1; }

} // namespace cartolo::LayoutEngine
