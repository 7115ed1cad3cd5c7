#pragma once

// The scene items the canvas is built from. All sizes are view points.

#include "document/ItemSource.h"

#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QImage>
#include <QPixmap>

#include <array>

namespace cartolo::canvas {

// Tells scene items apart for tests and accessibility tools: data(kRoleKey) is the layer's name.
inline constexpr int kRoleKey = 0;
inline constexpr int kIdKey = 1; // item groups: the PlacedItem id as a string


// White paper with a soft drop shadow two points below it.
class PaperItem : public QGraphicsItem {
public:
    PaperItem();
    void setSize(QSizeF size);
    QSizeF size() const { return m_size; }
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QSizeF m_size;
    QImage m_shadow; // built for m_size at the device pixel ratio it was painted at
};

// One item's picture, stretched over its unrotated rectangle centred on the origin.
class ItemImage : public QGraphicsItem {
public:
    // `live` is true while the canvas changes sizes at every frame; the scaled
    // copy of the picture is then stretched instead of being made again.
    ItemImage(ItemSourcePtr source, const bool *live);
    void setSize(QSizeF size);
    // The part of the picture that shows (0–1 on each side), stretched over the rectangle.
    void setPart(const QRectF &part);
    QRectF rect() const { return {QPointF(-m_size.width() / 2, -m_size.height() / 2), m_size}; }
    bool needsRescale() const;
    const ItemSource *source() const { return m_source.get(); }
    // The source's preview is ready: the thumbnail shown meanwhile gives way to it.
    void previewArrived();
    QRectF boundingRect() const override { return rect(); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    bool paintPanned(QPainter *painter, QSize wanted);
    ItemSourcePtr m_source;
    const bool *m_live;
    QSizeF m_size;
    QRectF m_part{0, 0, 1, 1};
    QPixmap m_scaled;
    QRectF m_scaledPart{0, 0, 1, 1}; // the part m_scaled shows
    QPixmap m_whole;                 // while a pan lasts: the whole picture at the part's scale
    bool m_stale = false; // a better picture than m_scaled's is ready
    qreal m_paintedRatio = 1;
};

// An item's outline, drawn inside its rectangle, with four corner handles.
class ItemChrome : public QGraphicsRectItem {
public:
    ItemChrome();
    void setSize(QSizeF size);
    QSizeF size() const { return m_size; }
    void setBorder(double width, const QColor &color);
    void setHandles(bool visible, const QColor &color);
    const std::array<QGraphicsRectItem *, 4> &handles() const { return m_handles; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    void layOut();
    QSizeF m_size;
    double m_borderWidth = 1;
    std::array<QGraphicsRectItem *, 4> m_handles{};
};

// The measurement box: translucent black with rounded corners, holding one line of text.
class HudItem : public QGraphicsRectItem {
public:
    HudItem();
    QGraphicsSimpleTextItem *text() const { return m_text; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QGraphicsSimpleTextItem *m_text;
};

} // namespace cartolo::canvas
