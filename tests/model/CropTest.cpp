// Crops: the size commands that make them, their validation, and the frame's
// aspect ratio following them through every edit (A4 portrait, printable
// 18..577.28 x 18..823.89).
#include "ModelFixture.h"

#include <cmath>
#include <limits>

using namespace cartolo;
using namespace cartolo::test;

namespace {

// Changes placed pictures through the size commands, setCrop and Fill, and checks the crop, the
// frame and the undo entry after each. A crop is a rectangle in fractions of the source picture,
// so 0, 0, 1, 1 is the whole of it and turning the item leaves it alone. An item stores its width,
// and its height follows from the shape of the part shown; expectFrameMatchesCrop checks that rule
// throughout. Preset sizes are in millimetres and frames in points, with kMM, about 2.835,
// converting between them.
constexpr double kMM = 72.0 / 25.4;

void expectRectNear(const Rect &actual, const Rect &expected, double tolerance = 1e-9)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

// The frame shows the crop undistorted: both have the same aspect ratio.
void expectFrameMatchesCrop(const PlacedItem &item)
{
    // Width and unrotated height are both taken before any quarter turn, so the check holds for
    // turned items too. The right half of a 300 x 200 picture shows 150 x 200, so a width of 150
    // goes with a height of 200.
    const Size shown = item.shownNaturalSize();
    EXPECT_NEAR(item.width / item.unrotatedHeight(), shown.width / shown.height, 1e-9);
}

} // namespace

class CropTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        useA4();
    }
};

