/*
 * Keeps a row of tiles in step with the model's sheets and has their thumbnails rendered. Model
 * signals lead to sync(), which reuses tiles by sheet id, hands each its new value and starts the
 * zero timer when a picture is out of date; the timer runs renderStaleThumbnails(). Previews that
 * arrive late are collected in m_arrived and take the same timer. Input on a tile comes back as a
 * signal, and the tile's position is looked up in m_order at that moment, because tiles outlive
 * changes of order.
 */
#include "SheetStrip.h"

#include "model/LayoutModel.h"
#include "sources/PreviewCache.h"
#include "views/strip/SheetTile.h"
#include "views/style/PanelPalette.h"
#include "views/style/ThemeIcons.h"

#include <QEasingCurve>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMenu>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVariantAnimation>

namespace cartolo {

namespace {

// The tiles carry 3 points around their thumbnails for the focus ring; these
// keep the visible gaps and padding at 12, 14 and 8 points.
constexpr int kTileSpacing = 12 - 6;
constexpr int kPaddingX = 14 - 3;
constexpr int kPaddingY = 8 - 3;

} // namespace

SheetStrip::SheetStrip(LayoutModel &model, QWidget *parent)
    : QScrollArea(parent), m_model(model), m_row(new QWidget), m_rowLayout(new QHBoxLayout(m_row)),
      m_addButton(new QToolButton(m_row)), m_scroll(new QVariantAnimation(this)), m_render(new QTimer(this))
{
    // Clicks on tiles leave the keyboard where it was, so neither the scroll
    // area they bubble up to takes it; the tiles take it from Tab and arrows.
    setFocusPolicy(Qt::NoFocus);
    // A zero timer runs once the posted repaints of this change are done.
    m_render->setSingleShot(true);
    m_render->setInterval(0);
    connect(m_render, &QTimer::timeout, this, &SheetStrip::renderStaleThumbnails);

    setAccessibleName(tr("Sheets"));
    setFrameShape(QFrame::NoFrame);
    // The row then grows with its layout as tiles are added, instead of keeping the size it had in
    // setWidget().
    setWidgetResizable(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The scroll bar takes room of its own on Linux: reserve it, so the row
    // keeps its height whether or not the bar shows.
    setFixedHeight(kHeight + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this));

    m_rowLayout->setSpacing(kTileSpacing);
    m_rowLayout->setContentsMargins(kPaddingX, kPaddingY, kPaddingX, kPaddingY);
    m_rowLayout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    const QString shortcut = QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_N).toString(QKeySequence::NativeText);
    m_addButton->setToolTip(tr("Add Sheet (%1)").arg(shortcut));
    m_addButton->setAccessibleName(tr("Add Sheet"));
    m_addButton->setAutoRaise(true);
    m_addButton->setIconSize({20, 20});
    m_addButton->setFocusPolicy(Qt::TabFocus);
    m_rowLayout->addWidget(m_addButton, 0, Qt::AlignVCenter);
    connect(m_addButton, &QToolButton::clicked, &m_model, &LayoutModel::addSheet);
    setWidget(m_row);

    m_scroll->setDuration(200);
    m_scroll->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_scroll, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &x) { horizontalScrollBar()->setValue(x.toInt()); });

    // Several arrivals before the timer fires restart it and share one pass. The pointer serves
    // only as a key to compare with the tiles' awaited sources; it is not dereferenced here.
    connect(&PreviewCache::shared(), &PreviewCache::thumbnailReady, this, [this](const ItemSource *source) {
        m_arrived.insert(source);
        m_render->start();
    });
    connect(&m_model, &LayoutModel::sheetsChanged, this, &SheetStrip::sync);
    connect(&m_model, &LayoutModel::settingsChanged, this, &SheetStrip::sync);
    connect(&m_model, &LayoutModel::currentSheetIndexChanged, this, [this] {
        sync();
        // After the row has taken its new width.
        QTimer::singleShot(0, this, &SheetStrip::scrollToCurrent);
    });

    // The first pictures are rendered at once; renderStaleThumbnails() also stops the timer that
    // sync() has just started.
    applyPalette();
    sync();
    renderStaleThumbnails();
}

