// Thousands of seeded random commands; the model's invariants must hold after
// each, and the whole history must unwind to the first state and back to the last.
#include "ModelFixture.h"

#include <random>

using namespace cartolo;
using namespace cartolo::test;

namespace {

// What undo and redo have to bring back: the sheets with their items, and the index of the sheet
// shown. The test takes one before every command and files those that lead to a new step in
// `before`. The selection is left out, so the unwinding at the end says nothing about it;
// describeViolation checks it instead.
struct State {
    std::vector<Sheet> sheets;
    int index = 0;
    bool operator==(const State &) const = default;
};

// Returns the first broken rule as text, or an empty string when all hold. The sheet count and
// index are checked before model.items() is read. The two sets of ids are filled across all
// sheets, so an item that sits on two sheets counts as repeated just like one listed twice on a
// single sheet.
std::string describeViolation(const LayoutModel &model)
{
    const auto &sheets = model.sheets();
    if (sheets.empty())
        return "no sheet";
    // The negative test comes first because size_t(-1) would be a huge number.
    if (model.currentSheetIndex() < 0 || size_t(model.currentSheetIndex()) >= sheets.size())
        return "current index out of range";
    QSet<QUuid> onCurrent;
    for (const PlacedItem &i : model.items())
        onCurrent.insert(i.id);
    // A subset test: an empty selection passes.
    if (!onCurrent.contains(model.selection()))
        return "selection not on the current sheet";
    QSet<QUuid> items;
    QSet<QUuid> sheetIds;
    for (const Sheet &sheet : sheets) {
        if (sheetIds.contains(sheet.id))
            return "sheet id repeated";
        sheetIds.insert(sheet.id);
        for (const PlacedItem &i : sheet.items) {
            if (items.contains(i.id))
                return "item id repeated";
            items.insert(i.id);
            if (i.rotation < 0 || i.rotation > 3)
                return "rotation outside 0...3";
            if (!std::isfinite(i.width) || !(i.width > 0) || !std::isfinite(i.center.x) || !std::isfinite(i.center.y))
                return "item geometry not finite";
        }
    }
    return {};
}

} // namespace

