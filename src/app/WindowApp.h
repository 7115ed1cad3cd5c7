#pragma once

#include <QLoggingCategory>
#include <QStringList>
#include <QUrl>

#include <functional>

class QApplication;

namespace cartolo {
class LayoutModel;
class MainWindow;
}

Q_DECLARE_LOGGING_CATEGORY(lcApp)

namespace cartolo::app {

// Files the desktop asks to open: logged, then added as from the open dialog.
void openFromDesktop(LayoutModel &model, const QList<QUrl> &files);

// Command-line arguments (names as sources/LocalFiles.h carries them) as file
// URLs, relative paths against the current folder, every byte kept; a file:
// URL stays as given.
QList<QUrl> fileArguments(const QStringList &arguments);

// For benchmarks: called once the window is shown.
struct WindowHooks {
    std::function<void(QApplication &, MainWindow &)> shown;
};

// `cartolo [FILE...]`: the window, or the hand-over of the files to the window
// already open in this session. Returns the exit status.
int runWindow(int argc, char **argv, const WindowHooks &hooks = {});

} // namespace cartolo::app
