// The window's import without a window: LayoutModel::addFiles to
// importFinished, then the previews of the first sheet through PreviewCache,
// as the canvas asks for them, while the late thumbnails (PDF pages') are
// made behind them as the sheet strip asks for them. One scenario per
// process, so that the peak memory (VmHWM) is the import's own:
//   window_import_bench import FILE...       time, peak (at the first sheet and
//                                            once the late thumbnails are made),
//                                            thumbnail and preview memory
//   window_import_bench anchor FILE...       the same import, then in-process
//                                            vips_thumbnail making the same
//                                            thumbnails (against the import up
//                                            to importFinished), then the
//                                            first-sheet previews (against the
//                                            import with them), after one
//                                            untimed round of both
//   window_import_bench restore FILE...      the same import, then the layout
//                                            brought back from its journal as a
//                                            start after a crash does (after one
//                                            untimed import that writes it)
//   window_import_bench make-pngs DIR N      N small PNGs of 30 to 400 px
//   window_import_bench sizes FILE...        preview and thumbnail sizes against
//                                            those of a preview decoded at load
// bench/sources/window-import-bench runs the scenarios against the targets.

#include "model/LayoutModel.h"
#include "sources/ItemSources.h"
#include "sources/PreviewCache.h"
#include "sources/VipsSupport.h"

#include "ProcessMeasures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QUrl>

#include <vips/vips.h>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <thread>

using namespace cartolo;
using namespace cartolo::bench;

namespace {

double megabytes(const BitmapPtr &bitmap)
{
    return bitmap ? double(bitmap->stride()) * bitmap->height() / (1024.0 * 1024.0) : 0;
}

// Reads every file once, so that neither pipeline pays for the disk.
void warmUp(const QStringList &files)
{
    for (const QString &path : files) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            while (!file.read(1 << 20).isEmpty()) {
            }
        }
    }
}

PrintSetup a4Setup(const SheetSettings &settings)
{
    const Size size = settings.sheetSize();
    const double margin = 12;
    PrintSetup setup;
    setup.printerName = QStringLiteral("Bench");
    setup.paperName = settings.paper.shortName();
    setup.printInfo.printerName = setup.printerName;
    setup.printInfo.paperSize = settings.paper.portraitSize();
    setup.printableRect = {margin, margin, size.width - 2 * margin, size.height - 2 * margin};
    return setup;
}

struct ImportResult {
    double importSeconds = 0;
    double importCpuSeconds = 0;
    double firstSheetSeconds = 0;
    double cpuSeconds = 0; // up to the first sheet's previews
    double firstSheetPeakMB = 0;
    // Until the late thumbnails (PDF pages') are all made, as the sheet strip asks for them.
    double thumbnailsSeconds = 0;
    double thumbnailsCpuSeconds = 0;
    int items = 0;
    int firstSheetItems = 0;
    double thumbnailMB = 0;
    double previewMB = 0;
    double peakMB = 0; // after the late thumbnails
    QStringList firstSheetFiles;
};

