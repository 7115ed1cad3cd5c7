/*
 * Turns pages of source PDFs into form XObjects of one output document. form() is the way in: it
 * looks the page up in m_forms, gets the parsed file through source(), reshapes the page into a
 * form inside its own document, has annotationsForm() build the second one, and copies both into
 * m_pdf. openAhead() may fill m_sources beforehand, in parallel. Failures are remembered too, so a
 * bad file or page is tried once. ContentsProvider reads from the source document while the output
 * is written, so the writer must live until that is done.
 */
#include "PdfFormWriter.h"

#include "sources/PdfDocument.h"

#include <QFile>
#include <QtConcurrent/QtConcurrent>

#include <qpdf/Constants.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFAnnotationObjectHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <algorithm>
#include <set>
#include <vector>

namespace cartolo {

namespace {

// A page's content streams as one, decoded, when qpdf writes the form.
class ContentsProvider : public QPDFObjectHandle::StreamDataProvider {
public:
    explicit ContentsProvider(QPDFPageObjectHelper page)
        : m_page(std::move(page))
    {
    }
    void provideStreamData(QPDFObjGen const &, Pipeline *pipeline) override { m_page.pipeContents(pipeline); }

private:
    QPDFPageObjectHelper m_page;
};

// A PDF box may name its corners in any order; here the lower left comes first, so [600 800 0 0]
// becomes [0 0 600 800]. What is not a rectangle becomes four zeros, which form() then turns down
// as an empty area.
QPDFObjectHandle::Rectangle normalized(QPDFObjectHandle box)
{
    const QPDFObjectHandle::Rectangle r = box.isRectangle() ? box.getArrayAsRectangle() : QPDFObjectHandle::Rectangle();
    return {std::min(r.llx, r.urx), std::min(r.lly, r.ury), std::max(r.llx, r.urx), std::max(r.lly, r.ury)};
}

} // namespace

// One parsed file. pdf is null when it could not be read, which is what source() and adopt() test.
// It is declared first so that it is destroyed last, after the helpers that refer to it.
struct PdfFormWriter::Source {
    std::unique_ptr<QPDF> pdf;
    std::unique_ptr<QPDFAcroFormDocumentHelper> forms;
    std::vector<QPDFPageObjectHelper> pages;
    // Content streams already turned into a form in place. A stream has one dictionary, so it can
    // carry the box and resources of one page only.
    std::set<QPDFObjGen> formsMadeOfContents;
};

namespace {

// What QPDFPageDocumentHelper::flattenAnnotations would append to the page
// for its annotations marked to print and not hidden, as a form of its own
// over `bbox`; null when it would append nothing.
QPDFObjectHandle annotationsForm(QPDF &pdf, QPDFAcroFormDocumentHelper &forms, QPDFPageObjectHelper &page,
                                 int rotate, const QPDFObjectHandle::Rectangle &bbox)
{
    if (!page.getObjectHandle().getKey("/Annots").isArray())
        return QPDFObjectHandle::newNull();
    std::string content;
    QPDFObjectHandle appearances = QPDFObjectHandle::newDictionary();
    for (QPDFAnnotationObjectHelper &annotation : page.getAnnotations()) {
        const bool widget = annotation.getSubtype() == "/Widget";
        // Form fields whose appearances the reader is asked to make anew are stale.
        if (widget && forms.getNeedAppearances())
            continue;
        QPDFObjectHandle appearance = annotation.getAppearanceStream("/N");
        if (!appearance.isStream())
            continue;
        // Numbered by what has been accepted so far: skipped annotations use up no number, so the
        // names run /A0, /A1 and so on without clashes.
        const std::string name = "/A" + std::to_string(appearances.getKeys().size());
        // Comes back empty unless the print flag is set and both the invisible and hidden flags
        // are clear.
        const std::string drawn =
            annotation.getPageContentForAppearance(name, rotate, an_print, an_invisible | an_hidden);
        if (drawn.empty())
            continue;
        if (widget) {
            // A field's appearance may use the form's default resources (its fonts).
            QPDFObjectHandle resources = appearance.getDict().getKey("/Resources");
            // An indirect dictionary may be shared with other objects, which the merge would
            // change too, so the appearance first gets a copy of its own.
            if (resources.isIndirect()) {
                appearance.getDict().replaceKey("/Resources", resources.shallowCopy());
                resources = appearance.getDict().getKey("/Resources");
            }
            resources.mergeResources(forms.getFieldForAnnotation(annotation).getDefaultResources());
        }
        appearances.replaceKey(name, appearance);
        content += drawn;
    }
    if (content.empty())
        return QPDFObjectHandle::newNull();
    QPDFObjectHandle form = pdf.makeIndirectObject(QPDFObjectHandle::newStream(&pdf, content));
    QPDFObjectHandle dict = form.getDict();
    dict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
    dict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
    dict.replaceKey("/BBox", QPDFObjectHandle::newFromRectangle(bbox));
    QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
    resources.replaceKey("/XObject", appearances);
    dict.replaceKey("/Resources", resources);
    return form;
}

} // namespace

PdfFormWriter::PdfFormWriter(QPDF &pdf)
    : m_pdf(pdf)
{
}

PdfFormWriter::~PdfFormWriter() = default;

// Touches no member, so openAhead() can run it on several threads. A file that fails gives a
// Source without a pdf, not a null pointer.
std::shared_ptr<PdfFormWriter::Source> PdfFormWriter::open(const QString &path)
{
    auto source = std::make_shared<Source>();
    try {
        auto pdf = std::make_unique<QPDF>();
        pdf->setSuppressWarnings(true);
        pdf->processFile(QFile::encodeName(path).constData(), "");
        source->forms = std::make_unique<QPDFAcroFormDocumentHelper>(*pdf);
        source->pages = QPDFPageDocumentHelper(*pdf).getAllPages();
        // Handed over last: a Source has its pdf only if the forms and pages were read as well.
        source->pdf = std::move(pdf);
    } catch (const std::exception &) {
        source->pages.clear();
        source->forms.reset();
        source->pdf.reset();
    }
    return source;
}

void PdfFormWriter::openAhead(const std::vector<const PdfDocument *> &documents)
{
    std::vector<const PdfDocument *> toOpen;
    for (const PdfDocument *document : documents) {
        if (document && !m_sources.contains(document)
            && std::find(toOpen.begin(), toOpen.end(), document) == toOpen.end())
            toOpen.push_back(document);
    }
    if (toOpen.size() < 2)
        return;
    // Parsing a file and its page tree is most of the cost of a document's
    // pages; each QPDF is on one thread at a time. The calling thread takes
    // part, so a busy pool cannot hold it up.
    const QList<std::shared_ptr<Source>> opened =
        QtConcurrent::blockingMapped(QList<const PdfDocument *>(toOpen.begin(), toOpen.end()),
                                     [](const PdfDocument *document) { return open(document->path()); });
    // Results come in the order of toOpen. Adopting happens here, on the calling thread, as
    // m_sources and m_version have no lock.
    for (qsizetype i = 0; i < opened.size(); ++i)
        adopt(*toOpen[size_t(i)], opened[i]);
}

PdfFormWriter::Source *PdfFormWriter::adopt(const PdfDocument &document, std::shared_ptr<Source> source)
{
    // Versions compare as text, which puts "1.4" before "1.7"; the output has to claim the highest
    // among its sources.
    if (source->pdf)
        m_version = std::max(m_version, source->pdf->getPDFVersion());
    Source *adopted = source->pdf ? source.get() : nullptr;
    m_sources[&document] = std::move(source);
    return adopted;
}

PdfFormWriter::Source *PdfFormWriter::source(const PdfDocument &document)
{
    if (auto it = m_sources.find(&document); it != m_sources.end())
        return it->second->pdf ? it->second.get() : nullptr;
    return adopt(document, open(document.path()));
}

const PdfFormWriter::Form *PdfFormWriter::form(const ItemSource::PdfPage &page)
{
    if (!page.document)
        return nullptr;
    // Keyed by the document's address, so the documents must outlive the writer.
    const auto key = std::make_pair(page.document.get(), page.pageIndex);
    if (auto it = m_forms.find(key); it != m_forms.end())
        return it->second ? &*it->second : nullptr;
    // The empty entry is made first: an early return or exception below leaves it empty, and the
    // next call for this page gives null at once. References into a std::map stay valid when
    // others are added.
    std::optional<Form> &made = m_forms[key];

    Source *source = this->source(*page.document);
    if (!source || page.pageIndex < 0 || size_t(page.pageIndex) >= source->pages.size())
        return nullptr;
    try {
        QPDFPageObjectHelper &sourcePage = source->pages[size_t(page.pageIndex)];
        // The crop box within the media box, as every reader shows the page.
        const QPDFObjectHandle::Rectangle media = normalized(sourcePage.getMediaBox());
        const QPDFObjectHandle::Rectangle crop = normalized(sourcePage.getCropBox());
        const double x0 = std::max(media.llx, crop.llx), y0 = std::max(media.lly, crop.lly);
        const double x1 = std::min(media.urx, crop.urx), y1 = std::min(media.ury, crop.ury);
        if (!(x1 > x0) || !(y1 > y0))
            return nullptr;
        QPDFObjectHandle rotateKey = sourcePage.getAttribute("/Rotate", false);
        // Brought into 0 to 270 in steps of 90: -90 gives 270, 450 gives 90, and an odd 100 is cut
        // down to 90. /Rotate may be inherited from the page tree, hence getAttribute().
        const int rotate = ((rotateKey.isInteger() ? int(rotateKey.getIntValue() % 360) : 0) + 360) % 360 / 90 * 90;

        // A single content stream becomes the form itself, so that its
        // bytes are copied as they are, never decoded.
        QPDFObjectHandle contents = sourcePage.getObjectHandle().getKey("/Contents");
        QPDFObjectHandle xobject;
        if (contents.isStream() && contents.isIndirect()
            && source->formsMadeOfContents.insert(contents.getObjGen()).second) {
            xobject = contents;
        } else {
            // Contents that are split into an array, missing, or already used by another page's
            // form get a new stream; ContentsProvider joins the parts, and this page's box does
            // not overwrite the other's.
            xobject = source->pdf->makeIndirectObject(QPDFObjectHandle::newStream(source->pdf.get()));
            xobject.replaceStreamData(std::make_shared<ContentsProvider>(sourcePage), QPDFObjectHandle::newNull(),
                                      QPDFObjectHandle::newNull());
        }
        QPDFObjectHandle dict = xobject.getDict();
        dict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
        dict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
        dict.replaceKey("/BBox", QPDFObjectHandle::newFromRectangle({x0, y0, x1, y1}));
        // toDisplayed assumes that form space is the page's own space; a matrix left in a reused
        // dictionary would move the content.
        dict.removeKey("/Matrix");
        QPDFObjectHandle resources = sourcePage.getAttribute("/Resources", false);
        dict.replaceKey("/Resources", resources.isDictionary() ? resources : QPDFObjectHandle::newDictionary());
        if (QPDFObjectHandle group = sourcePage.getObjectHandle().getKey("/Group"); group.isDictionary())
            dict.replaceKey("/Group", group);

        Form form;
        const double w = x1 - x0, h = y1 - y0;
        // Form space (y up) onto the page as shown, turned clockwise by /Rotate.
        switch (rotate) {
        // On a 600 by 800 page at the origin, the lower left corner (0, 0) goes to (0, 600), the
        // upper left of the 800 by 600 page shown.
        case 90: cairo_matrix_init(&form.toDisplayed, 0, -1, 1, 0, -y0, x1); break;
        case 180: cairo_matrix_init(&form.toDisplayed, -1, 0, 0, -1, x1, y1); break;
        case 270: cairo_matrix_init(&form.toDisplayed, 0, 1, -1, 0, y1, -x0); break;
        default: cairo_matrix_init(&form.toDisplayed, 1, 0, 0, 1, -x0, -y0); break;
        }
        form.displayed = rotate % 180 ? Size{h, w} : Size{w, h};
        form.xobject = m_pdf.copyForeignObject(xobject);
        QPDFObjectHandle annotations =
            annotationsForm(*source->pdf, *source->forms, sourcePage, rotate, {x0, y0, x1, y1});
        if (annotations.isStream())
            form.annotations = m_pdf.copyForeignObject(annotations);
        made = form;
    } catch (const std::exception &) {
        return nullptr;
    }
    return &*made;
}

} // namespace cartolo
