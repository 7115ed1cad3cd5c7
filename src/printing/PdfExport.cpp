#include "PdfExport.h"

#include "printing/PdfFormWriter.h"
#include "printing/PdfImageWriter.h"
#include "sources/PdfDocument.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QSaveFile>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <stdexcept>

namespace cartolo {

namespace {

constexpr double kMarkGap = 1.5 * kPointsPerMM;
constexpr double kMarkEnd = 5.5 * kPointsPerMM;
constexpr double kMarkLineWidth = 0.3;
// A page qpdf cannot read is drawn as pixels at this resolution, or less
// when the bitmap would pass the budget.
constexpr double kFallbackPixelsPerPoint = 300.0 / 72;
constexpr double kFallbackPixelBudget = 1.5e8;

// Text::tr, not a plain helper, so that lupdate files the texts under this context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(PdfExport)
};

// A number as PDF content takes it: no exponent, at most six decimals.
void put(std::string &out, double value)
{
    if (!std::isfinite(value) || std::abs(value) < 1e-9)
        value = 0;
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    std::string_view text(buffer, ec == std::errc() ? size_t(end - buffer) : 0);
    if (text.find('.') != std::string_view::npos) {
        while (text.ends_with('0'))
            text.remove_suffix(1);
        if (text.ends_with('.'))
            text.remove_suffix(1);
    }
    out.append(text.empty() || text == "-0" ? std::string_view("0") : text);
    out.push_back(' ');
}

void putMatrix(std::string &out, const cairo_matrix_t &m)
{
    for (const double v : {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0})
        put(out, v);
    out.append("cm\n");
}

// `a` first, then `b`.
cairo_matrix_t then(const cairo_matrix_t &a, const cairo_matrix_t &b)
{
    cairo_matrix_t r;
    cairo_matrix_multiply(&r, &a, &b);
    return r;
}

// The item's own rectangle (0, 0, w, h), y down, onto the sheet: turned
// clockwise on paper by its quarter turns about its centre.
cairo_matrix_t itemToSheet(const PlacedItem &item)
{
    static constexpr int kCos[] = {1, 0, -1, 0};
    static constexpr int kSin[] = {0, 1, 0, -1};
    const int turns = ((item.rotation % 4) + 4) % 4;
    cairo_matrix_t centre, rotation, place;
    cairo_matrix_init_translate(&centre, -item.width / 2, -item.unrotatedHeight() / 2);
    cairo_matrix_init(&rotation, kCos[turns], kSin[turns], -kSin[turns], kCos[turns], 0, 0);
    cairo_matrix_init_translate(&place, item.center.x, item.center.y);
    return then(then(centre, rotation), place);
}

// Something drawn into (0, 0, displayed), y down, onto the item's own
// rectangle: its shown part stretched over it.
cairo_matrix_t shownOnItem(Size displayed, const PlacedItem &item)
{
    const Rect part = item.shownPart();
    const double sx = item.width / (part.width * displayed.width);
    const double sy = item.unrotatedHeight() / (part.height * displayed.height);
    cairo_matrix_t m;
    cairo_matrix_init(&m, sx, 0, 0, sy, -part.x * displayed.width * sx, -part.y * displayed.height * sy);
    return m;
}

class PageWriter {
public:
    PageWriter(const OutputJob &job, QPDF &pdf, QStringList &notices)
        : m_job(job)
        , m_pdf(pdf)
        , m_notices(notices)
        , m_images(pdf)
        , m_forms(pdf)
    {
        std::vector<const PdfDocument *> documents;
        for (const Sheet &sheet : job.pages) {
            for (const PlacedItem &item : sheet.items) {
                if (const auto *page = item.source ? std::get_if<ItemSource::PdfPage>(&item.source->content) : nullptr)
                    documents.push_back(page->document.get());
            }
        }
        m_forms.openAhead(documents);
    }