SheetStrip::~SheetStrip() = default;

SheetTile *SheetStrip::makeTile()
{
    auto *tile = new SheetTile(m_row);
    connect(tile, &SheetTile::activated, this, [this, tile] {
        // From the keyboard the focus stays on the tile; a click leaves it where it was.
        const bool fromKeyboard = tile->hasFocus();
        const int index = indexOf(tile);
        m_model.selectSheet(index);
        // Selecting can run sync() through the model's signals, so the tile to focus is looked up
        // again in m_order after the call.
        if (fromKeyboard && index >= 0 && index < int(m_order.size()))
            m_order[size_t(index)]->setFocus(Qt::OtherFocusReason);
    });
    // A step past either end gives an index that focusTile() rejects: Left on the first tile asks
    // for -1 and nothing moves.
    connect(tile, &SheetTile::stepRequested, this, [this, tile](int delta) { focusTile(indexOf(tile) + delta); });
    connect(tile, &SheetTile::menuRequested, this, [this, tile](QPoint at) {
        // exec() returns once the menu has closed, so the pointer needs to own the menu for this
        // call only.
        if (std::unique_ptr<QMenu> menu = menuForSheet(indexOf(tile)))
            menu->exec(at);
    });
    return tile;
}

int SheetStrip::indexOf(const SheetTile *tile) const
{
    const auto it = std::find(m_order.begin(), m_order.end(), tile);
    return it == m_order.end() ? -1 : int(it - m_order.begin());
}

// Matches tiles to sheets by id. If A, B, C becomes A, C, then A and C are taken out of `previous`
// with their pictures intact, and B, left over, is deleted. A sheet with an unknown id gets a new
// tile.
void SheetStrip::sync()
{
    const std::vector<Sheet> &sheets = m_model.sheets();
    const Size sheetSize = m_model.sheetSize();
    QHash<QUuid, SheetTile *> previous = std::move(m_tiles);
    m_tiles.clear();
    std::vector<SheetTile *> order;
    order.reserve(sheets.size());
    for (size_t i = 0; i < sheets.size(); ++i) {
        SheetTile *tile = previous.take(sheets[i].id);
        if (!tile)
            tile = makeTile();
        m_tiles.insert(sheets[i].id, tile);
        order.push_back(tile);
        const bool current = int(i) == m_model.currentSheetIndex();
        // setValue() returns true only if the picture must be redrawn; a new number or a change of
        // current sheet starts no render.
        if (tile->setValue({int(i) + 1, sheets[i], sheetSize, current}))
            m_render->start();
    }
    for (SheetTile *gone : std::as_const(previous))
        delete gone;

    // A removed sheet makes the lists differ, so m_order drops the deleted tile's pointer before
    // sync() returns. New tiles are made before old ones are deleted, so none can take over a
    // deleted tile's address and pass for it in this comparison.
    if (order != m_order) {
        for (SheetTile *tile : order)
            m_rowLayout->removeWidget(tile);
        // Inserting at 0, 1, 2 and so on pushes the add button along, so it stays last. show() is
        // needed because a child created under a visible parent starts hidden.
        for (size_t i = 0; i < order.size(); ++i) {
            m_rowLayout->insertWidget(int(i), order[i], 0, Qt::AlignVCenter);
            order[i]->show();
        }
        m_order = std::move(order);
        QWidget *previousInChain = nullptr;
        // setTabOrder() links two widgets at a time, so the chain is built in pairs: first to
        // second, second to third, last tile to the add button.
        for (SheetTile *tile : m_order) {
            if (previousInChain)
                setTabOrder(previousInChain, tile);
            previousInChain = tile;
        }
        if (previousInChain)
            setTabOrder(previousInChain, m_addButton);
    }
}

