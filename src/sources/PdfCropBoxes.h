#pragma once

// The crop boxes of a PDF's pages as the file states them, read with qpdf.
// Internal to the sources library.

#include <vector>

namespace cartolo::pdfboxes {

// For each page in order, whether its own or inherited crop box encloses no
// area. Empty when qpdf cannot read the file. Takes `fd` over and closes it.
std::vector<bool> emptyCropBoxes(int fd);

} // namespace cartolo::pdfboxes
