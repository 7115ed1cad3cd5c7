// What the canvas shows for a model state: paper, items, margins, crop marks, selection.
#include "CanvasFixture.h"

#include "sources/ItemSources.h"
#include "sources/PreviewCache.h"

#include <QImage>

using namespace cartolo;
using namespace cartolo::test;

namespace {

const Size kA4{595.2755905511812, 841.8897637795277};

} // namespace

class CanvasDisplayTest : public CanvasTest {};

TEST_F(CanvasDisplayTest, SheetIsCentredAndItemsSitOnTheirFrames)
{
    // Scale min(620 / 595.28, 920 / 841.89); the origin on whole points.
    const double s = std::min(620 / kA4.width, 920 / kA4.height);
    const QPointF origin(std::round((700 - kA4.width * s) / 2), std::round((1000 - kA4.height * s) / 2));
    EXPECT_DOUBLE_EQ(view->viewTransform().scale, s);
    EXPECT_EQ(view->viewTransform().origin, origin);
    expectNear(layer("sheetClip")->sceneBoundingRect(), QRectF(origin, QSizeF(kA4.width, kA4.height) * s));

    // Upright, turned a quarter, and hanging over the paper's right edge.
    const std::vector<QUuid> ids = put({item({400, 300}, {250, 300}, 200), item({400, 300}, {300, 600}, 200, 1),
                                        item({100, 100}, {590, 100}, 100)});
    settle();
    for (const QUuid &id : ids)
        expectNear(shownFrame(id), view->toView(itemById(id).frame()));
    // Stacking follows the sheet order; the picture is clipped to the paper, its outline is not.
    EXPECT_LT(part("image", ids[0])->zValue(), part("image", ids[2])->zValue());
    EXPECT_TRUE(layer("sheetClip")->flags().testFlag(QGraphicsItem::ItemClipsChildrenToShape));
    EXPECT_FALSE(part("chrome", ids[2])->isClipped());

    // A smaller view keeps the scale floor and centres the sheet past the edges.
    view->resize(60, 50);
    settle();
    EXPECT_DOUBLE_EQ(view->viewTransform().scale, 0.05);
    expectNear(shownFrame(ids[0]), view->toView(itemById(ids[0]).frame()));
}

TEST_F(CanvasDisplayTest, HandlesOnlyForASingleSelection)
{
    const std::vector<QUuid> ids = put({item({100, 80}, {200, 300}), item({100, 80}, {400, 300})});
    select({ids[0]});
    settle();
    EXPECT_EQ(count("handle"), 4);
    const QRectF frame = view->toView(itemById(ids[0]).frame());
    QList<QPointF> centres;
    for (QGraphicsItem *item : view->scene()->items()) {
        if (item->data(canvas::kRoleKey) == "handle" && item->isVisible()) {
            EXPECT_NEAR(item->sceneBoundingRect().width(), 9, 0.01);
            centres << item->sceneBoundingRect().center();
        }
    }
    for (const QPointF corner : {frame.topLeft(), frame.topRight(), frame.bottomLeft(), frame.bottomRight()}) {
        EXPECT_TRUE(std::any_of(centres.begin(), centres.end(),
                                [&](QPointF c) { return QLineF(c, corner).length() < 0.01; }));
    }
    auto *chrome = static_cast<QGraphicsRectItem *>(part("chrome", ids[0]));
    EXPECT_EQ(chrome->pen().widthF(), 2);
    EXPECT_EQ(chrome->pen().color(), view->palette().color(QPalette::Highlight));

    select(ids);
    settle();
    EXPECT_EQ(count("handle"), 0);
    EXPECT_EQ(static_cast<QGraphicsRectItem *>(part("chrome", ids[1]))->pen().widthF(), 2);
    model->setSelection({});
    settle();
    EXPECT_EQ(static_cast<QGraphicsRectItem *>(part("chrome", ids[1]))->pen().color(),
              QColor::fromRgbF(0, 0, 0, 0.18f));
}

TEST_F(CanvasDisplayTest, MarginIndicationOnlyWithMarginsOnEverySide)
{
    struct Case {
        double margin;
        bool borderless;
        bool shown;
    };
    for (const Case c : {Case{18, false, true}, Case{0.1, false, true}, Case{0.05, false, false}, Case{0, true, false}}) {
        SCOPED_TRACE(c.margin);
        margin = c.margin;
        model->setSettings({PaperFormat::a4, c.borderless, false, std::nullopt});
        model->refreshSetup();
        settle();
        for (const char *role : {"marginFill", "hatch", "printableBorder"})
            EXPECT_EQ(layer(role)->isVisible(), c.shown) << role;
    }

    margin = 18;
    model->setSettings({PaperFormat::a4, false, false, std::nullopt});
    settle(300);
    const double s = view->viewTransform().scale;
    expectNear(pathLayer("printableBorder")->path().boundingRect(),
               QRectF(18 * s, 18 * s, (kA4.width - 36) * s, (kA4.height - 36) * s));
    EXPECT_EQ(pathLayer("printableBorder")->pen().dashPattern(), QList<qreal>({4, 3}));
    EXPECT_EQ(pathLayer("marginFill")->path().fillRule(), Qt::OddEvenFill);
    // The hatch fills the same ring as the tint, with a texture that does not
    // depend on the sheet's size on screen.
    EXPECT_EQ(pathLayer("hatch")->path(), pathLayer("marginFill")->path());
    EXPECT_EQ(pathLayer("hatch")->brush().style(), Qt::TexturePattern);
}

