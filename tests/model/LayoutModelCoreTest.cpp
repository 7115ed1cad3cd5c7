// State, preferences, setup refresh, notices, subtitle and the undo machinery.
#include "ModelFixture.h"

#include "printing/PrinterService.h"

#include <QFile>
#include <QSemaphore>
#include <QSettings>

using namespace cartolo;
using namespace cartolo::test;

namespace {

// Opens its own QSettings on the file, so a test sees which keys were really written and not the
// values the model holds in memory. A file that does not exist yet gives an empty list.
QStringList storedKeys(const QString &path)
{
    QSettings s(path, QSettings::IniFormat);
    return s.allKeys();
}

} // namespace

TEST_F(ModelTest, StartsWithOneEmptySheetAndThePreferencesWithoutWritingThem)
{
    {
        // The inner scope destroys this writer before the model is rebuilt. Its destructor flushes
        // the five values to disk, where the new model's constructor reads them.
        QSettings raw(prefsPath(), QSettings::IniFormat);
        raw.setValue(QStringLiteral("paper"), QStringLiteral("a5"));
        raw.setValue(QStringLiteral("landscape"), true);
        raw.setValue(QStringLiteral("gapMM"), 2.5);
        raw.setValue(QStringLiteral("allowRotation"), false);
        raw.setValue(QStringLiteral("itemsPerSheet"), 6);
    }
    // SetUp has already built one model and so asked for one setup. Zeroing the counter makes the
    // later count of 1 belong to the rebuild alone.
    setupCalls = 0;
    rebuild();
    EXPECT_EQ(model->sheets().size(), 1u);
    EXPECT_TRUE(model->sheets().front().items.empty());
    EXPECT_EQ(model->currentSheetIndex(), 0);
    EXPECT_EQ(model->settings().paper, PaperFormat::a5);
    EXPECT_TRUE(model->settings().landscape);
    EXPECT_DOUBLE_EQ(model->gapMM(), 2.5);
    EXPECT_FALSE(model->allowRotation());
    // No anchorBottom key was stored, so this is the default showing through beside the loaded
    // values. allowRotation was stored as false to prove that a stored false is kept apart from an
    // absent key.
    EXPECT_TRUE(model->anchorBottom());
    EXPECT_EQ(model->itemsPerSheet(), 6);
    // A5 is 148 x 210 mm, and landscape puts the long side first: 210 / 25.4 * 72 = 595.28 points
    // wide and 148 / 25.4 * 72 = 419.53 high. The fixture's margin of 18 on both sides then takes
    // 36 off each dimension of the printable rectangle.
    EXPECT_EQ(model->sheetSize(), (Size{595.2755905511812, 419.52755905511816}));
    EXPECT_EQ(setupCalls, 1);
    EXPECT_EQ(model->setup().printableRect, (Rect{18, 18, 595.2755905511812 - 36, 419.52755905511816 - 36}));
    EXPECT_EQ(storedKeys(prefsPath()).size(), 5) << "loading must not write defaults back";
}

TEST_F(ModelTest, SettingsAreSavedAndResolvedOnlyWhenTheyChange)
{
    QSignalSpy settingsSpy(model.get(), &LayoutModel::settingsChanged);
    setupCalls = 0;
    // Handing the model its own settings must have no effect: no setup request, no signal and no
    // write. The file is still empty here because building the model stores nothing.
    model->setSettings(model->settings());
    EXPECT_EQ(setupCalls, 0);
    EXPECT_EQ(settingsSpy.count(), 0);
    EXPECT_TRUE(storedKeys(prefsPath()).isEmpty());

    model->setSettings({PaperFormat::photo10x15, true, true, QStringLiteral("Photo")});
    EXPECT_EQ(setupCalls, 1);
    EXPECT_EQ(settingsSpy.count(), 1);
    EXPECT_EQ(model->setup().printerName, QStringLiteral("Photo"));
    // Borderless makes the fixture's margin 0, so the printable rectangle is the whole landscape
    // sheet, 6 x 4 inches at 72 points each.
    EXPECT_EQ(model->setup().printableRect, (Rect{0, 0, 432, 288}));
    QSettings stored(prefsPath(), QSettings::IniFormat);
    EXPECT_EQ(stored.value(QStringLiteral("paper")).toString(), QStringLiteral("photo10x15"));
    EXPECT_EQ(stored.value(QStringLiteral("printer")).toString(), QStringLiteral("Photo"));

    // Only the printer differs from the previous call. Having none is stored by removing the key,
    // so a later load finds no printer instead of an old name. The sync lets the open reader see
    // the removal, and the setup falls back to the provider's own printer.
    model->setSettings({PaperFormat::photo10x15, true, true, std::nullopt});
    stored.sync();
    EXPECT_FALSE(stored.contains(QStringLiteral("printer")));
    EXPECT_EQ(model->setup().printerName, QStringLiteral("Test Printer"));
}

