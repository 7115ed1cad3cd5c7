/*
 * Checks a row of sheet tiles against the model behind it: which tile is current, what its menu
 * does, when its thumbnail is rendered again, and how clicks, keys and scrolling move along the
 * row. Changes to the model mark tiles stale at once, but the images are rendered later from the
 * event loop, so a test has to call settle or wait before it looks at pixels or render counts. The
 * strip is built over the fixture's model and released in TearDown.
 */
#include "model/ModelFixture.h"
#include "views/strip/SheetStrip.h"
#include "views/strip/SheetTile.h"
#include "views/style/PanelPalette.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

namespace cartolo::test {
namespace {

class SheetStripTest : public ModelTest {
protected:
    std::unique_ptr<SheetStrip> strip;

    void SetUp() override
    {
        ModelTest::SetUp();
        useA4();
    }
    void TearDown() override { strip.reset(); }

    // A source whose thumbnail is a red square, so that items show in thumbnails.
    static ItemSourcePtr redSource()
    {
        auto s = std::make_shared<ItemSource>(*source({100, 80}));
        std::shared_ptr<Bitmap> thumb = Bitmap::create(100, 80);
        // This QImage wraps the bitmap's own memory without copying, so the fill lands in the
        // thumbnail. The stride is passed on because rows may be padded beyond 100 pixels.
        QImage(thumb->mutableData(), 100, 80, thumb->stride(), QImage::Format_ARGB32_Premultiplied).fill(Qt::red);
        s->thumbnail = thumb;
        return s;
    }

    // `counts[i]` items on sheet i; the sheet at `current` is shown.
    void makeSheets(const std::vector<int> &counts, int current)
    {
        // The model starts with one sheet, which serves as sheet 0. Each addSheet makes the new
        // sheet current, so put places the items there. Items are 100 pt wide and 120 pt apart:
        // two of them are centred at 80 and 200, with 20 pt between them.
        for (size_t i = 0; i < counts.size(); ++i) {
            if (i > 0)
                model->addSheet();
            for (int n = 0; n < counts[i]; ++n)
                put({PlacedItem::make(redSource(), {80.0 + 120 * n, 100}, 100)});
        }
        model->selectSheet(current);
        stack.clear();
    }

    void show(int width = 600)
    {
        strip = std::make_unique<SheetStrip>(*model);
        strip->resize(width, strip->height());
        strip->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(strip.get()));
    }

