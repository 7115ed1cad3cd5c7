#pragma once

// The pictures a print preview draws its image items from: the sources'
// previews, never full resolution (PDF pages are drawn as vectors). One
// object serves one page: each source is fetched once however often it shows.

#include "document/ItemSource.h"

#include <QHash>

#include <cairo.h>

namespace cartolo {

class PreviewImages {
public:
    // What to draw for an image item: `surface` covers (0, 0, size) upright, as
    // the source is displayed.
    struct Image {
        cairo_surface_t *surface = nullptr; // owned by this object
        Size size;                          // pixels
    };

    PreviewImages() = default;
    ~PreviewImages();
    PreviewImages(const PreviewImages &) = delete;
    PreviewImages &operator=(const PreviewImages &) = delete;

    // Null for PDF pages and when the source has no picture at all.
    const Image *image(const ItemSourcePtr &source);

private:
    struct Entry {
        Image image;
        BitmapPtr bitmap; // keeps the surface's pixels alive
    };
    QHash<const ItemSource *, Entry> m_images;
};

} // namespace cartolo