TEST_F(ModelTest, LayoutPreferencesAreWrittenOnEveryAssignment)
{
    // Assigning the value already held still writes it.
    model->setGapMM(0);
    model->setCropMarks(false);
    model->setAllowRotation(true);
    model->setAnchorBottom(true);
    model->setArrangeAllSheets(true);
    model->setItemsPerSheet(0);
    QStringList keys = storedKeys(prefsPath());
    // The order of allKeys() is not part of what is tested, so the list is sorted before it is
    // compared. The six names also show that these setters leave the sheet settings, such as paper
    // and printer, unwritten.
    keys.sort();
    EXPECT_EQ(keys, (QStringList{"allowRotation", "anchorBottom", "arrangeAllSheets", "cropMarks", "gapMM", "itemsPerSheet"}));

    // The second round gives each preference a value different from the first, so a setter that
    // wrote once and then stopped would be caught. A separate PreferenceStore reads the file back,
    // which tests the stored form and not the model's memory.
    model->setGapMM(3.5);
    model->setCropMarks(true);
    model->setAllowRotation(false);
    model->setAnchorBottom(false);
    model->setArrangeAllSheets(false);
    model->setItemsPerSheet(9);
    const Preferences loaded = PreferenceStore(prefsPath()).load();
    EXPECT_DOUBLE_EQ(loaded.gapMM, 3.5);
    EXPECT_TRUE(loaded.cropMarks);
    // The OR is false only if all three flags are false, so one expectation covers them.
    EXPECT_FALSE(loaded.allowRotation || loaded.anchorBottom || loaded.arrangeAllSheets);
    EXPECT_EQ(loaded.itemsPerSheet, 9);
}

TEST_F(ModelTest, RefreshPublishesOnlyASetupThatIsNotEquivalent)
{
    QSignalSpy spy(model.get(), &LayoutModel::setupChanged);
    model->refreshSetup(); // same result from the provider
    EXPECT_EQ(spy.count(), 0);

    // The provider reads this field each time it is called, so changing it alters the next answer
    // without rebuilding the model.
    margin = 30; // the printer's margins changed meanwhile
    model->refreshSetup();
    EXPECT_EQ(spy.count(), 1);
    EXPECT_DOUBLE_EQ(model->setup().printableRect.x, 30);

    // Only the job settings differ: not published.
    LayoutModel::Dependencies deps = dependencies();
    int call = 0;
    // The constructor makes call 1 and gets scale 1; refreshSetup() makes call 2 and gets scale 2
    // with the same printable rectangle. The two count as equivalent, so no signal is sent and the
    // model keeps the first setup whole, which is why its scale still reads 1 at the end.
    deps.makeSetup = [&call](const SheetSettings &) {
        PrintSetup s;
        s.printableRect = {10, 10, 100, 100};
        s.printInfo.scale = ++call;
        return s;
    };
    LayoutModel other(std::move(deps));
    QSignalSpy otherSpy(&other, &LayoutModel::setupChanged);
    other.refreshSetup();
    EXPECT_EQ(call, 2);
    EXPECT_EQ(otherSpy.count(), 0);
    EXPECT_DOUBLE_EQ(other.setup().printInfo.scale, 1);
}

