#include "sources/PdfCropBoxes.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <cstdio>
#include <unistd.h>

namespace cartolo::pdfboxes {

namespace {

// An array of four numbers with no width or no height. poppler replaces a box
// it cannot use, [0 0 0 0] among them, by the media box; a page cropped to
// nothing shows nothing.
bool isEmptyBox(QPDFObjectHandle box)
{
    if (!box.isArray() || box.getArrayNItems() != 4)
        return false;
    double v[4];
    for (int i = 0; i < 4; ++i) {
        QPDFObjectHandle item = box.getArrayItem(i);
        if (!item.isNumber())
            return false;
        v[i] = item.getNumericValue();
    }
    return v[0] == v[2] || v[1] == v[3];
}

} // namespace

std::vector<bool> emptyCropBoxes(int fd)
{
    FILE *file = ::fdopen(fd, "rb");
    if (!file) {
        ::close(fd);
        return {};
    }
    std::vector<bool> empty;
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processFile("PDF", file, false);
        for (QPDFPageObjectHelper &page : QPDFPageDocumentHelper(pdf).getAllPages())
            empty.push_back(isEmptyBox(page.getAttribute("/CropBox", false)));
    } catch (const std::exception &) {
        empty.clear();
    }
    std::fclose(file);
    return empty;
}

} // namespace cartolo::pdfboxes
