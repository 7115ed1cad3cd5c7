// Time per call of the layout engine for 10 to 5000 photo-like items (fixed seed).
//   Sheet: an A3 printable area, so a few dozen fit and the rest are tried
//          against every free rectangle, as when "Compact" packs the first sheet.
//   Roll:  an area large enough for about all of them, so every item is placed
//          and the free list grows; this is where occupy and its prune cost.
// The freeRects counter is the largest free list a bottom-left pass reaches.
#include "engine/LayoutEngine.h"
#include "engine/MaxRectsBin.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

using namespace cartolo;
namespace LE = cartolo::LayoutEngine;

namespace {

constexpr double kGap = 2 * kPointsPerMM;
const Rect kSheetArea{14, 14, 842 - 28, 1191 - 28}; // A3 portrait, 5 mm margins

std::vector<PlacedItem> photoItems(int count)
{
    // Print sizes in millimetres: passport, wallet, 9 × 13, 10 × 15, 13 × 18, 15 × 20, square.
    static constexpr Size kSizes[] = {{35, 45}, {60, 90}, {89, 127}, {102, 152}, {127, 178}, {152, 203}, {100, 100}};
    std::mt19937 rng(20241216);
    std::uniform_int_distribution<int> pick(0, std::size(kSizes) - 1);
    std::uniform_int_distribution<int> quarter(0, 3);
    std::uniform_real_distribution<double> jitter(0.97, 1.03); // crops and scans are never exact
    std::vector<PlacedItem> items;
    items.reserve(count);
    for (int i = 0; i < count; ++i) {
        const Size mm = kSizes[pick(rng)];
        auto source = std::make_shared<ItemSource>();
        source->naturalSize = rng() % 2 ? mm : mm.transposed();
        const double width = source->naturalSize.width * kPointsPerMM * jitter(rng);
        items.push_back(PlacedItem::make(source, {}, width, quarter(rng)));
    }
    return items;
}

Rect rollArea(const std::vector<PlacedItem> &items)
{
    double total = 0;
    for (const PlacedItem &item : items) {
        const Size b = item.boundingSize();
        total += (b.width + kGap) * (b.height + kGap);
    }
    const double width = std::max(kSheetArea.width, std::sqrt(total));
    return {0, 0, width, total * 1.15 / width};
}

std::int64_t peakFreeRects(const std::vector<PlacedItem> &items, const Rect &area)
{
    MaxRectsBin bin(area.width + kGap, area.height + kGap);
    std::size_t peak = 1;
    for (const PlacedItem &item : items) {
        const Size b = item.boundingSize();
        if (const auto fit = bin.find({b.width + kGap, b.height + kGap}, true, MaxRectsBin::Rule::bottomLeft)) {
            bin.occupy(fit->rect);
            peak = std::max(peak, bin.freeRects().size());
        }
    }
    return static_cast<std::int64_t>(peak);
}

enum AreaKind { sheet, roll };

Rect areaFor(AreaKind kind, const std::vector<PlacedItem> &items)
{
    return kind == sheet ? kSheetArea : rollArea(items);
}

void report(benchmark::State &state, const std::vector<PlacedItem> &items, const Rect &area, qsizetype placed)
{
    state.counters["placed"] = static_cast<double>(placed);
    state.counters["freeRects"] = static_cast<double>(peakFreeRects(items, area));
    state.SetComplexityN(state.range(0));
}

void BM_Pack(benchmark::State &state, AreaKind kind, LE::Execution execution)
{
    const std::vector<PlacedItem> items = photoItems(static_cast<int>(state.range(0)));
    const Rect area = areaFor(kind, items);
    qsizetype placed = 0;
    for (auto _ : state) {
        LE::PackResult result = LE::pack(items, area, kGap, true, false, execution);
        placed = result.placements.size();
        benchmark::DoNotOptimize(result);
    }
    report(state, items, area, placed);
}

void BM_PlaceInFreeSpace(benchmark::State &state, AreaKind kind)
{
    const std::vector<PlacedItem> items = photoItems(static_cast<int>(state.range(0)));
    const Rect area = areaFor(kind, items);
    // Two items already on the sheet, as when new files are added to it.
    const std::vector<Rect> obstacles{{area.x, area.y, 300, 200}, {area.x + 320, area.y, 200, 300}};
    qsizetype placed = 0;
    for (auto _ : state) {
        PlacementMap result = LE::placeInFreeSpace(items, obstacles, area, kGap, true, false);
        placed = result.size();
        benchmark::DoNotOptimize(result);
    }
    report(state, items, area, placed);
}

void BM_Grid(benchmark::State &state)
{
    const std::vector<PlacedItem> items = photoItems(static_cast<int>(state.range(0)));
    qsizetype placed = 0;
    for (auto _ : state) {
        PlacementMap result = LE::grid(items, kSheetArea, kGap, true, std::nullopt);
        placed = result.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["placed"] = static_cast<double>(placed);
    state.SetComplexityN(state.range(0));
}

void counts(benchmark::internal::Benchmark *b)
{
    b->Arg(10)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond)->Complexity();
}

} // namespace

BENCHMARK_CAPTURE(BM_Pack, sheet, sheet, LE::Execution::automatic)->Apply(counts);
BENCHMARK_CAPTURE(BM_Pack, sheetSequential, sheet, LE::Execution::sequential)->Apply(counts);
BENCHMARK_CAPTURE(BM_Pack, roll, roll, LE::Execution::automatic)->Apply(counts);
BENCHMARK_CAPTURE(BM_Pack, rollSequential, roll, LE::Execution::sequential)->Apply(counts);
BENCHMARK_CAPTURE(BM_PlaceInFreeSpace, sheet, sheet)->Apply(counts);
BENCHMARK_CAPTURE(BM_PlaceInFreeSpace, roll, roll)->Apply(counts);
BENCHMARK(BM_Grid)->Apply(counts);

BENCHMARK_MAIN();
