// Every edit snapshots the whole sheet list and compares it with the result;
// undo swaps a snapshot back. Sources are shared, so the cost should follow
// the number of items, not the size of the pictures. And the layout journal:
// what one write costs the GUI thread (copying the state and handing it to
// the writer), and the whole write up to the synced, renamed file.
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

    explicit Layout(int itemCount, int perSheet = kItemsPerSheet, bool journaled = false)
    {
        LayoutModel::Dependencies deps;
        deps.preferencesFile = dir.filePath(QStringLiteral("prefs.ini"));
        if (journaled)
            deps.journalFolder = dir.filePath(QStringLiteral("state"));
        deps.makeSetup = [](const SheetSettings &settings) {
            PrintSetup setup;
            const Size size = settings.sheetSize();
            setup.printableRect = {18, 18, size.width - 36, size.height - 36};
            return setup;
        };
        model = std::make_unique<LayoutModel>(std::move(deps));
        model->startJournal();
        const auto photo = [](const QString &name) {
            auto source = std::make_shared<ItemSource>();
            source->name = name;
            source->content = ItemSource::Image{QStringLiteral("/home/someone/Pictures/2026/") + name, nullptr};
            source->naturalSize = {400, 300};
            return source;
        };
        const ItemSourcePtr shared = photo(QStringLiteral("photo.jpg"));
        for (int placed = 0; placed < itemCount; placed += perSheet) {
            if (placed > 0)
                model->addSheet();
            model->perform(QStringLiteral("Fill"), [&](std::vector<PlacedItem> &items) {
                for (int i = 0; i < perSheet && placed + i < itemCount; ++i) {
                    // The journal writes a path per item, as after an import of photos.
                    const ItemSourcePtr source = journaled ? photo(QStringLiteral("IMG_%1.jpg").arg(placed + i)) : shared;
                    items.push_back(PlacedItem::make(source, {10.0 + i * 1.1, 20.0 + i * 0.7}, 40.25 + i));
                }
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

// 1,000 items on 100 sheets. Each timed write waits untimed for its synced
// file (tens of milliseconds), hence a fixed count.
void BM_JournalWriteOnGuiThread(benchmark::State &state)
{
    Layout layout(1000, 10, true);
    journal::LayoutJournal &journal = *layout.model->journal();
    if (!journal.isOpen())
        state.SkipWithError("the journal did not open");
    for (auto _ : state) {
        journal.writeSoon();
        state.PauseTiming();
        journal.waitForWrites();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_JournalWriteOnGuiThread)->Iterations(300)->Unit(benchmark::kMicrosecond);

void BM_JournalWriteToDisk(benchmark::State &state)
{
    Layout layout(1000, 10, true);
    journal::LayoutJournal &journal = *layout.model->journal();
    for (auto _ : state) {
        journal.writeSoon();
        journal.waitForWrites();
    }
}
BENCHMARK(BM_JournalWriteToDisk)->Iterations(30)->Unit(benchmark::kMillisecond)->UseRealTime();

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
