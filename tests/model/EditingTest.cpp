// Commands on the selection (A4 portrait, printable 18..577.28 x 18..823.89).
#include "ModelFixture.h"

using namespace cartolo;
using namespace cartolo::test;

namespace {
// Points per millimetre. The model's value setters take millimetres while frames and centres are
// in points, so 50 mm is expected as 50 * 72 / 25.4 = 141.73 points.
constexpr double kMM = 72.0 / 25.4;
}

// The expected numbers in these tests depend on the A4 sheet, so a loop that calls rebuild() to
// start a row afresh has to call useA4() again before it places items.
class EditingTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        useA4();
    }
};

// Aligning moves the selection by one common offset, taken from the union of the selected frames,
// so the items keep their distance from one another. Aligning each item by itself would fail here:
// with left alignment the second item moves from x 200 to 118, not to 18.
TEST_F(EditingTest, AlignMovesTheSelectionAsOneBlock)
{
    struct Row {
        LayoutModel::Alignment alignment;
        // The shift expected of both selected centres, not a position.
        Point offset;
    };
    // Union of the two frames: x 100..300, y 200..450.
    const double right = 595.2755905511812 - 18;
    const double bottom = 841.8897637795277 - 18;
    // The edge rows target the printable area, 18 points inside the sheet; the centre rows use
    // half the sheet, which is also the middle of the printable area because the margins are
    // equal. For left, 18 - 100 = -82 takes the centres from 150 and 250 to 68 and 168.
    const Row rows[] = {
        {LayoutModel::Alignment::left, {18 - 100, 0}},
        {LayoutModel::Alignment::horizontalCenter, {595.2755905511812 / 2 - 200, 0}},
        {LayoutModel::Alignment::right, {right - 300, 0}},
        {LayoutModel::Alignment::top, {0, 18 - 200}},
        {LayoutModel::Alignment::verticalCenter, {0, 841.8897637795277 / 2 - 325}},
        {LayoutModel::Alignment::bottom, {0, bottom - 450}},
    };
    for (const Row &row : rows) {
        rebuild();
        useA4();
        const auto ids = put({item({100, 50}, {150, 225}), item({100, 100}, {250, 400}), item({10, 10}, {500, 500})});
        select({ids[0], ids[1]});
        model->align(row.alignment);
        EXPECT_NEAR(itemById(ids[0]).center.x, 150 + row.offset.x, 1e-9);
        EXPECT_NEAR(itemById(ids[0]).center.y, 225 + row.offset.y, 1e-9);
        EXPECT_NEAR(itemById(ids[1]).center.x, 250 + row.offset.x, 1e-9);
        EXPECT_NEAR(itemById(ids[1]).center.y, 400 + row.offset.y, 1e-9);
        // The unselected item is compared exactly, since nothing may be computed for it.
        EXPECT_EQ(itemById(ids[2]).center, (Point{500, 500}));
        EXPECT_EQ(stack.undoText(), QStringLiteral("Align"));
    }
}