TEST_F(ModelTest, APrintServerThatIsSlowToAnswerHoldsNothingUp)
{
    QSemaphore answer; // one permit per question the print system may answer
    LayoutModel::Dependencies deps = dependencies();
    // The questions must go to another thread here. The provider below blocks until a permit is
    // released, and the test releases permits only after the constructor has returned, so asking
    // on this thread would hang for good.
    deps.printersInBackground = true;
    deps.makeSetup = [&answer](const SheetSettings &s) {
        answer.acquire();
        PrintSetup setup;
        setup.printerName = s.printerName.value_or(QStringLiteral("Photo"));
        setup.paperName = s.paper.shortName();
        const Size size = s.sheetSize();
        setup.printableRect = {18, 18, size.width - 36, size.height - 36};
        return setup;
    };
    deps.listPrinters = [] { return PrinterList{{QStringLiteral("Office"), QStringLiteral("Photo")}, QStringLiteral("Photo")}; };
    // The fixture's model is destroyed before its replacement is built, so the two do not share
    // the preferences file at the same time.
    model.reset();
    model = std::make_unique<LayoutModel>(std::move(deps));
    const double estimated = PrinterService::kEstimatedMargin;

    // Built before any answer: no printer yet, margins estimated.
    EXPECT_FALSE(model->setup().printerName);
    EXPECT_DOUBLE_EQ(model->setup().printableRect.x, estimated);
    EXPECT_TRUE(model->printers().names.isEmpty());

    QSignalSpy printers(model.get(), &LayoutModel::printersChanged);
    QSignalSpy setups(model.get(), &LayoutModel::setupChanged);
    // One permit lets the first question through. wait() runs the event loop, which is what
    // delivers the background answer to this thread. By the time the setup is published the
    // printer list must have arrived too, exactly once.
    answer.release();
    ASSERT_TRUE(setups.wait(5000));
    EXPECT_EQ(printers.count(), 1);
    EXPECT_EQ(model->printers().defaultName, QStringLiteral("Photo"));
    EXPECT_EQ(model->setup().printerName, QStringLiteral("Photo"));
    EXPECT_DOUBLE_EQ(model->setup().printableRect.x, 18);

    // Two changes before the print system answers: each shows at once with the
    // printer as known and estimated margins; only the last answer is taken.
    std::vector<double> widths;
    // Records the width of each setup as it is published, so that short-lived values can be
    // checked afterwards and not just the final one.
    QObject::connect(model.get(), &LayoutModel::setupChanged, model.get(),
                     [&] { widths.push_back(model->setup().printableRect.width); });
    model->setSettings({PaperFormat::a4, false, false, QStringLiteral("Office")});
    // The second change comes while the A4 question is still unanswered. Without waiting, the
    // model must already show A5 with the estimated margin on both sides, which is why twice the
    // estimate is subtracted.
    model->setSettings({PaperFormat::a5, false, false, QStringLiteral("Office")});
    const double a5 = model->sheetSize().width;
    EXPECT_EQ(model->setup().printerName, QStringLiteral("Office"));
    EXPECT_DOUBLE_EQ(model->setup().printableRect.width, a5 - 2 * estimated);
    // Two permits cover both possible questions, A4 and A5. How many setups are published on the
    // way is left open, so the loop waits until the real A5 width, 419.53 - 36 = 383.53, appears.
    // A wait that times out fails the test instead of looping on.
    answer.release(2);
    while (model->setup().printableRect.width != a5 - 36)
        ASSERT_TRUE(setups.wait(5000));
    QTest::qWait(50); // room for a stale answer to arrive late
    EXPECT_DOUBLE_EQ(widths.back(), a5 - 36);
    EXPECT_EQ(std::count(widths.begin(), widths.end(), a5 - 36), 1) << "published once";
    // A late A4 answer would show up as 595.28 - 36 = 559.28. It must be missing from the whole
    // record, because even a brief appearance would put the wrong sheet's margins on screen.
    for (double width : widths)
        EXPECT_NE(width, PaperFormat(PaperFormat::a4).portraitSize().width - 36) << "the answer for A4 came too late";
    EXPECT_EQ(model->printers().names.size(), 2);
}

TEST_F(ModelTest, ReturningToTheApplicationRefreshesTheSetup)
{
    setupCalls = 0;
    // The application signal is emitted by hand, so the test does not depend on a real window
    // gaining focus. Becoming inactive must not query the print system; becoming active queries it
    // once, before the emit returns.
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_EQ(setupCalls, 0);
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(setupCalls, 1);
}