// ModelTest already is a gtest fixture, so only WithParamInterface is added; TestWithParam would
// bring in a second Test base.
class RandomizedTest : public ModelTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(RandomizedTest, InvariantsHoldAndTheHistoryUnwindsExactly)
{
    // The parameter is the whole seed, so a failing run can be repeated with the same build. Item
    // ids still differ from run to run, and another compiler may evaluate the draws within one
    // argument list in another order.
    std::mt19937 rng(GetParam());
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto real = [&rng](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    auto chance = [&rng](double p) { return std::bernoulli_distribution(p)(rng); };

    const std::vector<ItemSourcePtr> pool = {
        source({60, 40}), source({100, 200}), source({300, 100}), source({30, 50}),
        source({1200, 900}), source({80, 0}), source({45, 45}),
    };
    // Counts all sheets. Adding and duplicating items stop at 40, but the limit is tested
    // beforehand: with 39 items, three more may still come in and make 42. Duplicating a sheet is
    // not limited.
    auto totalItems = [&] {
        size_t n = 0;
        for (const Sheet &s : model->sheets())
            n += s.items.size();
        return n;
    };
    auto sheetCount = [&] { return int(model->sheets().size()); };
    auto current = [&] { return State{model->sheets(), model->currentSheetIndex()}; };

    // before[k]: what undoing step k+1 restores.
    std::vector<State> before;
    constexpr int kOperations = 2500;
    for (int n = 0; n < kOperations; ++n) {
        const State prev = current();
        const int stepsBefore = stack.index();
        // All 32 numbers are equally likely, so the commands with two case labels, undo among
        // them, come up twice as often as the others. A new command needs a case here and a wider
        // range.
        const int op = pick(0, 31);
        bool isRedo = false;
        switch (op) {
        case 0: model->addSheet(); break;
        // The range reaches one past either end on purpose: with three sheets it draws -1 to 3,
        // and -1 and 3 name no sheet.
        case 1: model->duplicateSheet(pick(-1, sheetCount())); break;
        case 2: model->deleteSheet(pick(-1, sheetCount())); break;
        case 3: model->moveSheet(pick(-1, sheetCount()), chance(0.5) ? 1 : -1); break;
        case 4: model->selectSheet(pick(-1, sheetCount())); break;
        case 5:
            // Starting over comes up once in 320 steps on average, about eight times a run, so
            // that layouts have time to grow.
            if (chance(0.1))
                model->clearAll();
            break;
        case 6:
            model->moveSelectionToSheet(chance(0.3) ? std::nullopt : std::optional<int>(pick(0, sheetCount() - 1)));
            break;
        case 7:
            model->setArrangeAllSheets(chance(0.5));
            model->arrangeCompact();
            break;
        case 8: {
            model->setArrangeAllSheets(chance(0.5));
            const auto &choices = LayoutModel::itemsPerSheetChoices;
            model->setItemsPerSheet(chance(0.3) ? 0 : choices[size_t(pick(0, int(choices.size()) - 1))]);
            model->arrangeGrid();
            break;
        }
        case 9: model->align(LayoutModel::Alignment(pick(0, 5))); break;
        case 10: {
            const int kind = pick(0, 2);
            const auto &presets = SizePreset::all();
            model->applySize({LayoutModel::SizeMode::Kind(kind), presets[size_t(pick(0, int(presets.size()) - 1))].sizeMM});
            break;
        }
        case 11: model->rotateSelection(chance(0.5) ? 1 : -1); break;
        case 12: model->nudgeSelection(real(-50, 50), real(-50, 50)); break;
        // The ranges here and below start under zero, so the setters also get sizes and scales
        // that no item can have; the width check in describeViolation must hold regardless.
        case 13: model->setBoundingWidth(real(-20, 400)); break;
        case 14: model->setBoundingHeight(real(-20, 400)); break;
        case 15: model->setScale(real(-10, 300)); break;
        case 16:
            model->setOrigin(chance(0.7) ? std::optional(real(-20, 300)) : std::nullopt,
                             chance(0.7) ? std::optional(real(-20, 400)) : std::nullopt);
            break;
        case 17: model->bringSelectionToFront(); break;
        case 18: model->sendSelectionToBack(); break;
        case 19:
            if (totalItems() < 40)
                model->duplicateSelection();
            break;
        case 20: model->deleteSelection(); break;
        case 21: model->selectAll(); break;
        case 22:
        case 23:
            if (totalItems() < 40) {
                std::vector<ItemSourcePtr> sources;
                for (int k = pick(1, 3); k > 0; --k)
                    sources.push_back(pool[size_t(pick(0, int(pool.size()) - 1))]);
                const auto point = chance(0.3) ? std::optional(Point{real(-100, 900), real(-100, 1300)}) : std::nullopt;
                model->add(sources, point);
            }
            break;
        case 24:
        case 25: {
            QSet<QUuid> chosen;
            for (const PlacedItem &i : model->items()) {
                if (chance(0.4))
                    chosen.insert(i.id);
            }
            // An id that no item has. If the model kept it, the selection check would fail.
            if (chance(0.1))
                chosen.insert(QUuid::createUuid());
            model->setSelection(chosen);
            break;
        }
        case 26: {
            const auto &papers = PaperFormat::all();
            model->setSettings({papers[size_t(pick(0, 5))], chance(0.5), chance(0.3), std::nullopt});
            break;
        }
        case 27:
            model->setGapMM(real(-2, 6));
            model->setAllowRotation(chance(0.7));
            model->setAnchorBottom(chance(0.5));
            break;
        case 28:
        case 29:
            stack.undo();
            break;
        case 30:
            // Asked before redoing, as the answer may change with it. A redo raises the index just
            // as a new command does, and the bookkeeping below must tell them apart.
            isRedo = stack.canRedo();
            stack.redo();
            break;
        case 31: {
            // A canvas drag lands as one "Move" of the selection.
            const QSet<QUuid> selected = model->selection();
            const double dx = real(-30, 30);
            model->perform(QStringLiteral("Move"), [&](std::vector<PlacedItem> &items) {
                for (PlacedItem &i : items) {
                    if (selected.contains(i.id))
                        i.center.x += dx;
                }
            });
            break;
        }
        }

        const std::string violation = describeViolation(*model);
        ASSERT_TRUE(violation.empty()) << violation << " after operation " << op << " (step " << n << ")";
        const int stepsAfter = stack.index();
        // Also holds for the cases that call several setters before arranging: together they may
        // leave one step at most.
        ASSERT_LE(stepsAfter, stepsBefore + 1) << "operation " << op << " made more than one step";
        if (stepsAfter == stepsBefore + 1) {
            // A new command discards the steps that were undone, so their snapshots go too. With 8
            // steps and the index at 5, it cuts `before` to 5 entries, grows it to 6 and fills
            // before[5]. A redo from 5 keeps all 8 and only writes before[5] again.
            if (!isRedo)
                before.resize(size_t(stepsBefore));
            if (before.size() <= size_t(stepsBefore))
                before.resize(size_t(stepsBefore) + 1);
            before[size_t(stepsBefore)] = prev;
        }
        if (isRedo) {
            ASSERT_EQ(stepsAfter, stepsBefore + 1);
        }
    }

    const State last = current();
    const int steps = stack.index();
    ASSERT_GT(steps, 50);
    // Compared with count(), not index(): steps undone when the loop ended still have their
    // snapshots.
    ASSERT_EQ(before.size(), size_t(stack.count()));
    for (int k = steps - 1; k >= 0; --k) {
        stack.undo();
        // Only the sheets are compared, since selectSheet changes the index without making a step,
        // and a snapshot may hold an index that no step restores.
        ASSERT_EQ(model->sheets(), before[size_t(k)].sheets) << "undoing step " << k + 1;
        ASSERT_TRUE(describeViolation(*model).empty()) << describeViolation(*model);
    }
    EXPECT_EQ(current(), before.front()) << "the exact first state";
    for (int k = 0; k < steps; ++k) {
        stack.redo();
        ASSERT_TRUE(describeViolation(*model).empty()) << describeViolation(*model);
        // After redoing step k+1 the sheets are those from before step k+2, which is before[k+1].
        // The last redo has no such snapshot to rely on, so `last` is compared after the loop.
        if (k + 1 < steps) {
            ASSERT_EQ(model->sheets(), before[size_t(k + 1)].sheets) << "redoing step " << k + 1;
        }
    }
    EXPECT_EQ(current(), last) << "the exact last state";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomizedTest, ::testing::Values(1u, 2u, 3u));
