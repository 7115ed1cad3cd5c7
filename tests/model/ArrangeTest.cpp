// Compact, Fill and placing new items across sheets (A4 portrait, printable 559.28 x 805.89 at 18, 18).
#include "ModelFixture.h"

using namespace cartolo;
using namespace cartolo::test;

namespace {

// Puts items on sheets, runs one arranging, adding or duplicating command and compares the sheets,
// selection, notice and undo entry that result. Items go onto the current sheet and items() reads
// that same sheet, so the order of addSheet, selectSheet and put decides what a test sees.
// expectTidy is the shared check of geometry, while exact positions are compared only for items
// centred alone. Where a test starts over with rebuild(), A4 has to be set again before anything
// is placed.
const Rect kA4Printable{18, 18, 595.2755905511812 - 36, 841.8897637795277 - 36};

// Half a point of slack on each side absorbs rounding: with the printable edge at 18, a left edge
// at 17.6 passes and one at 17.4 fails.
bool inside(const Rect &outer, const Rect &r)
{
    return r.minX() >= outer.minX() - 0.5 && r.maxX() <= outer.maxX() + 0.5 && r.minY() >= outer.minY() - 0.5
        && r.maxY() <= outer.maxY() + 0.5;
}

// No two items of a sheet overlap and all lie in the printable area.
void expectTidy(const Sheet &sheet)
{
    for (size_t i = 0; i < sheet.items.size(); ++i) {
        EXPECT_TRUE(inside(kA4Printable, sheet.items[i].frame())) << "item " << i;
        for (size_t j = i + 1; j < sheet.items.size(); ++j) {
            // Being thin in one direction is enough. Two items sharing a full edge intersect with
            // width 0 however tall the edge is, and that counts as touching.
            const Rect overlap = sheet.items[i].frame().intersected(sheet.items[j].frame());
            EXPECT_TRUE(overlap.width < 0.5 || overlap.height < 0.5) << "items " << i << " and " << j;
        }
    }
}

} // namespace

class ArrangeTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        useA4();
        // Without a gap the sums in the tests need item sizes only: an item 559 points wide still
        // fits the width of 559.28.
        model->setGapMM(0);
    }
};

// Sheet 0 holds one item, sheet 1 the two big ones, and sheet 2 is empty. Compacting sheet 1 alone
// must add its second page right behind it and leave the neighbours as they are.
TEST_F(ArrangeTest, CompactThisSheetSplitsItIntoPagesInPlace)
{
    // Limits Compact to the current sheet; otherwise the item on sheet 0 would be packed along
    // with the others.
    model->setArrangeAllSheets(false);
    model->setAllowRotation(false);
    put({item({50, 50}, {100, 100})});
    model->addSheet();
    // Two items that need a sheet each (two 400-point widths exceed the printable width).
    const auto big = put({item({400, 600}, {100, 100}), item({400, 600}, {200, 200})});
    model->addSheet();
    model->selectSheet(1);
    select({big[0]});
    // A full copy, since the model changes underneath. It serves twice: to show sheet 0 untouched,
    // and to show that undo restores everything.
    const std::vector<Sheet> before = model->sheets();
    const std::vector<QUuid> ids = sheetIds();

    model->arrangeCompact();

    ASSERT_EQ(model->sheets().size(), 4u);
    EXPECT_EQ(model->sheets()[0], before[0]);
    EXPECT_EQ(model->sheets()[1].id, ids[1]);
    // The new page took index 2, so the empty sheet that was there is now at index 3, with its id
    // unchanged.
    EXPECT_EQ(model->sheets()[3].id, ids[2]);
    EXPECT_EQ(itemCounts(), (std::vector<size_t>{1, 1, 1, 0}));
    EXPECT_EQ(model->sheets()[1].items[0].id, big[0]) << "stacking order kept across pages";
    expectTidy(model->sheets()[1]);
    expectTidy(model->sheets()[2]);
    EXPECT_EQ(noticeText(), QStringLiteral("The layout now takes 4 sheets."));
    EXPECT_EQ(model->selection(), (QSet<QUuid>{big[0]})) << "ids are kept, so the selection stays";
    EXPECT_EQ(stack.undoText(), QStringLiteral("Compact"));
    stack.undo();
    EXPECT_EQ(model->sheets(), before);
}

// The sheets start with one, two and one items, and all four fit on one page. The scope is not set
// here, so the test also relies on all sheets being the starting choice.
TEST_F(ArrangeTest, CompactAllSheetsShrinksTheLayout)
{
    put({item({50, 50}, {100, 100})});
    model->addSheet();
    put({item({60, 40}, {300, 300}), item({30, 30}, {500, 700})});
    model->addSheet();
    put({item({70, 70}, {200, 200})});
    const QUuid firstSheet = model->sheets()[0].id;
    ASSERT_EQ(model->currentSheetIndex(), 2);

    model->arrangeCompact();

    ASSERT_EQ(model->sheets().size(), 1u);
    EXPECT_EQ(model->sheets()[0].id, firstSheet);
    // The sheet that was current, index 2, is gone, so the index has to move back into range.
    EXPECT_EQ(model->currentSheetIndex(), 0);
    EXPECT_EQ(model->items().size(), 4u);
    expectTidy(model->sheets()[0]);
    EXPECT_EQ(noticeText(), QStringLiteral("The layout now takes 1 sheets."));
}

