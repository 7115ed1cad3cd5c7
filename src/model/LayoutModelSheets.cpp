// Sheet management and automatic arrangement.
#include "LayoutModel.h"

#include "engine/LayoutEngine.h"

#include <limits>

namespace cartolo {

namespace {

// Edits the list of sheets and arranges the items on them. Edits go through performOnSheets, which
// hands over the list and the current index together, so that both change in one named step;
// selectSheet changes no sheet and sets the index directly. The arranging methods gather items
// from a range of sheets, let LayoutEngine compute placements for the printable area, and write
// the result back through replaceSheets. New items take the path through placeAcrossSheets and
// distribute, which fill free space and append sheets when needed.
std::vector<Rect> framesOf(const std::vector<PlacedItem> &items)
{
    std::vector<Rect> frames;
    frames.reserve(items.size());
    for (const PlacedItem &item : items)
        frames.push_back(item.frame());
    return frames;
}

bool validIndex(int index, const std::vector<Sheet> &sheets) { return index >= 0 && size_t(index) < sheets.size(); }

} // namespace

// ---- Sheets ----

void LayoutModel::addSheet()
{
    performOnSheets(tr("Add Sheet"), [](std::vector<Sheet> &sheets, int &index) {
        // The new sheet goes right behind the current one and becomes current: with index 1, it is
        // inserted at 2 and the index follows.
        sheets.insert(sheets.begin() + index + 1, Sheet::make());
        ++index;
    });
}

void LayoutModel::duplicateSheet(int i)
{
    if (!validIndex(i, m_sheets))
        return;
    performOnSheets(tr("Duplicate Sheet"), [i](std::vector<Sheet> &sheets, int &index) {
        // The copy is completed before the insertion, which may move the sheets in memory and
        // would invalidate the references the loop uses.
        Sheet copy = Sheet::make();
        for (const PlacedItem &item : sheets[size_t(i)].items)
            copy.items.push_back(item.duplicated());
        sheets.insert(sheets.begin() + i + 1, std::move(copy));
        index = i + 1;
    });
}

void LayoutModel::deleteSheet(int i)
{
    if (!validIndex(i, m_sheets))
        return;
    performOnSheets(tr("Delete Sheet"), [i](std::vector<Sheet> &sheets, int &index) {
        sheets.erase(sheets.begin() + i);
        // Keeps the same sheet current when one before it goes: with 3 current, deleting 1 makes
        // it 2, while deleting 4 leaves it at 3.
        if (i < index)
            --index;
    });
}

void LayoutModel::moveSheet(int i, int delta)
{
    // Both positions must exist, so moving the first sheet up or the last one down does nothing.
    if (!validIndex(i, m_sheets) || !validIndex(i + delta, m_sheets))
        return;
    performOnSheets(tr("Move Sheet"), [i, j = i + delta](std::vector<Sheet> &sheets, int &index) {
        // The two sheets trade places and those between stay: a delta of 2 on the first of A, B, C
        // gives C, B, A. The index then follows whichever of the two was current.
        std::swap(sheets[size_t(i)], sheets[size_t(j)]);
        if (index == i)
            index = j;
        else if (index == j)
            index = i;
    });
}

void LayoutModel::selectSheet(int i)
{
    if (!validIndex(i, m_sheets) || i == m_currentSheetIndex)
        return;
    m_currentSheetIndex = i;
    // The selection belongs to the sheet being left. Both values are set before either signal, so
    // that listeners never see the new sheet with the old selection.
    m_selection.clear();
    Q_EMIT currentSheetIndexChanged();
    Q_EMIT selectionChanged();
}

void LayoutModel::clearAll()
{
    // Only a single empty sheet counts as already clear; several empty ones are still reduced to
    // one. The call to front() relies on the list holding at least one sheet.
    if (m_sheets.size() <= 1 && m_sheets.front().items.empty())
        return;
    performOnSheets(tr("New Layout"), [](std::vector<Sheet> &sheets, int &index) {
        sheets = {Sheet::make()};
        index = 0;
    });
}

void LayoutModel::moveSelectionToSheet(std::optional<int> target)
{
    // Copied before the edit, which removes the originals from the current sheet.
    const std::vector<PlacedItem> moving = selectedItems();
    if (moving.empty())
        return;
    // A stale target from a menu built before the sheets changed must not reach the list.
    if (target && !validIndex(*target, m_sheets))
        return;
    // Kept apart from m_selection, so that the removal below and the final reselection use the
    // same ids even if the edit changes the selection.
    const QSet<QUuid> saved = m_selection;
    performOnSheets(tr("Move to Sheet"), [&](std::vector<Sheet> &sheets, int &index) {
        // Removal comes first, so if the target is the current sheet, the items left behind are
        // the only obstacles.
        std::erase_if(sheets[size_t(index)].items, [&](const PlacedItem &item) { return saved.contains(item.id); });
        int t = 0;
        if (target) {
            t = *target;
        } else {
            // Without a target, a new sheet directly after the current one takes the items.
            t = index + 1;
            sheets.insert(sheets.begin() + t, Sheet::make());
        }
        std::vector<PlacedItem> &destination = sheets[size_t(t)].items;
        PlacementMap placements;
        // On an empty sheet the map stays empty and the items keep their positions; only a sheet
        // with items needs a search for free space.
        if (!destination.empty()) {
            placements = LayoutEngine::placeInFreeSpace(moving, framesOf(destination), m_setup.printableRect,
                                                        gapPoints(), m_allowRotation, m_anchorBottom);
        }
        for (PlacedItem item : moving) {
            // An item for which the engine returned no placement keeps its old position and is
            // still moved, so none is lost.
            if (const auto it = placements.constFind(item.id); it != placements.cend())
                item.apply(*it);
            destination.push_back(std::move(item));
        }
        index = t;
    });
    // Done after the edit, when the destination is the current sheet and holds the items.
    setSelection(saved);
}

// ---- Automatic arrangement ----

double LayoutModel::gapPoints() const { return m_gapMM > 0 ? m_gapMM * kPointsPerMM : 0; }

// The range is half open: with sheet 2 current it is {2, 3}, and with all of four sheets {0, 4}.
std::pair<int, int> LayoutModel::arrangedSheets() const
{
    if (m_arrangeAllSheets)
        return {0, int(m_sheets.size())};
    return {m_currentSheetIndex, m_currentSheetIndex + 1};
}

std::vector<PlacedItem> LayoutModel::itemsOfSheets(std::pair<int, int> range) const
{
    std::vector<PlacedItem> items;
    for (int i = range.first; i < range.second; ++i) {
        const auto &sheetItems = m_sheets[size_t(i)].items;
        items.insert(items.end(), sheetItems.begin(), sheetItems.end());
    }
    return items;
}

void LayoutModel::arrangeCompact()
{
    const auto range = arrangedSheets();
    std::vector<PlacedItem> items = itemsOfSheets(range);
    if (items.empty())
        return;

    const Rect area = m_setup.printableRect;
    // The placements are in the order of the items: placements[i] belongs to items[i], and its
    // sheet number counts from the start of the range.
    const std::vector<LayoutEngine::SheetPlacement> placements =
        LayoutEngine::packSheets(items, area, gapPoints(), m_allowRotation, m_anchorBottom);
    std::vector<std::vector<PlacedItem>> pages;
    qsizetype oversized = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const LayoutEngine::SheetPlacement &at = placements[i];
        // Pages are created as they are first named: sheet 2 with one page present grows the list
        // to three.
        if (size_t(at.sheet) >= pages.size())
            pages.resize(size_t(at.sheet) + 1);
        oversized += at.oversized;
        PlacedItem &item = pages[size_t(at.sheet)].emplace_back(std::move(items[i]));
        item.apply(at.placement);
    }
    const size_t countBefore = m_sheets.size();
    replaceSheets(range, pages, tr("Compact"));
    // At most one notice is shown, and oversized items matter more than a changed number of
    // sheets.
    if (oversized == 1)
        showNotice(tr("1 item is larger than the printable area."));
    else if (oversized > 1)
        showNotice(tr("%n items are larger than the printable area.", nullptr, int(oversized)));
    else if (m_sheets.size() != countBefore)
        showNotice(tr("The layout now takes %n sheets.", nullptr, int(m_sheets.size())));
}

