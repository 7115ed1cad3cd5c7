/*
 * Carries the layout from the model to disk and back. A change arms a timer in LayoutJournal; when
 * it fires, the state is copied on the calling thread and handed to Writer, whose single worker
 * thread turns it into a Document, then JSON, then an atomically replaced file. Reading runs the
 * other way through readFile and fromJson, which accept a journal as a whole or not at all. open()
 * must succeed before anything is written: it takes the lock, sorts out the files of the earlier
 * run and only then creates the Writer. close() writes the last state and gives the lock back.
 */
#include "LayoutJournal.h"

#include "document/Bitmap.h"
#include "sources/LocalFiles.h"
#include "sources/PdfDocument.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QThreadPool>

#include <atomic>
#include <cmath>
#include <map>

#include <fcntl.h>
#include <sys/stat.h>
#include <stdlib.h>
#include <unistd.h>

namespace cartolo::journal {

namespace {

const QString kLayout = QStringLiteral("layout.json");
const QString kLastLayout = QStringLiteral("last-layout.json");
const QString kLock = QStringLiteral("layout.lock");
constexpr int kMaxAgeDays = 30;
constexpr int kWriteInterval = 1000; // ms between writes while changes come fast

// Image names are ours, never paths: a journal must not point anywhere else.
const QRegularExpression &imageNamePattern()
{
    // Static, so the pattern is compiled once. The 32 digits match the shortened hash that
    // Writer::imageFile uses as a name; if the two drift apart, readItem rejects every journal
    // that holds a picture.
    static const QRegularExpression pattern(QStringLiteral("^[0-9a-f]{32}\\.png$"));
    return pattern;
}

QJsonArray point(Point p) { return {p.x, p.y}; }

// Each key written here is required by readSettings, so a key added to one side needs the other. A
// missing printer is written as an explicit null, which the reader tells apart from an absent key.
QJsonObject settingsJson(const Preferences &p)
{
    return {
        {QStringLiteral("paper"), p.settings.paper.rawValue()},
        {QStringLiteral("landscape"), p.settings.landscape},
        {QStringLiteral("borderless"), p.settings.borderless},
        {QStringLiteral("printer"), p.settings.printerName ? QJsonValue(*p.settings.printerName) : QJsonValue()},
        {QStringLiteral("gapMM"), p.gapMM},
        {QStringLiteral("cropMarks"), p.cropMarks},
        {QStringLiteral("allowRotation"), p.allowRotation},
        {QStringLiteral("anchorBottom"), p.anchorBottom},
        {QStringLiteral("arrangeAllSheets"), p.arrangeAllSheets},
        {QStringLiteral("itemsPerSheet"), p.itemsPerSheet},
    };
}

// A missing key gives an undefined value and fails here as well, so callers need no separate test
// for presence.
bool isFinite(const QJsonValue &v) { return v.isDouble() && std::isfinite(v.toDouble()); }

// Takes whole numbers from -1000000 to 1000000: 3.0 gives 3, while 3.5 and 1000001 fail. The bound
// is checked before the cast, because converting a double outside the range of int is undefined.
// On failure `out` keeps its old value.
bool readInt(const QJsonValue &v, int &out)
{
    if (!isFinite(v))
        return false;
    const double d = v.toDouble();
    if (d != std::floor(d) || std::abs(d) > 1e6)
        return false;
    out = int(d);
    return true;
}

bool readBool(const QJsonObject &o, const char *key, bool &out)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isBool())
        return false;
    out = v.toBool();
    return true;
}

// May leave `p` half filled when it fails; that is harmless because fromJson then drops the whole
// document.
bool readSettings(const QJsonObject &o, Preferences &p)
{
    const std::optional<PaperFormat> paper = PaperFormat::fromRawValue(o.value(QStringLiteral("paper")).toString());
    if (!paper)
        return false;
    p.settings.paper = *paper;
    // Null leaves printerName as it was in `p`. An absent key is undefined rather than null, so it
    // fails along with numbers and other types.
    const QJsonValue printer = o.value(QStringLiteral("printer"));
    if (printer.isString())
        p.settings.printerName = printer.toString();
    else if (!printer.isNull())
        return false;
    if (!isFinite(o.value(QStringLiteral("gapMM"))))
        return false;
    p.gapMM = o.value(QStringLiteral("gapMM")).toDouble();
    return readBool(o, "landscape", p.settings.landscape) && readBool(o, "borderless", p.settings.borderless)
        && readBool(o, "cropMarks", p.cropMarks) && readBool(o, "allowRotation", p.allowRotation)
        && readBool(o, "anchorBottom", p.anchorBottom) && readBool(o, "arrangeAllSheets", p.arrangeAllSheets)
        && readInt(o.value(QStringLiteral("itemsPerSheet")), p.itemsPerSheet);
}

