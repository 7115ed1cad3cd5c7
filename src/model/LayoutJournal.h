#pragma once

// The journal of the layout: a small JSON file in the user's state folder
// that follows every change, so that a crash, a killed session or a quit
// loses nothing. It holds where each item's source lives (a file's path as
// bytes and a PDF page's index; pictures that exist only in memory as PNG
// files beside it, named by their pixels' hash) and the geometry, never
// pixels of files. Written off the GUI thread, at most about once a second,
// atomically (temporary file, fsync, rename).
//
// Files in the folder:
//   layout.json       this run's layout; "clean" once it quit normally
//   last-layout.json  the layout of an earlier run, offered to reopen
//   images/HASH.png   pasted and dropped pictures
//   layout.lock       held while a window journals here

#include "document/PlacedItem.h"
#include "document/Preferences.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace cartolo::journal {

inline constexpr int kFormatVersion = 1;

struct Item {
    QUuid id;
    QByteArray path;      // the source file's absolute path as bytes; empty for a picture in memory
    QString image;        // a picture in memory: its file name in images/
    QString name;         // the source's name, for pictures in memory
    int pageIndex = -1;   // a PDF page; -1 for pictures
    Point center;
    double width = 0;
    int rotation = 0;
    std::optional<Rect> crop{}; // PlacedItem::crop; a journal with an invalid one does not read
};

struct SheetRecord {
    QUuid id;
    std::vector<Item> items;
};

struct Document {
    std::vector<SheetRecord> sheets;
    int currentSheetIndex = 0;
    Preferences settings;
    bool clean = false; // written at a normal quit

    bool hasItems() const;
};

QByteArray toJson(const Document &document);

// Why a journal cannot be read.
enum class ReadError { none, missing, unreadable, futureVersion };
std::optional<Document> fromJson(const QByteArray &json, ReadError *error = nullptr);
std::optional<Document> readFile(const QString &path, ReadError *error = nullptr);

// `$XDG_STATE_HOME/cartolo`, by default ~/.local/state/cartolo.
QString defaultFolder();
// The file a reader of this folder should show: this run's layout, else the earlier one.
QString newestJournal(const QString &folder);
QString imageFolder(const QString &folder);

// Writes `data` to `path` through a temporary file in the same folder, synced
// to disk before it replaces the old file. False on any failure.
bool writeAtomically(const QString &path, const QByteArray &data);

// What the model's journal needs of the model: its state, copied on the GUI
// thread (cheap: sources are shared, not copied).
struct State {
    std::vector<Sheet> sheets;
    int currentSheetIndex = 0;
    Preferences settings;
};

class Writer;

// The model's side: decides at start what the earlier run left, and writes
// this run's layout after changes.
class LayoutJournal : public QObject {
    Q_OBJECT

public:
    struct Startup {
        std::optional<Document> crashed;  // left by a run that did not end normally
        bool setAside = false;            // a journal could not be read and was moved to *.broken
    };

    LayoutJournal(QString folder, std::function<State()> state, QObject *parent = nullptr);
    ~LayoutJournal() override; // waits for the write in flight

    const QString &folder() const { return m_folder; }
    // Takes the folder for this run: false when another window holds it (then
    // nothing is written). Moves the earlier layout aside as the last layout,
    // removes journals older than 30 days and pictures no journal names.
    bool open(Startup &startup);
    bool isOpen() const { return m_open; }
    bool hasLastLayout() const { return m_hasLastLayout; }
    std::optional<Document> lastLayout() const;

    // After every change: written within about a second, at most once a
    // second while changes come fast.
    void changed();
    // At a normal quit: the layout as it is, marked clean, written before it returns.
    void close();

    // For tests and benchmarks: the work the GUI thread does for one write.
    void writeSoon();
    void waitForWrites();

private:
    void startWrite(bool clean);

    QString m_folder;
    std::function<State()> m_state;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<Writer> m_writer;
    QTimer m_timer;
    QElapsedTimer m_sinceWrite; // invalid until the first write
    bool m_open = false;
    bool m_hasLastLayout = false;
};

} // namespace cartolo::journal