    // Lets the strip render what went stale, as it does after a repaint.
    static void settle()
    {
        // Two passes, so that work queued during the first gets its turn too.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    SheetTile *tile(int index) const { return strip->tiles().at(size_t(index)); }

    static QColor pixel(SheetTile *t, QPointF at)
    {
        // The grab is in device pixels while the point is in logical ones: at a ratio of 2, x =
        // 0.5 reads pixel 1.
        const QImage image = t->grab().toImage();
        const double ratio = image.devicePixelRatio();
        return image.pixelColor(int(at.x() * ratio), int(at.y() * ratio));
    }
};

TEST_F(SheetStripTest, ThreeSheetsShowNumbersCurrentBorderAndMenuEnabling)
{
    makeSheets({1, 0, 2}, 1);
    show();
    ASSERT_EQ(strip->tiles().size(), 3u);
    const QColor accent = PanelPalette::accent(strip->palette());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        SheetTile *t = tile(i);
        EXPECT_EQ(t->value().number, i + 1);
        EXPECT_EQ(t->value().isCurrent, i == 1);
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(t);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Sheet %1").arg(i + 1));
        EXPECT_EQ(a->role(), QAccessible::Button);
        EXPECT_EQ(bool(a->state().selected), i == 1);
        // Two points of accent inside the current thumbnail's edge; a grey line elsewhere.
        const QRectF thumb = t->thumbnailRect();
        const double y = thumb.center().y();
        EXPECT_EQ(pixel(t, {thumb.left() + 0.5, y}) == accent, i == 1);
        EXPECT_EQ(pixel(t, {thumb.left() + 1.5, y}) == accent, i == 1);
        EXPECT_NE(pixel(t, {thumb.left() + 0.5, y}), QColor(Qt::white));

        const std::unique_ptr<QMenu> menu = strip->menuForSheet(i);
        const QList<QAction *> actions = menu->actions();
        ASSERT_EQ(actions.size(), 5);
        QStringList texts;
        for (QAction *action : actions)
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        EXPECT_EQ(texts, (QStringList{"Duplicate Sheet", "Move Left", "Move Right", "-", "Delete Sheet"}));
        // The first sheet can't move left and the last can't move right. The separator takes index
        // 3, so Delete Sheet is actions[4].
        EXPECT_EQ(actions[1]->isEnabled(), i > 0);
        EXPECT_EQ(actions[2]->isEnabled(), i < 2);
        EXPECT_TRUE(actions[0]->isEnabled() && actions[4]->isEnabled());
    }
}

TEST_F(SheetStripTest, MenuActionsCallTheSheetOperations)
{
    makeSheets({1, 2, 0}, 2);
    show();
    const std::vector<QUuid> before = sheetIds();

    // The caller owns the menu, and this temporary one is gone after the statement, so the action
    // has to do its work within trigger. The current sheet stays the same one, but its index drops
    // from 2 to 1 as the other sheet passes it.
    strip->menuForSheet(1)->actions()[2]->trigger(); // Move Right
    EXPECT_EQ(sheetIds(), (std::vector<QUuid>{before[0], before[2], before[1]}));
    EXPECT_EQ(model->currentSheetIndex(), 1);

    strip->menuForSheet(1)->actions()[4]->trigger(); // Delete the current sheet
    EXPECT_EQ(sheetIds(), (std::vector<QUuid>{before[0], before[1]}));
    EXPECT_EQ(model->currentSheetIndex(), 1);
    ASSERT_EQ(strip->tiles().size(), 2u);
    EXPECT_TRUE(tile(1)->value().isCurrent);
    EXPECT_EQ(tile(1)->value().sheet.id, before[1]);

    strip->menuForSheet(0)->actions()[0]->trigger(); // Duplicate
    EXPECT_EQ(model->sheets().size(), 3u);
    EXPECT_EQ(model->currentSheetIndex(), 1);

    // The current index goes from 1 to 2 among four sheets: the new sheet comes right after the
    // current one, not at the end of the row.
    QTest::mouseClick(strip->addButton(), Qt::LeftButton);
    EXPECT_EQ(model->sheets().size(), 4u);
    EXPECT_EQ(model->currentSheetIndex(), 2);
    EXPECT_EQ(strip->tiles().size(), 4u);
}

TEST_F(SheetStripTest, OnlyTheChangedTileRendersAgain)
{
    makeSheets({1, 1, 1}, 0);
    show();
    const int initial = strip->thumbnailRenderCount();
    EXPECT_EQ(initial, 3);
    // An equal cache key later on proves that this image was neither replaced nor written to,
    // which equal pixels alone would not.
    const qint64 firstKey = tile(0)->thumbnail().cacheKey();

    model->selectSheet(1); // the current look changes, the thumbnails do not
    settle();
    EXPECT_EQ(strip->thumbnailRenderCount(), initial);
    EXPECT_TRUE(tile(1)->value().isCurrent);

    const QImage before = tile(1)->thumbnail().copy();
    // perform edits the current sheet, here sheet 1. Its tile is stale right away, while the
    // render count rises only after settle.
    model->perform(QStringLiteral("Move"), [](std::vector<PlacedItem> &items) { items[0].center.x += 150; });
    EXPECT_TRUE(tile(1)->isStale());
    EXPECT_FALSE(tile(0)->isStale());
    settle();
    EXPECT_EQ(strip->thumbnailRenderCount(), initial + 1);
    EXPECT_NE(tile(1)->thumbnail(), before);
    EXPECT_EQ(tile(0)->thumbnail().cacheKey(), firstKey);

    model->setSettings({PaperFormat::a5, false, false, std::nullopt});
    settle();
    // One render for the moved item plus three more, since new paper makes every thumbnail out of
    // date.
    EXPECT_EQ(strip->thumbnailRenderCount(), initial + 4);
}

TEST_F(SheetStripTest, ThumbnailSizeFollowsThePaper)
{
    struct Case {
        PaperFormat paper;
        bool landscape;
        QSize pixels;
        QSizeF points;
    };
    // The longer side takes 72 points, at two pixels per point. For upright A4 the width is 144 ×
    // 210 / 297 = 101.8 pixels, cut to 101, and therefore 50.5 points.
    const Case cases[] = {
        {PaperFormat::photo10x15, true, {144, 96}, {72, 48}},
        {PaperFormat::a4, false, {101, 144}, {50.5, 72}},
    };
    show();
    for (const Case &c : cases) {
        model->setSettings({c.paper, c.landscape, false, std::nullopt});
        settle();
        const QImage &thumb = tile(0)->thumbnail();
        EXPECT_EQ(thumb.size(), c.pixels);
        EXPECT_EQ(thumb.deviceIndependentSize(), c.points);
        EXPECT_EQ(tile(0)->thumbnailRect().height(), c.points.height());
        // An empty sheet is plain white paper.
        EXPECT_EQ(thumb.pixelColor(thumb.width() / 2, thumb.height() / 2), QColor(Qt::white));
    }
}

// The window's import leaves PDF pages' thumbnails for later: tiles show the
// pages grey at first, then every one fills in as the thumbnails come.
TEST_F(SheetStripTest, ImportedPagesFillInAsTheirThumbnailsCome)
{
    show(400); // a few tiles on screen, the rest beyond
    const QString path = writeRedPdf(dir.filePath(QStringLiteral("long.pdf")), 20, {450, 600});
    // The spy is connected before the import starts, so the signal can't be missed.
    QSignalSpy finished(model.get(), &LayoutModel::importFinished);
    model->addFiles({QUrl::fromLocalFile(path)});
    ASSERT_TRUE(finished.wait(20000));
    ASSERT_EQ(strip->tiles().size(), 20u);
    const auto filledIn = [this] {
        return std::all_of(strip->tiles().begin(), strip->tiles().end(),
                           [](const SheetTile *t) { return t->awaitedSources().empty() && !t->isStale(); });
    };
    EXPECT_TRUE(QTest::qWaitFor(filledIn, 30000));
    const Size sheet = model->sheetSize();
    // The item's centre is scaled from sheet to thumbnail coordinates: halfway across the sheet is
    // pixel 50 of 101. The colour limits leave room for scaling, yet the grey placeholder can't
    // pass, as its green and blue would be as high as its red.
    for (int i = 0; i < 20; ++i) {
        const QImage &thumb = tile(i)->thumbnail();
        const Point centre = model->sheets()[size_t(i)].items.at(0).center;
        const QColor at = thumb.pixelColor(int(centre.x / sheet.width * thumb.width()),
                                           int(centre.y / sheet.height * thumb.height()));
        EXPECT_TRUE(at.red() > 200 && at.green() < 60 && at.blue() < 60) << i << " " << at.name().toStdString();
    }
}

TEST_F(SheetStripTest, ClickSelectsAndTheStripCentresTheCurrentTile)
{
    makeSheets(std::vector<int>(12, 0), 0);
    show(400);
    QScrollBar *bar = strip->horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), 0);

    QTest::mouseClick(tile(3), Qt::LeftButton, {}, tile(3)->rect().center());
    EXPECT_EQ(model->currentSheetIndex(), 3);
    // Centring puts the tile's middle in the middle of the viewport: a tile centred at 500 in a
    // viewport 400 wide needs a value of 300. The bar may get there only after some events, hence
    // the wait.
    const int centred = tile(3)->geometry().center().x() - strip->viewport()->width() / 2;
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() == centred; }, 2000)) << bar->value() << " " << centred;

    model->selectSheet(11); // the end of the row: as far as it goes
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() == bar->maximum(); }, 2000));
}

