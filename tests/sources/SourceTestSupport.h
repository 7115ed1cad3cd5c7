#pragma once

#include "document/Bitmap.h"
#include "sources/ItemSources.h"

#include <QString>

#include <cstdint>
#include <cstring>

namespace cartolo::test {

inline QString fixture(const char *name) { return QStringLiteral(CARTOLO_TEST_DATA "/") + QLatin1String(name); }

// The source's preview, made as a view gets it, without the cache.
inline BitmapPtr previewOf(const ItemSourcePtr &source) { return source ? ItemSources::makePreview(*source) : nullptr; }

// The premultiplied ARGB value of one pixel.
inline uint32_t pixel(const Bitmap &bitmap, int x, int y)
{
    uint32_t value;
    std::memcpy(&value, bitmap.data() + std::size_t(y) * bitmap.stride() + std::size_t(x) * 4, 4);
    return value;
}

inline int red(uint32_t argb) { return (argb >> 16) & 0xFF; }
inline int green(uint32_t argb) { return (argb >> 8) & 0xFF; }
inline int blue(uint32_t argb) { return argb & 0xFF; }
inline int alpha(uint32_t argb) { return argb >> 24; }

} // namespace cartolo::test
