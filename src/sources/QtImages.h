#pragma once

// Picture formats Debian's libvips reads only through ImageMagick, which stays
// blocked (BMP, ICO, TGA), read through Qt's image readers. Internal to the sources library.

#include "document/Bitmap.h"
#include "sources/ImageMetadata.h"
#include "sources/LoadFailure.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QImage;

namespace cartolo::qtimages {

struct Header {
    int width = 0;
    int height = 0;
    metadata::Resolution resolution; // what the file states
    LoadFailure failure = LoadFailure::none; // set when there is no header
};

// The header of a picture in one of these formats, recognised by its content.
// notPictureOrPdf when no reader of these takes it; nothing is decoded.
Header readHeader(const QString &path);

// The picture, its longer side at most max(1, maxPixelSize), never enlarged.
// Null when it does not decode or is larger than Qt's reader allows.
BitmapPtr decode(const QString &path, int maxPixelSize);

// The MIME types of these formats that this Qt reads.
QStringList mimeTypes();

// `image` as a bitmap (ARGB32 premultiplied, sRGB, converted from the colour
// space the image states); null for a null image.
BitmapPtr toBitmap(const QImage &image);

} // namespace cartolo::qtimages
