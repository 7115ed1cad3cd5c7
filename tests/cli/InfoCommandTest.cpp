// Runs the real `cartolo` binary, as a user or a script would.

#include "ColourFixtures.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// What one run left behind: the exit code, or -1 after a crash, and both output streams decoded as
// UTF-8.
struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

// Runs the binary to its end, waiting up to two minutes, and reads both streams afterwards. A test
// that needs other settings or another locale passes a changed environment; the test process keeps
// its own.
Outcome runCartolo(const QStringList &args,
                   const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(CARTOLO_BINARY), args);
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// SOURCES_DATA is a string literal set by the build, so the slash joins it at compile time.
QString data(const char *name) { return QStringLiteral(SOURCES_DATA "/") + QLatin1String(name); }

// A size as the JSON output writes it: an array of width and height.
QJsonValue pair(double a, double b) { return QJsonArray{a, b}; }

// Equal, numbers within 1e-9: poppler reads 595.28 as 595.2800000000001.
bool near(const QJsonValue &a, const QJsonValue &b)
{
    // The tolerance is absolute, which suits sizes in points and pixels; whole numbers that differ
    // by one still fail.
    if (a.isDouble() && b.isDouble())
        return std::abs(a.toDouble() - b.toDouble()) < 1e-9;
    // Arrays match element by element, in order, through the same comparison, so numbers nested in
    // them get the tolerance too.
    if (a.isArray() && b.isArray()) {
        const QJsonArray x = a.toArray(), y = b.toArray();
        if (x.size() != y.size())
            return false;
        for (qsizetype i = 0; i < x.size(); ++i)
            if (!near(x[i], y[i]))
                return false;
        return true;
    }
    if (a.isObject() && b.isObject()) {
        const QJsonObject x = a.toObject(), y = b.toObject();
        // keys() comes back sorted, so the order in the output does not matter, but a missing or
        // an additional key makes the objects differ. An expected object must therefore list the
        // whole line.
        if (x.keys() != y.keys())
            return false;
        for (const QString &key : x.keys())
            if (!near(x[key], y[key]))
                return false;
        return true;
    }
    // Strings, booleans and null must be exactly equal, and so must values of two different types:
    // a null never matches a number.
    return a == b;
}

} // namespace

// Six files give eight lines, since report.pdf yields one line for each of its three pages. The
// first five lines are compared in full, the last three by name.
TEST(InfoCommand, JsonLinesDescribeEverySourceInOrder)
{
    const Outcome run =
        runCartolo({QStringLiteral("info"), QStringLiteral("--json"), data("photo-orientation6-300dpi.jpg"),
                    data("res-exif-y150.jpg"), data("rotated-90.pdf"), data("cropped.pdf"), data("owner-only.pdf"),
                    data("report.pdf")});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();

    // A default QJsonValue is JSON null. The keys must be present with this value; leaving them
    // out would fail the key comparison in near().
    const QJsonValue null;
    // Natural sizes are in points, pixels / dpi * 72. The first photo gives 3000 / 300 * 72 = 720
    // by 960. The second has its own vertical resolution: 40 px at 72 dpi are 40 pt, but 30 px at
    // 150 dpi are 14.4 pt, and `dpi` shows the horizontal one. Image previews fit 2048 px and
    // thumbnails 200 px on the longer side, without enlarging the 40 by 30 picture. The PDF
    // previews are 4 px per point, except that the A4 page is held to 2000 px: 595.28 * 2000 /
    // 841.89 = 1414.
    const QJsonObject expected[] = {
        {{"name", "photo-orientation6-300dpi.jpg"}, {"kind", "image"}, {"naturalSize", pair(720, 960)},
         {"pixelSize", pair(3000, 4000)}, {"dpi", 300}, {"profile", null}, {"preview", pair(1536, 2048)}, {"thumbnail", pair(150, 200)}},
        {{"name", "res-exif-y150.jpg"}, {"kind", "image"}, {"naturalSize", pair(40, 14.4)},
         {"pixelSize", pair(40, 30)}, {"dpi", 72}, {"profile", null}, {"preview", pair(40, 30)}, {"thumbnail", pair(40, 30)}},
        {{"name", "rotated-90.pdf"}, {"kind", "pdf"}, {"naturalSize", pair(100, 200)}, {"pixelSize", null},
         {"dpi", null}, {"profile", null}, {"preview", pair(400, 800)}, {"thumbnail", pair(100, 200)}},
        {{"name", "cropped.pdf"}, {"kind", "pdf"}, {"naturalSize", pair(100, 50)}, {"pixelSize", null},
         {"dpi", null}, {"profile", null}, {"preview", pair(400, 200)}, {"thumbnail", pair(200, 100)}},
        {{"name", "owner-only.pdf"}, {"kind", "pdf"}, {"naturalSize", pair(595.28, 841.89)}, {"pixelSize", null},
         {"dpi", null}, {"profile", null}, {"preview", pair(1414, 2000)}, {"thumbnail", pair(141, 200)}},
    };
    // Each object stands on a line of its own; skipping empty parts drops the one after the last
    // newline.
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Must stop the test on a mismatch, because the loops below index the lines directly.
    ASSERT_EQ(lines.size(), 8);
    for (int i = 0; i < 5; ++i) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(lines[i].toUtf8(), &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << lines[i].toStdString();
        EXPECT_TRUE(near(doc.object(), expected[i])) << lines[i].toStdString();
    }
    for (int page = 1; page <= 3; ++page) {
        // The pages follow the five single lines, so page 1 is at index 5 and page 3 at index 7.
        const QJsonObject object = QJsonDocument::fromJson(lines[4 + page].toUtf8()).object();
        EXPECT_EQ(object.value(QStringLiteral("name")).toString(),
                  QStringLiteral("report.pdf — page %1").arg(page));
    }
}

