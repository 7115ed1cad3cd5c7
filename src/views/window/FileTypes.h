#pragma once

#include <QStringList>

namespace cartolo::FileTypes {

// The concrete MIME types of the files the loader reads (src/sources): the
// pictures of its raster loaders, then PDF. The open dialog and the desktop
// entry (data/org.cartolo.Cartolo.desktop) offer exactly these.
QStringList readableMimeTypes();

// Name filters for a file dialog: all readable files first, then one per type,
// then every file.
QStringList openDialogNameFilters();

} // namespace cartolo::FileTypes
