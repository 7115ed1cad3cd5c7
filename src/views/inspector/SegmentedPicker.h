#pragma once

#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QAbstractButton;

namespace cartolo {

// A row of joined, mutually exclusive buttons, one per choice. `picked` is
// emitted only for the user's choice, never for setCurrent().
class SegmentedPicker : public QWidget {
    Q_OBJECT

public:
    SegmentedPicker(const QString &accessibleName, const QStringList &choices, QWidget *parent = nullptr);

    int current() const;
    void setCurrent(int index);
    QAbstractButton *button(int index) const;

Q_SIGNALS:
    void picked(int index);

protected:
    void changeEvent(QEvent *event) override;

private:
    void updateLook();

    QButtonGroup *m_group;
};

} // namespace cartolo
