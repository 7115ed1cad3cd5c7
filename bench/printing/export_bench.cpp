// Times writePDF for a set of files placed N per sheet, as the export
// benchmark script runs it: loading and writing are timed apart.
//
//   export_bench <per-sheet> <out.pdf> <file>...
//
// Prints one line: "load <s> write <s> pages <n> bytes <n>".

#include "printing/PdfExport.h"
#include "sources/ItemSources.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cmath>
#include <cstdio>

using namespace cartolo;

namespace {

// The item sized to fit `cell` (turned when that fits better), centred in it.
PlacedItem fitted(const ItemSourcePtr &source, const Rect &cell)
{
    const Size natural = source->naturalSize;
    const auto widthFor = [&](Size box) {
        return std::min(box.width, box.height * natural.width / natural.height);
    };
    const double upright = widthFor(cell.size());
    const double turned = widthFor(cell.size().transposed());
    const bool turn = turned > upright * 1.01;
    return PlacedItem::make(source, cell.center(), turn ? turned : upright, turn ? 1 : 0);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: export_bench <per-sheet: 1 or 4> <out.pdf> <file>...\n");
        return 2;
    }
    const int perSheet = std::atoi(argv[1]) == 4 ? 4 : 1;
    const QString out = QString::fromLocal8Bit(argv[2]);

    QElapsedTimer timer;
    timer.start();
    std::vector<ItemSourcePtr> sources;
    // As `cartolo export` loads: the thumbnails, for the window only, would
    // weigh more than the writing.
    for (int i = 3; i < argc; ++i)
        for (ItemSourcePtr &source : ItemSources::load(QString::fromLocal8Bit(argv[i]), {.thumbnails = false}))
            sources.push_back(std::move(source));
    const double loadSeconds = timer.nsecsElapsed() / 1e9;

    // A4 portrait, 8.5 pt margins, one or a 2 × 2 grid of cells.
    const Size sheet{595.2755905511812, 841.8897637795277};
    const double margin = 8.5;
    const int columns = perSheet == 4 ? 2 : 1;
    const double cellW = (sheet.width - 2 * margin) / columns;
    const double cellH = (sheet.height - 2 * margin) / columns;
    OutputJob job{{}, sheet, false, QStringLiteral("bench")};
    for (size_t i = 0; i < sources.size(); ++i) {
        if (i % size_t(perSheet) == 0)
            job.pages.push_back(Sheet::make());
        const int slot = int(i % size_t(perSheet));
        const Rect cell{margin + (slot % columns) * cellW, margin + (slot / columns) * cellH, cellW, cellH};
        job.pages.back().items.push_back(fitted(sources[i], cell));
    }

    timer.restart();
    if (const std::optional<QString> error = writePDF(job, out)) {
        std::fprintf(stderr, "export_bench: %s\n", qPrintable(*error));
        return 1;
    }
    const double writeSeconds = timer.nsecsElapsed() / 1e9;
    std::printf("load %.3f write %.3f pages %zu bytes %lld\n", loadSeconds, writeSeconds, job.pages.size(),
                QFileInfo(out).size());
    return 0;
}
