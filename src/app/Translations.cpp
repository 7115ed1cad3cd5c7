#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace cartolo::app {

namespace {

// Catalogues installed beside the program come first, so that a packaged
// update of them counts; the copy built into the program serves the build
// tree, the tests and a copy without them.
QStringList catalogueFolders()
{
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.filePath(QStringLiteral("../share/cartolo/translations")),
            program.filePath(QStringLiteral("../Resources/translations")), QStringLiteral(":/i18n")};
}

// cartolo_pt_BR falls back to cartolo_pt, never to another language.
bool install(QCoreApplication &app, const QString &name, const QStringList &folders)
{
    auto *translator = new QTranslator(&app);
    for (const QString &folder : folders) {
        if (translator->load(name, folder)) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
    }
    delete translator;
    return false;
}

} // namespace

void installTranslations(QCoreApplication &app)
{
    // As in gettext, messages in the C locale ignore LANGUAGE: scripts and
    // tests that set LC_ALL=C get the English texts whatever the desktop says.
    QString messages;
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = qEnvironmentVariable(name);
        if (!messages.isEmpty())
            break;
    }
    if (messages.isEmpty() || messages == QLatin1String("POSIX") || messages == QLatin1String("C")
        || messages.startsWith(QLatin1String("C.")))
        return;
    // In the user's order of languages (LANGUAGE, then that locale); English,
    // the source text, ahead of a catalogue wins over it.
    for (QString language : QLocale::system().uiLanguages()) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        const QLocale::Language spoken = QLocale(language).language();
        if (spoken == QLocale::English)
            return;
        if (spoken == QLocale::C || spoken == QLocale::AnyLanguage)
            continue;
        if (install(app, QStringLiteral("cartolo_") + language, catalogueFolders())) {
            // Qt's standard dialogs and shortcut names in the same language.
            install(app, QStringLiteral("qtbase_") + language, {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
            return;
        }
    }
}

} // namespace cartolo::app
