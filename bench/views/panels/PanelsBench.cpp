// The canvas, strip and inspector on a layout of 100 sheets with 4 photos
// each, shown offscreen (QT_QPA_PLATFORM=offscreen unless set): switching
// sheets must render no thumbnail, an edit must render one (5 ms), and a
// committed number field must reach the repainted canvas and panels within a
// frame (16 ms). The strip renders a stale thumbnail after that frame:
// BM_CommitNumberField times the frame, BM_CommitNumberFieldAndTile the frame
// plus the thumbnail of the edited sheet.
#include "model/LayoutModel.h"
#include "printing/SheetRenderer.h"
#include "views/canvas/SheetCanvasView.h"
#include "views/inspector/InspectorView.h"
#include "views/inspector/NumberField.h"
#include "views/strip/SheetStrip.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <cairo.h>

using namespace cartolo;

namespace {

// A 200-pixel thumbnail like the ones the loader makes.
BitmapPtr photoThumbnail()
{
    // Built on first use and then shared by all the photos, so filling 100 sheets costs one
    // drawing and the setup stays short.
    static const BitmapPtr thumb = [] {
        std::shared_ptr<Bitmap> b = Bitmap::create(200, 150);
        cairo_t *cr = cairo_create(b->surface());
        cairo_pattern_t *gradient = cairo_pattern_create_linear(0, 0, 200, 150);
        cairo_pattern_add_color_stop_rgb(gradient, 0, 0.2, 0.5, 0.8);
        cairo_pattern_add_color_stop_rgb(gradient, 1, 0.9, 0.6, 0.2);
        cairo_set_source(cr, gradient);
        cairo_paint(cr);
        cairo_pattern_destroy(gradient);
        cairo_destroy(cr);
        return BitmapPtr(b);
    }();
    return thumb;
}

ItemSourcePtr photo(int n)
{
    auto s = std::make_shared<ItemSource>();
    s->content = ItemSource::Image{QStringLiteral("/photos/%1.jpg").arg(n), nullptr};
    s->name = QStringLiteral("%1.jpg").arg(n);
    // The three values agree: 432 points are 6 inches, and 3000 pixels over 6 inches give 500 dpi;
    // 288 points are 4 inches, and 2000 pixels over 4 give 500 as well.
    s->naturalSize = {432, 288};
    s->pixelSize = Size{3000, 2000};
    s->dpi = 500;
    s->thumbnail = photoThumbnail();
    return s;
}

// The order of the members matters, since they are destroyed from last to first: the widgets go
// before the model they refer to, then the undo stack, then the directory with the preference
// file.
struct Window {
    QTemporaryDir dir;
    QUndoStack stack;
    std::unique_ptr<LayoutModel> model;
    std::unique_ptr<QWidget> window;
    // These three belong to the window, their Qt parent, which deletes them.
    SheetCanvasView *canvas = nullptr;
    SheetStrip *strip = nullptr;
    InspectorView *inspector = nullptr;

    Window(int sheets, int perSheet)
    {
        LayoutModel::Dependencies deps;
        deps.preferencesFile = dir.filePath(QStringLiteral("prefs.ini"));
        deps.makeSetup = [](const SheetSettings &settings) {
            PrintSetup setup;
            setup.printerName = QStringLiteral("Bench");
            const Size size = settings.sheetSize();
            setup.printableRect = {18, 18, size.width - 36, size.height - 36};
            return setup;
        };
        model = std::make_unique<LayoutModel>(std::move(deps));
        model->setSettings({PaperFormat::a4, false, false, std::nullopt});
        int n = 0;
        for (int s = 0; s < sheets; ++s) {
            // The model starts with a sheet, so the first round fills that one and only later
            // rounds add another.
            if (s > 0)
                model->addSheet();
            model->perform(QStringLiteral("Add Items"), [&](std::vector<PlacedItem> &items) {
                // Ten columns, 50 points apart, in rows 40 points apart. Item 23 lands in column 3
                // of row 2, with its centre at (210, 140).
                for (int i = 0; i < perSheet; ++i)
                    items.push_back(PlacedItem::make(photo(n++), {60.0 + (i % 10) * 50, 60.0 + (i / 10) * 40}, 48));
            });
        }
        model->selectSheet(0);
        // Attached only after the sheets are filled, so the setup leaves no undo steps. QUndoStack
        // accepts a limit only while it is empty, and the limit keeps long runs from piling up
        // commands.
        stack.setUndoLimit(50);
        model->setUndoStack(&stack);

        window = std::make_unique<QWidget>();
        window->resize(1200, 900);
        canvas = new SheetCanvasView(*model, window.get());
        canvas->setGeometry(0, 0, 890, 780);
        strip = new SheetStrip(*model, window.get());
        strip->setGeometry(0, 780, 890, strip->height());
        inspector = new InspectorView(*model, window.get());
        inspector->setGeometry(890, 0, 310, 900);
        window->show();
        QApplication::processEvents();
    }

