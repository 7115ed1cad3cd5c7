// Picture files as the window and the command line load them: header,
// metadata, preview and thumbnail, then the JPEG pass-through probe.

#include "FuzzSupport.h"
#include "sources/ItemSources.h"

#include <QCoreApplication>
#include <QString>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Qt's image plugins are found through the application object.
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // No extension: the loader must decide from the bytes, as for a file
    // without a type in its name.
    const QString path = QString::fromStdString(cartolo::fuzz::writeInput("input", data, size));
    for (const auto &source : cartolo::ItemSources::load(path)) {
        if (source->naturalSize.width <= 0 || source->naturalSize.height <= 0)
            __builtin_trap(); // a source is never empty
        cartolo::ItemSources::makePreview(*source);
    }
    cartolo::ItemSources::jpegInfo(path);
    return 0;
}
