/*
 * Inspects finished PDFs in two ways: through poppler held open in a PdfProbe, and through
 * pdfimages, pdffonts and qpdf run as child processes. The tool-based functions go through
 * toolOutput() and turn its text or JSON into lists and structs. The qpdf JSON helpers resolve
 * references between objects for storedImages() and streamsHolding(). A PDF that can't be opened
 * or a tool that fails yields no exception, so callers check isValid() or expect empty results.
 */
#include "PdfProbe.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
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
    // The bytes are wrapped without a copy, so they must come from m_data, which lives as long as
    // the document, and not from the caller's array.
    GBytes *bytes = g_bytes_new_static(m_data.constData(), size_t(m_data.size()));
    m_document = poppler_document_new_from_bytes(bytes, nullptr, nullptr);
    // The document holds its own reference to the bytes; this drops only ours.
    g_bytes_unref(bytes);
}

PdfProbe::~PdfProbe()
{
    // Released in the destructor body, before m_data is destroyed, because the document may still
    // point into it.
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
    // Rounds to whole pixels: A4 at 1 pixel per point, 595.28 by 841.89, gives 595 by 842. The
    // format has the same pixel layout as CAIRO_FORMAT_ARGB32, so cairo can draw straight into the
    // image's memory.
    QImage image(int(width * pixelsPerPoint + 0.5), int(height * pixelsPerPoint + 0.5),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    cairo_surface_t *surface = cairo_image_surface_create_for_data(
        image.bits(), CAIRO_FORMAT_ARGB32, image.width(), image.height(), int(image.bytesPerLine()));
    cairo_t *cr = cairo_create(surface);
    cairo_scale(cr, pixelsPerPoint, pixelsPerPoint);
    poppler_page_render(p, cr);
    cairo_destroy(cr);
    // Ends cairo's use of the pixels before the image is handed out.
    cairo_surface_destroy(surface);
    g_object_unref(p);
    return image;
}

QColor colorAt(const QImage &page, Point p, double pixelsPerPoint)
{
    // Truncates to the pixel containing the point, counted from the top left; the scale must be
    // the one given to render().
    return page.pixelColor(int(p.x * pixelsPerPoint), int(p.y * pixelsPerPoint));
}

int occurrences(const QByteArray &haystack, const QByteArray &needle)
{
    int count = 0;
    // Moves on by one byte, so overlapping matches count: "aa" occurs twice in "aaa".
    for (qsizetype at = haystack.indexOf(needle); at >= 0; at = haystack.indexOf(needle, at + 1))
        ++count;
    return count;
}

QByteArray toolOutput(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Failing to start, running over 60 seconds and crashing all give an empty result. A nonzero
    // exit code does not: qpdf, for one, exits that way after mere warnings with its output
    // complete.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return process.readAllStandardOutput();
}

std::vector<ListedImage> listImages(const QString &pdf)
{
    std::vector<ListedImage> images;
    const QList<QByteArray> lines = toolOutput(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split('\n');
    // The first two lines are the column headings and a rule of dashes.
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList f = QString::fromUtf8(lines[i]).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Guards the indexes below and drops the blank last line.
        if (f.size() >= 14)
            images.push_back({f[10].toInt(), f[3].toInt(), f[4].toInt(), f[2], f[8], f[12].toInt(), f[5]});
    }
    return images;
}

QStringList listFonts(const QString &pdf)
{
    QStringList fonts;
    const QList<QByteArray> lines = toolOutput(QStringLiteral("pdffonts"), {pdf}).split('\n');
    // Matches the object number and generation that end a row, such as " 12  0", which change with
    // the file's layout.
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

namespace {

// Every object of the file as qpdf's JSON has it, streams with their data
// (Flate undone, JPEG kept) in Base64.
QJsonObject jsonObjects(const QString &pdf)
{
    const QByteArray json = toolOutput(QStringLiteral("qpdf"),
                                       {QStringLiteral("--json=2"), QStringLiteral("--json-key=qpdf"),
                                        QStringLiteral("--json-stream-data=inline"),
                                        QStringLiteral("--decode-level=generalized"), pdf});
    // The "qpdf" value is an array: a header first, then the map of objects. Failed output parses
    // to an empty array and so to no objects.
    const QJsonArray qpdf = QJsonDocument::fromJson(json).object().value(QStringLiteral("qpdf")).toArray();
    return qpdf.size() > 1 ? qpdf[1].toObject() : QJsonObject();
}

// A missing key or a value that isn't an object gives an undefined value, so lookups can be
// chained without checks.
QJsonValue field(const QJsonValue &value, const char *key) { return value.toObject().value(QLatin1String(key)); }

// The object a reference such as "7 0 R" names.
QJsonValue object(const QJsonObject &objects, const QJsonValue &reference)
{
    return objects.value(QStringLiteral("obj:") + reference.toString());
}

QJsonObject streamOf(const QJsonObject &objects, const QJsonValue &reference)
{
    return field(object(objects, reference), "stream").toObject();
}

QByteArray dataOf(const QJsonObject &stream)
{
    return QByteArray::fromBase64(stream.value(QStringLiteral("data")).toString().toLatin1());
}

} // namespace

std::vector<StoredImage> storedImages(const QString &pdf)
{
    const QJsonObject objects = jsonObjects(pdf);
    // Soft masks are image XObjects too. Their references are collected in a pass of their own,
    // since a mask may come before the image that uses it.
    QSet<QString> masks;
    for (const QJsonValue &entry : objects) {
        const QJsonObject dict = field(field(entry, "stream"), "dict").toObject();
        if (dict.contains(QStringLiteral("/SMask")))
            masks.insert(dict.value(QStringLiteral("/SMask")).toString());
    }
    std::vector<StoredImage> images;
    for (auto it = objects.begin(); it != objects.end(); ++it) {
        const QJsonObject stream = field(it.value(), "stream").toObject();
        const QJsonObject dict = stream.value(QStringLiteral("dict")).toObject();
        // Keys read "obj:7 0 R"; dropping the first four characters leaves the reference form
        // stored in masks.
        if (dict.value(QStringLiteral("/Subtype")).toString() != QLatin1String("/Image")
            || masks.contains(it.key().mid(4)))
            continue;
        StoredImage image;
        const QJsonValue space = dict.value(QStringLiteral("/ColorSpace"));
        QJsonValue spaceValue = space;
        if (space.isString() && space.toString().endsWith(QLatin1String(" R"))) // an indirect colour space
            spaceValue = field(object(objects, space), "value");
        // An ICC space is an array such as ["/ICCBased", "8 0 R"], whose second element names the
        // profile stream. If that element names no stream, components stays 0 and the profile
        // empty.
        if (spaceValue.isArray()) {
            const QJsonArray array = spaceValue.toArray();
            image.colourSpace = array[0].toString();
            const QJsonObject profile = streamOf(objects, array[1]);
            const QJsonObject profileDict = profile.value(QStringLiteral("dict")).toObject();
            image.components = profileDict.value(QStringLiteral("/N")).toInt();
            image.alternate = profileDict.value(QStringLiteral("/Alternate")).toString();
            image.profile = dataOf(profile);
        } else {
            image.colourSpace = spaceValue.toString();
        }
        image.filter = dict.value(QStringLiteral("/Filter")).toString();
        image.bitsPerComponent = dict.value(QStringLiteral("/BitsPerComponent")).toInt();
        if (dict.contains(QStringLiteral("/Decode")))
            image.decode = QString::fromUtf8(
                QJsonDocument(dict.value(QStringLiteral("/Decode")).toArray()).toJson(QJsonDocument::Compact));
        image.softMask = dict.contains(QStringLiteral("/SMask"));
        image.data = dataOf(stream);
        images.push_back(image);
    }
    return images;
}

int streamsHolding(const QString &pdf, const QByteArray &data)
{
    int count = 0;
    for (const QJsonValue &entry : jsonObjects(pdf)) {
        const QJsonObject stream = field(entry, "stream").toObject();
        // Objects that aren't streams must be excluded, or they would count as matches for empty
        // data.
        count += !stream.isEmpty() && dataOf(stream) == data;
    }
    return count;
}

} // namespace cartolo::test