    // The canvas's queued re-sync and the repaint that the change posted (the first frame).
    static void repaint() { QApplication::sendPostedEvents(nullptr, 0); }
    // That, and what runs after it: the strip's thumbnails.
    static void settle()
    {
        repaint();
        QApplication::processEvents();
    }
};

void BM_SwitchSheet(benchmark::State &state)
{
    Window w(100, 4);
    const int before = w.strip->thumbnailRenderCount();
    int next = 1;
    for (auto _ : state) {
        w.model->selectSheet(next);
        Window::settle();
        // 37 and 100 share no factor, so the steps 1, 38, 75, 12 and so on visit all 100 sheets
        // before one repeats.
        next = (next + 37) % 100;
    }
    state.counters["renders"] = double(w.strip->thumbnailRenderCount() - before);
}
BENCHMARK(BM_SwitchSheet)->Unit(benchmark::kMillisecond);

void BM_EditOneSheet(benchmark::State &state)
{
    Window w(100, 4);
    w.model->selectSheet(1);
    const int before = w.strip->thumbnailRenderCount();
    double dx = 5;
    for (auto _ : state) {
        w.model->perform(QStringLiteral("Move"), [&](std::vector<PlacedItem> &items) { items[0].center.x += dx; });
        Window::settle();
        // The item goes 5 points right, then back, so each edit is a real change and it never
        // drifts off the sheet, however many iterations run.
        dx = -dx;
    }
    state.counters["rendersPerEdit"] = double(w.strip->thumbnailRenderCount() - before) / double(state.iterations());
}
BENCHMARK(BM_EditOneSheet)->Unit(benchmark::kMillisecond);

template <bool withTile>
void commitNumberField(benchmark::State &state)
{
    Window w(1, int(state.range(0)));
    // Selects the 101st item, so the benchmark's argument must be above 100; both registrations
    // pass 200.
    w.model->setSelection({w.model->items()[100].id});
    auto *width = w.inspector->findChild<NumberField *>(QStringLiteral("widthField"));
    const QString values[] = {QStringLiteral("20"), QStringLiteral("30")};
    int i = 0;
    for (auto _ : state) {
        // The two values alternate so that each commit changes the width. setText() clears the
        // line edit's modified flag, so it is set again to make the text look typed.
        width->lineEdit()->setText(values[i++ % 2]);
        width->lineEdit()->setModified(true);
        width->commit();
        Window::repaint();
        if (withTile) {
            Window::settle();
        } else {
            // The thumbnail is still rendered here, but off the clock. Left pending, its work
            // would fall into the next iteration's frame.
            state.PauseTiming();
            Window::settle();
            state.ResumeTiming();
        }
    }
    state.counters["items"] = double(w.model->items().size());
}
void BM_CommitNumberField(benchmark::State &state) { commitNumberField<false>(state); }
void BM_CommitNumberFieldAndTile(benchmark::State &state) { commitNumberField<true>(state); }
BENCHMARK(BM_CommitNumberField)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommitNumberFieldAndTile)->Arg(200)->Unit(benchmark::kMillisecond);

// What one tile costs: the thumbnail of a sheet with that many photos.
void BM_RenderTile(benchmark::State &state)
{
    Window w(1, int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(SheetRenderer::thumbnail(w.model->sheets()[0], w.model->sheetSize(), 144));
}
// Compares a tile of the 4-photo sheets used above with one of the 200-photo sheet that the number
// field benchmarks edit.
BENCHMARK(BM_RenderTile)->Arg(4)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform when the application is constructed, so the variable must be set
    // before that. The application in turn must exist before the benchmarks run, as they create
    // widgets.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