TEST_F(SheetStripTest, KeyboardMovesBetweenTilesSelectsAndOpensTheMenu)
{
    makeSheets({0, 0, 0}, 1);
    show();
    strip->activateWindow();
    tile(1)->setFocus();
    // Tab reaches the current tile only; no click takes the keyboard.
    EXPECT_EQ(tile(1)->focusPolicy(), Qt::TabFocus);
    EXPECT_EQ(tile(0)->focusPolicy(), Qt::NoFocus);

    QTest::keyClick(tile(1), Qt::Key_Right);
    EXPECT_TRUE(tile(2)->hasFocus());
    EXPECT_EQ(model->currentSheetIndex(), 1); // moving focus selects nothing
    QTest::keyClick(tile(2), Qt::Key_Left);
    QTest::keyClick(tile(1), Qt::Key_Left);
    EXPECT_TRUE(tile(0)->hasFocus());
    QTest::keyClick(tile(0), Qt::Key_Return);
    EXPECT_EQ(model->currentSheetIndex(), 0);

    QString shownMenu;
    // Queued before the menu opens, because sendEvent below doesn't return until the menu is
    // closed; the timer fires in the menu's own event loop, notes the first entry and closes it.
    // If no menu came up, shownMenu would stay empty and the comparison would fail.
    QTimer::singleShot(0, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            shownMenu = menu->actions().value(0)->text();
            menu->close();
        }
    });
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, tile(0)->rect().center(), tile(0)->mapToGlobal(tile(0)->rect().center()));
    QApplication::sendEvent(tile(0), &menuKey);
    EXPECT_EQ(shownMenu, QStringLiteral("Duplicate Sheet"));
}

} // namespace
} // namespace cartolo::test
