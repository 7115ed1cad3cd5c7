#pragma once

// Reads a PDF back with poppler, independently of the code that wrote it.

#include "document/Geometry.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

typedef struct _PopplerDocument PopplerDocument;

namespace cartolo::test {

class PdfProbe {
public:
    explicit PdfProbe(const QString &path); // check isValid()
    explicit PdfProbe(const QByteArray &data);
    ~PdfProbe();

    bool isValid() const { return m_document != nullptr; }
    int pageCount() const;
    Size pageSize(int page) const; // points
    QString text(int page) const;
    // The page on white at `pixelsPerPoint`.
    QImage render(int page, double pixelsPerPoint) const;

private:
    PopplerDocument *m_document = nullptr;
    QByteArray m_data;
};

// What poppler's and qpdf's command-line tools say of a file, read apart
// from the code that wrote it.
QByteArray toolOutput(const QString &program, const QStringList &arguments);

// `pdfimages -list`, one row per image drawn: its object number, stored
// size, type ("image", "smask"), encoding, horizontal resolution and colour
// ("gray", "rgb", ...).
struct ListedImage {
    int object = 0;
    int width = 0;
    int height = 0;
    QString type;
    QString encoding;
    int xPpi = 0;
    QString colour;
};
std::vector<ListedImage> listImages(const QString &pdf);

// `pdffonts` rows without their object numbers.
QStringList listFonts(const QString &pdf);

// The file with every object written on its own, none in an object stream,
// streams as they are: its dictionaries can be searched as text.
QByteArray openObjects(const QString &pdf);

// The raw (still encoded) bytes of an object's stream, through qpdf.
QByteArray rawStream(const QString &pdf, int object);

// An image XObject as qpdf reads it (soft masks left out).
struct StoredImage {
    QString colourSpace;   // "/DeviceRGB", ... or "/ICCBased"
    int components = 0;    // /N of an ICCBased space
    QString alternate;     // its /Alternate
    QByteArray profile;    // its stream's data, Flate undone
    QString filter;        // "/DCTDecode", "/FlateDecode"
    int bitsPerComponent = 0;
    QString decode;        // the /Decode array as JSON text, empty when absent
    bool softMask = false;
    QByteArray data;       // the image's own data, Flate undone (JPEG data as stored)
};
std::vector<StoredImage> storedImages(const QString &pdf);

// How many streams of the file hold `data` (Flate undone).
int streamsHolding(const QString &pdf, const QByteArray &data);

// The colour at sheet point `p` of a page rendered at `pixelsPerPoint`.
QColor colorAt(const QImage &page, Point p, double pixelsPerPoint);

// How often `needle` occurs in `haystack`.
int occurrences(const QByteArray &haystack, const QByteArray &needle);

} // namespace cartolo::test
