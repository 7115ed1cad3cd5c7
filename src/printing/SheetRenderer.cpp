/*
 * Draws placed items as pixels through cairo, in sheet points with y growing downward.
 * renderBitmap makes a white bitmap, scales the context once from points to pixels, and then draws
 * crop marks and items in list order, so later items cover earlier ones. For each item, drawItem
 * sets up a local frame with its origin at the top left and picks the thumbnail, the PDF page or
 * the preview picture to fill it. The drawing helpers restore the context's state, so one item's
 * transform and clip do not reach the next.
 */
#include "SheetRenderer.h"

#include "printing/PreviewImages.h"
#include "sources/PdfDocument.h"

#include <cairo.h>

#include <cmath>
#include <numbers>

namespace cartolo::SheetRenderer {

namespace {

// Measured outward from an item's edge: a mark starts 1.5 mm away and ends at 5.5 mm, so it is 4
// mm long and never touches its own item.
constexpr double kMarkGap = 1.5 * kPointsPerMM;
constexpr double kMarkEnd = 5.5 * kPointsPerMM;
constexpr double kMarkLineWidth = 0.3;

// Paints `surface` of `pixels` stretched into the local rectangle (0, 0, w, h).
void paintStretched(cairo_t *cr, cairo_surface_t *surface, Size pixels, double w, double h)
{
    // Written as a negation so that NaN is refused too; the sizes are divisors below.
    if (!(pixels.width > 0) || !(pixels.height > 0))
        return;
    cairo_save(cr);
    // The clip is set in the rectangle's units, before scaling, and is essential: a padded pattern
    // has no end, so the paint would otherwise flood the whole sheet.
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    cairo_scale(cr, w / pixels.width, h / pixels.height);
    cairo_set_source_surface(cr, surface, 0, 0);
    // The pattern belongs to the context and must not be destroyed here. Filter and extend are set
    // after the source because each new source surface brings a fresh pattern with default
    // settings.
    cairo_pattern_t *pattern = cairo_get_source(cr);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_BEST);
    // Padding keeps the edges from fading into the paper.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_paint(cr);
    cairo_restore(cr);
}

void paintBitmap(cairo_t *cr, const BitmapPtr &bitmap, double w, double h)
{
    // A missing thumbnail draws nothing and leaves the paper white.
    if (!bitmap)
        return;
    paintStretched(cr, bitmap->surface(), {double(bitmap->width()), double(bitmap->height())}, w, h);
}

void drawItem(cairo_t *cr, const PlacedItem &item, RenderQuality quality, PreviewImages *images)
{
    if (!item.source)
        return;
    const ItemSource &source = *item.source;
    const double w = item.width;
    const double h = item.unrotatedHeight();

    cairo_save(cr);
    // Turning about the centre needs this order: origin to the centre, rotate, then back by half
    // the unrotated size. Rotation counts quarter turns, so 1 is 90 degrees.
    cairo_translate(cr, item.center.x, item.center.y);
    // Positive angles turn clockwise on paper because y grows downward. No
    // flip follows: cairo draws pictures and pages with their top at -y already.
    cairo_rotate(cr, item.rotation * std::numbers::pi / 2);
    cairo_translate(cr, -w / 2, -h / 2);
    if (item.crop) {
        // The whole source drawn larger, shifted, and clipped to the frame.
        cairo_rectangle(cr, 0, 0, w, h);
        // Clipped before the scaling below, while (0, 0, w, h) is still the visible frame.
        cairo_clip(cr);
        // The part is in fractions of the source. With x 0.25 and width 0.5 in a frame 200 wide,
        // the scale is 2 and the shift -50, so the source spans -100 to 300 and its middle half
        // fills 0 to 200. The branches below can go on drawing into (0, 0, w, h).
        const Rect part = item.shownPart();
        cairo_scale(cr, 1 / part.width, 1 / part.height);
        cairo_translate(cr, -part.x * w, -part.y * h);
    }

    if (quality == RenderQuality::thumbnails) {
        if (source.awaitsThumbnail()) {
            // A grey page until its thumbnail comes.
            cairo_rectangle(cr, 0, 0, w, h);
            cairo_set_source_rgb(cr, kPendingGrey, kPendingGrey, kPendingGrey);
            cairo_fill(cr);
        } else {
            paintBitmap(cr, source.currentThumbnail(), w, h);
        }
    } else if (const auto *page = std::get_if<ItemSource::PdfPage>(&source.content)) {
        const Size natural = source.naturalSize;
        if (page->document && natural.width > 0 && natural.height > 0) {
            // The page is drawn in its natural units, so the context is scaled to fit them to the
            // item; the clip holds back content beyond the page's edge.
            cairo_scale(cr, w / natural.width, h / natural.height);
            cairo_rectangle(cr, 0, 0, natural.width, natural.height);
            cairo_clip(cr);
            page->document->drawPage(page->pageIndex, cr, PdfDocument::Rendering::print);
        }
    } else if (images) {
        // A source without a picture, like a call without a picture store, leaves the item's place
        // blank.
        if (const PreviewImages::Image *image = images->image(item.source))
            paintStretched(cr, image->surface, image->size, w, h);
    }
    cairo_restore(cr);
}

void drawCropMarks(cairo_t *cr, const std::vector<PlacedItem> &items)
{
    if (items.empty())
        return;
    cairo_save(cr);
    // Saving the context does not set aside the current path, so leftovers would be stroked along
    // with the marks.
    cairo_new_path(cr);
    for (const PlacedItem &item : items) {
        const Rect r = item.frame();
        // Two horizontal marks per y and two vertical ones per x give each corner a pair, eight
        // lines per item, all stroked together at the end.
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

} // namespace

BitmapPtr thumbnail(const Sheet &sheet, Size sheetSize, int maxPixelSize)
{
    // No picture store is needed, since thumbnail quality never asks for one.
    return renderBitmap(sheet.items, sheetSize, maxPixelSize, RenderQuality::thumbnails, nullptr, false);
}

BitmapPtr renderBitmap(const std::vector<PlacedItem> &items, Size sheetSize, int maxPixelSize,
                       RenderQuality quality, PreviewImages *images, bool cropMarks)
{
    const double longer = std::max(sheetSize.width, sheetSize.height);
    if (!(longer > 0) || maxPixelSize <= 0)
        return nullptr;
    const double c = maxPixelSize / longer;
    // The longer side is H × (max / H), which can come out a hair below max.
    const int width = std::max(1, int(sheetSize.width * c + 1e-9));
    // A 595 x 842 sheet at 400 pixels gives a factor of about 0.475 and a bitmap of 282 x 400. At
    // least one pixel is kept for very narrow sheets.
    const int height = std::max(1, int(sheetSize.height * c + 1e-9));
    std::shared_ptr<Bitmap> bitmap = Bitmap::create(width, height);
    if (!bitmap)
        return nullptr;

    cairo_t *cr = cairo_create(bitmap->surface());
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_scale(cr, c, c);
    // Marks go down before the items, so one that reaches into a neighbour is covered by its
    // picture.
    if (cropMarks)
        drawCropMarks(cr, items);
    for (const PlacedItem &item : items)
        drawItem(cr, item, quality, images);
    cairo_destroy(cr);
    // Pending drawing must reach the pixel memory before a caller reads it directly.
    cairo_surface_flush(bitmap->surface());
    return bitmap;
}

} // namespace cartolo::SheetRenderer
