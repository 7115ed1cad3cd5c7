#pragma once

// JPEG data decoded at a fraction of its size with libjpeg-turbo's scaled
// IDCT, from bytes in memory. libvips' loader decodes every scan of a
// progressive file, though at 1/8 only the DC coefficients show: here the
// scans that the scaled IDCT never reads are left out before decoding.
// Internal to the sources library.

#include "sources/VipsSupport.h"

#include <QByteArray>

namespace cartolo::jpeg {

// `data` (a whole JPEG file) decoded at 1/shrink of its size (shrink 2, 4 or
// 8), the same pixels as libvips' JPEG loader gives with that shrink: 8-bit
// sRGB or grey, with no metadata. Null for other JPEGs (CMYK, 12 bits) and
// for data libjpeg gives up on, which libvips is then to decide about.
vips::ImagePtr decodeScaled(const QByteArray &data, int shrink);

// The progressive scans of `data` left out by `decodeScaled`: those whose
// every component is decoded at 1/8 of its size (DC only) and which carry
// only AC coefficients. Empty when none is, or when the data does not reach
// its end marker as a well-formed sequence of segments.
QByteArray withoutUnreadScans(const QByteArray &data, int shrink);

} // namespace cartolo::jpeg
