// Time and peak memory of turning every photo of the corpus into a 2048 px
// preview and a 200 px thumbnail on all cores:
//   CartoloLoadImage  ItemSources::loadImage (what an import does)
//   VipsThumbnail     vips_thumbnail for the preview, vips_thumbnail_image
//                     from it for the thumbnail, both decoded into memory
//   VipsFullDecode    a naive full decode and resize, for scale
// The corpus folder is $CARTOLO_CORPUS (default /tmp/cartolo-corpus), whose
// photos/ it reads; bench/make-corpus builds it. Results are dropped per file, so the peak is the working
// set of the decoding itself.

#include "sources/ItemSources.h"
#include "sources/VipsSupport.h"

#include "ProcessMeasures.h"

#include <QDir>

#include <benchmark/benchmark.h>
#include <vips/vips.h>


#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace cartolo::bench;

namespace {

std::vector<std::string> corpus()
{
    const QByteArray root = qgetenv("CARTOLO_CORPUS");
    QDir dir(QString::fromLocal8Bit(root.isEmpty() ? QByteArray("/tmp/cartolo-corpus") : root)
             + QStringLiteral("/photos"));
    std::vector<std::string> files;
    for (const QString &name : dir.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name))
        files.push_back(dir.filePath(name).toStdString());
    return files;
}

// Resets the kernel's peak-RSS mark so that each benchmark reports its own.
void resetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

bool inMemory(VipsImage *image)
{
    if (!image)
        return false;
    VipsImage *copy = vips_image_copy_memory(image);
    g_object_unref(image);
    if (!copy)
        return false;
    g_object_unref(copy);
    return true;
}

// Decodes `preview` (taking it over) into memory and a 200 px thumbnail from that.
bool decodeWithThumbnail(VipsImage *preview)
{
    VipsImage *decoded = vips_image_copy_memory(preview);
    g_object_unref(preview);
    if (!decoded)
        return false;
    VipsImage *thumbnail = nullptr;
    const int status = vips_thumbnail_image(decoded, &thumbnail, 200, "height", 200, nullptr);
    g_object_unref(decoded);
    return status == 0 && inMemory(thumbnail);
}

void runCorpus(benchmark::State &state, const std::function<bool(const std::string &)> &work)
{
    const std::vector<std::string> files = corpus();
    if (files.empty()) {
        state.SkipWithError("no photos in $CARTOLO_CORPUS/photos (default /tmp/cartolo-corpus): "
                            "build the corpus with bench/make-corpus [FOLDER]");
        return;
    }
    // libvips started the same way for every pipeline (operation cache off), outside the timing
    cartolo::vips::ensureStarted();
    work(files.front());
    resetPeakMemory();
    const double cpuBefore = processCpuSeconds();
    for (auto _ : state) {
        if (!forEachInParallel(files, work)) {
            state.SkipWithError("a photo failed to load");
            return;
        }
    }
    state.counters["files"] = double(files.size());
    state.counters["peakMB"] = peakMemoryMB();
    state.counters["cpuSeconds"] = (processCpuSeconds() - cpuBefore) / double(state.iterations());
}

void CartoloLoadImage(benchmark::State &state)
{
    runCorpus(state, [](const std::string &file) {
        const cartolo::ItemSourcePtr source = cartolo::ItemSources::loadImage(QString::fromStdString(file));
        return source && source->thumbnail && cartolo::ItemSources::makePreview(*source);
    });
}

void VipsThumbnail(benchmark::State &state)
{
    runCorpus(state, [](const std::string &file) {
        VipsImage *preview = nullptr;
        if (vips_thumbnail(file.c_str(), &preview, 2048, "height", 2048, nullptr) != 0)
            return false;
        return decodeWithThumbnail(preview);
    });
}

void VipsFullDecode(benchmark::State &state)
{
    runCorpus(state, [](const std::string &file) {
        VipsImage *full = vips_image_new_from_file(file.c_str(), "access", VIPS_ACCESS_SEQUENTIAL, nullptr);
        if (!full)
            return false;
        VipsImage *rotated = nullptr;
        const int turned = vips_autorot(full, &rotated, nullptr);
        g_object_unref(full);
        if (turned != 0)
            return false;
        const double scale = 2048.0 / std::max(rotated->Xsize, rotated->Ysize);
        VipsImage *preview = nullptr;
        const int resized = vips_resize(rotated, &preview, scale, nullptr);
        g_object_unref(rotated);
        if (resized != 0)
            return false;
        return decodeWithThumbnail(preview);
    });
}

} // namespace

BENCHMARK(CartoloLoadImage)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(VipsThumbnail)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(VipsFullDecode)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

BENCHMARK_MAIN();
