// The window application exactly as `cartolo` starts it, with a remote
// control on standard input for the journal tests: one command per line,
// one answer line each.
//
//   add PATH...        the files as from the open dialog, once imported
//   paste W H          a picture in memory of W x H pixels
//   select-all | nudge DX DY | rotate | sheet N | new-sheet | undo
//   drag X0 Y0 X1 Y1   a mouse drag on the canvas, in sheet points
//   paper RAW LANDSCAPE
//   restored           once a restore of the journal has reached the sheets
//   reopen             Reopen Last Layout, once restored
//   dump               the layout as JSON
//   menus              the menu bar's titles, separated by |
//   quit               closes the window
#include "app/WindowApp.h"
#include "model/LayoutModel.h"
#include "sources/ItemSources.h"
#include "views/canvas/SheetCanvasView.h"
#include "views/window/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSocketNotifier>
#include <QTextStream>

#include <unistd.h>

using namespace cartolo;

namespace {

// Goes straight to the descriptor, past any stdio buffer, so the line leaves at once. The test's
// send() takes one line per command: a second line would be read as the answer to the next
// command, and a missing one leaves it waiting.
void answer(const QByteArray &line)
{
    const QByteArray out = line + '\n';
    ::write(STDOUT_FILENO, out.constData(), size_t(out.size()));
}

// Searches the menus in the menu bar, not just one, for an action whose text matches exactly, so
// the lookup depends on the language of the menus. Null when nothing matches.
QAction *fileAction(MainWindow &window, const QString &text)
{
    for (QAction *menu : window.menuBar()->actions()) {
        if (!menu->menu())
            continue;
        for (QAction *action : menu->menu()->actions()) {
            if (action->text() == text)
                return action;
        }
    }
    return nullptr;
}

// Sheets and items keep the model's order, since the tests compare them index by index.
QByteArray dump(LayoutModel &model, MainWindow &window)
{
    QJsonArray sheets;
    for (const Sheet &sheet : model.sheets()) {
        QJsonArray items;
        for (const PlacedItem &item : sheet.items) {
            items.append(QJsonObject{{QStringLiteral("id"), item.id.toString()},
                                     {QStringLiteral("name"), item.source->name},
                                     {QStringLiteral("x"), item.center.x},
                                     {QStringLiteral("y"), item.center.y},
                                     {QStringLiteral("width"), item.width},
                                     {QStringLiteral("rotation"), item.rotation}});
        }
        sheets.append(QJsonObject{{QStringLiteral("id"), sheet.id.toString()}, {QStringLiteral("items"), items}});
    }
    const QAction *reopen = fileAction(window, QStringLiteral("Reopen Last Layout"));
    // The compact form has no line breaks, and one inside a notice is escaped, so the whole layout
    // fits the single answer line.
    return QJsonDocument(QJsonObject{{QStringLiteral("sheets"), sheets},
                                     {QStringLiteral("current"), model.currentSheetIndex()},
                                     {QStringLiteral("reopen"), reopen && reopen->isEnabled()},
                                     {QStringLiteral("notice"), model.notice().value_or(QString())},
                                     {QStringLiteral("undo"), window.undoStack()->undoText()},
                                     {QStringLiteral("paper"), model.settings().paper.rawValue()}})
        .toJson(QJsonDocument::Compact);
}

// Here `button` is the one that changed and `buttons` those held after the event. sendEvent
// delivers at once, so the view has handled the event when this returns.
void mouse(SheetCanvasView &view, QEvent::Type type, Point at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    const QPointF pos = view.toView(at);
    QMouseEvent event(type, pos, view.viewport()->mapToGlobal(pos), button, buttons, {});
    QApplication::sendEvent(view.viewport(), &event);
}

// Commands that end later or give an answer of their own answer in their branch and return. The
// others do their work at once and fall through to the "ok" at the end.
void run(const QList<QByteArray> &words, LayoutModel &model, MainWindow &window, bool &restored)
{
    const QByteArray command = words.value(0);
    // A missing or unreadable word counts as 0.
    const auto number = [&](int i) { return words.value(i).toDouble(); };
    if (command == "add") {
        QList<QUrl> urls;
        for (int i = 1; i < words.size(); ++i)
            urls << QUrl::fromLocalFile(QString::fromUtf8(words[i]));
        // Connected before addFiles so that the signal can't be missed, and for one shot only, or
        // each later import would send an extra "ok".
        QObject::connect(&model, &LayoutModel::importFinished, &model, [] { answer("ok"); },
                         Qt::SingleShotConnection);
        model.addFiles(urls);
        return;
    }
    if (command == "restored" || command == "reopen") {
        if (command == "reopen") {
            // An earlier restore may have left the flag set. It is cleared before the trigger, so
            // that only this reopening can set it again.
            restored = false;
            fileAction(window, QStringLiteral("Reopen Last Layout"))->trigger();
        }
        // The restore may already be over, in which case no further signal would come. Otherwise
        // the answer waits for the signal.
        if (restored)
            answer("ok");
        else
            QObject::connect(&model, &LayoutModel::layoutRestored, &model, [] { answer("ok"); },
                             Qt::SingleShotConnection);
        return;
    }
    if (command == "paste") {
        // A new QImage has undefined pixels, so it is filled before use.
        QImage image(int(number(1)), int(number(2)), QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(40, 120, 200));
        model.add({ItemSources::fromImage(image, QStringLiteral("Pasted Image"))});
    } else if (command == "select-all") {
        model.selectAll();
    } else if (command == "nudge") {
        model.nudgeSelection(number(1), number(2));
    } else if (command == "rotate") {
        model.rotateSelection(1);
    } else if (command == "sheet") {
        model.selectSheet(int(number(1)));
    } else if (command == "new-sheet") {
        model.moveSelectionToSheet(std::nullopt);
    } else if (command == "undo") {
        window.undoStack()->undo();
    } else if (command == "paper") {
        // Starts from the current settings, so that only paper and orientation change.
        SheetSettings settings = model.settings();
        settings.paper = *PaperFormat::fromRawValue(QString::fromUtf8(words.value(1)));
        settings.landscape = words.value(2) == "1";
        model.setSettings(settings);
    } else if (command == "drag") {
        auto *view = window.findChild<SheetCanvasView *>();
        mouse(*view, QEvent::MouseButtonPress, {number(1), number(2)}, Qt::LeftButton, Qt::LeftButton);
        // Four moves at even steps, the last on the release point: "drag 10 20 50 100" moves to
        // (20, 40), (30, 60), (40, 80) and (50, 100).
        for (int step = 1; step <= 4; ++step) {
            const double t = step / 4.0;
            const Point p{number(1) + (number(3) - number(1)) * t, number(2) + (number(4) - number(2)) * t};
            mouse(*view, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
        }
        // The left button is the one that changed and is no longer held, hence NoButton for the
        // held ones.
        mouse(*view, QEvent::MouseButtonRelease, {number(3), number(4)}, Qt::LeftButton, Qt::NoButton);
    } else if (command == "dump") {
        answer(dump(model, window));
        return;
    } else if (command == "menus") {
        QStringList titles;
        for (QAction *menu : window.menuBar()->actions())
            titles << menu->text();
        answer(titles.join(QLatin1Char('|')).toUtf8());
        return;
    } else if (command == "quit") {
        // Answers first, since closing the window may end the program.
        answer("ok");
        window.close();
        return;
    } else {
        answer("unknown " + command);
        return;
    }
    answer("ok");
}

} // namespace

// `pending` and `restored` live here because the callbacks use them by reference for as long as
// runWindow runs.
int main(int argc, char **argv)
{
    app::WindowHooks hooks;
    bool restored = false;
    QByteArray pending;
    hooks.shown = [&](QApplication &, MainWindow &window) {
        LayoutModel &model = window.model();
        // Connected before any command is read, so a restore that ends before "restored" is asked
        // for is remembered.
        QObject::connect(&model, &LayoutModel::layoutRestored, &model, [&restored] { restored = true; });
        auto *input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &window);
        // `input` is copied, as the local pointer is gone when the notifier fires. The notifier
        // itself belongs to the window.
        QObject::connect(input, &QSocketNotifier::activated, &window, [&, input, &window = window, &model = model] {
            char buffer[4096];
            const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
            // At end of input the descriptor stays readable, and the notifier would fire without
            // end if it were left on.
            if (n <= 0) {
                input->setEnabled(false);
                return;
            }
            // A read may stop inside a line or bring several. "du" followed by "mp\nquit\n" runs
            // dump, then quit, and leaves nothing pending.
            pending.append(buffer, n);
            qsizetype end;
            while ((end = pending.indexOf('\n')) >= 0) {
                const QByteArray line = pending.left(end);
                // Taken out before it runs, so that a command can't meet its own line again.
                pending.remove(0, end + 1);
                // simplified() trims the line and joins runs of blanks, so no empty words arise
                // between arguments. Paths must therefore hold no blanks.
                run(line.simplified().split(' '), model, window, restored);
            }
        });
    };
    return app::runWindow(argc, argv, hooks);
}