std::optional<Point> readPoint(const QJsonValue &v)
{
    // toArray gives an empty array for anything else, and the size test comes before the element
    // tests, so a[0] and a[1] are read only when they exist.
    const QJsonArray a = v.toArray();
    if (!v.isArray() || a.size() != 2 || !isFinite(a[0]) || !isFinite(a[1]))
        return std::nullopt;
    return Point{a[0].toDouble(), a[1].toDouble()};
}

// Reads one item and refuses it unless it is complete, since a single bad item makes fromJson
// reject the journal. Only the id, center, width and rotation are required by key; the source is
// judged at the end from what was found.
std::optional<Item> readItem(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    Item item;
    item.id = QUuid::fromString(o.value(QStringLiteral("id")).toString());
    const std::optional<Point> center = readPoint(o.value(QStringLiteral("center")));
    const QJsonValue width = o.value(QStringLiteral("width"));
    if (item.id.isNull() || !center || !isFinite(width) || !(width.toDouble() > 0)
        || !readInt(o.value(QStringLiteral("rotation")), item.rotation))
        return std::nullopt;
    item.center = *center;
    item.width = width.toDouble();
    item.name = o.value(QStringLiteral("name")).toString();
    // The counterpart of the two spellings in toJson: readable text under "path", otherwise base64
    // under "pathBytes". Both end up as the same raw bytes.
    if (o.contains(QStringLiteral("path")))
        item.path = o.value(QStringLiteral("path")).toString().toUtf8();
    else if (o.contains(QStringLiteral("pathBytes")))
        item.path = QByteArray::fromBase64(o.value(QStringLiteral("pathBytes")).toString().toLatin1());
    // Without the key the page stays at -1, the mark for a picture; toJson leaves the key out in
    // that case.
    if (o.contains(QStringLiteral("page")) && !readInt(o.value(QStringLiteral("page")), item.pageIndex))
        return std::nullopt;
    if (o.contains(QStringLiteral("crop"))) {
        const QJsonArray c = o.value(QStringLiteral("crop")).toArray();
        if (c.size() != 4 || !std::all_of(c.begin(), c.end(), [](const QJsonValue &v) { return isFinite(v); }))
            return std::nullopt;
        // The order is x, y, width, height, as toJson writes it.
        const Rect crop{c[0].toDouble(), c[1].toDouble(), c[2].toDouble(), c[3].toDouble()};
        if (!PlacedItem::isValidCrop(crop))
            return std::nullopt;
        item.crop = crop;
    }
    item.image = o.value(QStringLiteral("image")).toString();
    const bool hasFile = item.path.startsWith('/');
    const bool hasImage = imageNamePattern().match(item.image).hasMatch();
    // Equal flags mean either no source or two, and an item needs exactly one: an absolute file
    // path or a picture name. A page number makes sense only with a file, so an item with a
    // picture name must still have -1.
    if (hasFile == hasImage || item.pageIndex < -1 || (hasImage && item.pageIndex != -1))
        return std::nullopt;
    return item;
}

} // namespace

bool Document::hasItems() const
{
    return std::any_of(sheets.begin(), sheets.end(), [](const SheetRecord &s) { return !s.items.empty(); });
}

