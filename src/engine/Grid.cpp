/*
 * Sizes every item to fill a cell for each candidate column count and keeps the count whose items
 * cover the most area. Only then are positions worked out: columns and rows take the size of their
 * largest item rather than of the cell, and the resulting block is centred in the area. Items fill
 * the slots row by row in input order.
 */
#include "LayoutEngine.h"

#include "GridCandidates.h"

#include <algorithm>
#include <cstdint>

namespace cartolo::LayoutEngine {

namespace {

// A turn is taken only when it makes the item larger by more than rounding.
constexpr double kAreaTolerance = 0.01;
// Column counts whose covered areas differ by at most this much are a tie; the fewer columns win.
constexpr double kTotalTolerance = 0.5;

// An item sized for one cell.
struct Choice {
    int rotation = 0;
    double width = 0; // unrotated
    Size size;        // bounding
};

Choice fitted(const PlacedItem &item, int rotation, double cw, double ch)
{
    const double aspect = item.aspect();
    const double w = item.width;
    const double h = w / aspect;
    const bool turned = (rotation & 1) != 0;
    const double scale = turned ? std::min(ch / w, cw / h) : std::min(ch / h, cw / w);
    const double width = w * scale;
    const Size size = turned ? Size{width / aspect, width} : Size{width, width / aspect};
    return {rotation, width, size};
}

Choice choose(const PlacedItem &item, bool allowRotation, double cw, double ch)
{
    Choice choice = fitted(item, item.rotation, cw, ch);
    if (allowRotation) {
        const Choice turned = fitted(item, turnedRotation(item.rotation), cw, ch);
        if (turned.size.width * turned.size.height > choice.size.width * choice.size.height + kAreaTolerance)
            choice = turned;
    }
    return choice;
}

} // namespace

PlacementMap grid(const std::vector<PlacedItem> &items, const Rect &area, double gap, bool allowRotation,
                  std::optional<int> slots)
{
    PlacementMap result;
    // The negated comparisons also turn away NaN sides.
    if (items.empty() || !(area.width > 0) || !(area.height > 0))
        return result;

    const int count = static_cast<int>(items.size());
    const int n = slots && *slots > count ? *slots : count;

    int bestColumns = 0;
    double bestTotal = 0;
    std::vector<Choice> best;
    std::vector<Choice> choices(items.size());
    forEachGrid(area.size(), gap, n, [&](int c, Size cell) {
        double total = 0;
        for (std::size_t k = 0; k < items.size(); ++k) {
            choices[k] = choose(items[k], allowRotation, cell.width, cell.height);
            total += choices[k].size.width * choices[k].size.height;
        }
        // The first grid visited is taken whatever it covers. Column counts arrive in ascending
        // order, so demanding a clear gain leaves ties with the fewer columns.
        if (bestColumns == 0 || total > bestTotal + kTotalTolerance) {
            bestColumns = c;
            bestTotal = total;
            best.swap(choices);
            // After the swap this holds the previous best, which is empty the first time, and the
            // next visit writes by index.
            choices.resize(items.size());
        }
    });
    // No cell was large enough; going on would divide by zero columns.
    if (bestColumns == 0)
        return result;

    const int c = bestColumns;
    // Rounds up, in 64 bits so the sum cannot overflow: 7 slots in 3 columns give 9 / 3 = 3 rows.
    const int r = static_cast<int>((std::int64_t(n) + c - 1) / c);
    std::vector<double> columnWidths(c, 0.0);
    std::vector<double> rowHeights(r, 0.0);
    if (n > count) {
        // Empty slots keep the size of a full sheet, so the items sit where they would then.
        double widest = 0;
        double tallest = 0;
        for (const Choice &choice : best) {
            widest = std::max(widest, choice.size.width);
            tallest = std::max(tallest, choice.size.height);
        }
        std::fill(columnWidths.begin(), columnWidths.end(), widest);
        std::fill(rowHeights.begin(), rowHeights.end(), tallest);
    }
    for (int k = 0; k < count; ++k) {
        columnWidths[k % c] = std::max(columnWidths[k % c], best[k].size.width);
        rowHeights[k / c] = std::max(rowHeights[k / c], best[k].size.height);
    }

    // The centre of every column or row, the block centred in the area.
    auto centres = [gap](const std::vector<double> &lengths, double start, double available) {
        double total = 0;
        for (double length : lengths)
            total += length;
        total += gap * static_cast<double>(lengths.size() - 1);
        // Lengths 40 and 20 with gap 10 in 100 available from 0 total 70, so the block starts at
        // 15 and the centres are 35 and 75.
        const double first = start + (available - total) / 2;
        std::vector<double> result(lengths.size());
        double before = 0;
        for (std::size_t i = 0; i < lengths.size(); ++i) {
            result[i] = first + before + gap * static_cast<double>(i) + lengths[i] / 2;
            before += lengths[i];
        }
        return result;
    };
    const std::vector<double> xs = centres(columnWidths, area.minX(), area.width);
    const std::vector<double> ys = centres(rowHeights, area.minY(), area.height);

    result.reserve(count);
    for (int k = 0; k < count; ++k)
        result.insert(items[k].id, Placement{{xs[k % c], ys[k / c]}, best[k].width, best[k].rotation});
    return result;
}

} // namespace cartolo::LayoutEngine
