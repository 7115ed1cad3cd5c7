#pragma once

#include <QHash>
#include <QScrollArea>
#include <QSet>
#include <QUuid>

#include <memory>
#include <vector>

class QHBoxLayout;
class QMenu;
class QTimer;
class QToolButton;
class QVariantAnimation;

namespace cartolo {

class LayoutModel;
class SheetTile;
struct ItemSource;

// The row of sheet thumbnails along the bottom of the window. It keeps one
// tile per sheet id, so a change re-renders only the tiles whose sheet
// changed; every action goes through the model's sheet operations.
class SheetStrip : public QScrollArea {
    Q_OBJECT

public:
    static constexpr int kHeight = 108;

    explicit SheetStrip(LayoutModel &model, QWidget *parent = nullptr);
    ~SheetStrip() override;

    // The tiles in sheet order.
    const std::vector<SheetTile *> &tiles() const { return m_order; }
    QToolButton *addButton() const { return m_addButton; }
    // The tile's context menu: Duplicate Sheet, Move Left, Move Right, Delete Sheet.
    std::unique_ptr<QMenu> menuForSheet(int index);
    // Thumbnails rendered since the strip was made.
    int thumbnailRenderCount() const { return m_renderCount; }
    // Renders the stale thumbnails now instead of after the next paint.
    void renderStaleThumbnails();

protected:
    void changeEvent(QEvent *event) override;

private:
    void sync();
    void scrollToCurrent();
    void focusTile(int index);
    int indexOf(const SheetTile *tile) const;
    void applyPalette();
    SheetTile *makeTile();

    LayoutModel &m_model;
    QWidget *m_row;
    QHBoxLayout *m_rowLayout;
    QToolButton *m_addButton;
    QVariantAnimation *m_scroll;
    QTimer *m_render;
    QHash<QUuid, SheetTile *> m_tiles;
    std::vector<SheetTile *> m_order;
    QSet<const ItemSource *> m_arrived; // late thumbnails made since the last render
    int m_renderCount = 0;
};

} // namespace cartolo
