#pragma once

#include "document/Geometry.h"
#include "document/PlacedItem.h"

#include <QImage>
#include <QWidget>

namespace cartolo {

// One thumbnail of the sheet strip with the sheet's number under it. The
// thumbnail goes stale only when the sheet's items or the sheet size change;
// the number and the current-sheet look are repainted without it. The strip
// renders stale thumbnails after the change has been painted, so a sheet
// with many items does not hold up the canvas and the inspector.
class SheetTile : public QWidget {
    Q_OBJECT

public:
    struct Value {
        int number = 0; // the sheet's position, from 1
        Sheet sheet;
        Size sheetSize;
        bool isCurrent = false;

        bool operator==(const Value &) const = default;
    };

    // The thumbnail's longer side in pixels; it is shown at half that in points.
    static constexpr int kThumbnailPixels = 144;
    static constexpr int kFrameHeight = 72;

    explicit SheetTile(QWidget *parent = nullptr);

    // Returns true when the thumbnail went stale.
    bool setValue(const Value &value);
    const Value &value() const { return m_value; }
    bool isStale() const { return m_stale; }
    void renderThumbnail();
    // The sources drawn grey in the thumbnail, their own thumbnails still to
    // come; painting the tile asks for them first.
    const std::vector<ItemSourcePtr> &awaitedSources() const { return m_awaited; }
    // One of them came: the thumbnail goes stale.
    void thumbnailArrived() { m_stale = true; }
    // Null when the sheet could not be rendered.
    const QImage &thumbnail() const { return m_thumbnail; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    // Where the thumbnail is drawn; empty when there is none.
    QRectF thumbnailRect() const;

Q_SIGNALS:
    void activated();                      // a click, Return, Enter or Space
    void stepRequested(int delta);         // the arrow keys: -1 or +1
    void menuRequested(QPoint globalPos);  // right click, the menu key, Shift+F10

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QFont numberFont() const;

    Value m_value;
    bool m_hasValue = false;
    bool m_stale = false;
    QImage m_thumbnail;
    std::vector<ItemSourcePtr> m_awaited;
};

} // namespace cartolo
