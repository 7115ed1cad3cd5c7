#pragma once

// Full-resolution pictures of image items while one output document is drawn.
//
// Decoded bitmaps are held for the current page only (beginPage drops them),
// so each source is decoded at most once per page and never more than one
// page's full images are in memory. With JPEG pass-through (PDF targets), a
// source whose file is a grey or RGB JPEG is not decoded at all: its surface
// has the stored pixel size, no content and the file's bytes attached, and
// cairo embeds those bytes once per document. The cache keeps such surfaces
// for its whole life, which must outlast the PDF surface.

#include "document/ItemSource.h"

#include <QHash>
#include <QSet>

#include <functional>
#include <optional>
#include <vector>

#include <cairo.h>

namespace cartolo {

class FullImageCache {
public:
    // What to draw for an image item: `surface` mapped through `orientation`
    // covers (0, 0, size) upright, as the source is displayed.
    struct Image {
        cairo_surface_t *surface = nullptr; // owned by the cache
        cairo_matrix_t orientation;
        Size size; // pixels, as displayed
    };

    enum class Mode {
        decode,          // full images, for pixels
        passThroughJpeg, // full images, JPEG files unchanged: for PDF surfaces only
        previews,        // the sources' previews: screen previews of the output
    };

    explicit FullImageCache(Mode mode);
    ~FullImageCache();
    FullImageCache(const FullImageCache &) = delete;
    FullImageCache &operator=(const FullImageCache &) = delete;

    void beginPage();
    // Null when no full image can be had, and for PDF pages, which are drawn
    // as vectors unless rasterized below.
    const Image *image(const ItemSourcePtr &source);

    // PDF pages that the output cannot take as vectors: image() renders them
    // at up to 4 pixels per point instead.
    void rasterize(const QSet<const ItemSource *> &pdfPages) { m_rasterized = pdfPages; }
    bool isRasterized(const ItemSource &source) const { return m_rasterized.contains(&source); }

    // How many times a bitmap was decoded; pass-through JPEGs do not count.
    int decodeCount() const { return m_decodes; }

    // Maps a stored picture of `stored` pixels, EXIF orientation 1..8, onto
    // its displayed form; other values leave it as stored.
    static cairo_matrix_t exifOrientation(int orientation, Size stored);

private:
    struct Entry {
        Image image;
        BitmapPtr bitmap; // keeps a decoded surface alive
        bool passThrough = false;
    };
    std::optional<Entry> passThrough(const ItemSource &source) const;

    Mode m_mode;
    int m_decodes = 0;
    QHash<const ItemSource *, Entry> m_page;
    QHash<const ItemSource *, Entry> m_document;
    QSet<const ItemSource *> m_decodedOnly;
    QSet<const ItemSource *> m_rasterized;
    std::vector<ItemSourcePtr> m_keep; // the keys stay valid while the cache lives
};

} // namespace cartolo
