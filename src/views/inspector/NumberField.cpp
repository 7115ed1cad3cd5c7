/*
 * Ties a line edit to a model value. reload() writes the getter's value into the field; commit()
 * parses edited text, hands it to the setter and reloads, so the field ends up showing what the
 * model kept. Both rely on the edit's modified flag, which typing sets and QLineEdit::setText()
 * clears, to tell the user's text from the program's.
 */
#include "NumberField.h"

#include "document/Units.h"
#include "views/style/PanelPalette.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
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
    // Committing here as well puts the value in the model before committedByReturn() goes out,
    // whichever of the two edit signals comes first. The second commit() finds the flag clear and
    // only reloads.
    connect(m_edit, &QLineEdit::returnPressed, this, [this] {
        commit();
        Q_EMIT committedByReturn();
    });
    m_edit->installEventFilter(this);
    reload();
}

NumberField::NumberField(const QString &title, Getter getMM, Setter setMM, QWidget *parent)
    : NumberField(title, Units::symbol(), std::move(getMM), std::move(setMM), parent)
{
    // The delegated constructor has already filled the field as a plain number, since the flag was
    // still false; the second reload() formats it as a length.
    m_isLength = true;
    reload();
}

// The field loses focus while it is being destroyed, which must commit nothing.
NumberField::~NumberField() { m_edit->disconnect(this); }

void NumberField::reload()
{
    // Both conditions count: a focused field that nobody has typed in still follows the model.
    if (m_edit->hasFocus() && m_edit->isModified())
        return;
    if (m_isLength) {
        m_unit->setText(Units::symbol());
        m_edit->setAccessibleDescription(m_unit->text());
    }
    m_edit->setText(m_isLength ? Units::formatLength(m_get()) : Units::format(m_get()));
}

void NumberField::commit()
{
    if (m_edit->isModified()) {
        std::optional<double> value;
        if (m_isLength) {
            value = Units::parseLength(m_edit->text());
        } else {
            bool ok = false;
            if (const double number = QLocale().toDouble(m_edit->text().trimmed(), &ok); ok)
                value = number;
        }
        // Cleared before the setter and the reload: with the flag still set, reload() would return
        // early in a focused field and leave rejected text standing.
        m_edit->setModified(false);
        if (value)
            m_set(*value);
    }
    reload();
}

// Undo and Redo belong to the layout unless the user is typing here: a field
// that merely has the focus must not swallow them.
bool NumberField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && event->type() == QEvent::ShortcutOverride && !m_edit->isModified()) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
            // Ignored, the key stays available to the window's shortcuts; returning true keeps the
            // line edit from claiming it first.
            event->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void NumberField::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        PanelPalette::setTextColor(m_unit, PanelPalette::secondaryText(palette()));
}

} // namespace cartolo
