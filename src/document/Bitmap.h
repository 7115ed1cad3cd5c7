#pragma once

#include <memory>

typedef struct _cairo_surface cairo_surface_t;
class QImage;

namespace cartolo {

// An immutable decoded picture: a cairo ARGB32 premultiplied image surface.
// Previews, thumbnails and full images are shared as BitmapPtr and never
// changed after creation, so they can be read from any thread.
class Bitmap {
public:
    // Takes over one reference to `surface`, which must be an image surface.
    // Returns null when the surface is null or in an error state.
    static std::shared_ptr<const Bitmap> adopt(cairo_surface_t *surface);
    // A new transparent bitmap; null when the size is not positive or too large.
    static std::shared_ptr<Bitmap> create(int width, int height);

    ~Bitmap();
    Bitmap(const Bitmap &) = delete;
    Bitmap &operator=(const Bitmap &) = delete;

    int width() const { return m_width; }
    int height() const { return m_height; }
    int stride() const;
    const unsigned char *data() const;
    unsigned char *mutableData(); // only while the bitmap is being built
    cairo_surface_t *surface() const { return m_surface; }

    // A QImage (Format_ARGB32_Premultiplied) over the same pixels, without a
    // copy; it keeps the bitmap alive.
    static QImage toImage(const std::shared_ptr<const Bitmap> &bitmap);

private:
    explicit Bitmap(cairo_surface_t *surface);
    cairo_surface_t *m_surface;
    int m_width;
    int m_height;
};

using BitmapPtr = std::shared_ptr<const Bitmap>;

} // namespace cartolo
