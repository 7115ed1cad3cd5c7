#pragma once

// The ICC profiles pictures carry, checked with Little CMS: a profile counts
// only when it opens, converts to sRGB and is of the picture's colour space.
// Any thread. Internal to the sources library, and to output that reads a
// picture's data anew.

#include "document/ItemSource.h"

typedef struct _VipsImage VipsImage;

namespace cartolo::colour {

// `data` as a profile, shared with every equal one still alive; null when it
// is damaged or of a colour space other than grey, RGB or CMYK.
ColourProfilePtr profile(const QByteArray &data);

// True when `profile` describes the numbers of `image`: grey for 1 or 2
// bands, RGB for 3 or 4, CMYK for a CMYK image of 4 or 5, each in 8 or 16
// bits.
bool fits(const ColourProfile &profile, VipsImage *image);

// The profile `image` carries (libvips' "icc-profile-data") when it is usable
// and fits the image; null otherwise.
ColourProfilePtr profileOf(VipsImage *image);

// `image` with 16 bits rounded to 8, in its own colour space; a new
// reference to `image` when it has 8 already. Null when that fails. Lazy.
VipsImage *eightBits(VipsImage *image);

// `image` converted from `profile` to 8-bit sRGB, alpha kept; null when that
// fails. Still lazy.
VipsImage *toSrgb(VipsImage *image, const ColourProfile &profile);

} // namespace cartolo::colour