void LayoutModel::arrangeGrid()
{
    const auto range = arrangedSheets();
    const int n = m_itemsPerSheet;
    const std::vector<PlacedItem> items = itemsOfSheets(range);
    if (items.empty())
        return;

    std::vector<std::vector<PlacedItem>> groups;
    if (n >= 1) {
        // The items are regrouped across the old sheet borders: 10 items at 4 per sheet give
        // groups of 4, 4 and 2. The minimum keeps the last group within the list.
        for (size_t i = 0; i < items.size(); i += size_t(n))
            groups.emplace_back(items.begin() + i, items.begin() + std::min(items.size(), i + size_t(n)));
    } else {
        // Without a fixed number, each sheet stays a group of its own, including empty ones, so
        // the number of sheets does not change.
        for (int i = range.first; i < range.second; ++i)
            groups.push_back(m_sheets[size_t(i)].items);
    }

    std::vector<std::vector<PlacedItem>> pages;
    pages.reserve(groups.size());
    for (std::vector<PlacedItem> &group : groups) {
        if (m_cropToCells) {
            // Filling the cells changes more than the placement, so the engine returns whole items
            // here. One missing from the result stays as it was.
            const QHash<QUuid, PlacedItem> filled = LayoutEngine::cellGrid(
                group, m_setup.printableRect, gapPoints(), m_allowRotation, n >= 1 ? std::optional<int>(n) : std::nullopt);
            for (PlacedItem &item : group)
                item = filled.value(item.id, item);
            pages.push_back(std::move(group));
            continue;
        }
        // The number per sheet is passed on even for a short last group; without one, the engine
        // gets no fixed number.
        const PlacementMap placements = LayoutEngine::grid(group, m_setup.printableRect, gapPoints(), m_allowRotation,
                                                           n >= 1 ? std::optional<int>(n) : std::nullopt);
        for (PlacedItem &item : group) {
            if (const auto it = placements.constFind(item.id); it != placements.cend())
                item.apply(*it);
        }
        pages.push_back(std::move(group));
    }

    const size_t countBefore = m_sheets.size();
    replaceSheets(range, pages, tr("Fill"));
    if (m_sheets.size() != countBefore)
        showNotice(tr("The layout now takes %n sheets.", nullptr, int(m_sheets.size())));
}