TEST_F(ArrangeTest, CompactPutsItemsLargerThanThePrintableAreaAloneAndCentred)
{
    model->setAllowRotation(false); // the 600-point strip would fit turned
    const auto ids = put({item({1000, 1000}, {100, 100}), item({50, 50}, {500, 500}), item({600, 20}, {10, 10})});
    model->arrangeCompact();
    // What fits is paged first, then each oversized item gets a page of its own in the order it
    // was put: the 50-point square, the 1000-point square, the strip. One side too long is enough,
    // as 600 exceeds 559.28 although the strip is only 20 high.
    ASSERT_EQ(model->sheets().size(), 3u);
    EXPECT_EQ(model->sheets()[0].items.size(), 1u);
    EXPECT_EQ(model->sheets()[0].items[0].id, ids[1]);
    EXPECT_EQ(model->sheets()[1].items[0].id, ids[0]);
    EXPECT_EQ(model->sheets()[2].items[0].id, ids[2]);
    EXPECT_EQ(itemById(ids[0]).center, kA4Printable.center());
    // Oversized items are centred but not scaled down.
    EXPECT_EQ(itemById(ids[0]).width, 1000);
    // The layout also grew from one sheet to three, yet the notice is about the oversized items.
    EXPECT_EQ(noticeText(), QStringLiteral("2 items are larger than the printable area."));

    // A second round with a single oversized item, for the singular wording. Rotation plays no
    // part this time, as a square is as large when turned.
    rebuild();
    useA4();
    put({item({1000, 1000}, {100, 100}), item({50, 50}, {500, 500})});
    model->arrangeCompact();
    EXPECT_EQ(model->sheets().size(), 2u);
    EXPECT_EQ(noticeText(), QStringLiteral("1 item is larger than the printable area."));
}

TEST_F(ArrangeTest, NothingToArrangeDoesNothing)
{
    model->addSheet();
    // Adding the sheet must not count, so the stack is emptied first. A count of 0 below then
    // means that neither command pushed an entry.
    stack.clear();
    model->arrangeCompact();
    model->arrangeGrid();
    EXPECT_EQ(stack.count(), 0);
    EXPECT_FALSE(model->notice());
    EXPECT_EQ(model->sheets().size(), 2u);
}

TEST_F(ArrangeTest, FillWithAFixedCountSpillsOntoNewSheets)
{
    model->setItemsPerSheet(4);
    const ItemSourcePtr photo = source({400, 300});
    std::vector<PlacedItem> items;
    // The items start 10 points apart at 40 points wide, so they overlap until Fill spreads them
    // out.
    for (int i = 0; i < 10; ++i)
        items.push_back(PlacedItem::make(photo, {100 + i * 10.0, 100}, 40));
    put(items);

    model->arrangeGrid();

    // Ten items at four a sheet need three sheets, the last one half full.
    EXPECT_EQ(itemCounts(), (std::vector<size_t>{4, 4, 2}));
    EXPECT_EQ(noticeText(), QStringLiteral("The layout now takes 3 sheets."));
    EXPECT_EQ(stack.undoText(), QStringLiteral("Fill"));
    // The last two take cells of a four-slot grid, so they match the full sheets' cells.
    const PlacedItem &full = model->sheets()[0].items[0];
    const PlacedItem &last = model->sheets()[2].items[0];
    EXPECT_NEAR(last.width, full.width, 1e-9);
    EXPECT_EQ(last.rotation, full.rotation);
    EXPECT_GT(full.width, 40);
    for (const Sheet &sheet : model->sheets())
        expectTidy(sheet);
}

TEST_F(ArrangeTest, FillAutomaticKeepsOneGridPerSheetAndEmptySheets)
{
    put({item({400, 300}, {100, 100}, 40), item({400, 300}, {200, 100}, 40)});
    model->addSheet();
    // addSheet made the empty sheet current. Going back to sheet 0 is what lets items() below read
    // the two pictures.
    model->selectSheet(0);
    const std::vector<QUuid> ids = sheetIds();

    model->arrangeGrid();

    EXPECT_EQ(sheetIds(), ids);
    EXPECT_EQ(itemCounts(), (std::vector<size_t>{2, 0}));
    EXPECT_GT(model->items()[0].width, 40);
    expectTidy(model->sheets()[0]);
    EXPECT_FALSE(model->notice());
}

