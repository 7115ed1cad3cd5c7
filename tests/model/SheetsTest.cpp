// Adding, copying, removing, reordering and selecting sheets; moving items between them.
#include "ModelFixture.h"

using namespace cartolo;
using namespace cartolo::test;

namespace {

// The ids in the order the sheet holds its items, so that comparing two lists checks the order as
// well as the membership.
std::vector<QUuid> itemIds(const Sheet &sheet)
{
    std::vector<QUuid> ids;
    for (const PlacedItem &i : sheet.items)
        ids.push_back(i.id);
    return ids;
}

} // namespace

// Three sheets, A, B, C; `current` shown. Each operation is checked for the
// order of the original sheets afterwards (-1: a sheet that is new), the
// current index and the undo name.
TEST_F(ModelTest, SheetOperations)
{
    struct Row {
        const char *what;
        int current;
        std::function<void(LayoutModel &)> op;
        std::vector<int> order;
        int index;
        const char *undoName; // null: no step
    };
    // The index follows the sheet shown, not its position: with B shown, moving C left gives A, C,
    // B and index 2. Deleting the shown sheet shows the one that takes its place, or the new last
    // one if there is none: deleting B of three keeps index 1, deleting C goes from 2 to 1. Adding
    // and duplicating show the new sheet.
    const Row rows[] = {
        {"add on sheet 1", 0, [](LayoutModel &m) { m.addSheet(); }, {0, -1, 1, 2}, 1, "Add Sheet"},
        {"duplicate 2nd", 0, [](LayoutModel &m) { m.duplicateSheet(1); }, {0, 1, -1, 2}, 2, "Duplicate Sheet"},
        {"duplicate out of range", 0, [](LayoutModel &m) { m.duplicateSheet(3); }, {0, 1, 2}, 0, nullptr},
        {"delete before current", 2, [](LayoutModel &m) { m.deleteSheet(0); }, {1, 2}, 1, "Delete Sheet"},
        {"delete current last", 2, [](LayoutModel &m) { m.deleteSheet(2); }, {0, 1}, 1, "Delete Sheet"},
        {"delete current middle", 1, [](LayoutModel &m) { m.deleteSheet(1); }, {0, 2}, 1, "Delete Sheet"},
        {"delete after current", 0, [](LayoutModel &m) { m.deleteSheet(2); }, {0, 1}, 0, "Delete Sheet"},
        {"delete negative", 0, [](LayoutModel &m) { m.deleteSheet(-1); }, {0, 1, 2}, 0, nullptr},
        {"move first left", 0, [](LayoutModel &m) { m.moveSheet(0, -1); }, {0, 1, 2}, 0, nullptr},
        {"move current right", 0, [](LayoutModel &m) { m.moveSheet(0, 1); }, {1, 0, 2}, 1, "Move Sheet"},
        {"move onto current", 1, [](LayoutModel &m) { m.moveSheet(2, -1); }, {0, 2, 1}, 2, "Move Sheet"},
        {"move others", 0, [](LayoutModel &m) { m.moveSheet(1, 1); }, {0, 2, 1}, 0, "Move Sheet"},
        {"move last right", 2, [](LayoutModel &m) { m.moveSheet(2, 1); }, {0, 1, 2}, 2, nullptr},
        {"new layout", 2, [](LayoutModel &m) { m.clearAll(); }, {-1}, 0, "New Layout"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        // Each row needs a model with a single sheet, so that the two addSheet calls below make
        // exactly three.
        rebuild();
        put({item({10, 10}, {20, 20})});
        model->addSheet();
        model->addSheet();
        model->selectSheet(row.current);
        // Drops the steps made while setting up, so that the counts below see only the row's
        // operation.
        stack.clear();
        const std::vector<QUuid> original = sheetIds();

        row.op(*model);

        // Turns ids into positions in the original order. After duplicating B the sheets are A, B,
        // copy, C, which gives 0, 1, -1, 2.
        std::vector<int> order;
        for (const QUuid &id : sheetIds()) {
            const auto it = std::find(original.begin(), original.end(), id);
            order.push_back(it == original.end() ? -1 : int(it - original.begin()));
        }
        EXPECT_EQ(order, row.order);
        EXPECT_EQ(model->currentSheetIndex(), row.index);
        if (row.undoName) {
            EXPECT_EQ(stack.count(), 1);
            EXPECT_EQ(stack.undoText(), QString::fromLatin1(row.undoName));
            stack.undo();
            EXPECT_EQ(sheetIds(), original);
            // Undo must bring back the index as well: deleting A with C shown moves it from 2 to
            // 1, and undoing returns it to 2.
            EXPECT_EQ(model->currentSheetIndex(), row.current);
        } else {
            // An operation that changes nothing must not leave an empty step either.
            EXPECT_EQ(stack.count(), 0);
        }
    }
}

TEST_F(ModelTest, DuplicatedSheetsGetFreshItemIds)
{
    // The second item has its own width and a rotation, so a copy that fell back to defaults would
    // be noticed.
    put({item({10, 10}, {20, 20}), item({20, 10}, {60, 20}, 40, 1)});
    model->duplicateSheet(0);
    EXPECT_EQ(model->currentSheetIndex(), 1);
    // Sheet 0 is copied again while its first copy is shown. The new copy goes right after sheet
    // 0, so the index stays 1 and the first copy moves to 2.
    model->duplicateSheet(0);
    EXPECT_EQ(model->currentSheetIndex(), 1);
    ASSERT_EQ(model->sheets().size(), 3u);
    QSet<QUuid> all;
    for (const Sheet &sheet : model->sheets()) {
        ASSERT_EQ(sheet.items.size(), 2u);
        for (const QUuid &id : itemIds(sheet))
            all.insert(id);
        // Same sources and geometry as the original.
        for (size_t i = 0; i < 2; ++i) {
            const PlacedItem &a = sheet.items[i];
            const PlacedItem &b = model->sheets()[0].items[i];
            EXPECT_EQ(a.source, b.source);
            EXPECT_EQ(a.center, b.center);
            EXPECT_EQ(a.width, b.width);
            EXPECT_EQ(a.rotation, b.rotation);
        }
    }
    // The set drops repeats, so 6 means that three sheets of two items share no id.
    EXPECT_EQ(all.size(), 6);
}

TEST_F(ModelTest, SelectingASheetClearsTheSelectionUnlessItIsCurrent)
{
    const auto ids = put({item({10, 10}, {20, 20})});
    model->addSheet();
    model->selectSheet(0);
    select(ids);
    // Selecting the sheet already shown must leave the selection alone.
    model->selectSheet(0);
    EXPECT_EQ(model->selection().size(), 1);
    // There are only two sheets, so this must be ignored.
    model->selectSheet(5);
    EXPECT_EQ(model->currentSheetIndex(), 0);
    model->selectSheet(1);
    EXPECT_EQ(model->currentSheetIndex(), 1);
    EXPECT_TRUE(model->selection().isEmpty());
    EXPECT_EQ(stack.count(), 1) << "only the added sheet";
}

TEST_F(ModelTest, MovingTheSelectionToANewSheetKeepsPositions)
{
    useA4();
    const auto ids = put({item({100, 100}, {100, 100}), item({50, 50}, {300, 300}), item({50, 50}, {400, 400})});
    model->addSheet();
    model->selectSheet(0);
    select({ids[0], ids[2]});
    model->moveSelectionToSheet(std::nullopt);
    ASSERT_EQ(model->sheets().size(), 3u);
    // The new sheet goes right after the one the items came from, which pushes the empty sheet to
    // index 2.
    EXPECT_EQ(model->currentSheetIndex(), 1);
    EXPECT_EQ(itemIds(model->sheets()[0]), (std::vector<QUuid>{ids[1]}));
    // The moved items keep their ids and their order, though the item between them stays behind.
    EXPECT_EQ(itemIds(model->sheets()[1]), (std::vector<QUuid>{ids[0], ids[2]}));
    EXPECT_TRUE(model->sheets()[2].items.empty());
    EXPECT_EQ(itemById(ids[0]).center, (Point{100, 100}));
    EXPECT_EQ(itemById(ids[2]).center, (Point{400, 400}));
    EXPECT_EQ(model->selection(), (QSet<QUuid>{ids[0], ids[2]}));
    EXPECT_EQ(stack.undoText(), QStringLiteral("Move to Sheet"));
}

TEST_F(ModelTest, MovingTheSelectionToAnOccupiedSheet)
{
    useA4();
    // Sheet 1 has room beside its one item; sheet 2 is covered by one huge item.
    const auto onFirst = put({item({100, 100}, {68, 773.89})});
    model->addSheet();
    put({item({559.28, 805.89}, {297.64, 420.945})});
    model->addSheet();
    const auto moving = put({item({100, 100}, {300, 300}), item({100, 100}, {450, 300})});

    select(moving);
    model->moveSelectionToSheet(0);
    EXPECT_EQ(model->currentSheetIndex(), 0);
    EXPECT_EQ(model->items().size(), 3u);
    for (const QUuid &id : moving) {
        // With room on the sheet, the moved items are given new places clear of the item already
        // there.
        EXPECT_FALSE(itemById(id).frame().intersects(itemById(onFirst[0]).frame()));
        EXPECT_NE(itemById(id).center, (Point{300, 300}));
    }
    EXPECT_EQ(model->selection().size(), 2);

    // No free space: appended unchanged, overlapping what is there.
    const PlacedItem first = itemById(moving[0]);
    select(moving);
    model->moveSelectionToSheet(1);
    EXPECT_EQ(model->currentSheetIndex(), 1);
    ASSERT_EQ(model->items().size(), 3u);
    // Index 0 is the huge item, so the moved ones follow it in the list.
    EXPECT_EQ(model->items()[1], first);
    const std::vector<Sheet> before = model->sheets();
    stack.undo();
    EXPECT_EQ(model->currentSheetIndex(), 0);
    // Redo must give the same ids, places and order as the first time, not just a similar layout.
    stack.redo();
    EXPECT_EQ(model->sheets(), before);

    // Nothing selected, or a target that no longer exists: nothing happens.
    select({});
    model->moveSelectionToSheet(0);
    select(moving);
    // Only 0 to 2 exist. `before` still holds the layout from after the second move, so neither
    // call may have changed a sheet.
    model->moveSelectionToSheet(7);
    EXPECT_EQ(model->sheets(), before);
}