void LayoutModel::replaceSheets(std::pair<int, int> range, const std::vector<std::vector<PlacedItem>> &pages,
                                const QString &actionName)
{
    performOnSheets(actionName, [&](std::vector<Sheet> &sheets, int &) {
        std::vector<Sheet> replacement;
        replacement.reserve(pages.size());
        const int oldCount = range.second - range.first;
        for (size_t i = 0; i < pages.size(); ++i) {
            // The first pages take over the ids of the sheets they replace, and further ones
            // become new sheets. For the range {1, 3} and three pages, the ids of sheets 1 and 2
            // stay and the third is new; with a single page, sheet 2 disappears.
            Sheet sheet = int(i) < oldCount ? Sheet{sheets[size_t(range.first) + i].id, {}} : Sheet::make();
            sheet.items = pages[i];
            replacement.push_back(std::move(sheet));
        }
        // Erased only now, because the loop above still reads the old ids.
        sheets.erase(sheets.begin() + range.first, sheets.begin() + range.second);
        sheets.insert(sheets.begin() + range.first, std::make_move_iterator(replacement.begin()),
                      std::make_move_iterator(replacement.end()));
    });
}

void LayoutModel::placeAcrossSheets(const std::vector<PlacedItem> &items, const QString &actionName)
{
    // Taken before the edit. Distribution only appends sheets, so the difference below is the
    // number added.
    const size_t countBefore = m_sheets.size();
    performOnSheets(actionName, [&](std::vector<Sheet> &sheets, int &index) {
        if (const std::optional<int> first = distribute(items, index, sheets))
            index = *first;
    });

    QSet<QUuid> ids;
    for (const PlacedItem &item : items)
        ids.insert(item.id);
    setSelection(ids);

    const size_t added = m_sheets.size() - countBefore;
    if (added == 1)
        showNotice(tr("Added 1 sheet for what didn't fit."));
    else if (added >= 2)
        showNotice(tr("Added %n sheets for what didn't fit.", nullptr, int(added)));
}

// Puts the items on the sheets from start onwards and returns the lowest sheet that received one,
// or nothing for an empty list. Earlier sheets are not touched.
std::optional<int> LayoutModel::distribute(const std::vector<PlacedItem> &items, int start,
                                           std::vector<Sheet> &sheets) const
{
    if (items.empty())
        return std::nullopt;
    std::vector<std::vector<Rect>> obstacles;
    obstacles.reserve(sheets.size() - size_t(start));
    // Only the sheets from start on are offered to the engine, so its sheet numbers count from
    // there.
    for (size_t s = size_t(start); s < sheets.size(); ++s)
        obstacles.push_back(framesOf(sheets[s].items));
    const std::vector<LayoutEngine::SheetPlacement> placements = LayoutEngine::distribute(
        items, obstacles, m_setup.printableRect, gapPoints(), m_allowRotation, m_anchorBottom);

    // Larger than any real index, so the first item replaces it; the check for an empty list
    // ensures that there is one.
    int first = std::numeric_limits<int>::max();
    for (size_t i = 0; i < items.size(); ++i) {
        // With start 2, a placement on sheet 1 means sheet 3; if only three sheets exist, the loop
        // below adds the fourth.
        const size_t s = size_t(start) + size_t(placements[i].sheet);
        while (sheets.size() <= s)
            sheets.push_back(Sheet::make());
        sheets[s].items.emplace_back(items[i]).apply(placements[i].placement);
        first = std::min(first, int(s));
    }
    return first;
}

} // namespace cartolo
