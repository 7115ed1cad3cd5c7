// `cartolo info [--json] FILE...`: what loading each file gives, source by source.

#include "app/cli/Commands.h"
#include "app/cli/JsonText.h"

#include "document/Units.h"
#include "sources/ItemSources.h"
#include "sources/LocalFiles.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QtConcurrent/QtConcurrent>

#include <cmath>
#include <optional>

namespace cartolo::cli {

namespace {

using json::number;

// A width and height of 595 and 842 give [595, 842]; a missing size gives null. A plain Size
// converts to the optional, so naturalSize is written as a pair in each case.
QString jsonPair(std::optional<Size> size)
{
    return size ? json::array({size->width, size->height}) : QStringLiteral("null");
}

// The profile's own description, or its colour space when it has none.
QString profileName(const ColourProfile &profile)
{
    if (!profile.name.isEmpty())
        return profile.name;
    // There is no default case, so the compiler can warn when a colour space is added without a
    // text here.
    switch (profile.space) {
    case ColourProfile::Space::grey:
        return QCoreApplication::translate("cartolo info", "grey ICC profile");
    case ColourProfile::Space::rgb:
        return QCoreApplication::translate("cartolo info", "RGB ICC profile");
    case ColourProfile::Space::cmyk:
        return QCoreApplication::translate("cartolo info", "CMYK ICC profile");
    }
    return {};
}

// Keys in the order a reader expects them; QJsonObject would sort them.
QString jsonLine(const ItemSource &source)
{
    // The texts go through one arg call with several arguments, which fills the markers in a
    // single pass. Chained calls would also replace a "%2" that happens to be part of a file's
    // name. Only "kind" has its quotes in the template; json::string brings its own, and null must
    // stay unquoted.
    return QStringLiteral("{\"name\": %1, \"kind\": \"%2\", \"naturalSize\": %3, \"pixelSize\": %4, \"dpi\": %5, "
                          "\"profile\": %6, \"preview\": %7, \"thumbnail\": %8}")
        .arg(json::string(source.name), source.isPdfPage() ? QStringLiteral("pdf") : QStringLiteral("image"),
             jsonPair(source.naturalSize), jsonPair(source.pixelSize),
             source.dpi ? number(*source.dpi) : QStringLiteral("null"),
             source.profile ? json::string(profileName(*source.profile)) : QStringLiteral("null"),
             jsonPair(source.previewSize), jsonPair(ItemSources::thumbnailSize(source)));
}

// Up to two decimals, in the user's locale.
QString points(double value)
{
    // 595.2756 becomes 59527.56, is rounded to 59528 and shown as 595.28. The shortest form drops
    // trailing zeros, so 612 stays 612.
    return QLocale().toString(std::round(value * 100) / 100, 'f', QLocale::FloatingPointShortest);
}

// Unlike jsonLine, which writes null for a missing value, this leaves out the lines that do not
// apply. The block ends with a newline, so the caller adds none.
QString textBlock(const ItemSource &source)
{
    const Size size = source.naturalSize;
    QString text = source.name + QLatin1Char('\n');
    text += QCoreApplication::translate("cartolo info", "  kind: %1\n")
                .arg(source.isPdfPage() ? QCoreApplication::translate("cartolo info", "PDF page")
                                        : QCoreApplication::translate("cartolo info", "image"));
    // The size appears twice: in points, and as Units::sizeText words it from the millimetres that
    // the division gives.
    text += QCoreApplication::translate("cartolo info", "  size: %1 × %2 pt (%3)\n")
                .arg(points(size.width), points(size.height),
                     Units::sizeText(size.width / kPointsPerMM, size.height / kPointsPerMM));
    // The profile line depends on this test too: an item without pixels or without a resolution
    // shows no profile, even if it has one.
    if (source.pixelSize && source.dpi) {
        text += QCoreApplication::translate("cartolo info", "  pixels: %1 × %2 at %3 dpi\n")
                    .arg(number(source.pixelSize->width), number(source.pixelSize->height), points(*source.dpi));
        // Pictures without a profile are taken as sRGB.
        text += QCoreApplication::translate("cartolo info", "  profile: %1\n")
                    .arg(source.profile ? profileName(*source.profile)
                                        : QCoreApplication::translate("cartolo info", "none (sRGB)"));
    }
    return text;
}

} // namespace

// Reads the options, loads the files together, then prints file by file. A usage error returns
// before anything is loaded. A file that gives no item does not stop the others, but makes the
// exit status Failed.
int runInfo(const QStringList &args, QTextStream &out, QTextStream &err)
{
    bool json = false;
    QStringList files;
    bool optionsEnded = false;
    for (const QString &arg : args) {
        if (!optionsEnded && arg == QLatin1String("--")) {
            // From here on each argument is a file, so "-- --json" asks for a file named --json.
            optionsEnded = true;
        } else if (!optionsEnded && arg == QLatin1String("--json")) {
            json = true;
        } else if (!optionsEnded && (arg == QLatin1String("--help") || arg == QLatin1String("-h"))) {
            // Arguments are handled from left to right: an unknown option before --help is still
            // an error, one after it is not looked at.
            out << QCoreApplication::translate("cartolo info",
                                               "Usage: cartolo info [--json] FILE...\n"
                                               "Shows the items each picture or PDF gives: name, kind, size, pixels,\n"
                                               "resolution and colour profile.\n\n"
                                               "Options:\n"
                                               "  --json      One JSON object per item and line.\n"
                                               "  -h, --help  Show this help.\n");
            return Ok;
        } else if (!optionsEnded && arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
            err << QCoreApplication::translate("cartolo info", "cartolo info: unknown option %1").arg(arg) << '\n';
            return UsageError;
        } else {
            // A lone "-" lands here as a file name, because the option test above asks for more
            // than one character.
            files << arg;
        }
    }
    if (files.isEmpty()) {
        err << QCoreApplication::translate("cartolo info", "Usage: cartolo info [--json] FILE...") << '\n';
        return UsageError;
    }

    // Loaded on all cores, as an import does; printed in the order given. Only
    // headers are read: the thumbnail's size follows from the preview's.
    const QList<ItemSources::Loaded> loaded = QtConcurrent::blockingMapped(
        files, [](const QString &file) { return ItemSources::loadFile(file, {.thumbnails = false}); });
    int status = Ok;
    // blockingMapped keeps the order of its input, so loaded[i] is the result for files[i].
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (loaded[i].sources.empty()) {
            err << QCoreApplication::translate("cartolo info", "cartolo info: %1: no picture or PDF page could be read (%2)")
                       .arg(files::displayName(files[i]), describeFailure(loaded[i].failure))
                << '\n';
            // Both streams are flushed after each file, so that errors and items appear in the
            // order of the files when they share a terminal.
            err.flush();
            // Stays Failed even when later files load.
            status = Failed;
            continue;
        }
        for (const ItemSourcePtr &source : loaded[i].sources)
            out << (json ? jsonLine(*source) + QLatin1Char('\n') : textBlock(*source));
        out.flush();
    }
    return status;
}

} // namespace cartolo::cli
