#pragma once

// Items, sources and jobs for the output tests, built directly from data so
// that the tests need no loader.

#include "document/PlacedItem.h"
#include "printing/PdfExport.h"

#include <QByteArray>
#include <QColor>
#include <QString>

namespace cartolo::test {

// tests/printing/data/quadrants.jpg: 64 × 48 pixels, red, green / blue,
// yellow quadrants, EXIF orientation 1; grey.jpg and cmyk.jpg: the same
// picture as grey and as CMYK data. thin-turned-image.pdf: a 300 × 300 pt
// page with a blue square at (50, 50, 100, 50) and, down its right side, a
// red 32761 × 1 pixel image turned a quarter, which cairo 1.16 cannot write
// into a PDF.
QString dataFile(const char *name);
QByteArray readFile(const QString &path);
bool writeFile(const QString &path, const QByteArray &data);

// The same JPEG data with another EXIF orientation value.
QByteArray withOrientation(const QByteArray &jpeg, int orientation);

// A w × h bitmap in the quadrant colours, optionally turned a half.
BitmapPtr quadrantBitmap(int w, int h, bool halfTurned = false);

ItemSourcePtr imageSource(const QString &path, Size naturalSize, BitmapPtr thumbnail = {});
PlacedItem itemAt(const ItemSourcePtr &source, Point center, double width, int rotation = 0);
Sheet sheetOf(std::vector<PlacedItem> items);

// 'R', 'G', 'B', 'Y' for the quadrant colours, 'W' for white, 'K' for black,
// '?' for anything else.
char colorName(const QColor &color);

} // namespace cartolo::test
