// The journal's road back into the layout, and the edges of the paper that
// moves keep to.
#include "LayoutModel.h"

#include "sources/ItemSources.h"
#include "sources/LocalFiles.h"

#include "LayoutModelTasks.h"

#include <QtConcurrent/QtConcurrentMap>

#include <QDir>
#include <QImage>

#include <algorithm>

namespace cartolo {

namespace {

// Brings a journaled layout back onto the sheets and limits how far items may be moved off the
// paper. startJournal opens the journal and restores a crashed session's layout, while
// reopenLastLayout restores the last one on request. Both end in restoreLayout, which loads the
// sources in a background job and then rebuilds settings and sheets in its finishing callback.
// m_restoring counts the restores under way and blocks reopening until they end.
constexpr double kKeptOnPaper = 5 * 72 / 25.4; // 5 mm

bool everySheetIsEmpty(const std::vector<Sheet> &sheets)
{
    return std::all_of(sheets.begin(), sheets.end(), [](const Sheet &s) { return s.items.empty(); });
}

// The moves along one axis that keep `keep` of [lo, hi] on [0, length];
// widened to include no move at all, so that an item already further off
// may come closer but never goes further.
std::pair<double, double> allowedShift(double lo, double hi, double length)
{
    // An item narrower than 5 mm, or paper shorter than that, cannot keep 5 mm, so the smallest of
    // the three lengths counts.
    const double keep = std::min({kKeptOnPaper, hi - lo, length});
    const double least = keep - hi;
    const double most = length - keep - lo;
    // With a length of 595, an item on [100, 300] may move from about -285.8 to 480.8. One on
    // [-300, -10] would need at least +24.2 to be back on the paper; the minimum with 0 turns that
    // into 0, so it may stay put or move right, but not further left.
    return {std::min(least, 0.0), std::max(most, 0.0)};
}

} // namespace

void LayoutModel::startJournal()
{
    // A second call ends here, so a crashed layout is restored at most once per opening of the
    // journal.
    if (!m_journal || m_journal->isOpen())
        return;
    journal::LayoutJournal::Startup startup;
    if (!m_journal->open(startup))
        return;
    // canReopenLastLayout depends on the journal being open, so its answer may have changed just
    // now.
    Q_EMIT lastLayoutChanged();
    if (startup.setAside)
        showNotice(tr("The layout of the last session could not be read; it was set aside as layout.json.broken."));
    if (startup.crashed)
        restoreLayout(*startup.crashed, journal::imageFolder(m_journal->folder()), tr("Restore Layout"),
                      tr("Restored the layout from the last session."));
}

void LayoutModel::closeJournal()
{
    if (m_journal)
        m_journal->close();
}

bool LayoutModel::canReopenLastLayout() const
{
    // Reopening is offered only over an empty layout, and not while another restore is loading,
    // which would otherwise bring its sheets in as well.
    return m_journal && m_journal->isOpen() && m_journal->hasLastLayout() && m_restoring == 0
        && everySheetIsEmpty(m_sheets);
}

void LayoutModel::reopenLastLayout()
{
    // Asked again here because the layout may have changed since the command was offered.
    if (!canReopenLastLayout())
        return;
    // A last layout can be present and still fail to load; that case ends in a notice and leaves
    // the sheets untouched.
    if (const std::optional<journal::Document> last = m_journal->lastLayout())
        restoreLayout(*last, journal::imageFolder(m_journal->folder()), tr("Reopen Last Layout"));
    else
        showNotice(tr("The last layout could not be read."));
}

// Works in three steps: collect the distinct files and pictures, load them in a job that uses only
// copies, then match each journal item to its loaded source by position in those same lists. Items
// whose source is gone are left out and reported; the rest of the layout is still restored.
void LayoutModel::restoreLayout(const journal::Document &document, const QString &imageFolder,
                                const QString &actionName, const QString &notice)
{
    // Each file and picture once, however many items show it.
    QStringList paths;
    QStringList pictures;
    QStringList pictureNames;
    for (const journal::SheetRecord &sheet : document.sheets) {
        for (const journal::Item &item : sheet.items) {
            if (!item.path.isEmpty()) {
                // The decoded path is the key for the later lookup, so sourceOf must decode in the
                // same way.
                const QString path = files::decodeName(item.path);
                if (!paths.contains(path))
                    paths << path;
            } else if (!pictures.contains(item.image)) {
                // Both lists grow together, so one index serves both. If several items share a
                // picture, the name of the first is used for the source.
                pictures << item.image;
                pictureNames << item.name;
            }
        }
    }

    struct Loaded {
        QList<ItemSources::Loaded> files;
        std::vector<ItemSourcePtr> pictures;
    };
    auto load = [paths, pictures, pictureNames, imageFolder, loadFile = m_loadFile, pool = &m_decodePool] {
        Loaded loaded;
        // The mapped results keep the order of the paths: loaded.files[i] belongs to paths[i].
        loaded.files = QtConcurrent::blockingMapped<QList<ItemSources::Loaded>>(pool, paths, loadFile);
        for (qsizetype i = 0; i < pictures.size(); ++i) {
            const QImage image(QDir(imageFolder).filePath(pictures[i]));
            // An unreadable picture still takes its place as a null pointer; skipping it would
            // shift every later picture to the wrong item.
            loaded.pictures.push_back(image.isNull() ? nullptr : ItemSources::fromImage(image, pictureNames[i]));
        }
        return loaded;
    };
    // Raised before the job starts, so that listeners to the signal already find reopening
    // unavailable.
    ++m_restoring;
    Q_EMIT lastLayoutChanged();
    runLoading(std::move(load), [this, document, paths, pictures, actionName, notice](const Loaded &loaded) {
        --m_restoring;
        QStringList failures;
        const auto sourceOf = [&](const journal::Item &item) -> ItemSourcePtr {
            if (item.path.isEmpty()) {
                // The index is always found, since every item without a path put its image into
                // the list above.
                const ItemSourcePtr picture = loaded.pictures[size_t(pictures.indexOf(item.image))];
                if (!picture && !failures.contains(item.name))
                    failures << failureLine(item.name, LoadFailure::missing);
                return picture;
            }
            const QString path = files::decodeName(item.path);
            const ItemSources::Loaded &file = loaded.files[paths.indexOf(path)];
            if (file.sources.empty()) {
                const QString line = failureLine(path, file.failure);
                // Ten items from one unreadable file give a single line.
                if (!failures.contains(line))
                    failures << line;
                return nullptr;
            }
            for (const ItemSourcePtr &source : file.sources) {
                const auto *page = std::get_if<ItemSource::PdfPage>(&source->content);
                // A negative page index stands for a source that is not a PDF page; otherwise the
                // page must carry the same index. Indexes count from 0, so index 2 is reported to
                // the user as page 3.
                if (item.pageIndex < 0 ? !page : page && page->pageIndex == item.pageIndex)
                    return source;
            }
            const QString line = tr("“%1” has no page %2 any more.")
                                     .arg(files::displayFileName(path))
                                     .arg(item.pageIndex + 1);
            failures << line;
            return nullptr;
        };

        std::vector<Sheet> restored;
        for (const journal::SheetRecord &record : document.sheets) {
            Sheet sheet{record.id, {}};
            for (const journal::Item &item : record.items) {
                if (ItemSourcePtr source = sourceOf(item))
                    sheet.items.push_back(
                        {item.id, std::move(source), item.center, item.width, item.rotation, item.crop});
            }
            // A sheet is kept even when none of its items could be loaded; dropping it would make
            // the saved current index point to another sheet.
            restored.push_back(std::move(sheet));
        }

        // The paper the items were laid out on.
        const Preferences &settings = document.settings;
        setSettings(settings.settings);
        if (settings.gapMM != m_gapMM)
            setGapMM(settings.gapMM);
        if (settings.cropMarks != m_cropMarks)
            setCropMarks(settings.cropMarks);
        if (settings.allowRotation != m_allowRotation)
            setAllowRotation(settings.allowRotation);
        if (settings.anchorBottom != m_anchorBottom)
            setAnchorBottom(settings.anchorBottom);
        if (settings.arrangeAllSheets != m_arrangeAllSheets)
            setArrangeAllSheets(settings.arrangeAllSheets);
        if (settings.itemsPerSheet != m_itemsPerSheet)
            setItemsPerSheet(settings.itemsPerSheet);

        performOnSheets(actionName, [&](std::vector<Sheet> &sheets, int &index) {
            // What was added while the files loaded stays, before the restored sheets.
            if (everySheetIsEmpty(sheets))
                sheets.clear();
            // The saved index counts from the first restored sheet. With two sheets kept in front,
            // a saved index of 1 becomes 3; after the clear above it stays 1.
            index = int(sheets.size()) + document.currentSheetIndex;
            sheets.insert(sheets.end(), restored.begin(), restored.end());
        });
        QStringList lines;
        if (!notice.isEmpty())
            lines << notice;
        // Everything goes into one notice, so that the failures do not replace the message about
        // the restore.
        lines << failures;
        if (!lines.isEmpty())
            showNotice(lines.join(QLatin1Char('\n')));
        Q_EMIT lastLayoutChanged();
        Q_EMIT layoutRestored();
    });
}

// Shortens a common move so that it suits all the moving items, which therefore keep their
// distances to each other.
Point LayoutModel::keepOnPaper(const std::vector<PlacedItem> &moving, Point delta, Size sheet)
{
    for (const PlacedItem &item : moving) {
        const Rect f = item.frame();
        const auto [left, right] = allowedShift(f.minX(), f.maxX(), sheet.width);
        const auto [up, down] = allowedShift(f.minY(), f.maxY(), sheet.height);
        // Each range contains 0, so clamping only ever brings the move closer to 0 and cannot
        // break the limit of an earlier item. A move of 300 against limits of 200 and then 120
        // ends at 120, in either order.
        delta.x = std::clamp(delta.x, left, right);
        delta.y = std::clamp(delta.y, up, down);
    }
    return delta;
}

void LayoutModel::noticeItemsOffPaper()
{
    const Size size = sheetSize();
    int off = 0;
    for (const Sheet &sheet : m_sheets) {
        for (const PlacedItem &item : sheet.items) {
            const Rect f = item.frame();
            // An item that merely touches an edge from outside has no area on the paper and counts
            // as off.
            if (f.maxX() <= 0 || f.minX() >= size.width || f.maxY() <= 0 || f.minY() >= size.height)
                ++off;
        }
    }
    if (off == 1)
        showNotice(tr("1 item lies outside the paper: it will not print."));
    else if (off > 1)
        showNotice(tr("%n items lie outside the paper: they will not print.", nullptr, off));
}

} // namespace cartolo
