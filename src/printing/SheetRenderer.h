#pragma once

// Draws sheets with cairo, in sheet points with y down: the caller sets up the
// context so that one user-space unit is one point and (0, 0) is the sheet's
// top-left corner. A PDF surface gets vectors and, through FullImageCache, the
// original JPEG data; an image surface gets pixels.

#include "document/Bitmap.h"
#include "document/Geometry.h"
#include "document/PlacedItem.h"

#include <vector>

typedef struct _cairo cairo_t;

namespace cartolo {

class FullImageCache;

namespace SheetRenderer {

enum class RenderQuality {
    full,       // full images from the cache, PDF pages as vectors
    thumbnails, // every item from its source's thumbnail; costs no decoding
};

// The items in stacking order, the last on top. At `full` an image item the
// cache cannot provide is left blank; without a cache every image item is.
void drawItems(cairo_t *cr, const std::vector<PlacedItem> &items, RenderQuality quality,
               FullImageCache *cache);

// Eight segments per item frame, 1.5 mm away from the corners and 4 mm long,
// stroked once in 0.3 pt black. Drawn before the items, which may cover them.
void drawCropMarks(cairo_t *cr, const std::vector<PlacedItem> &items);
void drawCropMarks(cairo_t *cr, const std::vector<Rect> &frames);

// A white bitmap of the sheet whose longer side is `maxPixelSize` pixels,
// drawn from the thumbnails; null when the bitmap cannot be made.
BitmapPtr thumbnail(const Sheet &sheet, Size sheetSize, int maxPixelSize);

// The same white bitmap at any quality, crop marks optional: the print preview.
BitmapPtr renderBitmap(const std::vector<PlacedItem> &items, Size sheetSize, int maxPixelSize,
                       RenderQuality quality, FullImageCache *cache, bool cropMarks);

} // namespace SheetRenderer
} // namespace cartolo
