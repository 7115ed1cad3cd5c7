// Renders the canvas in the states worth looking at, one PNG each, for a
// visual check under a real display (Xvfb) or offscreen:
//   canvas_shots OUTDIR PHOTO... [-- PDF]
// compact.png: the photos at postcard size after Compact; crop-marks.png: the same with crop
// marks; margin.png: a corner of the sheet, enlarged; resize-hud.png: the
// first PDF page selected, halfway through a corner resize; dark.png: a dark
// palette. The printer has 18-point margins. QT_SCALE_FACTOR applies.
#include "CanvasHarness.h"
#include "sources/PreviewCache.h"
#include "views/canvas/SheetCanvasView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <QUrl>

#include <iostream>

using namespace cartolo;

namespace {

void settle(int ms = 400)
{
    PreviewCache::shared().waitForIdle();
    QTest::qWait(ms);
}

bool save(QWidget *widget, const QString &path, const QRect &part = {})
{
    const QPixmap shot = part.isNull() ? widget->grab() : widget->grab(part);
    const bool saved = shot.save(path);
    std::cout << (saved ? "wrote " : "could not write ") << path.toStdString() << '\n';
    return saved;
}

bool addAndWait(LayoutModel &model, const QList<QUrl> &files)
{
    QSignalSpy finished(&model, &LayoutModel::importFinished);
    model.addFiles(files);
    return finished.wait(120000);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QStringList args = QApplication::arguments().mid(1);
    if (args.size() < 2) {
        std::cerr << "usage: canvas_shots OUTDIR PHOTO... [-- PDF]\n";
        return 2;
    }
    const QString out = args.front();
    QList<QUrl> photos;
    QList<QUrl> pdfs;
    bool afterDash = false;
    for (const QString &arg : args.mid(1)) {
        if (arg == QLatin1String("--"))
            afterDash = true;
        else
            (afterDash ? pdfs : photos) << QUrl::fromLocalFile(arg);
    }

    QTemporaryDir dir;
    const std::unique_ptr<LayoutModel> owned = bench::makeModel(dir);
    LayoutModel &model = *owned;
    QUndoStack stack;
    model.setUndoStack(&stack);
    model.setGapMM(3);

    SheetCanvasView view(model);
    view.resize(1000, 800);
    view.show();
    settle();

    if (!addAndWait(model, photos))
        return 1;
    // Photos without a resolution fill a sheet each; postcard size packs them together.
    for (int i = 0; i < int(model.sheets().size()); ++i) {
        model.selectSheet(i);
        model.selectAll();
        model.applySize(LayoutModel::SizeMode::fitWithinPreset({90, 60}));
    }
    model.selectSheet(0);
    model.arrangeCompact();
    model.setSelection({});
    settle();
    save(&view, out + QStringLiteral("/compact.png"));
    model.setCropMarks(true);
    settle();
    save(&view, out + QStringLiteral("/crop-marks.png"));
    const QPointF corner = view.toView(Point{0, 0});
    save(&view, out + QStringLiteral("/margin.png"), QRect(corner.toPoint() - QPoint(20, 20), QSize(160, 120)));
    model.setCropMarks(false);

    if (!pdfs.isEmpty()) {
        model.clearAll();
        if (!addAndWait(model, pdfs.mid(0, 1)))
            return 1;
        const PlacedItem first = model.items().front();
        model.setSelection({first.id});
        settle();
        const Rect f = first.frame();
        const QPointF handle = view.toView(Point{f.maxX(), f.maxY()});
        bench::sendMouse(view, QEvent::MouseButtonPress, handle, Qt::LeftButton, Qt::LeftButton);
        bench::sendMouse(view, QEvent::MouseMove, handle - QPointF(30, 20), Qt::NoButton, Qt::LeftButton);
        bench::sendMouse(view, QEvent::MouseMove, handle - QPointF(60, 40), Qt::NoButton, Qt::LeftButton);
        settle(100);
        save(&view, out + QStringLiteral("/resize-hud.png"));
        bench::sendMouse(view, QEvent::MouseButtonRelease, handle - QPointF(60, 40), Qt::LeftButton, Qt::NoButton);
        settle();
    }

    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    QApplication::setPalette(dark);
    settle();
    save(&view, out + QStringLiteral("/dark.png"));
    return 0;
}
