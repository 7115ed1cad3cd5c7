// The journal through the real application in a second process: a crash, a
// normal quit, files gone, pictures in memory and journals that do not read.
#include "AppProcess.h"
#include "WindowFixture.h"

#include "model/LayoutJournal.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace cartolo::test {
namespace {

// MODEL_DATA has to be a string literal, because it is joined to the slash at compile time.
QString data(const char *name) { return QStringLiteral(MODEL_DATA "/") + QLatin1String(name); }

// Gives empty bytes both for an empty file and for one that can't be opened.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The journal helpers over the application in its own desktop session.
class JournalAppTest : public AppProcessTest {
protected:
    QString stateFolder() const { return dir.filePath(QStringLiteral("state/cartolo")); }
    QString journalPath() const { return stateFolder() + QStringLiteral("/layout.json"); }

    // An answer that is not a JSON object gives an empty one, whose fields then read as undefined.
    QJsonObject dump() { return QJsonDocument::fromJson(send("dump")).object(); }

    // The journal on disk holds `layout` (same sheets, items, geometry and current sheet).
    bool journalHolds(const QJsonObject &layout) const
    {
        // A journal that is not there yet or can't be read counts as not holding the layout, so a
        // test can poll this from before the first write.
        const std::optional<journal::Document> document = journal::readFile(journalPath());
        if (!document || document->currentSheetIndex != layout[QStringLiteral("current")].toInt())
            return false;
        const QJsonArray sheets = layout[QStringLiteral("sheets")].toArray();
        // The sizes are compared before any indexing, here for the sheets and below for the items,
        // so both sides can be walked with one index.
        if (document->sheets.size() != size_t(sheets.size()))
            return false;
        for (qsizetype s = 0; s < sheets.size(); ++s) {
            const QJsonArray items = sheets[s][QStringLiteral("items")].toArray();
            const journal::SheetRecord &sheet = document->sheets[size_t(s)];
            if (sheet.id.toString() != sheets[s][QStringLiteral("id")].toString() || sheet.items.size() != size_t(items.size()))
                return false;
            for (qsizetype i = 0; i < items.size(); ++i) {
                const journal::Item &item = sheet.items[size_t(i)];
                const QJsonObject shown = items[i].toObject();
                // The doubles are compared exactly. That works because JSON text written by Qt
                // reads back as the same value, so any difference comes from what was saved.
                if (item.id.toString() != shown[QStringLiteral("id")].toString()
                    || item.center.x != shown[QStringLiteral("x")].toDouble()
                    || item.center.y != shown[QStringLiteral("y")].toDouble()
                    || item.width != shown[QStringLiteral("width")].toDouble()
                    || item.rotation != shown[QStringLiteral("rotation")].toInt())
                    return false;
            }
        }
        return true;
    }

    // Lays out three files and a pasted picture over two sheets and edits them.
    QJsonObject layOutAndEdit(const QString &copiedFile)
    {
        // Each ok() waits for its answer, and "add" answers only after the import, so the files
        // are in place before the picture is pasted and everything is selected. The paths go out
        // as space-separated words and must hold no blanks themselves.
        ok("add " + QFile::encodeName(data("blue.jpg")) + ' ' + QFile::encodeName(copiedFile) + ' '
           + QFile::encodeName(data("two-pages.pdf")));
        ok("paste 64 48");
        ok("select-all");
        ok("nudge 3.25 -1.125");
        ok("rotate");
        ok("new-sheet");
        // The move leaves the new sheet current. Going back to the first makes the current sheet
        // part of what has to be saved last.
        ok("sheet 0");
        return dump();
    }
};

// A sheet that loses its last item stays in the list, empty, and each sheet keeps its id and
// place.
QJsonArray withoutItemsNamed(const QJsonArray &sheets, const QString &name)
{
    QJsonArray result;
    for (const QJsonValue &sheet : sheets) {
        QJsonArray items;
        for (const QJsonValue &item : sheet[QStringLiteral("items")].toArray()) {
            if (item[QStringLiteral("name")].toString() != name)
                items.append(item);
        }
        // Copies the whole sheet and replaces just the items, so its other fields still count in
        // the comparison.
        QJsonObject kept = sheet.toObject();
        kept[QStringLiteral("items")] = items;
        result.append(kept);
    }
    return result;
}

TEST_F(JournalAppTest, AfterACrashTheLayoutComesBackExactlyButForAFileThatIsGone)
{
    // A copy, because the test deletes this file later and the other tests need the original.
    const QString copy = dir.filePath(QStringLiteral("red.png"));
    ASSERT_TRUE(QFile::copy(data("red.png"), copy));
    start();
    const QJsonObject before = layOutAndEdit(copy);
    ASSERT_GE(before[QStringLiteral("sheets")].toArray().size(), 2);
    // Starts once the dump has answered, when the last change is already made. The wait below is
    // longer than the limit, so a slow save fails with its measured time.
    QElapsedTimer sinceLastChange;
    sinceLastChange.start();
    // The last change reaches the disk within 2 s.
    ASSERT_TRUE(QTest::qWaitFor([&] { return journalHolds(before); }, 5000));
    EXPECT_LE(sinceLastChange.elapsed(), 2000);
    app.kill(); // SIGKILL: no chance to say goodbye
    ASSERT_TRUE(app.waitForFinished(10000));
    ASSERT_TRUE(QFile::remove(copy));
    // The expected layout for both the command line and the restarted window: all as before, less
    // the items whose file was deleted.
    const QJsonArray kept = withoutItemsNamed(before[QStringLiteral("sheets")].toArray(), QStringLiteral("red.png"));

    // The command line shows the journal and leaves it as it is.
    const QByteArray journalBytes = readAll(journalPath());
    // The same environment leads the command to the journal that the killed window left behind.
    QProcess cli;
    cli.setProcessEnvironment(sessionEnvironment(dir));
    cli.start(QStringLiteral(CARTOLO_BINARY), {QStringLiteral("layout"), QStringLiteral("--journal")});
    ASSERT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    const QJsonObject printed = QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
    EXPECT_EQ(printed[QStringLiteral("currentSheetIndex")], before[QStringLiteral("current")]);
    // Stops the test on a mismatch, since the loop indexes both lists.
    ASSERT_EQ(printed[QStringLiteral("sheets")].toArray().size(), kept.size());
    for (qsizetype s = 0; s < kept.size(); ++s) {
        const QJsonArray items = printed[QStringLiteral("sheets")][s][QStringLiteral("items")].toArray();
        const QJsonArray expected = kept[s][QStringLiteral("items")].toArray();
        ASSERT_EQ(items.size(), expected.size());
        for (qsizetype i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i][QStringLiteral("name")], expected[i][QStringLiteral("name")]);
            // The command prints the centre as one [x, y] array, where the window's dump has two
            // fields.
            EXPECT_EQ(items[i][QStringLiteral("center")], (QJsonArray{expected[i][QStringLiteral("x")], expected[i][QStringLiteral("y")]}));
            EXPECT_EQ(items[i][QStringLiteral("width")], expected[i][QStringLiteral("width")]);
            EXPECT_EQ(items[i][QStringLiteral("rotation")], expected[i][QStringLiteral("rotation")]);
        }
    }
    // Byte for byte: reading the journal must not rewrite it, not even to drop the missing file.
    EXPECT_EQ(readAll(journalPath()), journalBytes);

    start();
    // Waits for the restore, or the dump could show the sheets before it.
    ok("restored");
    const QJsonObject after = dump();
    // Compares whole sheets, ids and order included.
    EXPECT_EQ(after[QStringLiteral("sheets")].toArray(), kept);
    EXPECT_EQ(after[QStringLiteral("current")], before[QStringLiteral("current")]);
    const QString notice = after[QStringLiteral("notice")].toString();
    EXPECT_TRUE(notice.startsWith(QStringLiteral("Restored the layout from the last session.\n"))) << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral("“red.png”"))) << notice.toStdString();
    EXPECT_EQ(QDir(stateFolder() + QStringLiteral("/images")).entryList(QDir::Files).size(), 1)
        << "the pasted picture, stored once";

    // One step: undo gives the empty layout a start has.
    ok("undo");
    const QJsonArray emptied = dump()[QStringLiteral("sheets")].toArray();
    ASSERT_EQ(emptied.size(), 1);
    EXPECT_TRUE(emptied[0][QStringLiteral("items")].toArray().isEmpty());
}

