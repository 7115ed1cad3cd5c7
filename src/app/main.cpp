#include "app/Translations.h"
#include "app/WindowApp.h"
#include "app/cli/Commands.h"
#include "document/Preferences.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <malloc.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <thread>

using namespace cartolo;

namespace {

// Text::tr, so that lupdate files the help under the command line's context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(cartolo)
};

// Every subcommand of `cartolo`: name, usage, summary (both translated when
// shown), entry point.
constexpr std::array kCommands = {
    cli::Command{"info", QT_TRANSLATE_NOOP("cartolo", "[--json] FILE..."),
                 QT_TRANSLATE_NOOP("cartolo",
                                   "Show the items each picture or PDF gives: name, kind, size, pixels, colour profile"),
                 cli::runInfo},
    cli::Command{"layout", QT_TRANSLATE_NOOP("cartolo", "[OPTIONS] FILE... | --journal"),
                 QT_TRANSLATE_NOOP("cartolo", "Lay the files out on sheets and print the layout as JSON"),
                 cli::runLayout},
    cli::Command{"export", QT_TRANSLATE_NOOP("cartolo", "[OPTIONS] --output OUT.pdf FILE..."),
                 QT_TRANSLATE_NOOP("cartolo", "Lay the files out and write one PDF"), cli::runExport},
    cli::Command{"print", QT_TRANSLATE_NOOP("cartolo", "[OPTIONS] [--copies N] FILE..."),
                 QT_TRANSLATE_NOOP("cartolo", "Lay the files out and print every non-empty sheet"), cli::runPrint},
};

void printHelp(QTextStream &stream)
{
    stream << Text::tr("Usage: cartolo [FILE...]\n"
                       "       cartolo COMMAND [ARGS]\n"
                       "       cartolo --help | --version")
           << "\n\n"
           << Text::tr("Turns pictures and PDF pages into print sheets. Without a command,\n"
                       "opens the window with the files.")
           << "\n\n"
           << Text::tr("Commands:") << '\n';
    for (const cli::Command &command : kCommands)
        stream << "  " << command.name << ' ' << Text::tr(command.usage) << "\n      " << Text::tr(command.summary)
               << '\n';
    stream << '\n' << Text::tr("Options:") << '\n'
           << "  -h, --help     " << Text::tr("Show this help") << '\n'
           << "  -v, --version  " << Text::tr("Show the version") << '\n';
}

// The commands run without a display; everything else opens the window. A
// word that is neither a command, an option nor a file is a mistyped command.
bool isCommandLine(int argc, char **argv)
{
    if (argc < 2)
        return false;
    const char *first = argv[1];
    for (const char *option : {"-h", "--help", "-v", "--version"}) {
        if (std::strcmp(first, option) == 0)
            return true;
    }
    for (const cli::Command &command : kCommands) {
        if (std::strcmp(first, command.name) == 0)
            return true;
    }
    const QString word = QString::fromLocal8Bit(first);
    return !word.startsWith(QLatin1Char('-')) && !word.contains(QLatin1Char('/')) && !word.contains(QLatin1Char('.'))
        && !QFileInfo::exists(word);
}

int runCommandLine(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Cartolo"));
    QCoreApplication::setApplicationName(QStringLiteral("Cartolo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CARTOLO_VERSION));
    app::installTranslations(app);
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Lengths in messages are in the unit the window shows.
    Units::setChoice(PreferenceStore().load().units);

    QStringList args = cli::arguments(argc, argv);
    if (args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")) {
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
    err << Text::tr("cartolo: unknown command %1").arg(name) << "\n\n";
    printHelp(err);
    return cli::UsageError;
}

} // namespace

int main(int argc, char **argv)
{
    // Each libvips worker thread would get a malloc arena of its own that
    // keeps the pages it freed: importing 300 photos then peaked at twice the
    // memory of 30. Two arenas per core keep it proportionate.
    mallopt(M_ARENA_MAX, 2 * std::max(1, int(std::thread::hardware_concurrency())));
    if (isCommandLine(argc, argv))
        return runCommandLine(argc, argv);
    return app::runWindow(argc, argv);
}