// One unreadable file is enough for exit code 1, but it does not stop the run: the others are
// still read, and each failure gets one line on standard error in the order of the arguments.
TEST(InfoCommand, FilesThatGiveNothingAreReportedAndFailTheRun)
{
    const Outcome run = runCartolo({QStringLiteral("info"), data("locked.pdf"), data("flyer.pdf"), data("photo.pdf"),
                             data("huge-header.png")});
    EXPECT_EQ(run.status, 1);
    const QStringList errors = run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Four files but three errors: flyer.pdf, given second, is readable and adds no line, so
    // errors[1] belongs to photo.pdf.
    ASSERT_EQ(errors.size(), 3) << run.err.toStdString();
    EXPECT_TRUE(errors[0].contains(QLatin1String("locked.pdf"))) << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains(QLatin1String("password-protected"))) << errors[0].toStdString();
    EXPECT_TRUE(errors[1].contains(QLatin1String("photo.pdf")));
    EXPECT_TRUE(errors[1].contains(QLatin1String("not a picture or PDF"))) << errors[1].toStdString();
    EXPECT_TRUE(errors[2].contains(QLatin1String("huge-header.png")));
    // the readable file is still shown, in the text form
    EXPECT_EQ(run.out, QStringLiteral("flyer.pdf\n  kind: PDF page\n  size: 595.28 × 841.89 pt (210 × 297 mm)\n"));
}

