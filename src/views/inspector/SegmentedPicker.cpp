#include "SegmentedPicker.h"

#include "views/inspector/PanelPalette.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>

namespace cartolo {

SegmentedPicker::SegmentedPicker(const QString &accessibleName, const QStringList &choices, QWidget *parent)
    : QWidget(parent), m_group(new QButtonGroup(this))
{
    setAccessibleName(accessibleName);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = 0; i < choices.size(); ++i) {
        // Tool buttons: push buttons are never narrower than 80 pixels, which
        // would not leave two segments room in a 280-point column.
        auto *button = new QToolButton(this);
        button->setText(choices[i]);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setFocusPolicy(Qt::StrongFocus);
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