// A size mode is applied to the shape as it lies on the sheet, so a turned item is fitted by its
// bounding size and its rotation is left alone.
TEST_F(EditingTest, SizeModes)
{
    struct Row {
        const char *what;
        Size natural;
        // The width before turning. With an odd rotation it becomes the height of the bounding
        // size.
        double width;
        int rotation;
        LayoutModel::SizeMode mode;
        Size bounding; // expected
    };
    // A preset box is turned to suit the item's shape on the sheet. A 300 x 100 item gets the 102
    // x 152 mm box lying down and becomes 152 x 50.67 mm, and a 100 x 300 item turned once gives
    // the same result. In the printable rows the height is the limit: 805.89 points, and half of
    // that for the width.
    const Row rows[] = {
        {"actual from 200 %", {200, 100}, 400, 0, {LayoutModel::SizeMode::actual, {}}, {200, 100}},
        {"fit to printable, grows", {100, 200}, 50, 0, {LayoutModel::SizeMode::fitToPrintable, {}},
         {(841.8897637795277 - 36) / 2, 841.8897637795277 - 36}},
        {"fit to printable, turned", {200, 100}, 50, 1, {LayoutModel::SizeMode::fitToPrintable, {}},
         {(841.8897637795277 - 36) / 2, 841.8897637795277 - 36}},
        {"10 x 15 on landscape-shaped", {300, 100}, 300, 0,
         LayoutModel::SizeMode::fitWithinPreset({102, 152}), {152 * kMM, 152 * kMM / 3}},
        {"10 x 15 on landscape-shaped, exact box", {152, 102}, 50, 0,
         LayoutModel::SizeMode::fitWithinPreset({102, 152}), {152 * kMM, 102 * kMM}},
        {"10 x 15 on square", {100, 100}, 100, 0, LayoutModel::SizeMode::fitWithinPreset({102, 152}),
         {102 * kMM, 102 * kMM}},
        {"10 x 15 on portrait-shaped turned wide", {100, 300}, 100, 1,
         LayoutModel::SizeMode::fitWithinPreset({102, 152}), {152 * kMM, 152 * kMM / 3}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        rebuild();
        useA4();
        const auto ids = put({item(row.natural, {297, 420}, row.width, row.rotation)});
        select(ids);
        model->applySize(row.mode);
        const PlacedItem &i = itemById(ids[0]);
        EXPECT_NEAR(i.boundingSize().width, row.bounding.width, 1e-6);
        EXPECT_NEAR(i.boundingSize().height, row.bounding.height, 1e-6);
        EXPECT_EQ(i.rotation, row.rotation);
        // Just x is checked, because y can move. The item fitted to the printable height would
        // reach from 420 - 402.94 = 17.06, so it is pulled down to 18 and its centre ends at
        // 420.94.
        EXPECT_DOUBLE_EQ(i.center.x, 297); // centre kept
        EXPECT_EQ(stack.undoText(), QStringLiteral("Resize"));
    }
}

// After a resize, the item is pulled into the printable area if it fits there, otherwise into the
// sheet if it fits that, and is otherwise left where it is. The area is chosen for the item as a
// whole and not per axis.
TEST_F(EditingTest, ClampingAfterResizeUsesThePrintableAreaThenTheSheet)
{
    struct Row {
        const char *what;
        double width;
        Point center;
        Rect frame;
    };
    // The 580-point square is wider than the printable 559.28 but fits the sheet. Its right edge
    // at 790 is pulled back to 595.28, while y stays at 300 - 290 = 10, inside the margin,
    // although 580 would fit the printable height. The 700-point square fits the sheet's height
    // but not its width, so neither axis moves.
    const Row rows[] = {
        {"fits the printable area", 100, {20, 20}, {18, 18, 100, 100}},
        {"only fits the sheet", 580, {500, 300}, {595.2755905511812 - 580, 10, 580, 580}},
        {"larger than the sheet stays", 700, {100, 100}, {-250, -250, 700, 700}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        rebuild();
        useA4();
        // "Actual Size" on a 200 % item whose natural size is `width`.
        const auto ids = put({item({row.width, row.width}, row.center, row.width * 2)});
        select(ids);
        model->applySize({LayoutModel::SizeMode::actual, {}});
        const Rect f = itemById(ids[0]).frame();
        EXPECT_NEAR(f.x, row.frame.x, 1e-9);
        EXPECT_NEAR(f.y, row.frame.y, 1e-9);
        EXPECT_NEAR(f.width, row.frame.width, 1e-9);
    }
}

// Rotation is counted in quarter turns from 0 to 3 and wraps both ways: four turns right give 0
// again, and one turn left from 0 gives 3.
TEST_F(EditingTest, RotationTurnsAroundTheCentreAndPullsBackOnlyItemsOnTheSheet)
{
    const auto ids = put({item({200, 100}, {300, 300})});
    select(ids);
    for (int i = 0; i < 4; ++i)
        model->rotateSelection(+1);
    EXPECT_EQ(itemById(ids[0]).rotation, 0);
    // Exact equality holds because the item is far from the edges: a turn that needs no pull-back
    // must not touch the centre at all.
    EXPECT_EQ(itemById(ids[0]).center, (Point{300, 300}));
    EXPECT_EQ(stack.undoText(), QStringLiteral("Rotate Right"));
    model->rotateSelection(-1);
    EXPECT_EQ(itemById(ids[0]).rotation, 3);
    EXPECT_EQ(stack.undoText(), QStringLiteral("Rotate Left"));

    struct Row {
        const char *what;
        Point center; // of a 200 x 100 item, turning to 100 x 200
        Point expected;
    };
    // Whether an item is pulled back depends on its frame before the turn. In the second row that
    // frame ends at 596.2, 0.92 past the sheet's 595.28. Turned, it covers y -40..160 and moves
    // down to 18..218, hence the centre y of 118. In the last row the frame ends at 600.3, so the
    // turned item stays even though it crosses the top edge.
    const Row rows[] = {
        // Frame x 395..595 stays on the sheet; turned, y 0..200 crosses the printable top edge.
        {"near the corner", {495, 50}, {495, 118}},
        // Frame reaches 0.9 points past the edge: still counts as on the sheet.
        {"within the 1-point rule", {496.2, 60}, {496.2, 118}},
        // Frame hangs 5 points over the right edge: left where it is.
        {"over the edge", {500.3, 50}, {500.3, 50}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        rebuild();
        useA4();
        const auto one = put({item({200, 100}, row.center)});
        select(one);
        model->rotateSelection(+1);
        EXPECT_NEAR(itemById(one[0]).center.x, row.expected.x, 1e-9);
        EXPECT_NEAR(itemById(one[0]).center.y, row.expected.y, 1e-9);
    }
}

// Width and height are values of the bounding size in millimetres, and the other side follows the
// proportions. Scale is a percentage of the natural size, not of the current one: 50 % of 400 x
// 200 is 200 x 100, although the item was 100 wide.
TEST_F(EditingTest, ValueResizesKeepTheTopLeftCorner)
{
    struct Row {
        const char *what;
        std::function<void(LayoutModel &)> op;
        int rotation;
        Size bounding; // expected; the natural size is 400 x 200, current width 100
        bool changes;
    };
    // For the turned item, a bounding width of 50 mm sets the item's own height, so its own width
    // becomes 100 mm. In both minimum rows the given value is the item's own width. Zero, negative
    // and NaN values are refused, leaving the size as it was and adding no undo step.
    const Row rows[] = {
        {"width 50 mm", [](LayoutModel &m) { m.setBoundingWidth(50); }, 0, {50 * kMM, 25 * kMM}, true},
        {"width 50 mm turned", [](LayoutModel &m) { m.setBoundingWidth(50); }, 1, {50 * kMM, 100 * kMM}, true},
        {"height 50 mm", [](LayoutModel &m) { m.setBoundingHeight(50); }, 0, {100 * kMM, 50 * kMM}, true},
        {"height 50 mm turned", [](LayoutModel &m) { m.setBoundingHeight(50); }, 1, {25 * kMM, 50 * kMM}, true},
        {"scale 50 %", [](LayoutModel &m) { m.setScale(50); }, 0, {200, 100}, true},
        {"width 0.1 mm is the 1 mm minimum", [](LayoutModel &m) { m.setBoundingWidth(0.1); }, 0, {kMM, kMM / 2}, true},
        {"height 0.1 mm turned is the 1 mm minimum width",
         [](LayoutModel &m) { m.setBoundingHeight(0.1); }, 1, {kMM / 2, kMM}, true},
        {"width 0", [](LayoutModel &m) { m.setBoundingWidth(0); }, 0, {100, 50}, false},
        {"height -3", [](LayoutModel &m) { m.setBoundingHeight(-3); }, 0, {100, 50}, false},
        {"scale NaN", [](LayoutModel &m) { m.setScale(std::nan("")); }, 0, {100, 50}, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        rebuild();
        useA4();
        const auto ids = put({item({400, 200}, {300, 300}, 100, row.rotation)});
        // Read before the operation, since the centre moves when the corner is kept. The expected
        // sizes stay inside the printable area from this corner, so no pull-back interferes with
        // the check.
        const Point corner = itemById(ids[0]).frame().origin();
        select(ids);
        row.op(*model);
        const PlacedItem &i = itemById(ids[0]);
        EXPECT_NEAR(i.boundingSize().width, row.bounding.width, 1e-9);
        EXPECT_NEAR(i.boundingSize().height, row.bounding.height, 1e-9);
        EXPECT_NEAR(i.frame().x, corner.x, 1e-9);
        EXPECT_NEAR(i.frame().y, corner.y, 1e-9);
        // An absolute count works because rebuild() gives the row an empty undo stack.
        EXPECT_EQ(stack.count(), row.changes ? 1 : 0);
    }
}

TEST_F(EditingTest, MovingByStepAndToAPosition)
{
    const auto ids = put({item({100, 50}, {100, 100}), item({100, 50}, {300, 300})});
    select(ids);
    // The step is in points. The first item's right edge is at 150 and may go no further left than
    // 5 mm, or 14.17 points, so -200 is cut to -135.83 for both items. The y step of 1 is not
    // affected by the cut in x.
    model->nudgeSelection(-200, 1);
    EXPECT_NEAR(itemById(ids[0]).frame().maxX(), 5 * kMM, 1e-9) << "5 mm of every moved item stay on the paper";
    EXPECT_EQ(itemById(ids[0]).center.y, 101);
    EXPECT_NEAR(itemById(ids[1]).center.x, 300 - (150 - 5 * kMM), 1e-9) << "the group moves as one";
    EXPECT_EQ(stack.undoText(), QStringLiteral("Move"));

    // Unlike a nudge, a position in millimetres is given to the items one by one, so both left
    // edges land on 10 mm. The axis without a value stays as it is.
    model->setOrigin(10, std::nullopt);
    EXPECT_NEAR(itemById(ids[0]).frame().x, 28.34645669291339, 1e-9);
    EXPECT_NEAR(itemById(ids[1]).frame().x, 28.34645669291339, 1e-9);
    EXPECT_DOUBLE_EQ(itemById(ids[0]).center.y, 101);
    model->setOrigin(std::nullopt, 0);
    // Positions count from the sheet's edge and are not pulled into the printable area: 0 stays 0
    // and does not become 18.
    EXPECT_DOUBLE_EQ(itemById(ids[1]).frame().y, 0);
    EXPECT_EQ(stack.count(), 3);
    model->setOrigin(std::nullopt, std::nullopt);
    // A call without any value adds no undo step.
    EXPECT_EQ(stack.count(), 3);
}

// The items are listed from back to front, so bringing to the front moves them to the end of the
// list. The selected items keep their order among themselves, whatever order they were selected
// in: choosing 2 and then 0 still ends with 0, 2.
TEST_F(EditingTest, StackingOrder)
{
    struct Row {
        bool toFront;
        std::vector<int> selected;
        // Indices into the original list, from back to front.
        std::vector<int> order;
        const char *name;
    };
    const Row rows[] = {
        {true, {0}, {1, 2, 3, 0}, "Bring to Front"},
        {true, {2, 0}, {1, 3, 0, 2}, "Bring to Front"},
        {false, {3}, {3, 0, 1, 2}, "Send to Back"},
        {false, {1, 3}, {1, 3, 0, 2}, "Send to Back"},
    };
    for (const Row &row : rows) {
        rebuild();
        useA4();
        const auto ids = put({item({10, 10}, {10, 10}), item({10, 10}, {20, 20}), item({10, 10}, {30, 30}),
                              item({10, 10}, {40, 40})});
        std::vector<QUuid> selected;
        for (int i : row.selected)
            selected.push_back(ids[size_t(i)]);
        select(selected);
        if (row.toFront)
            model->bringSelectionToFront();
        else
            model->sendSelectionToBack();
        std::vector<QUuid> expected;
        for (int i : row.order)
            expected.push_back(ids[size_t(i)]);
        std::vector<QUuid> actual;
        for (const PlacedItem &i : model->items())
            actual.push_back(i.id);
        EXPECT_EQ(actual, expected);
        EXPECT_EQ(stack.undoText(), QString::fromLatin1(row.name));
    }
}

TEST_F(EditingTest, DeleteAndSelectAll)
{
    const auto ids = put({item({10, 10}, {10, 10}), item({10, 10}, {20, 20}), item({10, 10}, {30, 30})});
    model->selectAll();
    EXPECT_EQ(model->selection().size(), 3);
    EXPECT_EQ(stack.count(), 0) << "selecting is not an edit";

    // The name of the undo step follows the number of deleted items, and undo has to restore the
    // old index as well as the item. The middle item is used because appending it at the end would
    // then show.
    select({ids[1]});
    model->deleteSelection();
    EXPECT_EQ(stack.undoText(), QStringLiteral("Delete Item"));
    EXPECT_EQ(model->items().size(), 2u);
    EXPECT_TRUE(model->selection().isEmpty());
    stack.undo();
    ASSERT_EQ(model->items().size(), 3u);
    EXPECT_EQ(model->items()[1].id, ids[1]) << "back at its stacking position";

    select({ids[0], ids[2]});
    model->deleteSelection();
    EXPECT_EQ(stack.undoText(), QStringLiteral("Delete Items"));
    ASSERT_EQ(model->items().size(), 1u);
    // Taken after the second deletion, which left the selection empty, so the next call must add
    // nothing.
    const int steps = stack.count();
    model->deleteSelection(); // nothing selected any more
    EXPECT_EQ(stack.count(), steps);
}

TEST_F(EditingTest, MovesKeepSomeOfEveryItemOnThePaper)
{
    const Size a4{595.2755905511812, 841.8897637795277};
    struct Row {
        Rect frame;
        Point delta;
        Point kept;
        const char *what;
    };
    // The limit is worked out per axis. An item smaller than 5 mm must stay whole: 2 mm is 5.67
    // points, so x stops at 595.28 - 5.67 - 100 = 489.61. For an item already off the paper,
    // movement further out becomes 0, but movement back is allowed even when it does not reach the
    // paper.
    const Row rows[] = {
        {{100, 100, 100, 50}, {-1000, 2000}, {-(200 - 5 * kMM), a4.height - 5 * kMM - 100}, "5 mm stay"},
        {{100, 100, 2 * kMM, 3 * kMM}, {1000, -1000}, {a4.width - 2 * kMM - 100, -100}, "a small item stays whole"},
        {{100, 100, 100, 50}, {30, -20}, {30, -20}, "on the paper: no change"},
        {{-300, 100, 100, 50}, {-10, 0}, {0, 0}, "already off: no further"},
        {{-300, 100, 100, 50}, {50, 0}, {50, 0}, "already off: may come closer"},
    };
    for (const Row &row : rows) {
        const PlacedItem item = PlacedItem::make(source({row.frame.width, row.frame.height}),
                                                 {row.frame.midX(), row.frame.midY()}, row.frame.width);
        const Point kept = LayoutModel::keepOnPaper({item}, row.delta, a4);
        EXPECT_NEAR(kept.x, row.kept.x, 1e-9) << row.what;
        EXPECT_NEAR(kept.y, row.kept.y, 1e-9) << row.what;
    }
}

// An item counts as outside when no part of it lies on the new paper. On upright A5 the items
// starting at x 450 and 510 are both beyond 419.53. On landscape A5 the latter reaches in from 510
// to 595.28 and counts as on the paper, while the other starts at y 675, below 419.53.
TEST_F(EditingTest, APaperChangeSaysHowManyItemsNoLongerLieOnThePaper)
{
    put({item({100, 50}, {60, 60}), item({100, 50}, {500, 700}), item({100, 50}, {560, 300})});
    // Set up after the items are placed, so that just the notices of paper changes are counted.
    QSignalSpy notices(model.get(), &LayoutModel::noticeShown);
    model->setSettings({PaperFormat::a5, false, false, std::nullopt}); // 419.53 x 595.28
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0][0].toString(), QStringLiteral("2 items lie outside the paper: they will not print."));
    model->setSettings({PaperFormat::a5, true, false, std::nullopt}); // landscape: 595.28 x 419.53
    ASSERT_EQ(notices.size(), 2);
    EXPECT_EQ(notices[1][0].toString(), QStringLiteral("1 item lies outside the paper: it will not print."));
    model->setSettings({PaperFormat::a4, false, false, std::nullopt});
    EXPECT_EQ(notices.size(), 2) << "all on the paper: nothing to say";
}
