#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace cartolo {

class LayoutModel;
class Updater;

// The bar below the canvas while an update is ready: "Cartolo {version} is
// ready and will install when you quit." with the release notes as tooltip
// (always plain text), and "Restart Now", which asks first when any sheet
// holds items. It lives in the window's banner slot for the whole run and
// shows itself only while the updater's phase is ready.
class UpdateBanner : public QWidget {
    Q_OBJECT

public:
    UpdateBanner(Updater &updater, const LayoutModel &model, QWidget *parent = nullptr);

    QString text() const;
    QPushButton *restartButton() const { return m_restart; }
    // The open "Restarting closes the current layout." question, if any.
    QMessageBox *confirmation() const { return m_confirmation; }

private:
    void sync();
    void restart();

    Updater &m_updater;
    const LayoutModel &m_model;
    QLabel *m_icon;
    QLabel *m_label;
    QPushButton *m_restart;
    QPointer<QMessageBox> m_confirmation;
    QString m_fullText;
};

} // namespace cartolo
