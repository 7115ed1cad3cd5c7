/*
 * Turns command-line options into a laid-out model without a window. The parsed and checked
 * options are laid over the user's preferences in a temporary file, which the session's model is
 * given. After construction, build imports, sizes and arranges the files, while restoreJournal
 * brings back a saved layout instead. Both block in waitUntilIdle, which runs the event loop until
 * the model has nothing left to load. Notices and the status line share one error stream, so a
 * notice clears the status line first.
 */
#include "app/cli/LayoutSession.h"

#include "sources/ItemSources.h"
#include "sources/LocalFiles.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QUrl>

#include <cmath>

#include <unistd.h>

namespace cartolo::cli {

namespace {

// Text::tr, not a plain helper, so that lupdate files the texts under this context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(cartolo)
};

} // namespace

// The unit counts for both numbers: "13x18cm" gives 130 by 180, "5x7in" gives 127 by 177.8. The
// pattern has no place for a sign, so negative sizes do not match.
std::optional<Size> parseFillSize(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(\\d+(?:[.,]\\d+)?)\\s*[x\u00D7]\\s*(\\d+(?:[.,]\\d+)?)\\s*(mm|cm|in)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QString unit = match.captured(3).toLower();
    const double perUnit = unit == QLatin1String("in") ? 25.4 : unit == QLatin1String("cm") ? 10 : 1;
    const auto number = [&](int i) { return match.captured(i).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); };
    const Size mm{number(1) * perUnit, number(2) * perUnit};
    // At least a millimetre, at most a few metres: anything else is a typing error.
    const auto sensible = [](double v) { return std::isfinite(v) && v >= 1 && v <= 5000; };
    // The limits apply after conversion: "600x10cm" fails because 600 cm is 6000 mm.
    if (!sensible(mm.width) || !sensible(mm.height))
        return std::nullopt;
    return mm;
}

// Entries with a third string take a value; the others are plain switches. --journal is not
// declared here.
void addLayoutOptions(QCommandLineParser &parser)
{
    parser.addOptions({
        {QStringLiteral("paper"), Text::tr("Paper: %1.").arg(PaperFormat::rawValueList()), QStringLiteral("PAPER")},
        {QStringLiteral("landscape"), Text::tr("Landscape sheets.")},
        {QStringLiteral("portrait"), Text::tr("Portrait sheets.")},
        {QStringLiteral("borderless"), Text::tr("Print on borderless paper when the printer has it.")},
        {QStringLiteral("printer"), Text::tr("The printer to lay out for (and print on)."), QStringLiteral("NAME")},
        {QStringLiteral("gap"), Text::tr("Spacing between arranged items, in millimetres."), QStringLiteral("MM")},
        {QStringLiteral("rotation"), Text::tr("Items may be turned by a quarter turn.")},
        {QStringLiteral("no-rotation"), Text::tr("Items keep their orientation.")},
        {QStringLiteral("from"), Text::tr("Where placement starts: top or bottom."), QStringLiteral("EDGE")},
        {QStringLiteral("arrange"), Text::tr("none (default), compact or fill, over all sheets."),
         QStringLiteral("HOW")},
        {QStringLiteral("per-sheet"), Text::tr("Items per sheet for fill; 0 is automatic."), QStringLiteral("N")},
        {QStringLiteral("crop-marks"), Text::tr("Draw crop marks.")},
        {QStringLiteral("fill-size"),
         Text::tr("Make every item exactly this size, e.g. 13x18cm, 5x7in or 51×51 (mm), the picture cropped "
                  "centred."),
         QStringLiteral("W×H")},
        {QStringLiteral("crop-to-cells"),
         Text::tr("With --arrange fill: every item takes its cell's exact size, cropped.")},
    });
    parser.addPositionalArgument(QStringLiteral("FILE"), Text::tr("Pictures and PDF documents."),
                                 QStringLiteral("FILE..."));
}

