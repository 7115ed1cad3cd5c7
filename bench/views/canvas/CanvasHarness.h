#pragma once

// What the canvas benchmark and the screenshot tool share: a model on a
// private preference file whose printer has 18-point margins, and mouse
// events sent to the canvas as the window system sends them.
#include "model/LayoutModel.h"
#include "views/canvas/SheetCanvasView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <memory>

namespace cartolo::bench {

inline std::unique_ptr<LayoutModel> makeModel(const QTemporaryDir &dir)
{
    LayoutModel::Dependencies deps;
    deps.preferencesFile = dir.filePath(QStringLiteral("prefs.ini"));
    deps.makeSetup = [](const SheetSettings &settings) {
        PrintSetup setup;
        const Size size = settings.sheetSize();
        setup.printerName = QStringLiteral("Office");
        setup.printableRect = {18, 18, size.width - 36, size.height - 36};
        return setup;
    };
    return std::make_unique<LayoutModel>(std::move(deps));
}

inline void sendMouse(SheetCanvasView &view, QEvent::Type type, QPointF pos, Qt::MouseButton button,
                      Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = {})
{
    QMouseEvent event(type, pos, view.viewport()->mapToGlobal(pos), button, buttons, modifiers);
    QApplication::sendEvent(view.viewport(), &event);
}

} // namespace cartolo::bench
