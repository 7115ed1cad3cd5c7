// `cartolo layout`, `cartolo export` and `cartolo print`: the window's
// import, arrangement and output, driven from the shell.

#include "app/cli/Commands.h"
#include "app/cli/JsonText.h"
#include "app/cli/LayoutSession.h"
#include "views/inspector/InspectorTexts.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

namespace cartolo::cli {

namespace {

// Text::tr, not a plain helper, so that lupdate files the texts under this context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(cartolo)
};

QString jsonRect(const Rect &r) { return json::array({r.x, r.y, r.width, r.height}); }

// Keys in a fixed, documented order (QJsonObject would sort them).
QString layoutJson(const LayoutModel &model, const QStringList &notices)
{
    const PrintSetup &setup = model.setup();
    QStringList noticeTexts;
    for (const QString &notice : notices)
        noticeTexts << json::string(notice);
    QStringList sheets;
    for (const Sheet &sheet : model.sheets()) {
        QStringList items;
        for (const PlacedItem &item : sheet.items) {
            items << QStringLiteral("{\"name\": %1, \"center\": %2, \"width\": %3, \"rotation\": %4, \"frame\": %5, "
                                    "\"crop\": %6}")
                         .arg(json::string(item.source->name), json::array({item.center.x, item.center.y}),
                              json::number(item.width), QString::number(item.rotation), jsonRect(item.frame()),
                              item.crop ? jsonRect(*item.crop) : QStringLiteral("null"));
        }
        sheets << QStringLiteral("{\"items\": [%1]}").arg(items.join(QStringLiteral(", ")));
    }
    const Size size = model.sheetSize();
    return QStringLiteral("{\"sheetSize\": %1, \"printableRect\": %2, \"printer\": %3, \"paper\": %4, "
                          "\"currentSheetIndex\": %5, \"notices\": [%6], \"sheets\": [%7]}")
        .arg(json::array({size.width, size.height}), jsonRect(setup.printableRect),
             json::optionalString(setup.printerName), json::optionalString(setup.paperName),
             QString::number(model.currentSheetIndex()), noticeTexts.join(QStringLiteral(", ")),
             sheets.join(QStringLiteral(", ")));
}

enum class Output { json, pdf, printer };

struct ParsedCommand {
    LayoutOptions options;
    QString outputPath;
    int copies = 1;
};

QString usageOf(const char *name, QCommandLineParser &parser)
{
    // The parser's help names the application; give it the command's own
    // name, in Qt's wording of the user's language.
    // Qt's own text, from Qt's catalogue: not a literal here, so lupdate leaves it out of Cartolo's.
    const char *qtUsage = "Usage: %1";
    const QString usage = QCoreApplication::translate("QCommandLineParser", qtUsage);
    const QString before = QRegularExpression::escape(usage.section(QStringLiteral("%1"), 0, 0));
    QString help = parser.helpText();
    help.replace(QRegularExpression(QLatin1Char('^') + before + QStringLiteral("\\S+")),
                 usage.arg(QStringLiteral("cartolo ") + QLatin1String(name)));
    return help;
}

// Parses the arguments of a layout command; the exit status when it should stop here.
std::optional<int> parse(const char *name, const QString &description, Output output, const QStringList &args,
                         QTextStream &out, QTextStream &err, ParsedCommand &command)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, Text::tr("Show this help."));
    parser.addOption(help);
    addLayoutOptions(parser);
    if (output == Output::pdf)
        parser.addOption({{QStringLiteral("o"), QStringLiteral("output")}, Text::tr("The PDF file to write."),
                          QStringLiteral("OUT.pdf")});
    const QCommandLineOption journal(QStringLiteral("journal"),
                                     Text::tr("The layout of the window's journal instead of files (read only)."));
    if (output == Output::json)
        parser.addOption(journal);
    if (output == Output::printer)
        parser.addOption({QStringLiteral("copies"), Text::tr("Number of copies (1 to 999)."), QStringLiteral("N")});

    if (!parser.parse(QStringList{QStringLiteral("cartolo")} + args)) {
        err << "cartolo " << name << ": " << parser.errorText() << "\n\n" << usageOf(name, parser);
        return UsageError;
    }
    if (parser.isSet(help)) {
        out << usageOf(name, parser);
        return Ok;
    }
    command.options.journal = output == Output::json && parser.isSet(journal);
    std::optional<QString> error = readLayoutOptions(parser, command.options);
    if (!error && output == Output::pdf) {
        command.outputPath = parser.value(QStringLiteral("output"));
        if (command.outputPath.isEmpty())
            error = Text::tr("--output OUT.pdf is required");
    }
    if (!error && output == Output::printer && parser.isSet(QStringLiteral("copies"))) {
        bool ok = false;
        command.copies = parser.value(QStringLiteral("copies")).toInt(&ok);
        if (!ok || command.copies < 1 || command.copies > 999)
            error = Text::tr("--copies takes a whole number from 1 to 999, not \"%1\"")
                        .arg(parser.value(QStringLiteral("copies")));
    }
    if (error) {
        err << "cartolo " << name << ": " << *error << "\n\n" << usageOf(name, parser);
        return UsageError;
    }
    return std::nullopt;
}

