#include "WindowApp.h"

#include "SingleInstance.h"
#include "model/LayoutModel.h"
#include "views/window/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QTextStream>

Q_LOGGING_CATEGORY(lcApp, "app")

namespace cartolo::app {

void openFromDesktop(LayoutModel &model, const QList<QUrl> &files)
{
    if (files.isEmpty())
        return;
    qCInfo(lcApp, "Opening %ld file(s) from the desktop", long(files.size()));
    model.addFiles(files);
}

QList<QUrl> fileArguments(const QStringList &arguments)
{
    QList<QUrl> urls;
    for (const QString &argument : arguments)
        urls << QUrl::fromUserInput(argument, QDir::currentPath(), QUrl::AssumeLocalFile);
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

    // Qt has taken its own options (-style, -platform...); the rest are files.
    const QStringList arguments = app.arguments().mid(1);
    for (const QString &argument : arguments) {
        if (argument.startsWith(QLatin1Char('-')) && !QFileInfo::exists(argument)) {
            QTextStream(stderr) << "cartolo: unknown option " << argument << "\nTry 'cartolo --help'.\n";
            return 2;
        }
    }
    const QList<QUrl> files = fileArguments(arguments);
    QStringList fileTexts;
    for (const QUrl &url : files)
        fileTexts << url.toString();

    SingleInstance instance;
    {
        // Two launches at once must not both become the first.
        QLockFile lock(QDir(QDir::tempPath()).filePath(SingleInstance::serverName() + QStringLiteral(".lock")));
        lock.tryLock(3000);
        if (SingleInstance::handOver(fileTexts))
            return 0;
        if (!instance.listen())
            qCWarning(lcApp, "Cannot listen for other launches at %s", qPrintable(SingleInstance::serverName()));
    }

    LayoutModel &model = LayoutModel::shared();
    MainWindow window(model);
    QObject::connect(&instance, &SingleInstance::activationRequested, &window, [&window, &model](const QStringList &urls) {
        window.bringToFront();
        QList<QUrl> received;
        for (const QString &text : urls)
            received << QUrl(text);
        openFromDesktop(model, received);
    });
    window.show();
    openFromDesktop(model, files);
    if (hooks.shown)
        hooks.shown(app, window);
    return app.exec();
}

} // namespace cartolo::app
