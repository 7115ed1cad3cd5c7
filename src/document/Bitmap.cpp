/*
 * Owns a cairo image surface and shares its pixels through shared pointers. Bitmaps come from
 * adopt, which takes over an existing surface, or create, which makes a blank one; both check the
 * surface before the private constructor runs, as that checks nothing. A bitmap lives until the
 * last shared pointer to it or QImage over it is gone.
 */
#include "Bitmap.h"

#include <QImage>

#include <cairo.h>

namespace cartolo {

Bitmap::Bitmap(cairo_surface_t *surface)
    : m_surface(surface)
    , m_width(cairo_image_surface_get_width(surface))
    , m_height(cairo_image_surface_get_height(surface))
{
}

Bitmap::~Bitmap() { cairo_surface_destroy(m_surface); }

std::shared_ptr<const Bitmap> Bitmap::adopt(cairo_surface_t *surface)
{
    if (!surface)
        return nullptr;
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS
        || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) {
        // The caller's reference is taken over even on failure, so it is released here and the
        // caller must not destroy the surface again.
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_surface_flush(surface);
    return std::shared_ptr<const Bitmap>(new Bitmap(surface));
}

std::shared_ptr<Bitmap> Bitmap::create(int width, int height)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // cairo reports a failed creation through the status, not through a null pointer.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    return std::shared_ptr<Bitmap>(new Bitmap(surface));
}

int Bitmap::stride() const { return cairo_image_surface_get_stride(m_surface); }

const unsigned char *Bitmap::data() const { return cairo_image_surface_get_data(m_surface); }

unsigned char *Bitmap::mutableData()
{
    cairo_surface_flush(m_surface);
    unsigned char *pixels = cairo_image_surface_get_data(m_surface);
    cairo_surface_mark_dirty(m_surface);
    return pixels;
}

QImage Bitmap::toImage(const std::shared_ptr<const Bitmap> &bitmap)
{
    if (!bitmap)
        return {};
    // A heap copy of the shared pointer holds the bitmap; the cleanup function deletes it once the
    // last QImage sharing these pixels is gone.
    auto *keepAlive = new std::shared_ptr<const Bitmap>(bitmap);
    return QImage(bitmap->data(), bitmap->width(), bitmap->height(), bitmap->stride(),
                  QImage::Format_ARGB32_Premultiplied,
                  [](void *p) { delete static_cast<std::shared_ptr<const Bitmap> *>(p); }, keepAlive);
}

} // namespace cartolo
