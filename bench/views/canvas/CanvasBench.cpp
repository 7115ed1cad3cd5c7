// One pointer-move event of a move drag on the canvas: the temporary item
// update, the sync and the repaint it causes, with 20 to 1000 items on the
// sheet drawn from real previews. Runs offscreen unless a display is chosen.
#include "CanvasHarness.h"
#include "sources/ItemSources.h"
#include "sources/PreviewCache.h"
#include "views/canvas/SheetCanvasView.h"

#include <QApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <cmath>

using namespace cartolo;

namespace {

ItemSourcePtr picture(int seed)
{
    QImage image(1200, 800, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 1200, 800);
    gradient.setColorAt(0, QColor::fromHsv((seed * 47) % 360, 160, 230));
    gradient.setColorAt(1, QColor::fromHsv((seed * 47 + 120) % 360, 200, 90));
    painter.fillRect(image.rect(), gradient);
    painter.end();
    ItemSourcePtr source = ItemSources::fromImage(image, QStringLiteral("picture %1").arg(seed));
    PreviewCache::shared().previewNow(source);
    return source;
}

// Counts the repaints a drag event causes and their area.
class PaintCounter : public QObject {
public:
    int paints = 0;
    double area = 0; // pixels repainted
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            const QRegion r = static_cast<QPaintEvent *>(event)->region();
            for (const QRect &rect : r)
                area += double(rect.width()) * rect.height();
        }
        return false;
    }
};

struct Canvas {
    QTemporaryDir dir;
    QUndoStack stack;
    std::unique_ptr<LayoutModel> model;
    std::unique_ptr<SheetCanvasView> view;

    explicit Canvas(int count, bool cropMarks = false)
    {
        model = bench::makeModel(dir);
        model->setCropMarks(cropMarks);
        model->setUndoStack(&stack);
        std::vector<ItemSourcePtr> sources;
        for (int i = 0; i < 8; ++i)
            sources.push_back(picture(i));
        // A grid over the printable area, so that every item is visible.
        const Size sheet = model->sheetSize();
        const int columns = int(std::ceil(std::sqrt(count * (sheet.width / sheet.height))));
        const int rows = (count + columns - 1) / columns;
        const double cellW = (sheet.width - 36) / columns;
        const double cellH = (sheet.height - 36) / rows;
        model->perform(QStringLiteral("Fill"), [&](std::vector<PlacedItem> &items) {
            for (int i = 0; i < count; ++i) {
                const Point centre{18 + cellW * (i % columns + 0.5), 18 + cellH * (i / columns + 0.5)};
                items.push_back(PlacedItem::make(sources[size_t(i) % sources.size()], centre,
                                                 std::min(cellW, cellH * 1.5) * 0.9));
            }
        });
        view = std::make_unique<SheetCanvasView>(*model);
        view->resize(1200, 900);
        view->show();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        view->viewport()->repaint();
    }

    void mouse(QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        bench::sendMouse(*view, type, pos, button, buttons);
    }
};

void BM_MoveDragEvent(benchmark::State &state)
{
    const int count = int(state.range(0));
    Canvas canvas(count, state.range(1) != 0);
    const PlacedItem &middle = canvas.model->items()[size_t(count / 2)];
    const QPointF start = canvas.view->toView(middle.center);
    canvas.mouse(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    PaintCounter counter;
    canvas.view->viewport()->installEventFilter(&counter);
    int step = 0;
    for (auto _ : state) {
        // Back and forth over a few view points, away from snap targets half the time.
        const double dx = 3.0 + 11.0 * (step++ % 7);
        canvas.mouse(QEvent::MouseMove, start + QPointF(dx, dx / 2), Qt::NoButton, Qt::LeftButton);
        // The scene's dirty items, then the repaint they post.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    canvas.view->viewport()->removeEventFilter(&counter);
    canvas.mouse(QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);
    state.counters["paints/event"] = double(counter.paints) / double(state.iterations());
    state.counters["pixels/event"] = counter.area / double(state.iterations());
}

// One pointer-move event of an Alt-drag panning a photo in a frame that shows
// its middle half: the picture under the pointer changes at every event.
void BM_PanDragEvent(benchmark::State &state)
{
    QTemporaryDir dir;
    std::unique_ptr<LayoutModel> model = bench::makeModel(dir);
    QImage photo(2048, 1536, QImage::Format_RGB32);
    {
        QPainter painter(&photo);
        QLinearGradient gradient(0, 0, 2048, 1536);
        gradient.setColorAt(0, Qt::darkCyan);
        gradient.setColorAt(1, Qt::yellow);
        painter.fillRect(photo.rect(), gradient);
    }
    const ItemSourcePtr source = ItemSources::fromImage(photo, QStringLiteral("photo"));
    PreviewCache::shared().previewNow(source);
    const Size sheet = model->sheetSize();
    const Point centre{sheet.width / 2, sheet.height / 2};
    const PlacedItem item = PlacedItem::make(source, centre, sheet.width - 60);
    model->perform(QStringLiteral("Add"), [&](std::vector<PlacedItem> &items) { items.push_back(item); });
    model->setCrop(item.id, {0.25, 0.25, 0.5, 0.5});
    SheetCanvasView view(*model);
    view.resize(1200, 900);
    view.show();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    const QPointF start = view.toView(centre);
    bench::sendMouse(view, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton, Qt::AltModifier);
    int step = 0;
    for (auto _ : state) {
        const double dx = 4.0 * (step++ % 20) - 40;
        bench::sendMouse(view, QEvent::MouseMove, start + QPointF(dx, dx / 2), Qt::NoButton, Qt::LeftButton,
                         Qt::AltModifier);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    bench::sendMouse(view, QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton, Qt::AltModifier);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // CANVAS_BENCH_EVENTS=n runs exactly n events per case, for instruction
    // counts under callgrind that do not depend on the machine's load.
    auto *drag = benchmark::RegisterBenchmark("BM_MoveDragEvent", BM_MoveDragEvent);
    drag->ArgNames({"items", "cropMarks"})->Unit(benchmark::kMillisecond);
    for (const int items : {20, 200, 1000})
        drag->Args({items, 0});
    drag->Args({1000, 1});
    auto *pan = benchmark::RegisterBenchmark("BM_PanDragEvent", BM_PanDragEvent);
    pan->Unit(benchmark::kMillisecond);
    if (const int events = qEnvironmentVariableIntValue("CANVAS_BENCH_EVENTS"); events > 0) {
        drag->Iterations(events);
        pan->Iterations(events);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
