// The journal's file format: what it writes reads back exactly, and what it
// did not write is refused.
#include "model/LayoutJournal.h"
#include "model/LayoutModel.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

#include <sys/stat.h>

using namespace cartolo;
using namespace cartolo::journal;

namespace {

// A document that strains the format: path bytes that are not valid UTF-8, numbers without a short
// decimal form, items from files and from stored pictures, and an empty sheet at the end. The
// refusal tests edit its JSON as text, so changing a value here can break their replacements.
Document sample()
{
    Document d;
    d.currentSheetIndex = 1;
    d.settings.settings = {PaperFormat::photo13x18, true, true, QStringLiteral("Office")};
    d.settings.gapMM = 2.5;
    d.settings.itemsPerSheet = 6;
    d.settings.anchorBottom = false;
    SheetRecord first{QUuid::createUuid(), {}};
    // Centres and widths as arithmetic leaves them: every bit must come back.
    first.items.push_back({QUuid::createUuid(), "/tmp/caf\xe9 \xff.jpg", {}, {}, -1, {0.1 + 0.2, 1.0 / 3}, 1e-3 * 7, 3});
    // The same kind of path in valid UTF-8, with a page index, where the pictures have -1.
    first.items.push_back({QUuid::createUuid(), "/tmp/\xc3\xa9t\xc3\xa9.pdf", {}, {}, 4, {-12.75, 841.8897637795277}, 595.2755905511812, 0});
    SheetRecord second{QUuid::createUuid(), {}};
    // A pasted picture has no path; it names a file in the journal's picture folder and carries
    // its own display name. 5e-324 is the smallest positive double. The crop is in fractions of
    // the picture, and its values are exact in binary, so they appear in the JSON as they are
    // typed here.
    second.items.push_back({QUuid::createUuid(), {}, QStringLiteral("0123456789abcdef0123456789abcdef.png"),
                            QStringLiteral("Pasted Image"), -1, {5e-324, 1e300}, 64, 1, Rect{0.25, 0.125, 0.5, 0.75}});
    d.sheets = {first, second, {QUuid::createUuid(), {}}};
    return d;
}

TEST(JournalFormat, WhatIsWrittenReadsBackExactly)
{
    const Document written = sample();
    // Starts as a failure, so the check for none shows that a successful read sets the value.
    ReadError error = ReadError::unreadable;
    const std::optional<Document> read = fromJson(toJson(written), &error);
    ASSERT_TRUE(read);
    EXPECT_EQ(error, ReadError::none);
    EXPECT_EQ(read->currentSheetIndex, 1);
    EXPECT_EQ(read->settings, written.settings);
    // sample() does not mark the document as clean, and reading must not do so either.
    EXPECT_FALSE(read->clean);
    ASSERT_EQ(read->sheets.size(), written.sheets.size());
    for (size_t s = 0; s < written.sheets.size(); ++s) {
        const SheetRecord &a = written.sheets[s];
        const SheetRecord &b = read->sheets[s];
        EXPECT_EQ(a.id, b.id);
        ASSERT_EQ(a.items.size(), b.items.size());
        for (size_t i = 0; i < a.items.size(); ++i) {
            const Item &x = a.items[i];
            const Item &y = b.items[i];
            EXPECT_EQ(x.id, y.id);
            EXPECT_EQ(x.path, y.path) << "file names keep every byte";
            EXPECT_EQ(x.image, y.image);
            EXPECT_EQ(x.name, y.name);
            EXPECT_EQ(x.pageIndex, y.pageIndex);
            // Numbers are compared without tolerance: a journal that rounded would shift the
            // layout a little with each restart.
            EXPECT_EQ(x.center, y.center);
            EXPECT_EQ(x.width, y.width);
            EXPECT_EQ(x.rotation, y.rotation);
            EXPECT_EQ(x.crop, y.crop);
        }
    }
}

// Each row damages one place in a good journal. A later version has an error of its own, so that
// it can be told apart from a damaged file; the other rows are unreadable.
TEST(JournalFormat, WhatItDidNotWriteIsRefused)
{
    const Document document = sample();
    const QByteArray good = toJson(document);
    const QByteArray item = document.sheets[0].items[0].id.toString(QUuid::WithoutBraces).toLatin1();
    const QByteArray other = document.sheets[0].items[1].id.toString(QUuid::WithoutBraces).toLatin1();
    struct Row {
        QByteArray json;
        ReadError error;
        const char *what;
    };
    QByteArray duplicate = good;
    // Gives the second item the first one's id, so the JSON remains well formed and just the rule
    // of unique ids is broken.
    duplicate.replace(other, item);
    // QByteArray::replace changes its object, hence the copy in the rows. Index 3 is the first one
    // past the three sheets. The crop starting at 0.75 with a width of 0.5 would end at 1.25,
    // outside the picture's 0..1.
    const Row rows[] = {
        {good.left(good.size() / 2), ReadError::unreadable, "cut short"},
        {"[]", ReadError::unreadable, "not an object"},
        {QByteArray(good).replace("\"version\":1", "\"version\":2"), ReadError::futureVersion, "a later format"},
        {QByteArray(good).replace("0123456789abcdef0123456789abcdef.png", "../../etc/passwd"), ReadError::unreadable,
         "a picture outside its folder"},
        {QByteArray(good).replace("\"width\":64", "\"width\":-64"), ReadError::unreadable, "a negative width"},
        {QByteArray(good).replace("\"currentSheetIndex\":1", "\"currentSheetIndex\":3"), ReadError::unreadable,
         "no such sheet"},
        {QByteArray(good).replace("\"paper\":\"photo13x18\"", "\"paper\":\"b5\""), ReadError::unreadable,
         "an unknown paper"},
        {duplicate, ReadError::unreadable, "two items of one id"},
        {QByteArray(good).replace("[0.25,0.125,0.5,0.75]", "[0.75,0.125,0.5,0.75]"), ReadError::unreadable,
         "a crop outside the picture"},
        {QByteArray(good).replace("[0.25,0.125,0.5,0.75]", "[0.25,0.125,0,0.75]"), ReadError::unreadable,
         "a crop without area"},
    };
    for (const Row &row : rows) {
        // If the format's spelling changes, a replacement finds nothing and the row would test the
        // good journal. This stops the test with the row's name instead.
        ASSERT_NE(row.json, good) << row.what;
        ReadError error = ReadError::none;
        EXPECT_FALSE(fromJson(row.json, &error)) << row.what;
        EXPECT_EQ(error, row.error) << row.what;
    }
}

TEST(JournalFormat, AtomicWritesLeaveNoTemporaryFiles)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("layout.json"));
    ASSERT_TRUE(writeAtomically(path, "first"));
    // The second write has to replace an existing file, which is a different case from creating
    // one.
    ASSERT_TRUE(writeAtomically(path, "second"));
    // Hidden files are listed too, since a temporary file may have a name starting with a dot.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("layout.json")});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "second");
    // A missing folder is reported as a failure and not created.
    EXPECT_FALSE(writeAtomically(dir.filePath(QStringLiteral("missing/layout.json")), "x"));
}

} // namespace

