#include "LayoutEngine.h"

#include "GridCandidates.h"

#include <algorithm>
#include <cstdint>

namespace cartolo::LayoutEngine {

namespace {

// Scores within this much (square points) of each other are a tie; the fewer columns win.
constexpr double kAreaTolerance = 0.5;

// How much of a picture of aspect ratio `picture` a frame of aspect ratio `frame` keeps.
double kept(double picture, double frame) { return std::min(picture, frame) / std::max(picture, frame); }

double pictureAspect(const PlacedItem &item)
{
    const Size natural = item.source ? item.source->naturalSize : Size{1, 1};
    return natural.width / std::max(natural.height, 0.001);
}

Size frameFor(Size cell, int rotation) { return (rotation & 1) ? cell.transposed() : cell; }

// The item's rotation in a cell: turned when allowed and that keeps more of its picture.
int rotationIn(const PlacedItem &item, Size cell, bool allowRotation)
{
    if (!allowRotation)
        return item.rotation;
    const double picture = pictureAspect(item);
    const int turned = turnedRotation(item.rotation);
    const Size a = frameFor(cell, item.rotation);
    const Size b = frameFor(cell, turned);
    return kept(picture, b.width / b.height) > kept(picture, a.width / a.height) + 1e-9 ? turned : item.rotation;
}

} // namespace

QHash<QUuid, PlacedItem> cellGrid(const std::vector<PlacedItem> &items, const Rect &area, double gap,
                                  bool allowRotation, std::optional<int> slots)
{
    QHash<QUuid, PlacedItem> result;
    if (items.empty() || !(area.width > 0) || !(area.height > 0))
        return result;
    const int count = static_cast<int>(items.size());
    const int n = slots && *slots > count ? *slots : count;

    // Every cell is filled: the best grid shows the most of the pictures,
    // their cells' area weighted by how much of each the crop keeps.
    int columns = 0;
    Size cell;
    double bestScore = 0;
    forEachGrid(area.size(), gap, n, [&](int c, Size candidate) {
        double score = 0;
        for (const PlacedItem &item : items) {
            const Size frame = frameFor(candidate, rotationIn(item, candidate, allowRotation));
            score += candidate.width * candidate.height * kept(pictureAspect(item), frame.width / frame.height);
        }
        if (columns == 0 || score > bestScore + kAreaTolerance) {
            columns = c;
            cell = candidate;
            bestScore = score;
        }
    });
    if (columns == 0)
        return result;

    result.reserve(count);
    for (int k = 0; k < count; ++k) {
        PlacedItem item = items[size_t(k)];
        item.rotation = rotationIn(item, cell, allowRotation);
        item.fillFrame(frameFor(cell, item.rotation));
        item.center = {area.minX() + (k % columns) * (cell.width + gap) + cell.width / 2,
                       area.minY() + (k / columns) * (cell.height + gap) + cell.height / 2};
        result.insert(item.id, std::move(item));
    }
    return result;
}

} // namespace cartolo::LayoutEngine