// An empty result means success. The first bad value ends the reading, so options may then be
// partly filled. Optional fields stay empty when their option is absent, which lets the session
// fall back to the user's preference. The caller must set options.journal beforehand, as it
// decides below whether files are required or refused.
std::optional<QString> readLayoutOptions(const QCommandLineParser &parser, LayoutOptions &options)
{
    auto value = [&](const char *name) { return parser.value(QString::fromLatin1(name)); };
    auto isSet = [&](const char *name) { return parser.isSet(QString::fromLatin1(name)); };
    auto exclusive = [&](const char *a, const char *b) -> std::optional<QString> {
        if (isSet(a) && isSet(b))
            return Text::tr("--%1 and --%2 exclude each other").arg(QLatin1String(a), QLatin1String(b));
        return std::nullopt;
    };

    if (isSet("paper")) {
        options.paper = PaperFormat::fromRawValue(value("paper"));
        if (!options.paper)
            return Text::tr("unknown paper \"%1\" (choose one of %2)")
                .arg(value("paper"), PaperFormat::rawValueList());
    }
    if (auto e = exclusive("landscape", "portrait"))
        return e;
    // Left empty when neither switch is given, so that the saved orientation holds; --portrait
    // stores false, which overrides a saved landscape.
    if (isSet("landscape") || isSet("portrait"))
        options.landscape = isSet("landscape");
    options.borderless = isSet("borderless");
    if (isSet("printer"))
        options.printer = value("printer");
    if (isSet("gap")) {
        bool ok = false;
        const double gap = value("gap").toDouble(&ok);
        if (!ok || !(gap >= 0) || gap > 1000)
            return Text::tr("--gap takes a number of millimetres from 0 to 1000, not \"%1\"").arg(value("gap"));
        options.gapMM = gap;
    }
    if (auto e = exclusive("rotation", "no-rotation"))
        return e;
    if (isSet("rotation") || isSet("no-rotation"))
        options.allowRotation = isSet("rotation");
    if (isSet("from")) {
        if (value("from") != QLatin1String("top") && value("from") != QLatin1String("bottom"))
            return Text::tr("--from takes top or bottom, not \"%1\"").arg(value("from"));
        options.anchorBottom = value("from") == QLatin1String("bottom");
    }
    if (isSet("arrange")) {
        const QString how = value("arrange");
        if (how == QLatin1String("none"))
            options.arrange = LayoutOptions::Arrange::none;
        else if (how == QLatin1String("compact"))
            options.arrange = LayoutOptions::Arrange::compact;
        else if (how == QLatin1String("fill"))
            options.arrange = LayoutOptions::Arrange::fill;
        else
            return Text::tr("--arrange takes none, compact or fill, not \"%1\"").arg(how);
    }
    if (isSet("per-sheet")) {
        bool ok = false;
        const int count = value("per-sheet").toInt(&ok);
        if (!ok || count < 0 || count > 1000)
            return Text::tr("--per-sheet takes a whole number from 0 to 1000, not \"%1\"").arg(value("per-sheet"));
        options.itemsPerSheet = count;
    }
    options.cropMarks = isSet("crop-marks");
    if (isSet("fill-size")) {
        const std::optional<Size> size = parseFillSize(value("fill-size"));
        if (!size)
            return Text::tr("--fill-size takes a size such as 13x18cm, 5x7in or 89x127 (millimetres), not \"%1\"")
                .arg(value("fill-size"));
        options.fillSizeMM = size;
    }
    options.cropToCells = isSet("crop-to-cells");
    // Has to come after --arrange is read; as that defaults to none, --crop-to-cells alone is
    // refused.
    if (options.cropToCells && options.arrange != LayoutOptions::Arrange::fill)
        return Text::tr("--crop-to-cells works with --arrange fill");
    options.files = parser.positionalArguments();
    if (options.journal && !options.files.isEmpty())
        return Text::tr("--journal takes no files");
    if (options.files.isEmpty() && !options.journal)
        return Text::tr("no files given");
    return std::nullopt;
}

LayoutSession::LayoutSession(const LayoutOptions &options, QTextStream &err)
    : m_options(options)
    , m_err(err)
    , m_dialogs(std::make_unique<ScriptedDialogs>())
    , m_undoStack(std::make_unique<QUndoStack>())
    , m_terminal(isatty(STDERR_FILENO))
{
    // The user's preferences, with this run's options on top, in a private
    // store: a command never changes what the window starts with.
    const QString preferencesFile = m_preferencesDir.path() + QStringLiteral("/preferences.ini");
    {
        // The default store supplies the user's preferences, and the second one, on the private
        // path, takes all the writes. The block ends the life of both before the model is given
        // that path.
        Preferences preferences = PreferenceStore().load();
        SheetSettings &settings = preferences.settings;
        if (options.paper)
            settings.paper = *options.paper;
        if (options.landscape)
            settings.landscape = *options.landscape;
        // A switch without a negative form can only turn a preference on: leaving out --borderless
        // keeps a saved true. Crop marks and crop to cells below work the same way.
        if (options.borderless)
            settings.borderless = true;
        if (options.printer)
            settings.printerName = *options.printer;
        PreferenceStore store(preferencesFile);
        store.saveSettings(settings);
        // value_or tests whether the option was given, not its value, so --gap 0 stores 0 and not
        // the saved gap.
        store.saveGapMM(options.gapMM.value_or(preferences.gapMM));
        store.saveCropMarks(options.cropMarks || preferences.cropMarks);
        store.saveAllowRotation(options.allowRotation.value_or(preferences.allowRotation));
        store.saveAnchorBottom(options.anchorBottom.value_or(preferences.anchorBottom));
        // Not taken from the preferences: --arrange is documented as working over all sheets,
        // whatever the user has saved.
        store.saveArrangeAllSheets(true);
        store.saveItemsPerSheet(options.itemsPerSheet.value_or(preferences.itemsPerSheet));
        store.saveUnits(preferences.units);
        store.saveCropToCells(options.cropToCells || preferences.cropToCells);
    }

    LayoutModel::Dependencies dependencies;
    dependencies.preferencesFile = preferencesFile;
    dependencies.dialogs = m_dialogs.get();
    // Nothing here is shown on a screen: loading without thumbnails is far
    // cheaper and gives the same layout.
    dependencies.loadFile = [](const QString &path) { return ItemSources::loadFile(path, {.thumbnails = false}); };
    m_model = std::make_unique<LayoutModel>(std::move(dependencies));
    m_model->setUndoStack(m_undoStack.get());
    // The model is also the context object, so the connection ends with it. endProgress has to run
    // before the text is written, or the notice would be appended to the status line, which has no
    // line end.
    QObject::connect(m_model.get(), &LayoutModel::noticeShown, m_model.get(), [this](const QString &text) {
        m_notices << text;
        endProgress();
        m_err << text << '\n';
        m_err.flush();
    });
}