namespace {

// While changes come every 100 ms, the journal is written about once a second,
// and the last change is on disk within 2 s.
TEST(LayoutJournalWrites, ComeAtMostAboutOnceASecondAndTheLastChangeWithinTwo)
{
    QTemporaryDir dir;
    LayoutModel::Dependencies deps;
    // Preferences and journal go to the temporary folder, so the test neither reads nor changes
    // those of the user.
    deps.preferencesFile = dir.filePath(QStringLiteral("prefs.ini"));
    deps.journalFolder = dir.filePath(QStringLiteral("state"));
    // Makes the whole sheet printable, so no printer is needed.
    deps.makeSetup = [](const SheetSettings &settings) {
        PrintSetup setup;
        setup.printableRect = {0, 0, settings.sheetSize().width, settings.sheetSize().height};
        return setup;
    };
    LayoutModel model(deps);
    model.startJournal();
    const QString path = dir.filePath(QStringLiteral("state/layout.json"));

    std::set<std::pair<ino_t, long>> versions; // each atomic write is a new file
    // Notes the file's present version. The inode alone would not do, because the system may give
    // a freed number to a later file, so the time of change in nanoseconds is added. Before the
    // first write stat fails and nothing is noted.
    const auto look = [&] {
        struct stat status {};
        if (::stat(QFile::encodeName(path).constData(), &status) == 0)
            versions.insert({status.st_ino, status.st_mtim.tv_sec * 1000000000L + status.st_mtim.tv_nsec});
    };
    QElapsedTimer clock;
    clock.start();
    // One change and five looks of 20 ms make a round of about 100 ms, some thirty changes in all.
    // Looking this often catches writes that come about a second apart.
    while (clock.elapsed() < 3000) {
        model.addSheet();
        for (int i = 0; i < 5; ++i) {
            QTest::qWait(20);
            look();
        }
    }
    const int sheets = int(model.sheets().size());
    // About one write a second gives three or four versions, and the bounds leave room for a slow
    // machine. A write for each change would give around thirty, and a delay restarted by each
    // change would give none before the changes stop.
    EXPECT_LE(versions.size(), 5) << "3 s of changes";
    EXPECT_GE(versions.size(), 2);
    clock.restart();
    // The last change counts as saved when the file on disk has as many sheets as the model; until
    // then an older or missing file just means waiting on.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const std::optional<Document> document = readFile(path);
            return document && int(document->sheets.size()) == sheets;
        },
        2000));
    model.closeJournal();
    const std::optional<Document> closed = readFile(path);
    ASSERT_TRUE(closed);
    // Closing writes the journal once more, marked as clean, which is how the next start tells a
    // normal end from a crash.
    EXPECT_TRUE(closed->clean);
}

} // namespace