// Builds the layout; false (with the reason already on `err`) when no file gave an item.
bool buildLayout(const char *name, LayoutSession &session, QTextStream &err)
{
    if (session.build())
        return true;
    // The model's own notice has been printed; say what it means for the command.
    err << "cartolo " << name << ": " << Text::tr("nothing to lay out: none of the files is a readable picture or PDF")
        << '\n';
    return false;
}

// What the window's inspector warns about the paper, as a notice.
void reportPaperStatus(LayoutSession &session)
{
    LayoutModel &model = session.model();
    const InspectorTexts::PaperStatus status = InspectorTexts::paperStatus(model.setup(), model.settings());
    if (status.kind == InspectorTexts::PaperStatus::warning)
        model.showNotice(status.text);
}

} // namespace

int runLayout(const QStringList &args, QTextStream &out, QTextStream &err)
{
    ParsedCommand command;
    if (auto status = parse("layout", Text::tr("Lays the files out on sheets and prints the layout as JSON."),
                            Output::json, args, out, err, command))
        return *status;
    LayoutSession session(command.options, err);
    if (command.options.journal) {
        if (const std::optional<QString> error = session.restoreJournal()) {
            err << "cartolo layout: " << *error << '\n';
            return Failed;
        }
    } else if (!buildLayout("layout", session, err)) {
        return Failed;
    }
    reportPaperStatus(session);
    out << layoutJson(session.model(), session.notices()) << '\n';
    return Ok;
}

int runExport(const QStringList &args, QTextStream &out, QTextStream &err)
{
    ParsedCommand command;
    if (auto status = parse("export", Text::tr("Lays the files out on sheets and writes them as one PDF."),
                            Output::pdf, args, out, err, command))
        return *status;
    LayoutSession session(command.options, err);
    if (!buildLayout("export", session, err))
        return Failed;
    reportPaperStatus(session);

    const QString path = QFileInfo(command.outputPath).absoluteFilePath();
    session.dialogs().savePath = path;
    bool written = false;
    QObject::connect(&session.model(), &LayoutModel::exportFinished, &session.model(),
                     [&written](bool ok) { written = ok; });
    session.progress(Text::tr("Writing %n page(s) to %1…", nullptr, int(session.model().pages().size()))
                         .arg(QFileInfo(path).fileName()));
    session.model().exportPDF();
    session.waitUntilIdle();
    session.endProgress();
    // A failed write and an empty layout come as notices; so does a damaged
    // page written as pixels, which is no failure.
    if (!written || !QFileInfo::exists(path)) {
        err << "cartolo export: " << Text::tr("%1 was not written").arg(path) << '\n';
        return Failed;
    }
    return Ok;
}

int runPrint(const QStringList &args, QTextStream &out, QTextStream &err)
{
    ParsedCommand command;
    if (auto status = parse("print", Text::tr("Lays the files out on sheets and prints every non-empty sheet."),
                            Output::printer, args, out, err, command))
        return *status;
    LayoutSession session(command.options, err);
    if (!buildLayout("print", session, err))
        return Failed;
    const std::optional<QString> &printer = session.model().setup().printerName;
    if (command.options.printer && printer != command.options.printer) {
        err << "cartolo print: " << Text::tr("there is no printer named \"%1\"").arg(*command.options.printer) << '\n';
        return Failed;
    }
    if (!printer) {
        err << "cartolo print: "
            << Text::tr("no printer is set up: add one in the system's printer settings, or name one with --printer")
            << '\n';
        return Failed;
    }

    session.dialogs().printOptions.copies = command.copies;
    session.progress(Text::tr("Sending %n page(s) to %1…", nullptr, int(session.model().pages().size()))
                         .arg(*session.model().setup().printerName));
    session.model().printLayout();
    // Notices from here on are failures of the job; those before it, such as
    // a paper the printer does not list, are said before the job is sent.
    const qsizetype noticesBefore = session.notices().size();
    session.waitUntilIdle();
    session.endProgress();
    if (session.notices().size() > noticesBefore || !session.dialogs().lastPrintRequest) {
        err << "cartolo print: " << Text::tr("the sheets were not printed") << '\n';
        return Failed;
    }
    return Ok;
}

} // namespace cartolo::cli