// Each row places one picture, applies one size command, checks the result and undoes it. The
// bounding size is measured on the sheet after turning, while the crop stays in the source's own
// axes. That is why the picture turned upright still loses a strip of its width, not of its
// height.
TEST_F(CropTest, SizeCommands)
{
    using Mode = LayoutModel::SizeMode;
    // In the first row the frame's 178 / 127 = 1.4016 is narrower than the picture's 1.5. The full
    // height stays and the crop is 1.4016 / 1.5 = 0.9344 wide, with 0.0328 cut off on either side.
    // A portrait picture gives the same numbers with width and height swapped.
    const double w13x18 = 127.0 / 178; // short / long
    const double w10x15 = 102.0 / 152;
    struct Row {
        const char *what;
        Size natural;
        int rotation;
        std::optional<Rect> crop; // before
        Mode mode;
        Size bounding;                     // expected
        std::optional<Rect> expectedCrop; // expected
        const char *undoName;
    };
    // In the rows that start with a crop, sizes follow the part shown. A quarter of a width of 300
    // has an actual size of 75 x 200. Removing the crop keeps the width of 150 and lets the height
    // drop from 200 to 100. The left half has the ratio 150 / 200 = 0.75, so within 102 x 152 it
    // becomes 102 x 136 mm.
    const Row rows[] = {
        {"fill 13 x 18 on a landscape 3:2 picture", {300, 200}, 0, {}, Mode::fillPreset({127, 178}),
         {178 * kMM, 127 * kMM}, Rect{(1 - (1 / w13x18) / 1.5) / 2, 0, (1 / w13x18) / 1.5, 1}, "Crop"},
        {"fill 13 x 18 on a portrait 2:3 picture", {200, 300}, 0, {}, Mode::fillPreset({127, 178}),
         {127 * kMM, 178 * kMM}, Rect{0, (1 - (2.0 / 3) / w13x18) / 2, 1, (2.0 / 3) / w13x18}, "Crop"},
        {"fill 10 x 15 on a landscape picture turned upright", {300, 200}, 1, {}, Mode::fillPreset({102, 152}),
         {102 * kMM, 152 * kMM}, Rect{(1 - (1 / w10x15) / 1.5) / 2, 0, (1 / w10x15) / 1.5, 1}, "Crop"},
        {"fill 9 x 13 on a square picture is upright", {100, 100}, 0, {}, Mode::fillPreset({89, 127}),
         {89 * kMM, 127 * kMM}, Rect{(1 - 89.0 / 127) / 2, 0, 89.0 / 127, 1}, "Crop"},
        {"fill with the picture's own shape crops nothing", {152, 102}, 0, {}, Mode::fillPreset({102, 152}),
         {152 * kMM, 102 * kMM}, std::nullopt, "Crop"},
        {"fill replaces an earlier crop", {300, 200}, 0, Rect{0, 0, 0.5, 0.5}, Mode::fillPreset({127, 178}),
         {178 * kMM, 127 * kMM}, Rect{(1 - (1 / w13x18) / 1.5) / 2, 0, (1 / w13x18) / 1.5, 1}, "Crop"},
        {"remove crop keeps the width", {300, 200}, 0, Rect{0.25, 0, 0.5, 1}, Mode{Mode::removeCrop, {}},
         {150, 100}, std::nullopt, "Remove Crop"},
        {"actual size is the shown part's", {300, 200}, 0, Rect{0.25, 0, 0.25, 1}, Mode{Mode::actual, {}},
         {75, 200}, Rect{0.25, 0, 0.25, 1}, "Resize"},
        {"fit within keeps the crop", {300, 200}, 0, Rect{0, 0, 0.5, 1}, Mode::fitWithinPreset({102, 152}),
         {102 * kMM, 102 * kMM / 0.75}, Rect{0, 0, 0.5, 1}, "Resize"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        rebuild();
        useA4();
        PlacedItem placed = item(row.natural, {297, 420}, 150, row.rotation);
        // Set before the item is put, so that the command under test is the only one to leave an
        // undo entry.
        placed.crop = row.crop;
        const auto ids = put({placed});
        select(ids);
        model->applySize(row.mode);
        const PlacedItem &i = itemById(ids[0]);
        EXPECT_NEAR(i.boundingSize().width, row.bounding.width, 1e-6);
        EXPECT_NEAR(i.boundingSize().height, row.bounding.height, 1e-6);
        EXPECT_EQ(i.rotation, row.rotation);
        EXPECT_DOUBLE_EQ(i.center.x, 297);
        ASSERT_EQ(i.crop.has_value(), row.expectedCrop.has_value());
        if (row.expectedCrop)
            expectRectNear(*i.crop, *row.expectedCrop);
        expectFrameMatchesCrop(i);
        EXPECT_EQ(stack.undoText(), QString::fromUtf8(row.undoName));
        // A single undo has to bring back the item exactly as it was placed, any earlier crop
        // included.
        stack.undo();
        EXPECT_EQ(itemById(ids[0]), placed);
    }
}

// Runs a chain of edits on one cropped item, each starting from the result of the one before, then
// walks the whole undo stack back and forth.
TEST_F(CropTest, EditsKeepTheFrameOnTheCrop)
{
    const auto ids = put({item({300, 200}, {297, 420}, 150)});
    select(ids);
    const PlacedItem original = itemById(ids[0]);
    model->applySize(LayoutModel::SizeMode::fillPreset({127, 178}));
    const Rect crop = *itemById(ids[0]).crop;

    model->setBoundingWidth(100); // a value resize, like a corner drag, keeps the aspect ratio
    // The frame was 178 x 127 mm, so 100 mm of width gives 100 x 127 / 178 = 71.35 mm of height.
    // After the quarter turn below the two change places.
    EXPECT_NEAR(itemById(ids[0]).boundingSize().height, 100 * kMM * 127 / 178, 1e-9);
    model->rotateSelection(+1);
    EXPECT_EQ(itemById(ids[0]).crop, crop) << "the crop turns with the frame, unchanged in the source";
    EXPECT_NEAR(itemById(ids[0]).boundingSize().width, 100 * kMM * 127 / 178, 1e-9);
    EXPECT_NEAR(itemById(ids[0]).boundingSize().height, 100 * kMM, 1e-9);
    model->setScale(100);
    // Full scale refers to the part shown: 300 x 0.9344 = 280.3 points, not 300.
    EXPECT_NEAR(itemById(ids[0]).width, 300 * crop.width, 1e-9);
    model->duplicateSelection();
    const std::vector<PlacedItem> all = model->items();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].crop, crop);
    EXPECT_EQ(all[1].width, all[0].width);
    for (const PlacedItem &i : all)
        expectFrameMatchesCrop(i);

    // Undoes everything, so one item without a crop must be left. Redoing it all must then bring
    // back the copy with the same crop.
    while (stack.canUndo())
        stack.undo();
    ASSERT_EQ(model->items().size(), 1u);
    EXPECT_EQ(model->items()[0], original);
    while (stack.canRedo())
        stack.redo();
    EXPECT_EQ(model->items().size(), 2u);
    EXPECT_EQ(model->items()[1].crop, crop);
}

