/*
 * Gives window tests a shown MainWindow on a LayoutModel that does not depend on the machine's
 * printers or the user's settings. Before each test SetUp fills the dependencies, lets a subclass
 * change them through adjust, then builds the model and the window on it; TearDown undoes this in
 * reverse. Tests add pictures through the model and reach actions and widgets by their visible
 * text or object name. Tests that start the real executable take their environment from
 * sessionEnvironment instead.
 */
#pragma once

#include "model/LayoutModel.h"
#include "sources/ItemSources.h"
#include "views/window/MainWindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Lets GoogleTest show a QString as readable text in failure messages. It stands in the global
// namespace because QString does, and that is where the lookup by argument type finds it.
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }

namespace cartolo::test {

// The environment of a desktop session of its own for a second process: a
// private runtime folder (where the single-instance socket lives), private
// settings and state, no print server.
inline QProcessEnvironment sessionEnvironment(const QTemporaryDir &dir)
{
    // Starts from the real environment, so library paths and the like carry over; the entries
    // below replace what would tie the process to the user's session. The folder must outlive the
    // processes started with it.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString runtime = dir.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    // The XDG rules want the runtime folder to be open to its owner alone, and Qt checks its
    // permissions.
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_STATE_HOME"), dir.filePath(QStringLiteral("state")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Nothing is created under this name, so a connection to CUPS fails instead of reaching the
    // machine's real printers.
    env.insert(QStringLiteral("CUPS_SERVER"), dir.filePath(QStringLiteral("no-cups.sock")));
    return env;
}

// A shown window on a model with a private preference file and a fixed print
// setup (A4-sized printable area with 18-point margins); the window's own
// settings go to a temporary folder.
class WindowTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::unique_ptr<LayoutModel> model;
    std::unique_ptr<MainWindow> window;
    // Kept after SetUp so that a test can build a second model on equal terms.
    LayoutModel::Dependencies deps;

    void SetUp() override
    {
        // Has to come before the window is made, since the path counts for QSettings objects
        // created afterwards.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath(QStringLiteral("config")));
        deps.preferencesFile = dir.filePath(QStringLiteral("prefs.ini"));
        deps.makeSetup = [](const SheetSettings &settings) {
            PrintSetup setup;
            setup.printerName = QStringLiteral("Test Printer");
            const Size size = settings.sheetSize();
            // Half an inch off both sides, 2 × 18 = 36 points per direction: a sheet of 595 × 842
            // leaves 559 × 806, starting at (18, 18).
            setup.printableRect = {18, 18, size.width - 36, size.height - 36};
            return setup;
        };
        // Short, so tests that wait for a notice to go away stay quick.
        deps.noticeDuration = std::chrono::milliseconds(400);
        // The last chance to change the dependencies: the model is built from them on the next
        // line.
        adjust(deps);
        model = std::make_unique<LayoutModel>(deps);
        openWindow();
    }

    virtual void adjust(LayoutModel::Dependencies &) {}

    void TearDown() override
    {
        // The window holds a reference to the model, so it must go first.
        window.reset();
        model.reset();
    }

    void openWindow()
    {
        window = std::make_unique<MainWindow>(*model);
        window->show();
        // Focus and geometry mean little before the window is on screen, so the wait is part of
        // opening it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // A plain red image under the name "red"; tests rely on that name when they check what is read
    // out.
    static ItemSourcePtr picture(int width = 200, int height = 150)
    {
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::red);
        return ItemSources::fromImage(image, QStringLiteral("red"));
    }

    QAction *menuAction(const QString &menuTitle, const QString &text) const
    {
        for (QAction *menu : window->menuBar()->actions()) {
            // Mnemonic marks are taken out before comparing, so "&Edit" is found as "Edit".
            // Entries that open no menu are skipped.
            if (menu->text().remove(QLatin1Char('&')) != menuTitle || !menu->menu())
                continue;
            for (QAction *action : menu->menu()->actions()) {
                // Undo and Redo carry the action's name after their own.
                if (action->text() == text || action->text().startsWith(text + QLatin1Char(' ')))
                    return action;
            }
        }
        ADD_FAILURE() << "no " << text.toStdString() << " in " << menuTitle.toStdString();
        return nullptr;
    }

    QAction *toolAction(const QString &text) const
    {
        for (QAction *action : window->findChild<QToolBar *>()->actions()) {
            if (action->text() == text)
                return action;
        }
        ADD_FAILURE() << "no toolbar button " << text.toStdString();
        return nullptr;
    }

    template <typename T>
    T *child(const char *name) const
    {
        // The name is the Qt object name. A missing widget fails the test but does not stop it, so
        // null is returned to the caller.
        T *found = window->findChild<T *>(QLatin1String(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
};

} // namespace cartolo::test
