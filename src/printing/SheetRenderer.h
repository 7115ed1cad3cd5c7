#pragma once

// Draws sheets into bitmaps with cairo, in sheet points with y down: the strip's
// thumbnails and the print preview. PDF export and printing write PDF with
// qpdf instead (PdfExport.h).

#include "document/Bitmap.h"
#include "document/Geometry.h"
#include "document/PlacedItem.h"

#include <vector>

typedef struct _cairo cairo_t;

namespace cartolo {

class PreviewImages;

namespace SheetRenderer {

// The grey (of 1) an item is drawn in while its picture is still to come; the
// canvas shows such items in it too.
inline constexpr double kPendingGrey = 0.88;

enum class RenderQuality {
    full,       // pictures from the previews, PDF pages as vectors
    thumbnails, // every item from its source's thumbnail, grey while a late one is
                // still to come; costs no decoding
};

// A white bitmap of the sheet whose longer side is `maxPixelSize` pixels,
// drawn from the thumbnails; null when the bitmap cannot be made.
BitmapPtr thumbnail(const Sheet &sheet, Size sheetSize, int maxPixelSize);

// The same white bitmap at any quality, crop marks optional: the print
// preview. The items in stacking order, the last on top; at `full` an image
// item `images` cannot provide is left blank, and without it every one is.
// Crop marks, eight segments per item frame 1.5 mm away from the corners and
// 4 mm long, are drawn before the items, which may cover them.
BitmapPtr renderBitmap(const std::vector<PlacedItem> &items, Size sheetSize, int maxPixelSize,
                       RenderQuality quality, PreviewImages *images, bool cropMarks);

} // namespace SheetRenderer
} // namespace cartolo
