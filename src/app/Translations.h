#pragma once

class QCoreApplication;

namespace cartolo::app {

// Installs Cartolo's catalogue and Qt's own (standard dialogs, shortcuts) for
// the languages of the user's locale, as the window and the command line
// start. English, the source text, needs none.
void installTranslations(QCoreApplication &app);

} // namespace cartolo::app
