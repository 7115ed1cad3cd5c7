// The program inside the test bundles: a Cartolo stand-in that runs the real
// Updater from its own Cartolo.app. With CARTOLO_TEST_REPORT set it appends
// what happens to that file: "running VERSION BUILD", then the phase its
// check ended in. With CARTOLO_TEST_RESTART=1 a ready update is installed by
// installAndRestart(), otherwise on quit. "swap STAGED BUNDLE" only swaps, for
// the tests that kill an install half-way.

#include "updater/UpdateInstall.h"
#include "updater/Updater.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

using namespace cartolo;

namespace {

void report(const QString &line)
{
    QFile file(qEnvironmentVariable("CARTOLO_TEST_REPORT"));
    if (file.open(QIODevice::Append))
        file.write((line + QLatin1Char('\n')).toUtf8());
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::string(argv[1]) == "swap")
        return UpdateInstall::swap(argv[2], argv[3]) ? 0 : 1;
    if (qEnvironmentVariableIsEmpty("CARTOLO_TEST_REPORT"))
        return 0;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Updater::Environment env = Updater::thisProcess();
    env.wakeChecks = false;
    Updater updater(env);
    updater.setAlertPresenter([](const QString &text) { report(QStringLiteral("alert ") + text); });
    report(QStringLiteral("running %1 %2").arg(updater.version()).arg(updater.build()));
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &updater, [&] { updater.replaceApp(); });
    QObject::connect(&updater, &Updater::phaseChanged, &app, [&] {
        switch (updater.phase().kind) {
        case Updater::Phase::ready:
            report(QStringLiteral("ready"));
            if (qEnvironmentVariable("CARTOLO_TEST_RESTART") == QLatin1String("1"))
                updater.installAndRestart();
            else
                QCoreApplication::quit();
            break;
        case Updater::Phase::upToDate: report(QStringLiteral("upToDate")); QCoreApplication::quit(); break;
        case Updater::Phase::failed:
            report(QStringLiteral("failed ") + updater.phase().message);
            QCoreApplication::quit();
            break;
        default: break;
        }
    });
    updater.start();
    QTimer::singleShot(0, &updater, &Updater::check);
    const int status = app.exec();
    report(QStringLiteral("exit %1").arg(updater.phase().kind == Updater::Phase::installing ? "installed" : "unchanged"));
    return status;
}