// A refused crop must return false, leave the item alone, push no undo entry and give the user a
// notice.
TEST_F(CropTest, BadCropsNeverReachTheModel)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // A valid crop has a positive, finite size and lies within 0 to 1. The rows break this by an
    // empty or negative side, a start before 0, an end past 1 (0.6 + 0.5 = 1.1), NaN and infinity.
    // NaN deserves its own rows because every ordering comparison with it is false, so a test that
    // only looks for values out of range would let it through.
    const Rect bad[] = {
        {0, 0, 0, 1},     {0, 0, 1, -0.5}, {-0.1, 0, 0.5, 1}, {0.6, 0, 0.5, 1}, {0, 0.2, 1, 0.9},
        {nan, 0, 0.5, 1}, {0, 0, nan, 1},  {0, 0, inf, 1},    {0, -inf, 1, 1},
    };
    const auto ids = put({item({300, 200}, {297, 420}, 150)});
    for (const Rect &crop : bad) {
        SCOPED_TRACE(testing::Message() << crop.x << ' ' << crop.y << ' ' << crop.width << ' ' << crop.height);
        // Cleared for each row, or the notice of the row before would satisfy the last check.
        model->clearNotice();
        EXPECT_FALSE(model->setCrop(ids[0], crop));
        EXPECT_FALSE(itemById(ids[0]).crop);
        EXPECT_EQ(stack.count(), 0);
        EXPECT_FALSE(noticeText().isEmpty());
    }

    EXPECT_TRUE(model->setCrop(ids[0], {0.5, 0, 0.5, 1}));
    EXPECT_EQ(stack.undoText(), QStringLiteral("Crop"));
    EXPECT_EQ(itemById(ids[0]).width, 150) << "the width stays, the height follows";
    // Half of 300 x 200 is 150 x 200, so at a width of 150 the height grows from 100 to 200.
    EXPECT_DOUBLE_EQ(itemById(ids[0]).unrotatedHeight(), 200);
    // A crop to the whole picture is stored as no crop at all, and the undo entry is named
    // accordingly.
    EXPECT_TRUE(model->setCrop(ids[0], {0, 0, 1, 1}));
    EXPECT_EQ(stack.undoText(), QStringLiteral("Remove Crop"));
    EXPECT_FALSE(itemById(ids[0]).crop);
}