    void addPage(const Sheet &sheet)
    {
        m_content.clear();
        m_resources = QPDFObjectHandle::newDictionary();
        const Size sheetSize = m_job.sheetSize;
        const Size pageSize = m_job.pageSize.value_or(sheetSize);
        // The sheet in points with y down, scaled to cover the page when the
        // page is another size (a borderless paper), centred.
        const double k = std::max(pageSize.width / sheetSize.width, pageSize.height / sheetSize.height);
        cairo_matrix_t sheetToPage;
        cairo_matrix_init(&sheetToPage, k, 0, 0, -k, (pageSize.width - k * sheetSize.width) / 2,
                          pageSize.height - (pageSize.height - k * sheetSize.height) / 2);
        putMatrix(m_content, sheetToPage);
        if (m_job.cropMarks)
            addCropMarks(sheet.items);
        for (const PlacedItem &item : sheet.items)
            addItem(item);

        QPDFObjectHandle page = QPDFObjectHandle::newDictionary();
        page.replaceKey("/Type", QPDFObjectHandle::newName("/Page"));
        page.replaceKey("/MediaBox", QPDFObjectHandle::newFromRectangle({0, 0, pageSize.width, pageSize.height}));
        QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
        resources.replaceKey("/XObject", m_resources);
        page.replaceKey("/Resources", resources);
        page.replaceKey("/Contents", QPDFObjectHandle::newStream(&m_pdf, m_content));
        QPDFPageDocumentHelper(m_pdf).addPage(QPDFPageObjectHelper(m_pdf.makeIndirectObject(page)), false);
    }

    const std::optional<QString> &error() const { return m_images.error(); }
    std::string pdfVersion() const { return m_forms.pdfVersion(); }

private:
    // Eight segments per item frame, 1.5 mm away from the corners and 4 mm
    // long, stroked once in 0.3 pt black, before the items that may cover them.
    void addCropMarks(const std::vector<PlacedItem> &items)
    {
        std::string &out = m_content;
        out.append("q 0 G 0 J ");
        put(out, kMarkLineWidth);
        out.append("w\n");
        const auto segment = [&](double x0, double y0, double x1, double y1) {
            put(out, x0), put(out, y0), out.append("m "), put(out, x1), put(out, y1), out.append("l\n");
        };
        for (const PlacedItem &item : items) {
            const Rect r = item.frame();
            for (const double y : {r.minY(), r.maxY()}) {
                segment(r.minX() - kMarkGap, y, r.minX() - kMarkEnd, y);
                segment(r.maxX() + kMarkGap, y, r.maxX() + kMarkEnd, y);
            }
            for (const double x : {r.minX(), r.maxX()}) {
                segment(x, r.minY() - kMarkGap, x, r.minY() - kMarkEnd);
                segment(x, r.maxY() + kMarkGap, x, r.maxY() + kMarkEnd);
            }
        }
        out.append("S Q\n");
    }

    // `toItem` takes the object onto the item's own rectangle. A cropped item
    // is clipped to it, so the object is still written whole, once.
    void place(const QPDFObjectHandle &xobject, const cairo_matrix_t &toItem, const PlacedItem &item)
    {
        const auto [it, added] = m_names.try_emplace(xobject.getObjGen(), "/X" + std::to_string(m_names.size()));
        m_resources.replaceKey(it->second, xobject);
        m_content.append("q ");
        if (item.crop) {
            putMatrix(m_content, itemToSheet(item));
            put(m_content, 0), put(m_content, 0), put(m_content, item.width), put(m_content, item.unrotatedHeight());
            m_content.append("re W n\n");
            putMatrix(m_content, toItem);
        } else {
            putMatrix(m_content, then(toItem, itemToSheet(item)));
        }
        m_content.append(it->second).append(" Do Q\n");
    }

    void placeImage(const PdfImageWriter::Image &image, const PlacedItem &item)
    {
        if (!(image.displayed.width > 0) || !(image.displayed.height > 0))
            return;
        // The unit square (y up) onto the stored pixels (y down), then upright.
        cairo_matrix_t unit;
        cairo_matrix_init(&unit, image.stored.width, 0, 0, -image.stored.height, 0, image.stored.height);
        place(image.xobject, then(then(unit, image.orientation), shownOnItem(image.displayed, item)), item);
    }

    void addItem(const PlacedItem &item)
    {
        if (!item.source || !(item.width > 0))
            return;
        const auto *page = std::get_if<ItemSource::PdfPage>(&item.source->content);
        if (!page) {
            if (const PdfImageWriter::Image *image = m_images.image(item.source))
                placeImage(*image, item);
            return;
        }
        if (const PdfFormWriter::Form *form = m_forms.form(*page)) {
            // The displayed page (y up) onto (0, 0, displayed) with y down.
            cairo_matrix_t flip;
            cairo_matrix_init(&flip, 1, 0, 0, -1, 0, form->displayed.height);
            const cairo_matrix_t toItem = then(then(form->toDisplayed, flip), shownOnItem(form->displayed, item));
            place(form->xobject, toItem, item);
            if (form->annotations)
                place(*form->annotations, toItem, item);
        } else if (const PdfImageWriter::Image *image = pixels(*item.source, *page)) {
            placeImage(*image, item);
        }
    }

