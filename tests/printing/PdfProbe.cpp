#include "PdfProbe.h"

#include <QFileInfo>
#include <QUrl>

#include <cairo.h>
#include <poppler.h>

namespace cartolo::test {

PdfProbe::PdfProbe(const QString &path)
{
    const QByteArray uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded();
    m_document = poppler_document_new_from_file(uri.constData(), nullptr, nullptr);
}

PdfProbe::PdfProbe(const QByteArray &data)
    : m_data(data)
{
    GBytes *bytes = g_bytes_new_static(m_data.constData(), size_t(m_data.size()));
    m_document = poppler_document_new_from_bytes(bytes, nullptr, nullptr);
    g_bytes_unref(bytes);
}

PdfProbe::~PdfProbe()
{
    if (m_document)
        g_object_unref(m_document);
}

int PdfProbe::pageCount() const { return m_document ? poppler_document_get_n_pages(m_document) : 0; }

Size PdfProbe::pageSize(int page) const
{
    PopplerPage *p = poppler_document_get_page(m_document, page);
    if (!p)
        return {};
    Size size;
    poppler_page_get_size(p, &size.width, &size.height);
    g_object_unref(p);
    return size;
}

QString PdfProbe::text(int page) const
{
    PopplerPage *p = poppler_document_get_page(m_document, page);
    if (!p)
        return {};
    char *text = poppler_page_get_text(p);
    const QString result = QString::fromUtf8(text);
    g_free(text);
    g_object_unref(p);
    return result;
}

QImage PdfProbe::render(int page, double pixelsPerPoint) const
{
    PopplerPage *p = poppler_document_get_page(m_document, page);
    if (!p)
        return {};
    double width = 0, height = 0;
    poppler_page_get_size(p, &width, &height);
    QImage image(int(width * pixelsPerPoint + 0.5), int(height * pixelsPerPoint + 0.5),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    cairo_surface_t *surface = cairo_image_surface_create_for_data(
        image.bits(), CAIRO_FORMAT_ARGB32, image.width(), image.height(), int(image.bytesPerLine()));
    cairo_t *cr = cairo_create(surface);
    cairo_scale(cr, pixelsPerPoint, pixelsPerPoint);
    poppler_page_render(p, cr);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    g_object_unref(p);
    return image;
}

QColor colorAt(const QImage &page, Point p, double pixelsPerPoint)
{
    return page.pixelColor(int(p.x * pixelsPerPoint), int(p.y * pixelsPerPoint));
}

int occurrences(const QByteArray &haystack, const QByteArray &needle)
{
    int count = 0;
    for (qsizetype at = haystack.indexOf(needle); at >= 0; at = haystack.indexOf(needle, at + 1))
        ++count;
    return count;
}

} // namespace cartolo::test
