#pragma once

#include <QString>

namespace cartolo {

// Why a file gave no item source, as far as the loaders can tell.
enum class LoadFailure {
    none,
    missing,           // no such file
    notRegularFile,    // a folder, FIFO, device or socket
    denied,            // no permission to read
    notPictureOrPdf,   // no picture loader and no PDF reader takes it
    passwordProtected, // a PDF that needs a user password
    damaged,           // recognised, but its header or structure does not read
    tooLarge,          // a picture larger than any that can be decoded
    noPages,           // a PDF whose every page has an empty crop box
    outOfMemory,
};

// A short explanation for the user, such as "not a picture or PDF".
QString describeFailure(LoadFailure failure);

} // namespace cartolo