TEST_F(CropTest, CropToCellsGivesEveryItemItsCellExactly)
{
    // Has to come before the first setCropToCells, because the choice is stored.
    EXPECT_FALSE(model->cropToCells()) << "off by default";
    // Mixed shapes, four per sheet: landscape, portrait, square, panorama, and one on a second sheet.
    const std::vector<QUuid> ids = put({item({300, 200}, {100, 100}), item({200, 300}, {300, 300}),
                                        item({100, 100}, {200, 500}), item({400, 100}, {400, 700}),
                                        item({300, 200}, {300, 400})});
    model->setItemsPerSheet(4);
    // Both passes start from the same placement, since the undo at the end of the loop takes back
    // the Fill.
    for (const bool rotation : {false, true}) {
        SCOPED_TRACE(rotation ? "rotation allowed" : "no rotation");
        model->setAllowRotation(rotation);
        model->setCropToCells(true);
        model->arrangeGrid();
        EXPECT_EQ(stack.undoText(), QStringLiteral("Fill"));
        const Rect printable = model->setup().printableRect;
        ASSERT_EQ(model->sheets().size(), 2u);
        for (const Sheet &sheet : model->sheets()) {
            // The first frame serves as the measure for the rest of its sheet. Comparing across
            // sheets would be wrong, as the grids may differ.
            const Rect cell = sheet.items[0].frame(); // each sheet has its own grid
            for (size_t i = 0; i < sheet.items.size(); ++i) {
                const PlacedItem &placed = sheet.items[i];
                const Rect f = placed.frame();
                // Every frame is the cell: one size, inside the printable area, no two overlapping.
                EXPECT_NEAR(f.width, cell.width, 1e-9);
                EXPECT_NEAR(f.height, cell.height, 1e-9);
                EXPECT_GE(f.minX(), printable.minX() - 1e-9);
                EXPECT_LE(f.maxX(), printable.maxX() + 1e-9);
                EXPECT_GE(f.minY(), printable.minY() - 1e-9);
                EXPECT_LE(f.maxY(), printable.maxY() + 1e-9);
                for (size_t j = 0; j < i; ++j) {
                    const Rect common = f.intersected(sheet.items[j].frame());
                    // Compares the area, so a shared edge passes even when rounding makes two
                    // neighbours overlap by a hair.
                    EXPECT_LT(common.width * common.height, 1e-6) << "cells only touch";
                }
                expectFrameMatchesCrop(placed);
                const Rect part = placed.shownPart();
                EXPECT_TRUE(PlacedItem::isValidCrop(part));
                // Equal strips are cut off on both sides: with x = 0.0328 and a width of 0.9344,
                // twice x plus the width is 1. An uncropped direction has x = 0 and width 1 and
                // passes as well.
                EXPECT_NEAR(part.x * 2 + part.width, 1, 1e-9) << "centred";
                EXPECT_NEAR(part.y * 2 + part.height, 1, 1e-9) << "centred";
            }
        }
        // Four cells cover the printable area's width or height edge to edge.
        const Sheet &first = model->sheets()[0];
        // Gathers the smallest x and y of all the frames, which must coincide with the corner of
        // the printable area.
        Rect united = first.items[0].frame();
        for (const PlacedItem &placed : first.items) {
            const Rect f = placed.frame();
            united = {std::min(united.x, f.x), std::min(united.y, f.y), 0, 0};
        }
        EXPECT_NEAR(united.x, printable.x, 1e-9);
        EXPECT_NEAR(united.y, printable.y, 1e-9);
        // Without a gap a cell is about 279.64 x 402.94. A 3:2 picture turned to fit it keeps
        // 1.441 / 1.5 = 0.96 of its area; left unturned it would keep only 0.46.
        if (rotation) {
            // Turned into portrait cells (2 × 2 on a portrait sheet), the landscape pictures keep almost all.
            EXPECT_GT(itemById(ids[0]).shownPart().width * itemById(ids[0]).shownPart().height, 0.9);
        }
        stack.undo();
    }

    // Off, Fill is what it always was: whole pictures.
    model->setCropToCells(false);
    // The undo above brought back the uncropped items, so this shows that Fill adds no crop of its
    // own.
    model->arrangeGrid();
    for (const Sheet &sheet : model->sheets()) {
        for (const PlacedItem &placed : sheet.items)
            EXPECT_FALSE(placed.crop);
    }
    // The choice is a stored preference.
    model->setCropToCells(true);
    // A new model has to read the choice back from the stored settings, which shows that it does
    // not live in the old model alone.
    rebuild();
    EXPECT_TRUE(model->cropToCells());
}