TEST_F(JournalAppTest, AfterANormalQuitTheStartIsEmptyAndTheLastLayoutReopens)
{
    start();
    // Uses the original file this time, as nothing is deleted and the whole layout must come back.
    const QJsonObject before = layOutAndEdit(data("red.png"));
    ok("quit");
    ASSERT_TRUE(app.waitForFinished(30000));
    EXPECT_EQ(app.exitCode(), 0);

    start();
    // No wait for "restored" here: after a normal quit no restore is expected, and that command
    // would get no answer.
    QJsonObject fresh = dump();
    EXPECT_EQ(fresh[QStringLiteral("sheets")].toArray().size(), 1);
    EXPECT_TRUE(fresh[QStringLiteral("sheets")][0][QStringLiteral("items")].toArray().isEmpty());
    EXPECT_TRUE(fresh[QStringLiteral("reopen")].toBool());

    // Answers only once the layout is back, so the dump can follow directly.
    ok("reopen");
    const QJsonObject reopened = dump();
    EXPECT_EQ(reopened[QStringLiteral("sheets")], before[QStringLiteral("sheets")]);
    EXPECT_EQ(reopened[QStringLiteral("current")], before[QStringLiteral("current")]);
    EXPECT_EQ(reopened[QStringLiteral("undo")].toString(), QStringLiteral("Reopen Last Layout"));
    EXPECT_FALSE(reopened[QStringLiteral("reopen")].toBool()) << "the layout is no longer empty";
}

TEST_F(JournalAppTest, AJournalThatDoesNotReadIsSetAsideAndTheStartIsEmpty)
{
    // Well-formed JSON with a version the program must refuse. The other content breaks off inside
    // a key.
    const QByteArray future = R"({"format": "cartolo-layout", "version": 99, "sheets": []})";
    for (const QByteArray &content : {QByteArray("{\"format\": \"cartolo-layout\", \"vers"), future}) {
        QDir().mkpath(stateFolder());
        // Removes what the round before set aside, so the file checked below comes from this
        // round.
        QFile::remove(journalPath() + QStringLiteral(".broken"));
        QFile file(journalPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        // Closing writes the content out before the application starts and reads it.
        file.close();

        start();
        const QJsonObject state = dump();
        EXPECT_TRUE(state[QStringLiteral("sheets")][0][QStringLiteral("items")].toArray().isEmpty());
        EXPECT_TRUE(state[QStringLiteral("notice")].toString().contains(QStringLiteral("layout.json.broken")));
        EXPECT_FALSE(state[QStringLiteral("reopen")].toBool());
        // The journal is set aside unchanged, so nothing in it is lost.
        EXPECT_EQ(readAll(journalPath() + QStringLiteral(".broken")), content);
        // The process has to end before the next round, because a QProcess can't start again while
        // it runs.
        ok("quit");
        ASSERT_TRUE(app.waitForFinished(30000));
        EXPECT_EQ(app.exitCode(), 0);
    }
}

} // namespace
} // namespace cartolo::test