// Members are destroyed in reverse order of declaration, so the model goes before the undo stack
// and the dialogs whose raw pointers it was given. Keep that order in the class.
LayoutSession::~LayoutSession() = default;

int LayoutSession::itemCount() const
{
    int count = 0;
    for (const Sheet &sheet : m_model->sheets())
        count += int(sheet.items.size());
    return count;
}

// WaitForMoreEvents sleeps until something arrives instead of spinning, and the count is checked
// again after each wake-up. The last call does not wait; it handles events still queued once the
// count is zero.
void LayoutSession::waitUntilIdle()
{
    while (m_model->loadingCount() > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
}

// The order matters: the items can be counted only once loading has ended, and they must have
// their final size before they are arranged. An import that gives no items returns false before
// either step.
bool LayoutSession::build()
{
    QList<QUrl> locations;
    for (const QString &file : m_options.files)
        locations << files::urlFromPath(files::absolutePath(file));
    if (m_options.files.size() > 1)
        progress(Text::tr("Reading %n file(s)…", nullptr, int(m_options.files.size())));
    m_model->addFiles(locations);
    waitUntilIdle();
    endProgress();
    if (itemCount() == 0)
        return false;
    if (m_options.fillSizeMM)
        m_model->fillAllItems(*m_options.fillSizeMM);

    switch (m_options.arrange) {
    // Leaves the items where the import and any resizing put them.
    case LayoutOptions::Arrange::none:
        break;
    case LayoutOptions::Arrange::compact:
        m_model->arrangeCompact();
        break;
    case LayoutOptions::Arrange::fill:
        m_model->arrangeGrid();
        break;
    }
    return true;
}

// An empty result means success. The arrange and fill-size options are not applied here, since the
// journal brings its own layout.
std::optional<QString> LayoutSession::restoreJournal()
{
    // Read only: what the window finds at its next start stays as it is.
    const QString folder = journal::defaultFolder();
    const QString path = journal::newestJournal(folder);
    journal::ReadError error = journal::ReadError::none;
    const std::optional<journal::Document> document = journal::readFile(path, &error);
    if (!document) {
        switch (error) {
        case journal::ReadError::missing: return Text::tr("there is no layout journal in %1").arg(folder);
        case journal::ReadError::futureVersion:
            return Text::tr("%1 was written by a later version of Cartolo").arg(path);
        default: return Text::tr("%1 cannot be read").arg(path);
        }
    }
    m_model->restoreLayout(*document, journal::imageFolder(folder), Text::tr("Restore Layout"));
    waitUntilIdle();
    return std::nullopt;
}

// The carriage return goes to the start of the line and the escape sequence erases to its end, so
// each text replaces the one before. The flush shows it at once instead of leaving it in the
// stream's buffer.
void LayoutSession::progress(const QString &text)
{
    if (!m_terminal)
        return;
    m_err << "\r\033[K" << text;
    m_err.flush();
    m_progressShown = true;
}

// Only progress sets the flag, and only on a terminal, so extra calls do nothing and redirected
// output gets no escape codes.
void LayoutSession::endProgress()
{
    if (!m_progressShown)
        return;
    m_err << "\r\033[K";
    m_err.flush();
    m_progressShown = false;
}

} // namespace cartolo::cli
