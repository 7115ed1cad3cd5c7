/*
 * Builds the file dialog's filter list by resolving each readable MIME type to its glob patterns,
 * gathering per-type filters and one combined pattern list in the same pass.
 */
#include "FileTypes.h"

#include "sources/ReadableTypes.h"

#include <QCoreApplication>
#include <QMimeDatabase>

namespace cartolo::FileTypes {

QStringList openDialogNameFilters()
{
    const QMimeDatabase database;
    QStringList perType;
    QStringList seen;
    QStringList allPatterns;
    for (const QString &name : ItemSources::readableMimeTypes()) {
        // An alias (image/heic) names the same type as another entry.
        const QMimeType type = database.mimeTypeForName(name);
        // Types unknown to the system's database, or known without patterns, would give a filter
        // that matches nothing.
        if (!type.isValid() || type.globPatterns().isEmpty() || seen.contains(type.name()))
            continue;
        seen << type.name();
        perType << type.filterString();
        for (const QString &pattern : type.globPatterns()) {
            // Two types may share a pattern; the combined filter names it once.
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