TEST_F(CanvasDisplayTest, CropMarksFollowEveryItem)
{
    // Frame (100, 200, 300, 150): the marks of its top-left and bottom-right corners.
    put({item({300, 150}, {250, 275}), item({50, 50}, {400, 600})});
    settle();
    EXPECT_FALSE(layer("cropMarks")->isVisible());
    model->setCropMarks(true);
    settle();
    const QPainterPath path = pathLayer("cropMarks")->path();
    ASSERT_EQ(path.elementCount(), 2 * 8 * 2);
    const double s = view->viewTransform().scale;
    const auto point = [&](int i) { return QPointF(path.elementAt(i).x / s, path.elementAt(i).y / s); };
    EXPECT_NEAR(point(0).x(), 95.748, 0.001);
    EXPECT_NEAR(point(1).x(), 84.409, 0.001);
    EXPECT_NEAR(point(15).y(), 365.591, 0.001);
    EXPECT_NEAR(point(15).x(), 400, 0.001);
    EXPECT_EQ(pathLayer("cropMarks")->pen().widthF(), 0.5);
}

TEST_F(CanvasDisplayTest, ChangingSheetsReplacesTheItemLayers)
{
    const QUuid first = put({item({100, 80}, {200, 300})}).front();
    model->addSheet();
    const QUuid second = put({item({100, 80}, {300, 300})}).front();
    settle();
    EXPECT_EQ(part("image", first), nullptr);
    EXPECT_NE(part("image", second), nullptr);
    model->selectSheet(0);
    settle();
    EXPECT_NE(part("image", first), nullptr);
    EXPECT_EQ(part("image", second), nullptr);
}

TEST_F(CanvasDisplayTest, ScreenshotMatchesTheSheetGeometry)
{
    const QImage red = [] {
        QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::red);
        return image;
    }();
    const ItemSourcePtr source = ItemSources::fromImage(red, QStringLiteral("red"));
    PreviewCache::shared().previewNow(source); // ready before the first paint
    put({PlacedItem::make(source, {300, 400}, 200)});
    settle();

    const QImage shot = view->grab().toImage();
    const auto colour = [&](double x, double y) { return shot.pixelColor(at(x, y).toPoint()); };
    EXPECT_EQ(shot.pixel(5, 5), view->palette().color(QPalette::Dark).rgb()); // the backdrop
    EXPECT_EQ(colour(300, 400).rgb(), QColor(Qt::red).rgb()); // the item
    EXPECT_EQ(colour(100, 700).rgb(), QColor(Qt::white).rgb()); // printable paper
    const QColor tint = colour(kA4.width / 2, 8);                             // the margin, between hatch lines
    EXPECT_GE(tint.red(), 250);
    EXPECT_LT(tint.green(), 245);
    EXPECT_GT(tint.green(), 100);
    // Along the top margin, every fifth view point or so crosses a hatch line.
    int lines = 0;
    const QPoint start = at(kA4.width / 4, 8).toPoint();
    for (int x = start.x(); x < start.x() + 50; ++x)
        lines += shot.pixelColor(x, start.y()).green() + 40 < tint.green();
    EXPECT_GE(lines, 8);
    EXPECT_LE(lines, 25);
    EXPECT_NE(colour(-20, 400).rgb(), QColor(Qt::white).rgb()); // left of the paper
}

TEST_F(CanvasDisplayTest, AnItemWithoutAPictureYetShowsItsPlace)
{
    // No thumbnail, and a preview that cannot be made: as a PDF page looks
    // until its preview is drawn. Grey, never the paper showing through.
    put({item({200, 100}, {300, 400})});
    settle();
    PreviewCache::shared().waitForIdle();
    settle();
    const QImage shot = view->grab().toImage();
    const QColor inside = shot.pixelColor(at(300, 400).toPoint());
    EXPECT_EQ(inside.red(), inside.blue());
    EXPECT_LT(inside.red(), 235);
    EXPECT_GT(inside.red(), 200);
    EXPECT_EQ(shot.pixelColor(at(300, 300).toPoint()).rgb(), QColor(Qt::white).rgb()); // the paper beside it
}
