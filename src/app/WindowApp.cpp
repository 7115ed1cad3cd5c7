/*
 * Runs the windowed program: runWindow sets up the application, reads the files from argv, and
 * either hands them to an instance that already listens or opens the window itself. Files reach
 * the shared LayoutModel through openFromDesktop, both from this launch's arguments and from
 * activationRequested when a later launch hands over its own. attachUpdater ties the updater to
 * the help menu, the banner and the quit. The order in runWindow matters: translations come before
 * the first message, the hand-over before listening, and the journal's closing is connected before
 * the updater's install.
 */
#include "WindowApp.h"

#include "SingleInstance.h"
#include "Translations.h"
#include "model/LayoutModel.h"
#include "sources/LocalFiles.h"
#include "updater/Updater.h"
#include "views/update/UpdateBanner.h"
#include "views/window/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QMenu>
#include <QTextStream>

#include <sys/stat.h>

Q_LOGGING_CATEGORY(lcApp, "app")

namespace cartolo::app {

void openFromDesktop(LayoutModel &model, const QList<QUrl> &files)
{
    // An empty list is normal: a launch without files, or a hand-over that just wants the window
    // in front.
    if (files.isEmpty())
        return;
    qCInfo(lcApp, "Opening %ld file(s) from the desktop", long(files.size()));
    model.addFiles(files);
}

namespace {

bool exists(const QString &name)
{
    // stat follows symbolic links, so a link whose target is gone counts as missing.
    struct stat status {};
    return ::stat(files::encodeName(name).constData(), &status) == 0;
}


// "Check for Updates…" after "About Cartolo", the banner while an update is
// ready, and the install of a ready update on quit.
void attachUpdater(QApplication &app, MainWindow &window, Updater &updater, LayoutModel &model)
{
    QMenu *help = window.helpMenu();
    auto *check = new QAction(QCoreApplication::translate("cartolo::app", "Check for Updates…"), help);
    // The new action goes before the second entry and so becomes the second itself. With fewer
    // than two entries the null position makes insertAction append it.
    const QList<QAction *> actions = help->actions();
    help->insertAction(actions.size() > 1 ? actions.at(1) : nullptr, check);
    QObject::connect(check, &QAction::triggered, &updater, &Updater::checkForUpdates);
    QObject::connect(&updater, &Updater::phaseChanged, &window, [&window, &updater, &model] {
        const bool ready = updater.phase().kind == Updater::Phase::ready;
        window.setUpdateBanner(ready ? new UpdateBanner(updater, model) : nullptr);
    });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &updater, [&updater] { updater.replaceApp(); });
}

} // namespace

QList<QUrl> fileArguments(const QStringList &arguments)
{
    QList<QUrl> urls;
    for (const QString &argument : arguments) {
        // A file on disk whose name really begins with "file:" wins over reading the argument as a
        // URL.
        if (argument.startsWith(QLatin1String("file:")) && !exists(argument))
            urls << QUrl(argument);
        else
            urls << files::urlFromPath(files::absolutePath(argument));
    }
    return urls;
}

int runWindow(int argc, char **argv, const WindowHooks &hooks)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Cartolo"));
    QCoreApplication::setApplicationName(QStringLiteral("Cartolo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CARTOLO_VERSION));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Cartolo"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.cartolo.Cartolo"));
    installTranslations(app);

    // Qt has taken its own options (-style, -platform...) out of argv; the
    // rest are files, read from argv since app.arguments() loses the bytes
    // of names that are not UTF-8.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << files::decodeName(QByteArray(argv[i]));
    for (const QString &argument : arguments) {
        // A name such as -draft.pdf is accepted when that file exists; otherwise a leading dash
        // means an option, and those Qt knows are already gone from argv.
        if (argument.startsWith(QLatin1Char('-')) && !exists(argument)) {
            QTextStream(stderr) << QCoreApplication::translate("cartolo", "cartolo: unknown option %1\n"
                                                                          "Try 'cartolo --help'.")
                                       .arg(argument)
                                << '\n';
            return 2;
        }
    }
    // Made absolute here, in the launch that was given the names: the instance that receives them
    // may have another current folder.
    const QList<QUrl> files = fileArguments(arguments);
    QStringList fileTexts;
    for (const QUrl &url : files)
        fileTexts << url.toString();

    SingleInstance instance;
    {
        // Two launches at once must not both become the first.
        QLockFile lock(QDir(QDir::tempPath()).filePath(SingleInstance::serverName() + QStringLiteral(".lock")));
        lock.tryLock(3000);
        // Also done with no files, since the running window should still come to the front.
        if (SingleInstance::handOver(fileTexts))
            return 0;
        // Not fatal: this window opens all the same, but later launches cannot reach it.
        if (!instance.listen())
            qCWarning(lcApp, "Cannot listen for other launches at %s", qPrintable(SingleInstance::serverName()));
    }

    LayoutModel &model = LayoutModel::shared();
    Updater updater; // outlives the window and its banner
    MainWindow window(model);
    // Marked clean before an update replaces the application.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &model, [&model] { model.closeJournal(); });
    // Slots run in the order they were connected, so this call must stay below the connection
    // above for closeJournal() to run before replaceApp().
    attachUpdater(app, window, updater, model);
    QObject::connect(&instance, &SingleInstance::activationRequested, &window, [&window, &model](const QStringList &urls) {
        window.bringToFront();
        QList<QUrl> received;
        for (const QString &text : urls)
            received << QUrl(text);
        openFromDesktop(model, received);
    });
    window.show();
    updater.start();
    model.startJournal();
    openFromDesktop(model, files);
    // An empty std::function, the default, would throw when called.
    if (hooks.shown)
        hooks.shown(app, window);
    return app.exec();
}

} // namespace cartolo::app
