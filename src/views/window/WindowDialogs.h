#pragma once

#include "model/LayoutDialogs.h"

#include <QPointer>
#include <QWidget>

class QPrinter;

namespace cartolo {

// The model's dialogs as window-modal Qt dialogs over `window`. Each returns
// at once; `done` runs when the user confirms, never on cancel.
class WindowDialogs final : public LayoutDialogs {
public:
    explicit WindowDialogs(QWidget *window) : m_window(window) {}

    void chooseFiles(const OpenFilesRequest &request, std::function<void(const QList<QUrl> &)> done) override;
    void chooseSavePath(const QString &proposedName, std::function<void(const QString &)> done) override;
    void choosePrintOptions(const PrintRequest &request, std::function<void(const PrintOptions &)> done) override;

    // What the print dialog left in `printer`, as the model's print options.
    static PrintOptions printOptions(const QPrinter &printer);

private:
    QPointer<QWidget> m_window;
};

} // namespace cartolo
