#include "PdfProbe.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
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

QByteArray toolOutput(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return process.readAllStandardOutput();
}

std::vector<ListedImage> listImages(const QString &pdf)
{
    std::vector<ListedImage> images;
    const QList<QByteArray> lines = toolOutput(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split('\n');
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList f = QString::fromUtf8(lines[i]).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (f.size() >= 14)
            images.push_back({f[10].toInt(), f[3].toInt(), f[4].toInt(), f[2], f[8], f[12].toInt(), f[5]});
    }
    return images;
}

QStringList listFonts(const QString &pdf)
{
    QStringList fonts;
    const QList<QByteArray> lines = toolOutput(QStringLiteral("pdffonts"), {pdf}).split('\n');
    static const QRegularExpression objectNumbers(QStringLiteral("\\s+\\d+\\s+\\d+\\s*$"));
    for (qsizetype i = 2; i < lines.size(); ++i) {
        if (!lines[i].trimmed().isEmpty())
            fonts << QString::fromUtf8(lines[i]).remove(objectNumbers);
    }
    return fonts;
}

QByteArray openObjects(const QString &pdf)
{
    return toolOutput(QStringLiteral("qpdf"), {QStringLiteral("--object-streams=disable"),
                                               QStringLiteral("--stream-data=preserve"), pdf, QStringLiteral("-")});
}

QByteArray rawStream(const QString &pdf, int object)
{
    return toolOutput(QStringLiteral("qpdf"),
                      {QStringLiteral("--show-object=%1").arg(object), QStringLiteral("--raw-stream-data"), pdf});
}

} // namespace cartolo::test
