#include "app/cli/Commands.h"

#include <QCoreApplication>
#include <QTextStream>

#include <array>

using namespace cartolo;

namespace {

// Every subcommand of `cartolo`: name, usage, summary, entry point.
constexpr std::array kCommands = {
    cli::Command{"info", "[--json] FILE...", "Show the items each picture or PDF gives: name, kind, size, pixels",
                 cli::runInfo},
    cli::Command{"layout", "[OPTIONS] FILE...", "Lay the files out on sheets and print the layout as JSON",
                 cli::runLayout},
    cli::Command{"export", "[OPTIONS] --output OUT.pdf FILE...", "Lay the files out and write one PDF",
                 cli::runExport},
    cli::Command{"print", "[OPTIONS] [--copies N] FILE...", "Lay the files out and print every non-empty sheet",
                 cli::runPrint},
};

void printHelp(QTextStream &stream)
{
    stream << "Usage: cartolo COMMAND [ARGS]\n"
              "       cartolo --help | --version\n\n"
              "Turns pictures and PDF pages into print sheets.\n\n"
              "Commands:\n";
    for (const cli::Command &command : kCommands)
        stream << "  " << command.name << ' ' << command.usage << "\n      " << command.summary << '\n';
    stream << "\nOptions:\n"
              "  -h, --help     Show this help\n"
              "  -v, --version  Show the version\n";
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Cartolo"));
    QCoreApplication::setApplicationName(QStringLiteral("Cartolo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CARTOLO_VERSION));
    QTextStream out(stdout);
    QTextStream err(stderr);

    QStringList args = app.arguments();
    args.removeFirst();
    // The window comes later; until then no arguments show the help.
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")) {
        printHelp(out);
        return cli::Ok;
    }
    if (args.first() == QLatin1String("--version") || args.first() == QLatin1String("-v")) {
        out << "cartolo " << CARTOLO_VERSION << '\n';
        return cli::Ok;
    }
    const QString name = args.takeFirst();
    for (const cli::Command &command : kCommands) {
        if (name == QLatin1String(command.name))
            return command.run(args, out, err);
    }
    err << "cartolo: unknown command " << name << "\n\n";
    printHelp(err);
    return cli::UsageError;
}
