#pragma once

#include <QStringList>

namespace cartolo::FileTypes {

// Name filters for a file dialog over the types the loader reads
// (ItemSources::readableMimeTypes): all of them first, then one per type, then
// every file.
QStringList openDialogNameFilters();

} // namespace cartolo::FileTypes
