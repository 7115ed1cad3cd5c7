#include "SegmentedPicker.h"

#include "views/style/PanelPalette.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>

namespace cartolo {

namespace {

constexpr char kSegmentProperty[] = "cartoloSegment";

// A segment is one of exclusive choices: a radio button to assistive
// technology, not the check box a checkable tool button passes for.
class SegmentAccessible : public QAccessibleWidget {
public:
    explicit SegmentAccessible(QToolButton *button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = static_cast<QToolButton *>(widget())->isChecked();
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        if (name == pressAction())
            static_cast<QToolButton *>(widget())->click();
    }
};

QAccessibleInterface *segmentAccessible(const QString &, QObject *object)
{
    auto *button = qobject_cast<QToolButton *>(object);
    if (button && button->property(kSegmentProperty).toBool())
        return new SegmentAccessible(button);
    return nullptr;
}

} // namespace

SegmentedPicker::SegmentedPicker(const QString &accessibleName, const QStringList &choices, QWidget *parent)
    : QWidget(parent), m_group(new QButtonGroup(this))
{
    static const bool factoryInstalled = (QAccessible::installFactory(&segmentAccessible), true);
    Q_UNUSED(factoryInstalled);
    setAccessibleName(accessibleName);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = 0; i < choices.size(); ++i) {
        // Tool buttons: push buttons are never narrower than 80 pixels, which
        // would not leave two segments room in a 280-point column.
        auto *button = new QToolButton(this);
        button->setProperty(kSegmentProperty, true); // before anything asks for its accessible
        button->setText(choices[i]);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // Tab reaches a segment; a click leaves the keyboard on the canvas.
        button->setFocusPolicy(Qt::TabFocus);
        button->setCheckable(true);
        button->setAccessibleName(choices[i]);
        button->setAccessibleDescription(accessibleName);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_group->addButton(button, i);
        layout->addWidget(button);
    }
    m_group->setExclusive(true);
    connect(m_group, &QButtonGroup::idClicked, this, &SegmentedPicker::picked);
    connect(m_group, &QButtonGroup::idToggled, this, &SegmentedPicker::updateLook);
}

// The chosen segment in the accent colour: a pressed look alone hardly shows in dark palettes.
void SegmentedPicker::updateLook()
{
    for (QAbstractButton *b : m_group->buttons()) {
        QPalette pal = palette();
        if (b->isChecked()) {
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
                pal.setColor(group, QPalette::Button, PanelPalette::accent(palette()));
                pal.setColor(group, QPalette::ButtonText, palette().color(QPalette::HighlightedText));
            }
        }
        b->setPalette(pal);
    }
}

void SegmentedPicker::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        updateLook();
}

int SegmentedPicker::current() const { return m_group->checkedId(); }

void SegmentedPicker::setCurrent(int index)
{
    if (QAbstractButton *b = m_group->button(index))
        b->setChecked(true);
}

QAbstractButton *SegmentedPicker::button(int index) const { return m_group->button(index); }

} // namespace cartolo