TEST_F(ModelTest, Subtitle)
{
    // The position in itemsPerSheet is the sheet and the value is how many items it gets. current
    // counts from zero, while the subtitle counts sheets from one.
    struct Row {
        SheetSettings settings;
        std::vector<int> itemsPerSheet;
        int current;
        const char *expected;
    };
    // The first row shows that items are totalled over the sheets, 1 + 0 + 2 = 3, although the
    // current sheet is empty. The others show which parts drop out: no item count at zero, the
    // singular for one item, and no sheet position when there is one sheet.
    const Row rows[] = {
        {{PaperFormat::a3plus, false, true, {}}, {1, 0, 2}, 1, "A3+ portrait · borderless · 3 items · sheet 2 of 3"},
        {{PaperFormat::a5, true, false, {}}, {0}, 0, "A5 landscape"},
        {{PaperFormat::photo13x18, true, false, {}}, {1}, 0, "13×18 landscape · 1 item"},
        {{PaperFormat::a4, false, false, {}}, {0, 0}, 1, "A4 portrait · sheet 2 of 2"},
    };
    for (const Row &row : rows) {
        rebuild();
        model->setSettings(row.settings);
        // A rebuilt model already has its first sheet, so sheets are added from the second on.
        // Adding a sheet makes it current, and put() fills the current sheet.
        for (size_t s = 0; s < row.itemsPerSheet.size(); ++s) {
            if (s > 0)
                model->addSheet();
            for (int i = 0; i < row.itemsPerSheet[s]; ++i)
                put({item({10, 10}, {50, 50})});
        }
        model->selectSheet(row.current);
        EXPECT_EQ(model->subtitle(), QString::fromUtf8(row.expected));
    }
}

TEST_F(ModelTest, DerivedSelectionValues)
{
    const auto ids = put({item({10, 10}, {20, 20}), item({10, 10}, {40, 40}), item({10, 10}, {60, 60})});
    EXPECT_FALSE(model->singleSelection());
    // The ids are passed top item first, but the fixture turns them into a set, which has no
    // order. The model has to derive the order from the sheet.
    select({ids[2], ids[0]});
    ASSERT_EQ(model->selectedItems().size(), 2u);
    EXPECT_EQ(model->selectedItems()[0].id, ids[0]) << "stacking order, not selection order";
    EXPECT_FALSE(model->singleSelection());
    // One real id and one random one: the unknown id is filtered out when the selection is set,
    // which leaves a single selection and not two ids with one item.
    select({ids[1], QUuid::createUuid()});
    EXPECT_EQ(model->selection().size(), 1) << "ids not on the current sheet are dropped";
    ASSERT_TRUE(model->singleSelection());
    EXPECT_EQ(model->singleSelection()->id, ids[1]);
}

TEST_F(ModelTest, ANewerNoticeGetsItsFullTime)
{
    using namespace std::chrono_literals;
    // With a duration of 1500 ms the first notice would end at 1500 and the second, shown at 900,
    // at 2400. The check at about 1800 lies between them, so it fails if the first notice's timer
    // is left running.
    rebuild(1500ms);
    QSignalSpy shown(model.get(), &LayoutModel::noticeShown);
    model->showNotice(QStringLiteral("first"));
    QTest::qWait(900);
    model->showNotice(QStringLiteral("second"));
    EXPECT_EQ(noticeText(), QStringLiteral("second"));
    QTest::qWait(900); // past the first notice's end
    EXPECT_EQ(noticeText(), QStringLiteral("second"));
    // The spy is created after both notices were shown, so the signal it waits for is the second
    // one expiring.
    QSignalSpy changed(model.get(), &LayoutModel::noticeChanged);
    ASSERT_TRUE(changed.wait(3000));
    EXPECT_FALSE(model->notice());

    model->showNotice(QStringLiteral("again"));
    model->showNotice(QStringLiteral("again"));
    ASSERT_EQ(shown.count(), 4) << "every notice reaches listeners, even a repeated one";
    EXPECT_EQ(shown.at(3).at(0).toString(), QStringLiteral("again"));
}

// ---- Undo machinery ----

TEST_F(ModelTest, DeletingTheOnlySheetLeavesANewEmptyOneAndUndoBringsItBack)
{
    const QUuid original = model->sheets().front().id;
    const auto ids = put({item({10, 10}, {20, 20})});
    // put() has emptied the undo stack, so this deletion is its one step. The layout must keep at
    // least one sheet, so a new one with a new id takes the old one's place. Undo brings back the
    // original sheet and item ids, not copies with fresh ones.
    model->deleteSheet(0);
    ASSERT_EQ(model->sheets().size(), 1u);
    EXPECT_NE(model->sheets().front().id, original);
    EXPECT_TRUE(model->items().empty());
    EXPECT_EQ(stack.undoText(), QStringLiteral("Delete Sheet"));
    stack.undo();
    EXPECT_EQ(model->sheets().front().id, original);
    EXPECT_EQ(model->items().front().id, ids[0]);
}