// Does no validation of its own. A document without sheets can be written, but fromJson refuses
// it.
QByteArray toJson(const Document &document)
{
    QJsonArray sheets;
    for (const SheetRecord &sheet : document.sheets) {
        QJsonArray items;
        for (const Item &item : sheet.items) {
            QJsonObject o{
                {QStringLiteral("id"), item.id.toString(QUuid::WithoutBraces)},
                {QStringLiteral("center"), point(item.center)},
                {QStringLiteral("width"), item.width},
                {QStringLiteral("rotation"), item.rotation},
            };
            if (!item.path.isEmpty()) {
                const QString text = QString::fromUtf8(item.path);
                // JSON strings hold Unicode, while a file name may be any bytes, so the text is
                // used only if it converts back unchanged. The single byte E9 decodes to the
                // replacement character, which encodes as EF BF BD; that differs, so "6Q==" is
                // stored under "pathBytes" instead.
                if (text.toUtf8() == item.path)
                    o.insert(QStringLiteral("path"), text);
                else // not UTF-8: the bytes as they are
                    o.insert(QStringLiteral("pathBytes"), QString::fromLatin1(item.path.toBase64()));
            } else {
                o.insert(QStringLiteral("image"), item.image);
                o.insert(QStringLiteral("name"), item.name);
            }
            if (item.pageIndex >= 0)
                o.insert(QStringLiteral("page"), item.pageIndex);
            if (item.crop)
                o.insert(QStringLiteral("crop"), QJsonArray{item.crop->x, item.crop->y, item.crop->width, item.crop->height});
            items.append(o);
        }
        sheets.append(QJsonObject{{QStringLiteral("id"), sheet.id.toString(QUuid::WithoutBraces)},
                                  {QStringLiteral("items"), items}});
    }
    const QJsonObject root{
        {QStringLiteral("format"), QStringLiteral("cartolo-layout")},
        {QStringLiteral("version"), kFormatVersion},
        {QStringLiteral("clean"), document.clean},
        {QStringLiteral("currentSheetIndex"), document.currentSheetIndex},
        {QStringLiteral("settings"), settingsJson(document.settings)},
        {QStringLiteral("sheets"), sheets},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// Checks the format name, then the version, then the content. `error` may be null; otherwise it is
// set on success too, to none.
std::optional<Document> fromJson(const QByteArray &json, ReadError *error)
{
    const auto fail = [error](ReadError why) -> std::optional<Document> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    const QJsonDocument parsed = QJsonDocument::fromJson(json);
    const QJsonObject root = parsed.object();
    if (!parsed.isObject() || root.value(QStringLiteral("format")).toString() != QLatin1String("cartolo-layout"))
        return fail(ReadError::unreadable);
    int version = 0;
    if (!readInt(root.value(QStringLiteral("version")), version) || version < 1)
        return fail(ReadError::unreadable);
    // Tested before any content is read, so a journal of a later version is reported as
    // futureVersion even if its settings or sheets have a different shape.
    if (version > kFormatVersion)
        return fail(ReadError::futureVersion);

    Document document;
    if (!readBool(root, "clean", document.clean)
        || !readInt(root.value(QStringLiteral("currentSheetIndex")), document.currentSheetIndex)
        || !readSettings(root.value(QStringLiteral("settings")).toObject(), document.settings)
        || !root.value(QStringLiteral("sheets")).isArray())
        return fail(ReadError::unreadable);
    QSet<QUuid> ids; // two items or sheets of one id would confuse the selection
    for (const QJsonValue &value : root.value(QStringLiteral("sheets")).toArray()) {
        const QJsonObject o = value.toObject();
        SheetRecord sheet;
        sheet.id = QUuid::fromString(o.value(QStringLiteral("id")).toString());
        if (sheet.id.isNull() || ids.contains(sheet.id) || !o.value(QStringLiteral("items")).isArray())
            return fail(ReadError::unreadable);
        // Sheets and items share one set, so an item may not carry the id of a sheet either, nor
        // that of an item on another sheet.
        ids.insert(sheet.id);
        for (const QJsonValue &itemValue : o.value(QStringLiteral("items")).toArray()) {
            std::optional<Item> item = readItem(itemValue);
            if (!item || ids.contains(item->id))
                return fail(ReadError::unreadable);
            ids.insert(item->id);
            sheet.items.push_back(std::move(*item));
        }
        document.sheets.push_back(std::move(sheet));
    }
    // A document that reads has at least one sheet and an index that points at one, so callers can
    // use sheets[currentSheetIndex] directly. With two sheets, 0 and 1 pass and 2 fails.
    if (document.sheets.empty() || document.currentSheetIndex < 0
        || document.currentSheetIndex >= int(document.sheets.size()))
        return fail(ReadError::unreadable);
    if (error)
        *error = ReadError::none;
    return document;
}

std::optional<Document> readFile(const QString &path, ReadError *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // A file that exists but cannot be opened counts as unreadable; missing is kept for the
        // case where there is nothing to read.
        if (error)
            *error = file.exists() ? ReadError::unreadable : ReadError::missing;
        return std::nullopt;
    }
    // A layout of many thousand items is a few megabytes; anything far larger is not ours.
    if (file.size() > 256 * 1024 * 1024) {
        if (error)
            *error = ReadError::unreadable;
        return std::nullopt;
    }
    return fromJson(file.readAll(), error);
}

QString defaultFolder()
{
    QString state = QString::fromLocal8Bit(qgetenv("XDG_STATE_HOME"));
    // An unset variable gives an empty string, which is not absolute either, so both that and a
    // relative path fall back to the folder under the home directory.
    if (!QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/cartolo");
}

QString newestJournal(const QString &folder)
{
    const QDir dir(folder);
    // The second path is returned without a check that the file exists; readFile then reports
    // missing.
    return dir.exists(kLayout) ? dir.filePath(kLayout) : dir.filePath(kLastLayout);
}

QString imageFolder(const QString &folder) { return QDir(folder).filePath(QStringLiteral("images")); }

// Readers see either the old file or the complete new one. The folder must already exist.
bool writeAtomically(const QString &path, const QByteArray &data)
{
    const QFileInfo info(path);
    // The temporary file sits beside the target because rename cannot cross file systems. The
    // leading dot matters too: open() finds leftovers of interrupted writes by it. mkstemp
    // replaces the six X in place, so `temp` holds the real name afterwards.
    QByteArray temp = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName()) + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return false;
    qint64 written = 0;
    // write may take only part of the data, so the loop goes on from what was accepted. A call
    // interrupted by a signal is repeated; any other failure leaves `written` short, which the
    // next test catches.
    while (written < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + written, size_t(data.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += n;
    }
    // The data is synced before the rename. In the other order a power loss could leave the new
    // name pointing at a file whose contents never reached the disk.
    const bool ok = written == data.size() && ::fchmod(fd, 0600) == 0 && ::fsync(fd) == 0;
    // close comes first in the condition so that the descriptor is released even when an earlier
    // step failed. The rename runs only if everything before it succeeded, so a failure leaves the
    // old file as it was.
    if (::close(fd) != 0 || !ok || ::rename(temp.constData(), QFile::encodeName(path).constData()) != 0) {
        ::unlink(temp.constData());
        return false;
    }
    // The rename itself reaches the disk with the folder.
    const int dirFd = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failure here does not change the result, since the new file is already in place under its
    // name.
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

// The worker's side: turns copied states into journal files, one at a time,
// on a thread of its own. Pictures in memory are written once each.
class Writer {
public:
    // One thread keeps the writes in the order of submission and lets the worker use m_images
    // without a lock.
    explicit Writer(QString folder) : m_folder(std::move(folder)) { m_pool.setMaxThreadCount(1); }
    ~Writer() { m_pool.waitForDone(); }

    void submit(State state, bool clean)
    {
        // The count is atomic because the submitting thread raises it while the worker reads it.
        // If states 5, 6 and 7 arrive while 4 is being written, 5 and 6 find the count at 7 and
        // return at once, and only 7 is written.
        const quint64 number = ++m_submitted;
        m_pool.start([this, state = std::move(state), clean, number] {
            // A newer state is queued behind this one: only it matters.
            if (number == m_submitted.load())
                write(state, clean);
        });
    }
    void wait() { m_pool.waitForDone(); }

private:
    // Runs on the worker thread and works on the copied state alone. Items that cannot be
    // described are left out and the others are still written. A failed write is only logged; the
    // next submitted state is complete in itself and makes up for it.
    void write(const State &state, bool clean)
    {
        Document document;
        document.clean = clean;
        document.currentSheetIndex = state.currentSheetIndex;
        document.settings = state.settings;
        for (const Sheet &sheet : state.sheets) {
            SheetRecord record{sheet.id, {}};
            for (const PlacedItem &placed : sheet.items) {
                if (std::optional<Item> item = describe(placed))
                    record.items.push_back(std::move(*item));
            }
            document.sheets.push_back(std::move(record));
        }
        if (!writeAtomically(QDir(m_folder).filePath(kLayout), toJson(document)))
            qWarning("Cannot write the layout journal in %s", qPrintable(m_folder));
    }

    // Turns a placed item into its record, or nothing if it has no source that a later run could
    // find again.
    std::optional<Item> describe(const PlacedItem &placed)
    {
        if (!placed.source)
            return std::nullopt;
        // Filled by position, so the values must follow the order of the fields in Item. The three
        // empty ones are path, image and name, set below by the kind of source.
        Item item{placed.id, {}, {}, {}, -1, placed.center, placed.width, placed.rotation, placed.crop};
        const ItemSource &source = *placed.source;
        if (const auto *page = std::get_if<ItemSource::PdfPage>(&source.content)) {
            if (!page->document)
                return std::nullopt;
            // Made absolute because readItem accepts a path only if it starts with a slash, and a
            // later run may start in another directory.
            item.path = files::encodeName(files::absolutePath(page->document->path()));
            item.pageIndex = page->pageIndex;
        } else {
            const auto &image = std::get<ItemSource::Image>(source.content);
            if (image.path) {
                item.path = files::encodeName(files::absolutePath(*image.path));
            } else {
                item.image = imageFile(image.embedded);
                item.name = source.name;
                if (item.image.isEmpty())
                    return std::nullopt;
            }
        }
        return item;
    }

    // The picture's file in images/, written when it is not there yet.
    QString imageFile(const BitmapPtr &bitmap)
    {
        if (!bitmap)
            return {};
        auto known = m_images.find(bitmap.get());
        // The map is keyed by address, and a new bitmap can get the address of a freed one. The
        // weak pointer tells them apart: it locks to this bitmap only if the entry was made for
        // it. A match saves hashing the pixels again on each write.
        if (known != m_images.end() && known->second.first.lock() == bitmap) {
            // If the file has disappeared since, the code falls through and writes it again.
            if (QFileInfo::exists(QDir(imageFolder(m_folder)).filePath(known->second.second)))
                return known->second.second;
        }
        QCryptographicHash hash(QCryptographicHash::Sha256);
        const int w = bitmap->width();
        // The size goes into the hash because the pixel bytes alone do not fix the shape: 2 x 8
        // and 4 x 4 pixels could have the same 64 bytes.
        hash.addData(QByteArray::number(w) + 'x' + QByteArray::number(bitmap->height()));
        // Hashed row by row, four bytes a pixel, to leave out any padding between the end of a row
        // and the stride. Padding bytes could otherwise give equal pictures different names.
        for (int y = 0; y < bitmap->height(); ++y)
            hash.addData(QByteArrayView(bitmap->data() + qsizetype(y) * bitmap->stride(), qsizetype(w) * 4));
        const QString name = QString::fromLatin1(hash.result().toHex().left(32)) + QStringLiteral(".png");
        const QString path = QDir(imageFolder(m_folder)).filePath(name);
        // The name follows from the pixels, so an existing file already holds this picture, and
        // equal bitmaps share one file.
        if (!QFileInfo::exists(path)) {
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            QDir().mkpath(imageFolder(m_folder));
            if (!Bitmap::toImage(bitmap).save(&buffer, "PNG") || !writeAtomically(path, png))
                return {};
        }
        m_images[bitmap.get()] = {bitmap, name};
        return name;
    }

    QString m_folder;
    std::atomic<quint64> m_submitted{0};
    // Only the worker thread touches it: one write at a time.
    std::map<const Bitmap *, std::pair<std::weak_ptr<const Bitmap>, QString>> m_images;
    QThreadPool m_pool;
};

// Only stores its arguments and sets up the timer; the disk is first touched in open().
LayoutJournal::LayoutJournal(QString folder, std::function<State()> state, QObject *parent)
    : QObject(parent), m_folder(std::move(folder)), m_state(std::move(state))
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] { startWrite(false); });
}