namespace {

// Writes a file and, with daysOld, sets its time of change back by that many days, because the
// journal's age is judged by the file's time. With 0 the time of writing stays.
void writeFile(const QString &path, const QByteArray &data, int daysOld = 0)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(data);
    file.flush(); // before the time is set: a later write would set it anew
    if (daysOld)
        file.setFileTime(QDateTime::currentDateTime().addDays(-daysOld), QFileDevice::FileModificationTime);
}

// At start: the earlier run's layout becomes the last layout, one older than
// 30 days is gone, and only the pictures a journal names stay.
TEST(LayoutJournalStart, KeepsTheEarlierLayoutAndDropsWhatIsOldOrUnnamed)
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    ASSERT_TRUE(folder.mkpath(QStringLiteral("images")));
    Document earlier = sample();
    // Marked as ended normally, so the start below must not report a crash.
    earlier.clean = true;
    const QString named = earlier.sheets[1].items[0].image;
    // Has the form of a stored picture's name, but no journal refers to it.
    const QString unnamed = QStringLiteral("ffffffffffffffffffffffffffffffff.png");
    writeFile(folder.filePath(QStringLiteral("layout.json")), toJson(earlier));
    writeFile(folder.filePath(QStringLiteral("images/") + named), "png");
    writeFile(folder.filePath(QStringLiteral("images/") + unnamed), "png");

    LayoutJournal::Startup startup;
    {
        LayoutJournal journal(dir.path(), [] { return State{}; });
        ASSERT_TRUE(journal.open(startup));
        EXPECT_FALSE(startup.crashed) << "it quit normally";
        EXPECT_FALSE(startup.setAside);
        EXPECT_TRUE(journal.hasLastLayout());
        ASSERT_TRUE(journal.lastLayout());
        EXPECT_EQ(journal.lastLayout()->sheets.size(), earlier.sheets.size());
        // Opened while the first journal is still alive, so it must be refused even within the
        // same process.
        LayoutJournal second(dir.path(), [] { return State{}; });
        LayoutJournal::Startup ignored;
        EXPECT_FALSE(second.open(ignored)) << "the folder is this run's while it runs";
    }
    // The layout has moved on to become the last layout. The named picture has to stay because
    // that layout still refers to it.
    EXPECT_FALSE(folder.exists(QStringLiteral("layout.json")));
    EXPECT_TRUE(folder.exists(QStringLiteral("images/") + named));
    EXPECT_FALSE(folder.exists(QStringLiteral("images/") + unnamed));

    // A month later, and after a run that did not end normally.
    writeFile(folder.filePath(QStringLiteral("last-layout.json")), toJson(earlier), 31);
    // This journal is not marked as clean and would count as a crash if it were recent. At 31 days
    // its age decides, and it is dropped without being offered.
    writeFile(folder.filePath(QStringLiteral("layout.json")), toJson(sample()), 31);
    LayoutJournal journal(dir.path(), [] { return State{}; });
    // Clears the results of the first start, so the checks below see just what this one sets.
    startup = {};
    ASSERT_TRUE(journal.open(startup));
    EXPECT_FALSE(startup.crashed) << "too old to restore";
    EXPECT_FALSE(journal.hasLastLayout());
    // Only the journals are looked for, as the running journal may keep other files in the folder.
    EXPECT_TRUE(folder.entryList(QDir::Files).filter(QStringLiteral(".json")).isEmpty());
    // The picture kept by the first start goes as well, since no remaining journal names it.
    EXPECT_TRUE(QDir(folder.filePath(QStringLiteral("images"))).isEmpty());
}

} // namespace
