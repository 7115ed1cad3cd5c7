#pragma once

#include <QStringList>

namespace cartolo::ItemSources {

// The MIME types of every file that loads (pictures that this libvips and
// Qt read, and PDF): what open dialogs offer and the desktop file lists.
QStringList readableMimeTypes();

} // namespace cartolo::ItemSources
