// The canvas as assistive technology reads it: one child per item of the
// current sheet, in stacking order, named by its source and its size.
#include "views/canvas/CanvasAccessible.h"

#include "document/Units.h"
#include "model/LayoutModel.h"
#include "views/canvas/SheetCanvasView.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHash>
#include <QPointer>

namespace cartolo::canvas {

namespace {

// Text::tr, not a plain helper, so that lupdate files the texts under this context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(cartolo::SheetCanvasView)
};

// An item, found again by its id at every question: items move, change and go.
class ItemAccessible : public QAccessibleInterface {
public:
    // The parent is a plain pointer. It stays good because the canvas interface deletes its
    // children in its own destructor, so none of them outlives it.
    ItemAccessible(SheetCanvasView *view, LayoutModel *model, QAccessibleInterface *parent, const QUuid &id)
        : m_view(view), m_model(model), m_parent(parent), m_id(id)
    {
    }

    // False once the view is destroyed or the model no longer lists the id, so a client still
    // holding this interface can tell that its item has gone.
    bool isValid() const override { return m_view && item(); }
    // An item has no QObject of its own, so Qt cannot look this interface up from an object;
    // CanvasAccessible::child registers it by hand.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_parent->window(); }
    QAccessibleInterface *parent() const override { return m_parent; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    void setText(QAccessible::Text, const QString &) override {}

    QString text(QAccessible::Text t) const override
    {
        const PlacedItem *found = item();
        if (!found || t != QAccessible::Name)
            return {};
        // Frames are in points and are spoken in millimetres. An item without a source keeps its
        // size and gets an empty name.
        const Rect frame = found->frame();
        const QString name = found->source ? found->source->name : QString();
        return Text::tr("%1, %2 × %3 mm")
            .arg(name, Units::format(frame.width / kPointsPerMM), Units::format(frame.height / kPointsPerMM));
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.selectable = true;
        s.selected = m_model && m_model->selection().contains(m_id);
        s.invisible = !item();
        return s;
    }

    QRect rect() const override
    {
        const PlacedItem *found = item();
        if (!found || !m_view)
            return {};
        // The rectangle grows outward to whole pixels, so the reported area covers the item. It is
        // mapped through the viewport, the widget whose coordinates toView gives.
        const QRect local = m_view->toView(found->frame()).toAlignedRect();
        return QRect(m_view->viewport()->mapToGlobal(local.topLeft()), local.size());
    }

private:
    const PlacedItem *item() const
    {
        if (!m_model)
            return nullptr;
        // The pointer leads into the model's own list and holds only until that list changes;
        // callers use it within one question and do not store it.
        for (const PlacedItem &i : m_model->items()) {
            if (i.id == m_id)
                return &i;
        }
        return nullptr;
    }

    QPointer<SheetCanvasView> m_view;
    QPointer<LayoutModel> m_model;
    QAccessibleInterface *m_parent;
    QUuid m_id;
};

class CanvasAccessible : public QAccessibleWidget {
public:
    explicit CanvasAccessible(SheetCanvasView *view) : QAccessibleWidget(view, QAccessible::Canvas) {}

    // The children were registered with Qt's accessibility cache, which holds them by id, so they
    // are deleted through it rather than directly.
    ~CanvasAccessible() override
    {
        for (const QAccessible::Id id : std::as_const(m_children))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return int(model().items().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const std::vector<PlacedItem> &items = model().items();
        if (index < 0 || index >= int(items.size()))
            return nullptr;
        // Children are keyed by item id, not by index: after restacking, an item keeps the
        // interface a client already knows, and only its index differs. The interface is made at
        // the first request and found again later.
        const QUuid id = items[size_t(index)].id;
        auto it = m_children.constFind(id);
        if (it == m_children.cend()) {
            auto *view = static_cast<SheetCanvasView *>(widget());
            auto *item = new ItemAccessible(view, &model(), const_cast<CanvasAccessible *>(this), id);
            it = m_children.insert(id, QAccessible::registerAccessibleInterface(item));
        }
        return QAccessible::accessibleInterface(*it);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int i = 0; i < childCount(); ++i) {
            // Asking for child(i) creates interfaces not made yet, so a search also registers
            // those of the items it passes.
            if (this->child(i) == child)
                return i;
        }
        return -1;
    }

private:
    LayoutModel &model() const { return static_cast<SheetCanvasView *>(widget())->model(); }

    // Mutable because the const child() fills it. Entries of deleted items remain, answering as
    // invalid, until the canvas interface is destroyed.
    mutable QHash<QUuid, QAccessible::Id> m_children;
};

// Qt offers a class name together with the object, going up the class hierarchy. Null means "not
// mine" and lets other factories answer.
QAccessibleInterface *canvasAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String(SheetCanvasView::staticMetaObject.className()) && object
        && object->isWidgetType())
        return new CanvasAccessible(static_cast<SheetCanvasView *>(object));
    return nullptr;
}

} // namespace

void installCanvasAccessibility()
{
    // The static initializer runs once, so repeated calls install a single factory; the comma
    // expression only supplies a value to store.
    static const bool installed = (QAccessible::installFactory(&canvasAccessible), true);
    Q_UNUSED(installed);
}

} // namespace cartolo::canvas
