/*
 * Turns a LoadFailure into a short phrase in the user's language. Each phrase is a literal in the
 * "ItemSources" translation context, and the wording is a lowercase fragment without a full stop.
 */
#include "sources/LoadFailure.h"

#include <QCoreApplication>

namespace cartolo {

QString describeFailure(LoadFailure failure)
{
    // There is no default branch, so a compiler that checks switches over enumerations can point
    // out a newly added value.
    switch (failure) {
    case LoadFailure::none:
        break;
    case LoadFailure::missing:
        return QCoreApplication::translate("ItemSources", "not found");
    case LoadFailure::notRegularFile:
        return QCoreApplication::translate("ItemSources", "not a regular file");
    case LoadFailure::denied:
        return QCoreApplication::translate("ItemSources", "permission denied");
    case LoadFailure::notPictureOrPdf:
        return QCoreApplication::translate("ItemSources", "not a picture or PDF");
    case LoadFailure::passwordProtected:
        return QCoreApplication::translate("ItemSources", "password-protected");
    case LoadFailure::damaged:
        return QCoreApplication::translate("ItemSources", "damaged");
    case LoadFailure::tooLarge:
        return QCoreApplication::translate("ItemSources", "too large to decode");
    case LoadFailure::noPages:
        return QCoreApplication::translate("ItemSources", "no page with content");
    case LoadFailure::outOfMemory:
        return QCoreApplication::translate("ItemSources", "not enough memory");
    }
    // Reached for `none`: the null string means there is nothing to explain.
    return {};
}

} // namespace cartolo
