#include "NumberField.h"

#include "document/Units.h"
#include "views/inspector/PanelPalette.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

namespace cartolo {

NumberField::NumberField(const QString &title, const QString &unit, Getter get, Setter set, QWidget *parent)
    : QWidget(parent), m_title(title), m_get(std::move(get)), m_set(std::move(set)), m_edit(new QLineEdit(this)),
      m_unit(new QLabel(unit, this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addStretch(1);
    m_edit->setFixedWidth(76);
    m_edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_edit->setAccessibleName(title);
    m_edit->setAccessibleDescription(unit);
    m_unit->setFixedWidth(24);
    m_unit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(m_edit);
    layout->addWidget(m_unit);
    setFocusProxy(m_edit);
    PanelPalette::setTextColor(m_unit, PanelPalette::secondaryText(palette()));

    // Return and leaving the field; commit() ignores text the user did not touch.
    connect(m_edit, &QLineEdit::editingFinished, this, &NumberField::commit);
    reload();
}

// The field loses focus while it is being destroyed, which must commit nothing.
NumberField::~NumberField() { m_edit->disconnect(this); }

void NumberField::reload()
{
    if (m_edit->hasFocus() && m_edit->isModified())
        return;
    m_edit->setText(Units::format(m_get()));
}

void NumberField::commit()
{
    if (m_edit->isModified()) {
        bool ok = false;
        const double value = QLocale().toDouble(m_edit->text().trimmed(), &ok);
        m_edit->setModified(false);
        if (ok)
            m_set(value);
    }
    reload();
}

void NumberField::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        PanelPalette::setTextColor(m_unit, PanelPalette::secondaryText(palette()));
}

} // namespace cartolo
