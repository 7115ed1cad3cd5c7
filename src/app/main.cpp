#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Cartolo"));
    QCoreApplication::setApplicationName(QStringLiteral("Cartolo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CARTOLO_VERSION));
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    if (args.contains(QStringLiteral("--version"))) {
        out << "cartolo " << CARTOLO_VERSION << "\n";
        return 0;
    }
    out << "Usage: cartolo [--help] [--version]\n";
    return 0;
}