// The window's unit choice holds for the lengths of the command line too.
TEST(InfoCommand, LengthsInTheChosenUnit)
{
    // Stands in for the user's configuration folder, so the real preferences are neither read nor
    // changed.
    QTemporaryDir config;
    {
        // The inner block matters: QSettings writes its file at the latest when it is destroyed,
        // and that must happen before the binary starts and reads it.
        QSettings preferences(config.filePath(QStringLiteral("Cartolo/Cartolo.conf")), QSettings::IniFormat);
        preferences.setValue(QStringLiteral("units"), QStringLiteral("in"));
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The settings file written above lies at Cartolo/Cartolo.conf below this folder, where the
    // child looks for it.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    const Outcome run = runCartolo({QStringLiteral("info"), data("flyer.pdf")}, environment);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // The points stay and the length in brackets changes: 595.28 / 72 = 8.27 in and 841.89 / 72 =
    // 11.69 in.
    EXPECT_EQ(run.out, QStringLiteral("flyer.pdf\n  kind: PDF page\n  size: 595.28 × 841.89 pt (8.27 × 11.69 in)\n"));
}

// Two pictures carry a readable profile and are named after it; the damaged profile and the
// missing one both count as none. The same four files go through the JSON and the text form.
TEST(InfoCommand, PicturesNameTheirProfile)
{
    using cartolo::test::ColourFixture;
    QTemporaryDir dir;
    const ColourFixture fixtures[] = {{"a98.jpg", "a98.icc", "a98.icc"},
                                      {"swop.jpg", "default_cmyk.icc", "default_cmyk.icc"},
                                      {"damaged.jpg", "a98.icc", cartolo::test::kDamagedProfile},
                                      {"untagged.png", nullptr, nullptr}};
    QStringList args{QStringLiteral("info"), QStringLiteral("--json")};
    for (const ColourFixture &fixture : fixtures) {
        ASSERT_TRUE(cartolo::test::writeColourFixture(dir.path(), fixture));
        args << dir.filePath(QLatin1String(fixture.file));
    }
    const Outcome json = runCartolo(args);
    ASSERT_EQ(json.status, 0) << json.err.toStdString();
    const QStringList lines = json.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    // The names are the descriptions stored inside the profiles, not their file names. The last
    // two must be null in the output; an absent key would read as undefined and differ.
    const QJsonValue expected[] = {QStringLiteral("Artifex Software A98 ICC Profile"),
                                   QStringLiteral("Artifex CMYK SWOP Profile"), QJsonValue(), QJsonValue()};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(QJsonDocument::fromJson(lines[i].toUtf8()).object().value(QStringLiteral("profile")), expected[i])
            << lines[i].toStdString();

    // Takes out --json at index 1 and leaves `info` and the files, so the second run prints text.
    args.removeAt(1);
    const Outcome text = runCartolo(args);
    ASSERT_EQ(text.status, 0);
    EXPECT_EQ(text.out.count(QStringLiteral("  profile: Artifex Software A98 ICC Profile\n")), 1)
        << text.out.toStdString();
    // Twice, for the damaged and the untagged picture.
    EXPECT_EQ(text.out.count(QStringLiteral("  profile: none (sRGB)\n")), 2) << text.out.toStdString();
}

TEST(InfoCommand, FileNamesAreBytes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(data("res-exif-200.jpg"), dir.filePath(QStringLiteral("plain.jpg"))));
    // QProcess would pass the name through QString; the shell passes its bytes.
    QProcess process;
    // The script uses relative names, so both the renaming and the run happen in the temporary
    // folder.
    process.setWorkingDirectory(dir.path());
    // printf turns the octal \351 into the single byte 0xE9, which is é in Latin-1 but not valid
    // UTF-8 before a dot. The binary's path follows the script and becomes $0, which spares
    // quoting it inside the script. Through exec the binary replaces the shell, so the exit code
    // checked below is its own.
    process.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), QStringLiteral("name=$(printf 'caf\\351.jpg') && mv plain.jpg \"$name\" && "
                                                        "exec \"$0\" info --json \"$name\""),
                   QStringLiteral(CARTOLO_BINARY)});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    const QJsonObject line = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    // The stray byte is shown as U+FFFD in the name, as JSON text has to be valid Unicode.
    EXPECT_EQ(line.value(QStringLiteral("name")).toString(), QStringLiteral("caf\uFFFD.jpg"));
    // The size can come only from the file's contents, so this proves that the file was opened
    // under its real bytes and not just named.
    EXPECT_TRUE(near(line.value(QStringLiteral("naturalSize")), pair(14.4, 10.8)));
}

