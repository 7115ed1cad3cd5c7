/*
 * Checks that file names, which are plain bytes on Unix, survive the way into QString and back
 * even where they are not UTF-8. decodeName and encodeName must undo each other, and the URL and
 * absolute path functions must keep every byte between them. Files under such names are then
 * loaded for real. The last test hands the loader things that are not regular files and expects a
 * named failure instead of a hang.
 */
#include "sources/ItemSources.h"
#include "sources/LocalFiles.h"

#include "SourceTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

using namespace cartolo;
using namespace cartolo::test;

TEST(LocalFiles, NamesKeepEveryByte)
{
    // The broken names fail in different ways: c0 af is a two-byte form of the one-byte '/', ed a0
    // 80 encodes the surrogate U+D800, and e2 82 lacks its third byte.
    const QByteArray names[] = {
        "/plain/ascii name.jpg",
        "/caf\xc3\xa9/\xf0\x9f\x93\xb7.png", // two- and four-byte UTF-8
        "/latin1-\xe9t\xe9.jpg",             // not UTF-8
        "/\xff\xfe\x80",
        "/overlong-\xc0\xaf",
        "/encoded-surrogate-\xed\xa0\x80",
        "/cut-\xe2\x82",
        "/percent%41 and #?.jpg",
    };
    for (const QByteArray &bytes : names) {
        const QString name = files::decodeName(bytes);
        EXPECT_EQ(files::encodeName(name), bytes) << bytes.toHex().constData();
        // In the last name, %41 must not turn into 'A', and '#' and '?' must not start a fragment
        // or a query.
        EXPECT_EQ(files::pathFromUrl(files::urlFromPath(name)), name) << bytes.toHex().constData();
        // fromUtf8 puts U+FFFD in place of invalid bytes, so only valid UTF-8 comes back
        // unchanged.
        if (QString::fromUtf8(bytes).toUtf8() == bytes) { // valid UTF-8 decodes as Qt does
            EXPECT_EQ(name, QString::fromUtf8(bytes));
        }
        // The shown name may lose bytes, but it must hold no unpaired surrogate, which toUtf8
        // could not write.
        const QString shown = files::displayName(name); // writable as UTF-8 as it is
        EXPECT_EQ(QString::fromUtf8(shown.toUtf8()), shown) << bytes.toHex().constData();
    }
    // what a file manager hands over: percent-encoded bytes
    EXPECT_EQ(files::encodeName(files::pathFromUrl(QUrl(QStringLiteral("file:///tmp/a%FF%20b.jpg")))),
              QByteArray("/tmp/a\xff b.jpg"));
}

TEST(LocalFiles, PicturesAndPdfsUnderNamesThatAreNotUtf8)
{
    QTemporaryDir dir;
    const QByteArray base = QFile::encodeName(dir.path());
    struct Case {
        const char *fixture;
        QByteArray name;
        std::size_t sources;
    };
    const Case cases[] = {
        {"res-exif-200.jpg", "/photo-\xe9t\xe9.jpg", 1},
        {"report.pdf", "/r\xff\xfe.pdf", 3},
    };
    for (const Case &c : cases) {
        const QByteArray path = base + c.name;
        QFile source(fixture(c.fixture));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        const QByteArray content = source.readAll();
        // fopen takes the bytes as they are, so the name on disk does not depend on the functions
        // under test.
        FILE *out = std::fopen(path.constData(), "wb");
        ASSERT_TRUE(out);
        std::fwrite(content.constData(), 1, std::size_t(content.size()), out);
        std::fclose(out);

        const ItemSources::Loaded loaded = ItemSources::loadFile(files::decodeName(path));
        ASSERT_EQ(loaded.sources.size(), c.sources) << c.fixture;
        // mid(1) drops the slash. Only the start is compared because a PDF of several pages adds
        // the page number to the name.
        EXPECT_TRUE(loaded.sources.front()->name.startsWith(files::displayName(files::decodeName(c.name.mid(1)))));
        if (!loaded.sources.front()->isPdfPage()) {
            EXPECT_TRUE(ItemSources::makeFullImage(*loaded.sources.front()));
        }
    }
}

TEST(LocalFiles, RelativeNamesBecomeAbsoluteWithEveryByte)
{
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path()) + "/d\xe9j\xe0";
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    // Given null and 0, getcwd allocates the buffer itself, hence the free at the end.
    char *before = ::getcwd(nullptr, 0);
    ASSERT_TRUE(before);
    ASSERT_EQ(::chdir(folder.constData()), 0);
    struct Case {
        QByteArray name;
        QByteArray absolute;
    };
    // No folder "sub" exists, so "./sub/.." has to be resolved in the text of the path, not by
    // asking the disk.
    const Case cases[] = {
        {"caf\xe9.png", folder + "/caf\xe9.png"},
        {"./sub/../caf\xe9.png", folder + "/caf\xe9.png"},
        {"../\xff.pdf", QFile::encodeName(dir.path()) + "/\xff.pdf"},
        {"/abs/\xe9/./x.jpg", "/abs/\xe9/x.jpg"},
    };
    // EXPECT rather than ASSERT, so that a mismatch still reaches the chdir back: the working
    // directory belongs to the whole process.
    for (const Case &c : cases)
        EXPECT_EQ(files::encodeName(files::absolutePath(files::decodeName(c.name))), c.absolute)
            << c.name.toHex().constData();
    EXPECT_EQ(::chdir(before), 0);
    std::free(before);
}

TEST(LocalFiles, OnlyRegularFilesAreReadAndNothingBlocks)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe.jpg"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = dir.filePath(QStringLiteral("zero.png"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    const QString linked = dir.filePath(QStringLiteral("linked.jpg"));
    ASSERT_TRUE(QFile::link(fixture("res-exif-200.jpg"), linked));

    // A blocking open of the FIFO would never return: no writer ever comes.
    EXPECT_EQ(ItemSources::loadFile(fifo).failure, LoadFailure::notRegularFile);
    // The target of the link counts, not the link: /dev/zero is a device that would deliver bytes
    // without end.
    EXPECT_EQ(ItemSources::loadFile(zero).failure, LoadFailure::notRegularFile);
    EXPECT_EQ(ItemSources::loadFile(dir.path()).failure, LoadFailure::notRegularFile);
    EXPECT_EQ(ItemSources::load(linked).size(), 1u); // a link to a regular file is followed
}