TEST_F(ModelTest, UndoAndRedoAlternateWithSymmetricSnapshots)
{
    const auto ids = put({item({10, 10}, {20, 20})});
    const std::vector<Sheet> before = model->sheets();
    select(ids);
    model->nudgeSelection(5, 0);
    model->addSheet();
    const std::vector<Sheet> after = model->sheets();
    ASSERT_EQ(stack.count(), 2);
    EXPECT_EQ(model->currentSheetIndex(), 1);

    // Repeating the round trip catches a step that restores properly once but then saves the wrong
    // state for the next direction. The current sheet index has to travel with the sheets, since
    // sheet 1 does not exist after the undo.
    for (int round = 0; round < 3; ++round) {
        stack.undo();
        stack.undo();
        EXPECT_EQ(model->sheets(), before);
        EXPECT_EQ(model->currentSheetIndex(), 0);
        stack.redo();
        stack.redo();
        EXPECT_EQ(model->sheets(), after);
        EXPECT_EQ(model->currentSheetIndex(), 1);
    }
    // The item started at x = 20 and was nudged by 5. A result of 25 after three rounds shows that
    // redo restores the state and does not add the nudge again.
    EXPECT_DOUBLE_EQ(itemById(ids[0]).center.x, 25);
}

TEST_F(ModelTest, NoStepWhenTheSheetsDoNotChange)
{
    put({item({10, 10}, {20, 20})});
    model->addSheet();
    stack.clear();
    // Each call below leaves the sheets as they are, for its own reason: choosing a sheet is no
    // edit, the nudge and the width have no selection to act on, sheet 0 cannot move further
    // forward, and index 2 is past the last of two sheets. The empty edit runs through perform(),
    // which must drop the step when the result is unchanged.
    model->selectSheet(0);
    model->nudgeSelection(3, 3); // empty selection
    model->setBoundingWidth(0);
    model->moveSheet(0, -1);
    model->duplicateSheet(2);
    model->perform(QStringLiteral("Nothing"), [](std::vector<PlacedItem> &) {});
    EXPECT_EQ(stack.count(), 0);

    rebuild();
    const QUuid id = model->sheets().front().id;
    model->clearAll(); // a fresh layout has nothing to clear
    EXPECT_EQ(stack.count(), 0);
    // The same id shows that clearing did not quietly replace the empty sheet with another empty
    // one.
    EXPECT_EQ(model->sheets().front().id, id);
}

TEST_F(ModelTest, WithoutAnUndoStackChangesStillHappen)
{
    model->setUndoStack(nullptr);
    model->addSheet();
    EXPECT_EQ(model->sheets().size(), 2u);
    EXPECT_EQ(stack.count(), 0);

    // The stack goes away with its window: the model only holds it weakly.
    auto window = std::make_unique<QUndoStack>();
    model->setUndoStack(window.get());
    model->addSheet();
    EXPECT_EQ(window->count(), 1);
    // Destroying the stack leaves the model with no target for undo steps, and the next change
    // must go through without one. The final count is the first sheet plus one for each of the
    // three addSheet() calls.
    window.reset();
    model->addSheet();
    EXPECT_EQ(model->sheets().size(), 4u);
}

TEST_F(ModelTest, UndoRestoresTheSelectionOnlyWhereItsItemsAre)
{
    const auto ids = put({item({10, 10}, {20, 20}), item({10, 10}, {40, 40})});
    model->addSheet();
    model->selectSheet(0);
    select(ids);
    model->moveSelectionToSheet(1);
    EXPECT_EQ(model->currentSheetIndex(), 1);
    EXPECT_EQ(model->selection().size(), 2);
    // The top step is the move, so this undo leaves the added sheet in place. The ids were still
    // selected on sheet 1, and they stay selected because undo returns to sheet 0, where their
    // items are again.
    stack.undo();
    EXPECT_EQ(model->currentSheetIndex(), 0);
    EXPECT_EQ(model->items().size(), 2u);
    EXPECT_EQ(model->selection().size(), 2) << "the moved items are back on the current sheet";

    model->deleteSelection();
    EXPECT_EQ(stack.undoText(), QStringLiteral("Delete Items"));
    stack.undo();
    EXPECT_EQ(model->items().size(), 2u);
    EXPECT_TRUE(model->selection().isEmpty()) << "deletion dropped the ids; undo adds nothing";
}

TEST_F(ModelTest, UndoAfterTheModelIsGoneDoesNothing)
{
    model->addSheet();
    model.reset();
    stack.undo(); // must not touch the destroyed model
    // The stack still steps back from 1 to 0. The command stays on the stack after the model is
    // gone, and undoing it simply has no effect.
    EXPECT_EQ(stack.index(), 0);
}
