#pragma once

// Reads a PDF back with poppler, independently of the code that wrote it.

#include "document/Geometry.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

#include <memory>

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

// The colour at sheet point `p` of a page rendered at `pixelsPerPoint`.
QColor colorAt(const QImage &page, Point p, double pixelsPerPoint);

// How often `needle` occurs in `haystack`.
int occurrences(const QByteArray &haystack, const QByteArray &needle);

} // namespace cartolo::test
