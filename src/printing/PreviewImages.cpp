#include "PreviewImages.h"

#include "sources/ItemSources.h"
#include "sources/PreviewCache.h"

namespace cartolo {

namespace {

// A surface over a shared bitmap's pixels: cairo may hang snapshots and
// user data on a surface it draws from, and the bitmap's own surface can be
// in use on another thread (the canvas shows the same previews).
cairo_surface_t *privateView(const Bitmap &bitmap)
{
    return cairo_image_surface_create_for_data(const_cast<unsigned char *>(bitmap.data()), CAIRO_FORMAT_ARGB32,
                                               bitmap.width(), bitmap.height(), bitmap.stride());
}

} // namespace

PreviewImages::~PreviewImages()
{
    for (const Entry &entry : std::as_const(m_images))
        cairo_surface_destroy(entry.image.surface);
}

const PreviewImages::Image *PreviewImages::image(const ItemSourcePtr &source)
{
    const auto *image = source ? std::get_if<ItemSource::Image>(&source->content) : nullptr;
    if (!image)
        return nullptr;
    if (auto it = m_images.constFind(source.get()); it != m_images.constEnd())
        return &it->image;

    BitmapPtr bitmap = image->embedded ? image->embedded : PreviewCache::shared().previewNow(source);
    if (!bitmap)
        bitmap = source->thumbnail;
    if (!bitmap)
        return nullptr; // not kept: the next item of this source tries again
    Entry entry{{privateView(*bitmap), {double(bitmap->width()), double(bitmap->height())}}, std::move(bitmap)};
    return &m_images.insert(source.get(), entry)->image;
}

} // namespace cartolo