// With `restore`, the journal's layout instead of the files; with `journal`,
// the layout's journal as a quit writes it.
ImportResult runImport(const QStringList &files, const journal::Document *restore = nullptr,
                       std::optional<journal::Document> *journal = nullptr)
{
    QTemporaryDir dir;
    LayoutModelDependencies dependencies;
    dependencies.preferencesFile = dir.filePath(QStringLiteral("prefs.ini"));
    if (journal)
        dependencies.journalFolder = dir.filePath(QStringLiteral("state"));
    dependencies.makeSetup = a4Setup;
    dependencies.submitPrint = [](const OutputJob &, const PrintJobSettings &, const PrintOptions &) {
        return std::optional<QString>();
    };
    LayoutModel model(std::move(dependencies));
    QUndoStack undo;
    model.setUndoStack(&undo);
    model.startJournal();

    QList<QUrl> urls;
    for (const QString &file : files)
        urls << QUrl::fromLocalFile(file);

    ImportResult result;
    QEventLoop loop;
    QElapsedTimer clock;
    std::set<const ItemSource *> waiting;
    std::vector<BitmapPtr> shown; // what the canvas would hold while it shows the sheet
    PreviewCache &cache = PreviewCache::shared();
    QObject::connect(&cache, &PreviewCache::previewReady, &loop, [&](const ItemSource *source) {
        if (waiting.erase(source) && waiting.empty())
            loop.quit();
    });
    double cpuBefore = 0;
    std::vector<ItemSourcePtr> late; // what the sheet strip queues, in sheet order
    QObject::connect(&model, restore ? &LayoutModel::layoutRestored : &LayoutModel::importFinished, &loop, [&] {
        result.importSeconds = clock.nsecsElapsed() / 1e9;
        result.importCpuSeconds = processCpuSeconds() - cpuBefore;
        const std::vector<PlacedItem> &items = model.sheets()[size_t(model.currentSheetIndex())].items;
        for (const PlacedItem &item : items) {
            if (BitmapPtr preview = cache.preview(item.source))
                shown.push_back(preview);
            else
                waiting.insert(item.source.get());
        }
        for (const Sheet &sheet : model.sheets()) {
            for (const PlacedItem &item : sheet.items) {
                if (item.source->awaitsThumbnail())
                    late.push_back(item.source);
            }
        }
        cache.queueThumbnails(late);
        if (waiting.empty())
            loop.quit();
    });
    cpuBefore = processCpuSeconds();
    clock.start();
    if (restore)
        model.restoreLayout(*restore, {}, QStringLiteral("Restore Layout"));
    else
        model.addFiles(urls);
    loop.exec();
    result.firstSheetSeconds = clock.nsecsElapsed() / 1e9;
    result.cpuSeconds = processCpuSeconds() - cpuBefore;
    result.firstSheetPeakMB = peakMemoryMB();

    const auto awaited = [&late] {
        return std::any_of(late.begin(), late.end(), [](const ItemSourcePtr &s) { return s->awaitsThumbnail(); });
    };
    QEventLoop thumbnails;
    QObject::connect(&cache, &PreviewCache::thumbnailReady, &thumbnails, [&] {
        if (!awaited())
            thumbnails.quit();
    });
    if (awaited())
        thumbnails.exec();
    result.thumbnailsSeconds = clock.nsecsElapsed() / 1e9;
    result.thumbnailsCpuSeconds = processCpuSeconds() - cpuBefore;
    result.peakMB = peakMemoryMB();

    std::set<const ItemSource *> seen;
    for (const Sheet &sheet : model.sheets()) {
        for (const PlacedItem &item : sheet.items) {
            ++result.items;
            if (seen.insert(item.source.get()).second)
                result.thumbnailMB += megabytes(item.source->currentThumbnail());
        }
    }
    for (const PlacedItem &item : model.sheets()[size_t(model.currentSheetIndex())].items) {
        ++result.firstSheetItems;
        result.previewMB += megabytes(cache.cached(*item.source));
        if (const auto *image = std::get_if<ItemSource::Image>(&item.source->content); image && image->path)
            result.firstSheetFiles << *image->path;
    }
    if (journal) {
        model.closeJournal();
        *journal = journal::readFile(dir.filePath(QStringLiteral("state/layout.json")));
    }
    return result;
}

bool vipsThumbnail(const QString &file, int size)
{
    VipsImage *image = nullptr;
    if (vips_thumbnail(QFile::encodeName(file).constData(), &image, size, "height", size, nullptr) != 0)
        return false;
    VipsImage *copy = vips_image_copy_memory(image);
    g_object_unref(image);
    if (!copy)
        return false;
    g_object_unref(copy);
    return true;
}

int makePngs(const QString &folder, int count)
{
    QDir().mkpath(folder);
    QRandomGenerator random(15);
    for (int i = 0; i < count; ++i) {
        const int w = random.bounded(30, 401);
        const int h = random.bounded(30, 401);
        QImage image(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < w; ++x)
                line[x] = qRgb(x * 255 / w, y * 255 / h, int(random.bounded(64)) + (i * 37) % 192);
        }
        if (!image.save(QStringLiteral("%1/small-%2.png").arg(folder).arg(i, 4, 10, QLatin1Char('0'))))
            return 1;
    }
    return 0;
}