LayoutJournal::~LayoutJournal()
{
    // Destroying the object does not write a change still waiting for the timer, nor mark the
    // layout clean; close() does both. Without it the next run finds the journal unclean and
    // treats it as left by a crash.
    m_writer.reset(); // waits for the write in flight
}

// The order of the steps matters: lock, sweep, move the earlier layout, read the last one, remove
// unused pictures, create the writer. When it returns false, m_open stays false and changed() and
// close() do nothing.
bool LayoutJournal::open(Startup &startup)
{
    QDir dir(m_folder);
    if (!dir.mkpath(QStringLiteral("."))) {
        qWarning("Cannot create %s: the layout is not journaled", qPrintable(m_folder));
        return false;
    }
    QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_lock = std::make_unique<QLockFile>(dir.filePath(kLock));
    m_lock->setStaleLockTime(0); // held for the whole run; stale only when its process is gone
    // Does not wait. The lock comes before all cleaning, so the temporary files and pictures
    // removed below cannot belong to another window that is still writing them.
    if (!m_lock->tryLock(0)) {
        m_lock.reset();
        return false;
    }

    // Temporary files of writes that a crash cut short.
    for (const QString &folder : {m_folder, imageFolder(m_folder)}) {
        for (const QFileInfo &info : QDir(folder).entryInfoList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden))
            QFile::remove(info.filePath());
    }

    const QDateTime oldest = QDateTime::currentDateTime().addDays(-kMaxAgeDays);
    // Reads a journal of the folder and clears it out of the way if it is too old or does not
    // read. Only the second case sets setAside; a missing or expired file is no news to the user.
    const auto readOrSetAside = [&](const QString &name) -> std::optional<Document> {
        const QString path = dir.filePath(name);
        const QFileInfo info(path);
        if (!info.exists())
            return std::nullopt;
        // Renaming keeps the modification time, so the 30 days count from the last write of a
        // layout, not from when it became the last layout.
        if (info.lastModified() < oldest) {
            QFile::remove(path);
            return std::nullopt;
        }
        ReadError error = ReadError::none;
        std::optional<Document> document = readFile(path, &error);
        if (!document) {
            // QFile::rename does not overwrite, so an older .broken file has to go first; just the
            // newest one of each name is kept.
            QFile::remove(path + QStringLiteral(".broken"));
            QFile::rename(path, path + QStringLiteral(".broken"));
            startup.setAside = true;
        }
        return document;
    };

    // The earlier run's layout becomes the last layout; restored at once when
    // that run did not end normally.
    if (std::optional<Document> earlier = readOrSetAside(kLayout)) {
        // An empty layout is deleted instead of moved, so opening and closing an empty window does
        // not replace an older last layout that has items.
        if (earlier->hasItems()) {
            if (!earlier->clean)
                startup.crashed = std::move(earlier);
            // The old last layout is removed first because the rename would fail on an existing
            // target. A crashed layout is moved as well, so it stays on disk besides being handed
            // over in `startup`.
            QFile::remove(dir.filePath(kLastLayout));
            QFile::rename(dir.filePath(kLayout), dir.filePath(kLastLayout));
        } else {
            QFile::remove(dir.filePath(kLayout));
        }
    }
    // Read after the move, so this is the layout just set aside, if there was one, and otherwise
    // the older one. It therefore names the pictures of a crashed layout too, and the cleanup
    // below keeps them.
    const std::optional<Document> last = readOrSetAside(kLastLayout);
    m_hasLastLayout = last && last->hasItems();

    // Pictures that no journal names any more.
    QSet<QString> named;
    if (last) {
        for (const SheetRecord &sheet : last->sheets) {
            for (const Item &item : sheet.items)
                named.insert(item.image);
        }
    }
    for (const QFileInfo &info : QDir(imageFolder(m_folder)).entryInfoList(QDir::Files)) {
        if (!named.contains(info.fileName()))
            QFile::remove(info.filePath());
    }

    // Created after the cleanup, so no picture can be written and then removed as unnamed.
    m_writer = std::make_unique<Writer>(m_folder);
    m_open = true;
    return true;
}

