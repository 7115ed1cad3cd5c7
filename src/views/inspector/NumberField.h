#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;

namespace cartolo {

// A number with its unit ("%"), or a length in the user's unit (millimetres
// or inches), bound to a model value through a getter and a setter. It shows
// the value in the user's locale with 0 to 1 fraction digits (a length in
// inches with 0 to 2) and parses what the user typed on Return or when focus
// leaves; text that does not parse, or that the setter ignores, gives way to
// the model's value again. The row's title belongs to the form that holds the field.
class NumberField : public QWidget {
    Q_OBJECT

public:
    using Getter = std::function<double()>;
    using Setter = std::function<void(double)>;

    NumberField(const QString &title, const QString &unit, Getter get, Setter set, QWidget *parent = nullptr);
    // A length: the getter and the setter speak millimetres, the field the current unit.
    NumberField(const QString &title, Getter getMM, Setter setMM, QWidget *parent = nullptr);
    ~NumberField() override;

    const QString &title() const { return m_title; }
    QLineEdit *lineEdit() const { return m_edit; }
    QLabel *unitLabel() const { return m_unit; }

    // Shows the model's value, unless the user is typing into the field.
    void reload();
    // Parses the text and hands a parsed value to the setter.
    void commit();

Q_SIGNALS:
    // Return committed the field: the keyboard may go back to where the user works.
    void committedByReturn();

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_title;
    Getter m_get;
    Setter m_set;
    bool m_isLength = false;
    QLineEdit *m_edit;
    QLabel *m_unit;
};

} // namespace cartolo
