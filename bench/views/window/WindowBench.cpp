// The programs the window-bench script times:
//   window_bench empty           an empty QMainWindow of the window's size
//   window_bench widgets         Qt's widgets alone, laid out as Cartolo's window is
//                                (menus, a toolbar with theme icons, a canvas, a side
//                                panel of fields): what any such window costs before
//                                its own work
//   window_bench window [FILE]   Cartolo's window, as `cartolo [FILE...]` starts it
//   window_bench stalls FILE...  the window loading the files; prints the longest
//                                event-loop stall while they load
// The first two print "painted" once the window has been painted, and exit.

#include "app/WindowApp.h"
#include "model/LayoutModel.h"
#include "views/window/MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>

#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// Reports the first paint of `window` and quits.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget *window) : m_window(window) {}

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (!m_done && event->type() == QEvent::Paint && object->isWidgetType()
            && static_cast<QWidget *>(object)->window() == m_window) {
            m_done = true;
            // After this paint reaches the screen.
            QTimer::singleShot(0, [] {
                std::puts("painted");
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    QWidget *m_window;
    bool m_done = false;
};

int runEmpty(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1180, 920);
    FirstPaint watcher(&window);
    app.installEventFilter(&watcher);
    window.show();
    return app.exec();
}

int runWidgets(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1180, 920);
    for (const char *title : {"&File", "&Edit", "&Arrange", "&Sheet", "&View", "&Help"}) {
        QMenu *menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        for (int i = 0; i < 8; ++i)
            menu->addAction(QStringLiteral("Action %1").arg(i), QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_A + i)));
    }
    QToolBar *toolbar = window.addToolBar(QStringLiteral("Toolbar"));
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // With the desktop theme's icons, as a Linux application shows them.
    const std::pair<const char *, const char *> tools[] = {
        {"Add", "list-add"},
        {"New Sheet", "document-new"},
        {"Delete", "edit-delete"},
        {"Rotate Left", "object-rotate-left"},
        {"Rotate Right", "object-rotate-right"},
        {"Print", "document-print"},
        {"Panel", "sidebar-show-right"},
    };
    for (const auto &[text, icon] : tools)
        toolbar->addAction(QIcon::fromTheme(QString::fromLatin1(icon)), QString::fromLatin1(text));
    auto *splitter = new QSplitter(&window);
    auto *canvas = new QGraphicsView(splitter);
    canvas->setScene(new QGraphicsScene(canvas));
    canvas->scene()->addRect(0, 0, 595, 842, QPen(Qt::gray), Qt::white);
    auto *panel = new QWidget(splitter);
    auto *panelLayout = new QVBoxLayout(panel);
    for (const char *title : {"Sheet", "Selection"}) {
        auto *group = new QGroupBox(QString::fromLatin1(title), panel);
        auto *form = new QFormLayout(group);
        auto *paper = new QComboBox(group);
        paper->addItems({QStringLiteral("A4"), QStringLiteral("Letter")});
        form->addRow(QStringLiteral("Paper:"), paper);
        form->addRow(QStringLiteral("Width:"), new QDoubleSpinBox(group));
        form->addRow(QStringLiteral("Height:"), new QDoubleSpinBox(group));
        form->addRow(new QCheckBox(QStringLiteral("Borderless"), group));
        form->addRow(new QLabel(QStringLiteral("Nothing selected"), group));
        panelLayout->addWidget(group);
    }
    panelLayout->addStretch();
    window.setCentralWidget(splitter);
    FirstPaint watcher(&window);
    app.installEventFilter(&watcher);
    window.show();
    return app.exec();
}

// Ticks every 2 ms and records the longest gap between ticks until the load ends.
struct StallWatch {
    QTimer ticker;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    long ticks = 0;
};

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fputs("usage: window_bench empty | widgets | window [FILE...] | stalls FILE...\n", stderr);
        return 2;
    }
    const char *mode = argv[1];
    std::vector<char *> rest{argv[0]};
    rest.insert(rest.end(), argv + 2, argv + argc);
    int restCount = int(rest.size());
    rest.push_back(nullptr);

    if (std::strcmp(mode, "empty") == 0)
        return runEmpty(restCount, rest.data());
    if (std::strcmp(mode, "widgets") == 0)
        return runWidgets(restCount, rest.data());

    cartolo::app::WindowHooks hooks;
    FirstPaint *watcher = nullptr;
    StallWatch *stalls = nullptr; // made once the application exists, as timers need it
    if (std::strcmp(mode, "window") == 0) {
        hooks.shown = [&watcher](QApplication &app, cartolo::MainWindow &window) {
            watcher = new FirstPaint(&window);
            app.installEventFilter(watcher);
        };
    } else if (std::strcmp(mode, "stalls") == 0) {
        hooks.shown = [&stalls](QApplication &, cartolo::MainWindow &window) {
            stalls = new StallWatch;
            stalls->clock.start();
            stalls->ticker.setTimerType(Qt::PreciseTimer);
            stalls->ticker.setInterval(2);
            QObject::connect(&stalls->ticker, &QTimer::timeout, [stalls] {
                const qint64 now = stalls->clock.nsecsElapsed();
                if (now - stalls->last > 50'000'000 && qEnvironmentVariableIsSet("WINDOW_BENCH_VERBOSE"))
                    std::fprintf(stderr, "stall %.0f ms ending at %.0f ms\n", (now - stalls->last) / 1e6, now / 1e6);
                stalls->longest = std::max(stalls->longest, now - stalls->last);
                stalls->last = now;
                ++stalls->ticks;
            });
            stalls->ticker.start();
            QObject::connect(&window.model(), &cartolo::LayoutModel::importFinished, [stalls, &window] {
                size_t items = 0;
                for (const cartolo::Sheet &sheet : window.model().sheets())
                    items += sheet.items.size();
                std::printf("items %zu\nlongest stall %.1f ms (%ld ticks)\nload %.0f ms\n", items,
                            stalls->longest / 1e6, stalls->ticks, stalls->clock.nsecsElapsed() / 1e6);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        };
    } else {
        std::fprintf(stderr, "window_bench: unknown mode %s\n", mode);
        return 2;
    }
    return cartolo::app::runWindow(restCount, rest.data(), hooks);
}
