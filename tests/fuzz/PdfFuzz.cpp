// PDF files as the loader reads them (pages, crop boxes, rotation, a
// thumbnail per page), the first page's preview as a view asks for it, then
// the first pages written into an export PDF.

#include "FuzzSupport.h"
#ifndef CARTOLO_FUZZ_WITHOUT_EXPORT
#include "printing/PdfExport.h"
#endif
#include "sources/ItemSources.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QString>

using namespace cartolo;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = QString::fromStdString(fuzz::writeInput("input.pdf", data, size));
    const auto sources = ItemSources::load(path);
    if (sources.empty())
        return 0;
    ItemSources::makePreview(*sources.front());

#ifndef CARTOLO_FUZZ_WITHOUT_EXPORT
    OutputJob job;
    job.sheetSize = Size{595.28, 841.89};
    job.cropMarks = true;
    job.title = QStringLiteral("fuzz");
    for (size_t i = 0; i < sources.size() && i < 3; ++i) {
        Sheet sheet = Sheet::make();
        // One item at its natural size turned a quarter, one scaled down.
        sheet.items.push_back(PlacedItem::make(sources[i], Point{300, 420}, sources[i]->naturalSize.width, 1));
        sheet.items.push_back(PlacedItem::make(sources[i], Point{100, 100}, 72));
        job.pages.push_back(sheet);
    }
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    writePDF(job, out);
#endif
    return 0;
}