void SheetStrip::renderStaleThumbnails()
{
    // A direct call does the pending work too, so the timer need not fire for it again.
    m_render->stop();
    if (!m_arrived.isEmpty()) {
        for (SheetTile *tile : m_order) {
            // A tile is told once, however many of its sources arrived, and before the loop below
            // asks which tiles are stale.
            const std::vector<ItemSourcePtr> &awaited = tile->awaitedSources();
            if (std::any_of(awaited.begin(), awaited.end(),
                            [this](const ItemSourcePtr &source) { return m_arrived.contains(source.get()); }))
                tile->thumbnailArrived();
        }
        m_arrived.clear();
    }
    std::vector<ItemSourcePtr> awaited;
    for (SheetTile *tile : m_order) {
        if (tile->isStale()) {
            tile->renderThumbnail();
            ++m_renderCount;
            // Read after rendering, because renderThumbnail() rebuilds the tile's list. A source
            // placed on two sheets can appear here twice.
            awaited.insert(awaited.end(), tile->awaitedSources().begin(), tile->awaitedSources().end());
        }
    }
    // Every sheet's, in sheet order, behind those on screen.
    if (!awaited.empty())
        PreviewCache::shared().queueThumbnails(awaited);
}

void SheetStrip::scrollToCurrent()
{
    const int index = m_model.currentSheetIndex();
    if (index < 0 || index >= int(m_order.size()))
        return;
    // Brings the tiles' geometry up to date before it is read; a tile just inserted may not have
    // its place yet.
    m_row->layout()->activate();
    const SheetTile *tile = m_order[size_t(index)];
    QScrollBar *bar = horizontalScrollBar();
    // Centres the tile as far as the bar's range allows: a centre at 900 in a viewport 600 wide
    // asks for 600, and a bar that ends at 500 gives 500.
    const int target = std::clamp(tile->geometry().center().x() - viewport()->width() / 2, bar->minimum(), bar->maximum());
    // Stopped even when the target is already reached, or an earlier scroll would carry the bar
    // away from it. A new scroll starts from wherever the bar stands now.
    m_scroll->stop();
    if (target == bar->value())
        return;
    m_scroll->setStartValue(bar->value());
    m_scroll->setEndValue(target);
    m_scroll->start();
}

void SheetStrip::focusTile(int index)
{
    if (index < 0 || index >= int(m_order.size()))
        return;
    SheetTile *tile = m_order[size_t(index)];
    tile->setFocus(Qt::OtherFocusReason);
    ensureWidgetVisible(tile, 0, 0);
}

std::unique_ptr<QMenu> SheetStrip::menuForSheet(int index)
{
    const int count = int(m_model.sheets().size());
    if (index < 0 || index >= count)
        return nullptr;
    // The caller owns the menu; deleting it also takes it off the strip's list of children.
    auto menu = std::make_unique<QMenu>(this);
    menu->addAction(tr("Duplicate Sheet"), &m_model, [this, index] { m_model.duplicateSheet(index); });
    menu->addAction(tr("Move Left"), &m_model, [this, index] { m_model.moveSheet(index, -1); })
        ->setEnabled(index > 0);
    // The actions keep the index the menu was opened with. Of three sheets, index 0 cannot move
    // left and index 2 cannot move right.
    menu->addAction(tr("Move Right"), &m_model, [this, index] { m_model.moveSheet(index, 1); })
        ->setEnabled(index < count - 1);
    menu->addSeparator();
    QAction *remove = menu->addAction(tr("Delete Sheet"), &m_model, [this, index] { m_model.deleteSheet(index); });
    remove->setIcon(ThemeIcons::icon(QStringLiteral("edit-delete"), palette().color(QPalette::WindowText)));
    return menu;
}

void SheetStrip::applyPalette()
{
    // The shade goes on the viewport, not on the strip: the strip's own palette stays the unshaded
    // base for bar(), and setting it here would bring another PaletteChange to changeEvent(). The
    // row is left unfilled so that the shade shows through.
    QPalette pal = viewport()->palette();
    pal.setColor(QPalette::Window, PanelPalette::bar(palette()));
    viewport()->setPalette(pal);
    viewport()->setAutoFillBackground(true);
    m_row->setAutoFillBackground(false);
    m_addButton->setIcon(ThemeIcons::icon(QStringLiteral("list-add"), PanelPalette::secondaryText(palette())));
}

void SheetStrip::changeEvent(QEvent *event)
{
    QScrollArea::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyPalette();
}

} // namespace cartolo