// Sources made at import against a 2048 px decode and its thumbnail, the way
// loading made them before previews came on demand.
int compareSizes(const QStringList &files)
{
    int mismatches = 0;
    for (const QString &file : files) {
        const ItemSourcePtr source = ItemSources::loadImage(file);
        const BitmapPtr decoded = ItemSources::orientedImage(file, ItemSources::kImagePreviewPixels);
        const BitmapPtr thumbnail = ItemSources::downscaled(decoded, ItemSources::kThumbnailPixels);
        if (!source || !decoded || !thumbnail || !source->thumbnail)
            continue;
        const Size decodedSize{double(decoded->width()), double(decoded->height())};
        if (source->previewSize != decodedSize || source->thumbnail->width() != thumbnail->width()
            || source->thumbnail->height() != thumbnail->height()) {
            ++mismatches;
            std::printf("%s: preview %gx%g (decoded %dx%d), thumbnail %dx%d (from the decode %dx%d)\n",
                        qPrintable(file), source->previewSize.width, source->previewSize.height, decoded->width(),
                        decoded->height(), source->thumbnail->width(), source->thumbnail->height(),
                        thumbnail->width(), thumbnail->height());
        }
    }
    std::printf("%lld files, %d with other sizes\n", qlonglong(files.size()), mismatches);
    return mismatches == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    mallopt(M_ARENA_MAX, 2 * std::max(1, int(std::thread::hardware_concurrency()))); // as cartolo's main does
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 3 && args[0] == QLatin1String("make-pngs"))
        return makePngs(args[1], args[2].toInt());
    if (args.size() >= 2 && args[0] == QLatin1String("sizes"))
        return compareSizes(args.mid(1));
    if (args.size() < 2
        || (args[0] != QLatin1String("import") && args[0] != QLatin1String("anchor")
            && args[0] != QLatin1String("restore"))) {
        std::fprintf(stderr, "usage: window_import_bench import|anchor|restore|sizes FILE... | make-pngs DIR N\n");
        return 2;
    }
    const QStringList files = args.mid(1);
    warmUp(files);
    vips::ensureStarted(); // started the same way for both pipelines, outside the timing
    const bool compare = args[0] == QLatin1String("anchor");
    const auto anchorThumbnails = [&files] {
        return forEachInParallel(files, [](const QString &file) { return vipsThumbnail(file, 200); });
    };
    const auto anchorPreviews = [](const QStringList &firstSheetFiles) {
        return forEachInParallel(firstSheetFiles, [](const QString &file) { return vipsThumbnail(file, 2048); });
    };
    // Whichever pipeline runs first in a process pays 30-40 % more CPU for
    // its first page faults; both run once untimed before they are compared.
    if (compare) {
        const ImportResult untimed = runImport(files);
        anchorThumbnails();
        anchorPreviews(untimed.firstSheetFiles);
    }
    std::optional<journal::Document> journaled;
    if (args[0] == QLatin1String("restore")) {
        runImport(files, nullptr, &journaled);
        if (!journaled) {
            std::fprintf(stderr, "the journal was not written\n");
            return 1;
        }
    }

    const ImportResult r = runImport(files);
    std::printf("files %lld items %d firstSheetItems %d import %.3f s firstSheet %.3f s cpu %.3f s firstSheetPeak "
                "%.1f MB lateThumbnailsDone %.3f s cpu %.3f s peak %.1f MB thumbnails %.1f MB firstSheetPreviews %.1f MB\n",
                qlonglong(files.size()), r.items, r.firstSheetItems, r.importSeconds, r.firstSheetSeconds,
                r.cpuSeconds, r.firstSheetPeakMB, r.thumbnailsSeconds, r.thumbnailsCpuSeconds, r.peakMB, r.thumbnailMB,
                r.previewMB);
    if (journaled) {
        const ImportResult back = runImport(files, &*journaled);
        std::printf("restored items %d firstSheetItems %d restore %.3f s firstSheet %.3f s cpu %.3f s; "
                    "restore with first sheet / import = %.2f\n",
                    back.items, back.firstSheetItems, back.importSeconds, back.firstSheetSeconds, back.cpuSeconds,
                    back.firstSheetSeconds / r.firstSheetSeconds);
    }
    if (compare) {
        // The thumbnails alone are what import keeps; the first sheet's
        // previews come after it, as the canvas asks for them.
        QElapsedTimer clock;
        double cpuBefore = processCpuSeconds();
        clock.start();
        bool ok = anchorThumbnails();
        const double thumbnails = clock.nsecsElapsed() / 1e9;
        const double thumbnailsCpu = processCpuSeconds() - cpuBefore;
        cpuBefore = processCpuSeconds();
        clock.restart();
        ok = anchorPreviews(r.firstSheetFiles) && ok;
        const double previews = clock.nsecsElapsed() / 1e9;
        const double previewsCpu = processCpuSeconds() - cpuBefore;
        std::printf("anchor vips_thumbnail %.3f s cpu %.3f s, with first-sheet previews %.3f s cpu %.3f s (%s)\n",
                    thumbnails, thumbnailsCpu, thumbnails + previews, thumbnailsCpu + previewsCpu,
                    ok ? "ok" : "FAILED");
        std::printf("import with first-sheet previews / anchor = %.2f, cpu %.2f\n",
                    r.firstSheetSeconds / (thumbnails + previews), r.cpuSeconds / (thumbnailsCpu + previewsCpu));
        std::printf("import %.3f s cpu %.3f s; thumbnails / anchor = %.2f, cpu %.2f\n", r.importSeconds,
                    r.importCpuSeconds, r.importSeconds / thumbnails, r.importCpuSeconds / thumbnailsCpu);
    }
    return 0;
}
