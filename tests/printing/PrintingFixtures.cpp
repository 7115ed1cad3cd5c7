/*
 * Builds the inputs of the output tests in memory and names the colours that come out. The
 * quadrant bitmap and colorName belong together: the bitmap paints four distinct colours, so after
 * rendering a few sampled pixels show how a picture was turned, placed or covered. Sources, items
 * and sheets are put together in that order, each from the one before.
 */
#include "PrintingFixtures.h"

#include <QFile>
#include <QImage>

namespace cartolo::test {

QString dataFile(const char *name) { return QStringLiteral(CARTOLO_TEST_DATA "/") + QLatin1String(name); }

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty array as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

QByteArray withOrientation(const QByteArray &jpeg, int orientation)
{
    // Big-endian IFD entry: tag 0x0112, type SHORT, count 1, then the value.
    static const QByteArray entry = QByteArray::fromHex("0112000300000001");
    QByteArray patched = jpeg;
    // The first match is patched. Data without this entry, such as EXIF in little-endian order,
    // gives an empty array instead of an unchanged picture.
    const qsizetype at = patched.indexOf(entry);
    if (at < 0)
        return {};
    // The value is two bytes with the high one first, so orientation 6 is written as 00 06.
    patched[at + entry.size()] = 0;
    patched[at + entry.size() + 1] = char(orientation);
    return patched;
}

BitmapPtr quadrantBitmap(int w, int h, bool halfTurned)
{
    const QColor colors[2][2] = {{Qt::red, Qt::green}, {Qt::blue, Qt::yellow}};
    std::shared_ptr<Bitmap> bitmap = Bitmap::create(w, h);
    // The image wraps the bitmap's own memory, so painting it fills the bitmap without a copy.
    QImage image(bitmap->mutableData(), w, h, bitmap->stride(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // A half turn swaps top with bottom and left with right, so yellow moves to the top
            // left.
            const bool bottom = (y >= h / 2) != halfTurned;
            const bool right = (x >= w / 2) != halfTurned;
            image.setPixelColor(x, y, colors[bottom][right]);
        }
    return bitmap;
}

ItemSourcePtr imageSource(const QString &path, Size naturalSize, BitmapPtr thumbnail)
{
    auto source = std::make_shared<ItemSource>();
    source->content = ItemSource::Image{path, nullptr};
    source->name = path.section(QLatin1Char('/'), -1);
    source->naturalSize = naturalSize;
    source->pixelSize = naturalSize;
    // At 72 dpi a pixel is one point, which lets the same numbers serve as pixel size and natural
    // size.
    source->dpi = 72;
    source->thumbnail = std::move(thumbnail);
    source->previewSize = naturalSize;
    return source;
}

PlacedItem itemAt(const ItemSourcePtr &source, Point center, double width, int rotation)
{
    return PlacedItem::make(source, center, width, rotation);
}

Sheet sheetOf(std::vector<PlacedItem> items)
{
    Sheet sheet = Sheet::make();
    sheet.items = std::move(items);
    return sheet;
}

char colorName(const QColor &c)
{
    // The wide bands allow for the colour shifts of JPEG and of scaling. Values from 90 to 170
    // belong to neither, so a blended edge gives '?'.
    const auto high = [](int v) { return v > 170; };
    const auto low = [](int v) { return v < 90; };
    const int r = c.red(), g = c.green(), b = c.blue();
    if (high(r) && high(g) && high(b))
        return 'W';
    if (low(r) && low(g) && low(b))
        return 'K';
    if (high(r) && low(g) && low(b))
        return 'R';
    if (low(r) && high(g) && low(b))
        return 'G';
    if (low(r) && low(g) && high(b))
        return 'B';
    if (high(r) && high(g) && low(b))
        return 'Y';
    return '?';
}

} // namespace cartolo::test