std::optional<Document> LayoutJournal::lastLayout() const
{
    return readFile(QDir(m_folder).filePath(kLastLayout));
}

void LayoutJournal::changed()
{
    // A running timer is not restarted; otherwise steady changes, as in a long drag, would put off
    // the write until they stopped. Nothing is lost, since the state is taken when the timer
    // fires.
    if (!m_open || m_timer.isActive())
        return;
    // If the last write was 300 ms ago, the timer waits 700 ms; after 5000 ms, or before the first
    // write, it waits 0 ms. Even then the write happens on a later pass of the event loop, after
    // the current burst of changes.
    const qint64 since = m_sinceWrite.isValid() ? m_sinceWrite.elapsed() : kWriteInterval;
    // Changes that come together (an import's, a drag's) make one write.
    m_timer.start(int(std::clamp<qint64>(kWriteInterval - since, 0, kWriteInterval)));
}

void LayoutJournal::writeSoon() { startWrite(false); }

void LayoutJournal::startWrite(bool clean)
{
    if (!m_open)
        return;
    // The state taken below includes whatever the timer was waiting to write, so a pending timeout
    // would only repeat it.
    m_timer.stop();
    m_sinceWrite.start();
    m_writer->submit(m_state(), clean);
}

void LayoutJournal::waitForWrites()
{
    if (m_writer)
        m_writer->wait();
}

void LayoutJournal::close()
{
    if (!m_open)
        return;
    // This is the last submission, so the worker cannot skip it for a newer one. The wait must
    // come before the unlock, or another window could take the folder while this write is still
    // under way.
    startWrite(true);
    m_writer->wait();
    m_open = false;
    m_lock.reset(); // unlocks
}

} // namespace cartolo::journal
