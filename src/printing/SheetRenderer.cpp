#include "SheetRenderer.h"

#include "printing/FullImageCache.h"
#include "sources/PdfDocument.h"

#include <cairo.h>

#include <cmath>
#include <numbers>

namespace cartolo::SheetRenderer {

namespace {

constexpr double kMarkGap = 1.5 * kPointsPerMM;
constexpr double kMarkEnd = 5.5 * kPointsPerMM;
constexpr double kMarkLineWidth = 0.3;

bool drawsPixels(cairo_t *cr)
{
    return cairo_surface_get_type(cairo_get_target(cr)) == CAIRO_SURFACE_TYPE_IMAGE;
}

// Paints `surface`, mapped through `toUpright` onto (0, 0, pixels), stretched
// into the local rectangle (0, 0, w, h).
void paintStretched(cairo_t *cr, cairo_surface_t *surface, const cairo_matrix_t &toUpright, Size pixels,
                    double w, double h)
{
    if (!(pixels.width > 0) || !(pixels.height > 0))
        return;
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    cairo_scale(cr, w / pixels.width, h / pixels.height);
    cairo_transform(cr, &toUpright);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_pattern_t *pattern = cairo_get_source(cr);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_BEST);
    // On pixels, padding keeps the edges from fading into the paper. A PDF
    // gets the plain image, which is what lets JPEG data pass through.
    if (drawsPixels(cr))
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_paint(cr);
    cairo_restore(cr);
}

void paintBitmap(cairo_t *cr, const BitmapPtr &bitmap, double w, double h)
{
    if (!bitmap)
        return;
    cairo_matrix_t identity;
    cairo_matrix_init_identity(&identity);
    paintStretched(cr, bitmap->surface(), identity, {double(bitmap->width()), double(bitmap->height())}, w,
                   h);
}

void drawItem(cairo_t *cr, const PlacedItem &item, RenderQuality quality, FullImageCache *cache)
{
    if (!item.source)
        return;
    const ItemSource &source = *item.source;
    const double w = item.width;
    const double h = item.unrotatedHeight();

    cairo_save(cr);
    cairo_translate(cr, item.center.x, item.center.y);
    // Positive angles turn clockwise on paper because y grows downward. No
    // flip follows: cairo draws pictures and pages with their top at -y already.
    cairo_rotate(cr, item.rotation * std::numbers::pi / 2);
    cairo_translate(cr, -w / 2, -h / 2);

    if (quality == RenderQuality::thumbnails) {
        paintBitmap(cr, source.thumbnail, w, h);
    } else if (const auto *page = std::get_if<ItemSource::PdfPage>(&source.content);
               page && !(cache && cache->isRasterized(source))) {
        const Size natural = source.naturalSize;
        if (page->document && natural.width > 0 && natural.height > 0) {
            cairo_scale(cr, w / natural.width, h / natural.height);
            cairo_rectangle(cr, 0, 0, natural.width, natural.height);
            cairo_clip(cr);
            page->document->drawPage(page->pageIndex, cr, PdfDocument::Rendering::print);
        }
    } else if (cache) {
        if (const FullImageCache::Image *image = cache->image(item.source))
            paintStretched(cr, image->surface, image->orientation, image->size, w, h);
    }
    cairo_restore(cr);
}

} // namespace

void drawItems(cairo_t *cr, const std::vector<PlacedItem> &items, RenderQuality quality, FullImageCache *cache)
{
    for (const PlacedItem &item : items)
        drawItem(cr, item, quality, cache);
}

void drawCropMarks(cairo_t *cr, const std::vector<PlacedItem> &items)
{
    std::vector<Rect> frames;
    frames.reserve(items.size());
    for (const PlacedItem &item : items)
        frames.push_back(item.frame());
    drawCropMarks(cr, frames);
}

void drawCropMarks(cairo_t *cr, const std::vector<Rect> &frames)
{
    if (frames.empty())
        return;
    cairo_save(cr);
    cairo_new_path(cr);
    for (const Rect &r : frames) {
        for (const double y : {r.minY(), r.maxY()}) {
            cairo_move_to(cr, r.minX() - kMarkGap, y);
            cairo_line_to(cr, r.minX() - kMarkEnd, y);
            cairo_move_to(cr, r.maxX() + kMarkGap, y);
            cairo_line_to(cr, r.maxX() + kMarkEnd, y);
        }
        for (const double x : {r.minX(), r.maxX()}) {
            cairo_move_to(cr, x, r.minY() - kMarkGap);
            cairo_line_to(cr, x, r.minY() - kMarkEnd);
            cairo_move_to(cr, x, r.maxY() + kMarkGap);
            cairo_line_to(cr, x, r.maxY() + kMarkEnd);
        }
    }
    cairo_set_line_width(cr, kMarkLineWidth);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

BitmapPtr thumbnail(const Sheet &sheet, Size sheetSize, int maxPixelSize)
{
    return renderBitmap(sheet.items, sheetSize, maxPixelSize, RenderQuality::thumbnails, nullptr, false);
}

BitmapPtr renderBitmap(const std::vector<PlacedItem> &items, Size sheetSize, int maxPixelSize,
                       RenderQuality quality, FullImageCache *cache, bool cropMarks)
{
    const double longer = std::max(sheetSize.width, sheetSize.height);
    if (!(longer > 0) || maxPixelSize <= 0)
        return nullptr;
    const double c = maxPixelSize / longer;
    // The longer side is H × (max / H), which can come out a hair below max.
    const int width = std::max(1, int(sheetSize.width * c + 1e-9));
    const int height = std::max(1, int(sheetSize.height * c + 1e-9));
    std::shared_ptr<Bitmap> bitmap = Bitmap::create(width, height);
    if (!bitmap)
        return nullptr;

    cairo_t *cr = cairo_create(bitmap->surface());
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_scale(cr, c, c);
    if (cropMarks)
        drawCropMarks(cr, items);
    drawItems(cr, items, quality, cache);
    cairo_destroy(cr);
    cairo_surface_flush(bitmap->surface());
    return bitmap;
}

} // namespace cartolo::SheetRenderer
