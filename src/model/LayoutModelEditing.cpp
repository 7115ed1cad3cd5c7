// Commands on the selected items of the current sheet.
#include "LayoutModel.h"

#include <cmath>

namespace cartolo {

namespace {

// Slack in points, so that rounding does not make an item as large as the area count as too big.
// For an area 595 wide, 595.4 fits and 595.6 does not.
constexpr double kFitTolerance = 0.5;

bool contains(const Rect &outer, const Rect &inner)
{
    return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY()
        && inner.maxY() <= outer.maxY();
}

bool fitsIn(Size size, const Rect &area)
{
    return size.width <= area.width + kFitTolerance && size.height <= area.height + kFitTolerance;
}

// The item exactly `mm` (either way round) in its orientation on paper, the picture cropped centred.
void fillTo(PlacedItem &item, Size mm)
{
    const Size b = item.boundingSize();
    const double longSide = std::max(mm.width, mm.height) * kPointsPerMM;
    const double shortSide = std::min(mm.width, mm.height) * kPointsPerMM;
    // The preset is turned to match the item: 100 x 150 mm on an item wider than high becomes 150
    // wide and 100 high. A square item takes the upright form.
    const Size target = b.height < b.width ? Size{longSide, shortSide} : Size{shortSide, longSide};
    // The target is measured on paper; a turned item has its own width and height the other way
    // round.
    item.fillFrame(item.isTurned() ? target.transposed() : target);
}

// Scales the item's width by `factor`, unless the factor is meaningless (an item without extent).
void scaleWidth(PlacedItem &item, double factor)
{
    if (std::isfinite(factor) && factor > 0)
        item.width *= factor;
}

} // namespace

void LayoutModel::clampInside(PlacedItem &item) const
{
    // The printable area is preferred, the whole sheet is the fallback. The choice depends on the
    // size alone, not on where the item lies.
    const Size size = item.boundingSize();
    const Rect sheet{0, 0, sheetSize().width, sheetSize().height};
    Rect r;
    if (fitsIn(size, m_setup.printableRect))
        r = m_setup.printableRect;
    else if (fitsIn(size, sheet))
        r = sheet;
    else
        return; // larger than the sheet: left where it is

    const Rect f = item.frame();
    // Example: with an area from 10 to 585, an item from 575 to 605 moves 20 to the left. One edge
    // per axis is enough, as the item is known to fit within the tolerance.
    if (f.minX() < r.minX())
        item.center.x += r.minX() - f.minX();
    else if (f.maxX() > r.maxX())
        item.center.x -= f.maxX() - r.maxX();
    if (f.minY() < r.minY())
        item.center.y += r.minY() - f.minY();
    else if (f.maxY() > r.maxY())
        item.center.y -= f.maxY() - r.maxY();
}

void LayoutModel::align(Alignment alignment)
{
    const std::vector<PlacedItem> selected = selectedItems();
    if (selected.empty())
        return;
    // Grows into the box around the whole selection, which is then moved as a group. Example:
    // items at 50 to 100 and 120 to 200, aligned left to a printable edge at 10, both move by -40,
    // so the gap between them stays.
    Rect u = selected.front().frame();
    for (const PlacedItem &item : selected) {
        const Rect f = item.frame();
        const double left = std::min(u.minX(), f.minX());
        const double top = std::min(u.minY(), f.minY());
        u = {left, top, std::max(u.maxX(), f.maxX()) - left, std::max(u.maxY(), f.maxY()) - top};
    }
    const Rect p = m_setup.printableRect;
    double dx = 0;
    double dy = 0;
    switch (alignment) {
    case Alignment::left: dx = p.minX() - u.minX(); break;
    case Alignment::horizontalCenter: dx = p.midX() - u.midX(); break;
    case Alignment::right: dx = p.maxX() - u.maxX(); break;
    case Alignment::top: dy = p.minY() - u.minY(); break;
    case Alignment::verticalCenter: dy = p.midY() - u.midY(); break;
    case Alignment::bottom: dy = p.maxY() - u.maxY(); break;
    }
    updateSelected(tr("Align"), [dx, dy](PlacedItem &item) {
        item.center.x += dx;
        item.center.y += dy;
    });
}

void LayoutModel::applySize(const SizeMode &mode)
{
    const Rect p = m_setup.printableRect;
    const QString name = mode.kind == SizeMode::fill ? tr("Crop")
        : mode.kind == SizeMode::removeCrop          ? tr("Remove Crop")
                                                     : tr("Resize");
    updateSelected(name, [&](PlacedItem &item) {
        // Measured on paper before the change; the factors below are relative to this size.
        const Size b = item.boundingSize();
        switch (mode.kind) {
        case SizeMode::actual:
            // An item without a source has no natural size to go back to and keeps its width.
            if (item.source)
                item.width = item.shownNaturalSize().width;
            break;
        case SizeMode::fill:
            fillTo(item, mode.sizeMM);
            break;
        case SizeMode::removeCrop:
            item.crop.reset();
            break;
        case SizeMode::fitToPrintable:
            // The smaller ratio keeps both sides within the area: 280 x 200 in 560 x 800 gives 2
            // and 4, so the item doubles to 560 x 400.
            scaleWidth(item, std::min(p.width / b.width, p.height / b.height));
            break;
        case SizeMode::fitWithin: {
            const double longSide = std::max(mode.sizeMM.width, mode.sizeMM.height) * kPointsPerMM;
            const double shortSide = std::min(mode.sizeMM.width, mode.sizeMM.height) * kPointsPerMM;
            const Size target = b.height < b.width ? Size{longSide, shortSide} : Size{shortSide, longSide};
            // Example: an item of 60 x 30 mm and a preset of 100 x 150 mm give a target of 150 x
            // 100, ratios of 2.5 and 3.33, and a result of 150 x 75 mm.
            scaleWidth(item, std::min(target.width / b.width, target.height / b.height));
            break;
        }
        }
        // A new width makes the item grow around its center, which can push it over an edge.
        clampInside(item);
    });
}

bool LayoutModel::setCrop(const QUuid &id, const Rect &crop)
{
    if (!PlacedItem::isValidCrop(crop)) {
        showNotice(tr("The crop was refused: it must be a part of the picture with an area."));
        return false;
    }
    // The full picture is stored as no crop, so there is one form for an uncropped item and the
    // step gets the matching name.
    const std::optional<Rect> wanted = crop == Rect{0, 0, 1, 1} ? std::nullopt : std::optional(crop);
    perform(wanted ? tr("Crop") : tr("Remove Crop"), [&](std::vector<PlacedItem> &items) {
        // An id that is not on the current sheet changes nothing and leaves no undo step, yet the
        // result is still true.
        for (PlacedItem &item : items) {
            if (item.id == id)
                item.crop = wanted;
        }
    });
    return true;
}

void LayoutModel::fillAllItems(Size mm)
{
    // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
    if (!(mm.width > 0) || !(mm.height > 0) || !std::isfinite(mm.width) || !std::isfinite(mm.height))
        return;
    performOnSheets(tr("Crop"), [&](std::vector<Sheet> &sheets, int &) {
        for (Sheet &sheet : sheets) {
            for (PlacedItem &item : sheet.items)
                fillTo(item, mm);
        }
    });
}

void LayoutModel::rotateSelection(int delta)
{
    const Size s = sheetSize();
    // The sheet widened by one point on each side, from -1 to the width plus 1, so that an item
    // flush with the edge still counts as inside after rounding.
    const Rect bounds{-1, -1, s.width + 2, s.height + 2};
    const QString name = delta < 0 ? tr("Rotate Left") : tr("Rotate Right");
    updateSelected(name, [&](PlacedItem &item) {
        // Asked before the turn, since the turn itself may carry the item over the edge.
        const bool inside = contains(bounds, item.frame());
        // Keeps the result between 0 and 3, as % can be negative in C++: from 0, a delta of -1
        // gives -1, then 3.
        item.rotation = ((item.rotation + delta) % 4 + 4) % 4;
        // An item already hanging over the sheet edge was put there on purpose.
        if (inside)
            clampInside(item);
    });
}

void LayoutModel::nudgeSelection(double dx, double dy)
{
    // One shortened delta for the whole selection, so the items keep their distances to each
    // other.
    const Point delta = keepOnPaper(selectedItems(), {dx, dy}, sheetSize());
    updateSelected(tr("Move"), [delta](PlacedItem &item) {
        item.center.x += delta.x;
        item.center.y += delta.y;
    });
}

void LayoutModel::resizeKeepingOrigin(const std::function<void(PlacedItem &)> &change)
{
    updateSelected(tr("Resize"), [&](PlacedItem &item) {
        // Read before the change, because a new width moves this corner while the center stays;
        // setOrigin puts it back once the width is final.
        const Point corner = item.frame().origin();
        change(item);
        // The item's own width stays at 1 mm or more: a change to 0.5 mm ends at 1 mm.
        item.width = std::max(item.width, kPointsPerMM);
        item.setOrigin(corner);
    });
}

void LayoutModel::setBoundingWidth(double mm)
{
    if (!(mm > 0))
        return;
    const double p = mm * kPointsPerMM;
    // A turned item shows its own height as the width on paper. With an aspect of 1.5, 40 mm
    // across on paper needs an own width of 60 mm.
    resizeKeepingOrigin([p](PlacedItem &item) { item.width = item.isTurned() ? p * item.aspect() : p; });
}

void LayoutModel::setBoundingHeight(double mm)
{
    if (!(mm > 0))
        return;
    const double p = mm * kPointsPerMM;
    // The mirror case: upright, 40 mm high at an aspect of 1.5 means 60 mm wide; turned, the
    // height on paper is the item's own width.
    resizeKeepingOrigin([p](PlacedItem &item) { item.width = item.isTurned() ? p : p * item.aspect(); });
}

void LayoutModel::setScale(double percent)
{
    if (!(percent > 0))
        return;
    resizeKeepingOrigin([percent](PlacedItem &item) {
        // Relative to the natural size, not the current one, so setting 50 twice gives the same
        // width as setting it once.
        if (item.source)
            item.width = percent * item.shownNaturalSize().width / 100;
    });
}

void LayoutModel::setOrigin(std::optional<double> xMM, std::optional<double> yMM)
{
    updateSelected(tr("Move"), [&](PlacedItem &item) {
        const Rect f = item.frame();
        // An absent coordinate keeps the item's own, while 0 is a real position. With several
        // items selected, x alone lines up their left edges.
        item.setOrigin({xMM ? *xMM * kPointsPerMM : f.minX(), yMM ? *yMM * kPointsPerMM : f.minY()});
    });
}

void LayoutModel::bringSelectionToFront()
{
    if (m_selection.isEmpty())
        return;
    perform(tr("Bring to Front"), [this](std::vector<PlacedItem> &items) {
        // Later items lie in front. The stable form keeps the order within both groups: a b c d
        // with a and c selected becomes b d a c.
        std::stable_partition(items.begin(), items.end(),
                              [this](const PlacedItem &item) { return !m_selection.contains(item.id); });
    });
}

void LayoutModel::sendSelectionToBack()
{
    if (m_selection.isEmpty())
        return;
    perform(tr("Send to Back"), [this](std::vector<PlacedItem> &items) {
        // The same with the selected items first: a b c d with b and d selected becomes b d a c.
        std::stable_partition(items.begin(), items.end(),
                              [this](const PlacedItem &item) { return m_selection.contains(item.id); });
    });
}

void LayoutModel::duplicateSelection()
{
    std::vector<PlacedItem> copies;
    for (const PlacedItem &item : selectedItems())
        copies.push_back(item.duplicated());
    if (!copies.empty())
        placeAcrossSheets(copies, tr("Duplicate"));
}

void LayoutModel::deleteSelection()
{
    if (m_selection.isEmpty())
        return;
    const QString name = m_selection.size() == 1 ? tr("Delete Item") : tr("Delete Items");
    perform(name, [this](std::vector<PlacedItem> &items) {
        // The selection is not cleared here: restore drops the ids that are gone and sends
        // selectionChanged. After an undo the items are back but not selected.
        std::erase_if(items, [this](const PlacedItem &item) { return m_selection.contains(item.id); });
    });
}

void LayoutModel::selectAll()
{
    QSet<QUuid> ids;
    for (const PlacedItem &item : items())
        ids.insert(item.id);
    // Set directly, as ids taken from the current sheet need no filtering by setSelection.
    m_selection = std::move(ids);
    Q_EMIT selectionChanged();
}

} // namespace cartolo