    // A page qpdf cannot read, however damaged, drawn by poppler: rather a
    // page of pixels than no PDF at all.
    const PdfImageWriter::Image *pixels(const ItemSource &source, const ItemSource::PdfPage &page)
    {
        const auto key = std::make_pair(page.document.get(), page.pageIndex);
        if (auto it = m_pixels.find(key); it != m_pixels.end())
            return it->second ? &*it->second : nullptr;
        std::optional<PdfImageWriter::Image> &made = m_pixels[key];
        const double area = source.naturalSize.width * source.naturalSize.height;
        if (!page.document || !(area > 0))
            return nullptr;
        const double ppp = std::min(kFallbackPixelsPerPoint, std::sqrt(kFallbackPixelBudget / area));
        const Size pixels{std::ceil(source.naturalSize.width * ppp), std::ceil(source.naturalSize.height * ppp)};
        if (const BitmapPtr bitmap =
                page.document->render(page.pageIndex, source.naturalSize, pixels, PdfDocument::Rendering::print))
            made = m_images.bitmapImage(*bitmap);
        // Spelled out: lupdate loses the class scope in this function.
        m_notices.append(QCoreApplication::translate("PdfExport",
                                                     "Page %1 of “%2” is damaged: it was written as pixels at %3 dpi.")
                             .arg(page.pageIndex + 1)
                             .arg(source.name.isEmpty() ? page.document->path().section(QLatin1Char('/'), -1)
                                                        : source.name)
                             .arg(int(std::round(ppp * 72))));
        return made ? &*made : nullptr;
    }

    const OutputJob &m_job;
    QPDF &m_pdf;
    QStringList &m_notices;
    PdfImageWriter m_images;
    PdfFormWriter m_forms;
    std::map<std::pair<const PdfDocument *, int>, std::optional<PdfImageWriter::Image>> m_pixels;
    std::map<QPDFObjGen, std::string> m_names; // one resource name per object in the document
    std::string m_content;
    QPDFObjectHandle m_resources;
};

} // namespace

std::optional<QString> writePDF(const OutputJob &job, QIODevice &device, QStringList *notices)
{
    const Size size = job.sheetSize;
    if (!(size.width > 0) || !(size.height > 0))
        return Text::tr("The sheet has no size.");
    if (job.pageSize && (!(job.pageSize->width > 0) || !(job.pageSize->height > 0)))
        return Text::tr("The page has no size.");
    if (std::ranges::all_of(job.pages, [](const Sheet &sheet) { return sheet.items.empty(); }))
        return QCoreApplication::translate("LayoutModel", "The sheet is empty: add an image or a PDF first.");

    QStringList ownNotices;
    auto *file = qobject_cast<QFileDevice *>(&device);
    const qint64 start = file ? file->size() : 0;
    try {
        QPDF pdf;
        pdf.emptyPDF();
        PageWriter pages(job, pdf, notices ? *notices : ownNotices);
        for (const Sheet &sheet : job.pages) {
            if (!sheet.items.empty()) // an empty sheet is no page
                pages.addPage(sheet);
        }
        if (pages.error())
            return pages.error();

        QPDFObjectHandle info = QPDFObjectHandle::newDictionary();
        if (!job.title.isEmpty())
            info.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(job.title.toStdString()));
        info.replaceKey("/Producer", QPDFObjectHandle::newUnicodeString("Cartolo"));
        pdf.getTrailer().replaceKey("/Info", pdf.makeIndirectObject(info));

        DevicePipeline out(device);
        QPDFWriter writer(pdf);
        writer.setOutputPipeline(&out);
        // Streams copied from the sources are written as they are; the many
        // small dictionaries of fonts and pages go compressed into object streams.
        writer.setDecodeLevel(qpdf_dl_none);
        writer.setObjectStreamMode(qpdf_o_generate);
        writer.setMinimumPDFVersion(pages.pdfVersion());
        writer.write();
        // A file that reached its size limit or a full disk halfway can take
        // the buffered rest without an error: its size tells.
        if (file && (!file->flush() || file->size() != start + out.written()))
            throw std::runtime_error("short write");
    } catch (const std::exception &e) {
        const QString reason = device.errorString();
        if (!reason.isEmpty() && reason != QLatin1String("Unknown error"))
            return reason;
        if (file)
            return Text::tr("The file could not be written completely: the disk may be full.");
        return QString::fromLocal8Bit(e.what());
    }
    return std::nullopt;
}

std::optional<QString> writePDF(const OutputJob &job, const QString &path, QStringList *notices)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (std::optional<QString> error = writePDF(job, file, notices)) {
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace cartolo
