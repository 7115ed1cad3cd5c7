// Every edit snapshots the whole sheet list and compares it with the result;
// undo swaps a snapshot back. Sources are shared, so the cost should follow
// the number of items, not the size of the pictures.
#include "model/LayoutModel.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QUndoStack>

#include <benchmark/benchmark.h>

using namespace cartolo;

namespace {

constexpr int kItemsPerSheet = 50;

struct Layout {
    QTemporaryDir dir;
    QUndoStack stack;
    std::unique_ptr<LayoutModel> model;

    explicit Layout(int itemCount)
    {
        LayoutModel::Dependencies deps;
        deps.preferencesFile = dir.filePath(QStringLiteral("prefs.ini"));
        deps.makeSetup = [](const SheetSettings &settings) {
            PrintSetup setup;
            const Size size = settings.sheetSize();
            setup.printableRect = {18, 18, size.width - 36, size.height - 36};
            return setup;
        };
        model = std::make_unique<LayoutModel>(std::move(deps));
        auto source = std::make_shared<ItemSource>();
        source->name = QStringLiteral("photo.jpg");
        source->naturalSize = {400, 300};
        for (int placed = 0; placed < itemCount; placed += kItemsPerSheet) {
            if (placed > 0)
                model->addSheet();
            model->perform(QStringLiteral("Fill"), [&](std::vector<PlacedItem> &items) {
                for (int i = 0; i < kItemsPerSheet && placed + i < itemCount; ++i)
                    items.push_back(PlacedItem::make(source, {10.0 + i, 20.0 + i}, 40));
            });
        }
        // The last sheet is current: the change test walks every sheet before it.
        model->selectAll();
        model->setUndoStack(&stack);
    }
};

void BM_NudgeAndUndo(benchmark::State &state)
{
    Layout layout(int(state.range(0)));
    for (auto _ : state) {
        layout.model->nudgeSelection(1, 0);
        layout.stack.undo();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["sheets"] = double(layout.model->sheets().size());
}
BENCHMARK(BM_NudgeAndUndo)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

// An edit that changes nothing: the snapshot is taken and compared, no step is kept.
void BM_UnchangedEdit(benchmark::State &state)
{
    Layout layout(int(state.range(0)));
    for (auto _ : state)
        layout.model->nudgeSelection(0, 0);
    state.counters["steps"] = double(layout.stack.count());
}
BENCHMARK(BM_UnchangedEdit)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