TEST_F(ArrangeTest, NewItemsGoToANewSheetWhenTheCurrentOneIsFull)
{
    // Leaves only 0.28 points beside it and 0.89 below, so none of the new items fits on this
    // sheet.
    put({item({559, 805}, kA4Printable.center())});
    std::vector<ItemSourcePtr> sources = {source({100, 100}), source({100, 80}), source({80, 100})};

    model->add(sources);

    ASSERT_EQ(model->sheets().size(), 2u);
    EXPECT_EQ(model->currentSheetIndex(), 1);
    EXPECT_EQ(model->items().size(), 3u);
    EXPECT_EQ(model->selection().size(), 3);
    EXPECT_EQ(model->items()[0].source, sources[0]) << "import order kept";
    expectTidy(model->sheets()[1]);
    EXPECT_EQ(noticeText(), QStringLiteral("Added 1 sheet for what didn't fit."));
    EXPECT_EQ(stack.undoText(), QStringLiteral("Add Items"));
    // One undo takes back both the items and the sheet added for them.
    stack.undo();
    EXPECT_EQ(model->sheets().size(), 1u);
    EXPECT_EQ(model->currentSheetIndex(), 0);
}

TEST_F(ArrangeTest, NewItemsFillTheCurrentSheetFirstThenTheFollowingOnes)
{
    model->setAllowRotation(false);
    model->addSheet();
    model->addSheet();
    model->selectSheet(1);
    // Leaves a strip 559 x 405 free: room for one 300 x 400 item, not two.
    put({item({559, 400}, {297.64, 218})});
    const auto sources = std::vector<ItemSourcePtr>{source({300, 400}), source({300, 400})};

    model->add(sources);

    // Sheet 0 is empty but lies before the current sheet, so it is passed over. The second item
    // goes on to sheet 2, which already exists.
    EXPECT_EQ(itemCounts(), (std::vector<size_t>{0, 2, 1}));
    EXPECT_EQ(model->currentSheetIndex(), 1);
    // Two items were added, but only the one on the current sheet is selected.
    ASSERT_EQ(model->selection().size(), 1);
    EXPECT_EQ(model->selectedItems()[0].source, sources[0]);
    expectTidy(model->sheets()[1]);
    EXPECT_FALSE(model->notice()) << "no sheet was added";
}

TEST_F(ArrangeTest, DuplicatesGoIntoFreeSpaceOrAloneOntoTheFirstEmptySheet)
{
    const auto small = put({item({100, 100}, {100, 100})});
    select(small);
    model->duplicateSelection();
    ASSERT_EQ(model->items().size(), 2u);
    EXPECT_EQ(model->currentSheetIndex(), 0);
    EXPECT_EQ(model->selection(), (QSet<QUuid>{model->items()[1].id}));
    // The copy is an item with an id of its own that shares the original's source.
    EXPECT_NE(model->items()[1].id, small[0]);
    EXPECT_EQ(model->items()[1].source, model->items()[0].source);
    expectTidy(model->sheets()[0]);
    EXPECT_FALSE(model->notice());
    EXPECT_EQ(stack.undoText(), QStringLiteral("Duplicate"));

    // An item larger than the printable area: the copy skips the occupied
    // sheet after it and lands alone, centred, on a new one.
    rebuild();
    useA4();
    // Placed at 300, 400 and not at the printable centre, about 297.64, 420.94, so the centre
    // check below cannot pass by the position merely being copied.
    const auto huge = put({item({1000, 1000}, {300, 400})});
    model->addSheet();
    put({item({50, 50}, {100, 100})});
    model->selectSheet(0);
    select(huge);
    model->duplicateSelection();
    ASSERT_EQ(itemCounts(), (std::vector<size_t>{1, 1, 1}));
    EXPECT_EQ(model->currentSheetIndex(), 2);
    EXPECT_EQ(model->items()[0].center, kA4Printable.center());
    EXPECT_EQ(model->selection().size(), 1);
    EXPECT_EQ(noticeText(), QStringLiteral("Added 1 sheet for what didn't fit."));
}

TEST_F(ArrangeTest, TheSpacingIsMillimetresAndNeverNegative)
{
    // Two 275-point columns fit the 559.28-point width only when less than 9.28 points apart.
    struct Row {
        double gapMM;
        size_t sheets;
    };
    // 3 mm is 8.50 points and 275 + 8.50 + 275 = 558.50 still fits; 5 mm is 14.17 points and
    // 564.17 does not. Stacking is no way out, since two heights of 700 exceed 805.89.
    const Row rows[] = {{0, 1}, {-5, 1}, {3, 1}, {5, 2}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.gapMM);
        // Each row needs an empty layout, or the items of the row before would be packed too.
        rebuild();
        useA4();
        model->setAllowRotation(false);
        model->setGapMM(row.gapMM);
        put({item({275, 700}, {200, 400}), item({275, 700}, {300, 400})});
        model->arrangeCompact();
        EXPECT_EQ(model->sheets().size(), row.sheets);
    }
}