// Help that was asked for goes to standard output with exit code 0; a mistake goes to standard
// error with 2, which sets it apart from the 1 for files that cannot be read.
TEST(InfoCommand, HelpVersionAndMistakes)
{
    struct Case {
        QStringList args;
        int status;
        const char *inOut;
        const char *inErr;
    };
    // `info` without files and `info --help` both print usage, but the first is a mistake and the
    // second an answer, so stream and exit code differ.
    const Case cases[] = {
        {{QStringLiteral("--help")}, 0, "info [--json] FILE...", ""},
        {{QStringLiteral("-h")}, 0, "Usage: cartolo", ""},
        {{QStringLiteral("--version")}, 0, "cartolo " CARTOLO_VERSION, ""},
        {{QStringLiteral("frobnicate")}, 2, "", "unknown command frobnicate"},
        {{QStringLiteral("info")}, 2, "", "Usage: cartolo info"},
        {{QStringLiteral("info"), QStringLiteral("--help")}, 0, "--json", ""},
        {{QStringLiteral("layout"), QStringLiteral("--help")}, 0, "--paper", ""},
        {{QStringLiteral("export"), QStringLiteral("-h")}, 0, "--output", ""},
        {{QStringLiteral("print"), QStringLiteral("--help")}, 0, "--copies", ""},
        {{QStringLiteral("info"), QStringLiteral("--xml"), data("flyer.pdf")}, 2, "", "unknown option --xml"},
    };
    for (const Case &c : cases) {
        const Outcome run = runCartolo(c.args);
        const std::string label = c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(run.status, c.status) << label;
        EXPECT_TRUE(run.out.contains(QLatin1String(c.inOut))) << label << ": " << run.out.toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String(c.inErr))) << label << ": " << run.err.toStdString();
    }
}

// Help and messages in the language of the locale, Qt's own parts (the
// option parser's) included; English stays where Cartolo has no catalogue.
TEST(InfoCommand, HelpAndMistakesInTheLocalesLanguage)
{
    struct Case {
        const char *locale;
        QStringList args;
        int status;
        const char *inOut;
        const char *inErr;
    };
    // Covers the command's own texts, an error with a value quoted in the German manner, a script
    // outside Latin, and Dutch as the language that falls back to English.
    const Case cases[] = {
        {"de_DE.UTF-8", {QStringLiteral("--help")}, 0, "Aufruf: cartolo [FILE...]", ""},
        {"de_DE.UTF-8", {QStringLiteral("--help")}, 0, "Die Dateien anordnen und ein PDF schreiben", ""},
        {"de_DE.UTF-8", {QStringLiteral("layout"), QStringLiteral("--help")}, 0, "Aufruf: cartolo layout [Optionen]", ""},
        {"de_DE.UTF-8", {QStringLiteral("export"), QStringLiteral("-h")}, 0, "Die zu schreibende PDF-Datei.", ""},
        {"de_DE.UTF-8", {QStringLiteral("frobnicate")}, 2, "", "cartolo: unbekannter Befehl frobnicate"},
        {"de_DE.UTF-8", {QStringLiteral("layout"), QStringLiteral("--gap"), QStringLiteral("wide"), data("alpha.png")}, 2,
         "", "--gap erwartet eine Anzahl Millimeter von 0 bis 1000, nicht „wide“"},
        {"ja_JP.UTF-8", {QStringLiteral("--help")}, 0, "コマンド:", ""},
        {"pt_BR.UTF-8", {QStringLiteral("info")}, 2, "", "Uso: cartolo info [--json] FILE..."},
        {"nl_NL.UTF-8", {QStringLiteral("--help")}, 0, "Usage: cartolo [FILE...]", ""},
    };
    for (const Case &c : cases) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // LANGUAGE takes precedence over the locale variables when a translation is chosen, so one
        // set on the developer's machine would defeat the cases.
        env.remove(QStringLiteral("LANGUAGE"));
        // LC_ALL overrides LANG and the single categories, so setting both leaves no other locale
        // in force.
        for (const char *name : {"LANG", "LC_ALL"})
            env.insert(QLatin1String(name), QLatin1String(c.locale));
        const Outcome run = runCartolo(c.args, env);
        // The brackets make a std::string first; without them, adding ' ' to the char pointer
        // would move the pointer instead of appending a space.
        const std::string label = c.locale + (' ' + c.args.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(run.status, c.status) << label;
        // Decoded as UTF-8, not Latin-1 as in the test above, because the expected texts hold
        // Japanese and German quotation marks.
        EXPECT_TRUE(run.out.contains(QString::fromUtf8(c.inOut))) << label << ": " << run.out.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.inErr))) << label << ": " << run.err.toStdString();
    }
}
