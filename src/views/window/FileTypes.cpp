#include "FileTypes.h"

#include <QCoreApplication>
#include <QMimeDatabase>

namespace cartolo::FileTypes {

QStringList readableMimeTypes()
{
    // Keep in step with the raster loaders the sources accept (VipsSupport.cpp).
    return {
        QStringLiteral("image/jpeg"),
        QStringLiteral("image/png"),
        QStringLiteral("image/tiff"),
        QStringLiteral("image/webp"),
        QStringLiteral("image/gif"),
        QStringLiteral("image/heif"),
        QStringLiteral("image/heic"),
        QStringLiteral("image/avif"),
        QStringLiteral("image/jp2"),
        QStringLiteral("image/jxl"),
        QStringLiteral("image/x-portable-anymap"),
        QStringLiteral("image/x-portable-bitmap"),
        QStringLiteral("image/x-portable-graymap"),
        QStringLiteral("image/x-portable-pixmap"),
        QStringLiteral("application/pdf"),
    };
}

QStringList openDialogNameFilters()
{
    const QMimeDatabase database;
    QStringList perType;
    QStringList allPatterns;
    for (const QString &name : readableMimeTypes()) {
        const QMimeType type = database.mimeTypeForName(name);
        if (!type.isValid() || type.globPatterns().isEmpty())
            continue;
        perType << type.filterString();
        for (const QString &pattern : type.globPatterns()) {
            if (!allPatterns.contains(pattern))
                allPatterns << pattern;
        }
    }
    QStringList filters;
    filters << QCoreApplication::translate("FileTypes", "Images and PDFs (%1)").arg(allPatterns.join(QLatin1Char(' ')));
    filters << perType;
    filters << QCoreApplication::translate("FileTypes", "All files (*)");
    return filters;
}

} // namespace cartolo::FileTypes
