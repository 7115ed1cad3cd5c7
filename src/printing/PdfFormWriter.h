#pragma once

// PDF pages for PDF output, embedded unchanged as form XObjects: the source
// page's content streams and resources copied as they are (fonts and images
// shared between pages of one source are copied once per output document),
// its crop box as the bounding box. Annotations marked to print come as a
// second form drawn over it, as flattening them would draw them, so that the
// page's own content is never decoded; all other annotations are left out.

#include "document/Geometry.h"
#include "document/ItemSource.h"

#include <qpdf/QPDFObjectHandle.hh>

#include <cairo.h>

#include <map>
#include <memory>
#include <optional>

class QPDF;

namespace cartolo {

class PdfFormWriter {
public:
    struct Form {
        QPDFObjectHandle xobject;
        // The annotations to print, in the same space, when there are any.
        std::optional<QPDFObjectHandle> annotations;
        // Maps the form's space onto the page as displayed: (0, 0, displayed)
        // with y up, its own rotation applied.
        cairo_matrix_t toDisplayed;
        Size displayed;
    };

    explicit PdfFormWriter(QPDF &pdf);
    ~PdfFormWriter();
    PdfFormWriter(const PdfFormWriter &) = delete;
    PdfFormWriter &operator=(const PdfFormWriter &) = delete;

    // Null when qpdf cannot read the page, even after repairing the file.
    const Form *form(const ItemSource::PdfPage &page);
    // Reads the documents the forms will come from, several at once.
    void openAhead(const std::vector<const PdfDocument *> &documents);

    // The lowest PDF version the copied pages need, such as "1.5".
    std::string pdfVersion() const { return m_version; }

private:
    struct Source;
    static std::shared_ptr<Source> open(const QString &path);
    Source *adopt(const PdfDocument &document, std::shared_ptr<Source> source);
    Source *source(const PdfDocument &document);

    QPDF &m_pdf;
    std::map<const PdfDocument *, std::shared_ptr<Source>> m_sources;
    std::map<std::pair<const PdfDocument *, int>, std::optional<Form>> m_forms;
    std::string m_version = "1.4";
};

} // namespace cartolo
