/*
 * Drives the inspector panel as a user does, with key strokes and clicks on its child widgets, and
 * checks labels, model and undo stack afterwards. Data runs both ways: input has to reach the
 * LayoutModel, and changes made on the model directly have to show in the widgets. The model, and
 * any print setup for it, is prepared before showInspector, because the view is built over the
 * model that exists at that moment and must not outlive it. The units choice and the default
 * locale are process-wide, so tests that change them put them back.
 */
#include "InspectorFixture.h"

#include "views/inspector/InspectorTexts.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>

namespace cartolo::test {
namespace {

constexpr double mm = kPointsPerMM;

TEST(InspectorTexts, PrintableDescription)
{
    const Size a4 = PaperFormat(PaperFormat::a4).portraitSize();
    struct Case {
        double left, top, right, bottom; // margins in mm
        const char *expected;
        Units::Unit unit = Units::Unit::mm;
    };
    // Lengths are rounded for display, to one decimal in mm and two in inches with trailing zeros
    // dropped, and margins are compared after that rounding. So 3.04 mm counts as 3 and 0.04 mm as
    // no margin at all, while 3.1 mm differs from 3 in millimetres but not in inches, where 0.118
    // and 0.122 both read 0.12. A range runs from the smallest to the largest margin.
    const Case cases[] = {
        {0, 0, 0, 0, "Printable area 210 × 297 mm (to the edge)"},
        {3, 3, 3, 3, "Printable area 204 × 291 mm, margins 3 mm"},
        {3, 3, 3, 5, "Printable area 204 × 289 mm, margins 3–5 mm"},
        {3, 3.04, 3, 3, "Printable area 204 × 291 mm, margins 3 mm"},
        {0.04, 0, 0, 0, "Printable area 210 × 297 mm (to the edge)"},
        {3, 3, 3, 3.1, "Printable area 204 × 290.9 mm, margins 3–3.1 mm"},
        {3, 3, 3, 5, "Printable area 8.03 × 11.38 in, margins 0.12–0.2 in", Units::Unit::in},
        // Margins that read the same in inches are one.
        {3, 3, 3, 3.1, "Printable area 8.03 × 11.45 in, margins 0.12 in", Units::Unit::in},
        {0, 0, 0, 0, "Printable area 8.27 × 11.69 in (to the edge)", Units::Unit::in},
    };
    for (const Case &c : cases) {
        Units::setChoice(c.unit);
        // The rectangle is in points from the paper's top left corner: margins of 3, 3, 3 and 5 mm
        // leave 210 - 6 = 204 mm by 297 - 8 = 289 mm.
        const Rect printable{c.left * mm, c.top * mm, a4.width - (c.left + c.right) * mm,
                             a4.height - (c.top + c.bottom) * mm};
        EXPECT_EQ(InspectorTexts::printableDescription(printable, a4), QString::fromUtf8(c.expected));
    }
    Units::setChoice(std::nullopt);
}

TEST_F(InspectorTest, WithoutPrinterThereIsNoPickerAndMarginsAreEstimated)
{
    // Borderless wished: still the estimate, which the status announces.
    useRealPrintSetup({PaperFormat::a4, false, true, std::nullopt});
    showInspector();
    EXPECT_FALSE(shown("printerPicker"));
    auto *status = child<StatusLine>("paperStatus");
    EXPECT_TRUE(status->isVisibleTo(view.get()));
    EXPECT_EQ(status->text(), QStringLiteral("No printer set up: margins estimated at 3\u00a0mm."));
    EXPECT_EQ(status->tone(), StatusLine::warning);
    EXPECT_EQ(text("printableDescription"), QStringLiteral("Printable area 204 × 291\u00a0mm, margins 3\u00a0mm"));
}

// With nothing selected the section is hidden. Name, size and position describe one item and show
// for a single selection only, while the size menu and the duplicate and delete buttons also serve
// several items.
TEST_F(InspectorTest, SelectionSectionFollowsTheSelectionSize)
{
    useA4();
    const std::vector<QUuid> ids = put({item({100, 80}, {100, 100}), item({100, 80}, {300, 100}), item({100, 80}, {100, 300})});
    showInspector();
    EXPECT_FALSE(shown("selectionSection"));

    struct Case {
        size_t count;
        const char *header;
    };
    for (const Case &c : {Case{1, "Selected Item"}, Case{2, "2 Items Selected"}, Case{3, "3 Items Selected"}}) {
        SCOPED_TRACE(c.count);
        select(std::vector<QUuid>(ids.begin(), ids.begin() + qsizetype(c.count)));
        EXPECT_EQ(child<QGroupBox>("selectionSection")->title(), QLatin1String(c.header));
        const bool single = c.count == 1;
        for (const char *name : {"itemName", "widthField", "heightField", "scaleField", "fromLeftField", "fromTopField"})
            EXPECT_EQ(shown(name), single) << name;
        for (const char *name : {"sizeMenuButton", "duplicateButton", "deleteButton"})
            EXPECT_TRUE(shown(name)) << name;
    }
    select({});
    EXPECT_FALSE(shown("selectionSection"));
}

// Types into a field, commits with Return or Tab, and compares the item's frame and the undo
// count. Refused input must leave model and stack untouched and bring the old text back; accepted
// input makes exactly one undo step.
TEST_F(InspectorTest, NumberFieldsCommitWhatParses)
{
    useA4();
    const QUuid id = put({item({200, 100}, {200, 200})})[0];
    select({id});
    showInspector();
    const Rect before = itemById(id).frame();

    struct Case {
        const char *field;
        QString typed;
        bool byTab; // commit by leaving the field instead of Return
        QLocale locale;
        std::optional<Rect> expected; // absent: nothing changes
    };
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // The item is 200 × 100 pt with its left edge at 100. A width of 25.4 mm is 72 pt, and the
    // height follows in proportion to 36; scale 50 halves the natural size to 100 × 50. Zero and
    // negative sizes are refused, but the distance from the left may be negative, since an item
    // can hang over the sheet's edge. The comma is a decimal separator only in the German case; in
    // English "25,4" is refused rather than read as 254.
    const Case cases[] = {
        {"widthField", QStringLiteral("0"), false, english, std::nullopt},
        {"widthField", QStringLiteral("-5"), false, english, std::nullopt},
        {"heightField", QStringLiteral("0"), true, english, std::nullopt},
        {"scaleField", QStringLiteral("-1"), false, english, std::nullopt},
        {"widthField", QStringLiteral("wide"), false, english, std::nullopt},
        {"widthField", QStringLiteral("25,4"), false, english, std::nullopt},
        {"widthField", QStringLiteral("25,4"), true, QLocale(QLocale::German, QLocale::Germany),
         Rect{before.x, before.y, 72, 36}},
        {"scaleField", QStringLiteral("50"), false, english, Rect{before.x, before.y, 100, 50}},
        {"fromLeftField", QStringLiteral("-10"), false, english, Rect{-10 * mm, before.y, 200, 100}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed.toStdString());
        stack.clear();
        // Puts the item back to its starting frame for each case. This reset is an undo step of
        // its own, so the stack is cleared again after it and count() sees only what the field
        // commits.
        model->perform(QStringLiteral("Reset"), [&](std::vector<PlacedItem> &items) {
            items[0].width = 200;
            items[0].setOrigin(before.origin());
        });
        stack.clear();
        // The locale must be in place before the reload and the typing, because it decides what a
        // comma means.
        QLocale::setDefault(c.locale);
        auto *field = child<NumberField>(c.field);
        field->reload();
        const QString shownBefore = field->lineEdit()->text();
        field->lineEdit()->setFocus();
        field->lineEdit()->selectAll();
        QTest::keyClicks(field->lineEdit(), c.typed);
        // Return goes to the line edit itself. Tab goes to the view's focused widget and moves the
        // focus on, so the value is committed by leaving the field.
        QTest::keyClick(c.byTab ? static_cast<QWidget *>(view.get())->focusWidget() : field->lineEdit(),
                        c.byTab ? Qt::Key_Tab : Qt::Key_Return);
        QLocale::setDefault(english);

        const Rect after = itemById(id).frame();
        if (c.expected) {
            EXPECT_NEAR(after.x, c.expected->x, 1e-6);
            EXPECT_NEAR(after.width, c.expected->width, 1e-6);
            EXPECT_NEAR(after.height, c.expected->height, 1e-6);
            EXPECT_EQ(stack.count(), 1);
        } else {
            EXPECT_EQ(after, before);
            EXPECT_EQ(stack.count(), 0);
            EXPECT_EQ(field->lineEdit()->text(), shownBefore); // the model's value again
        }
    }
}

// Resolution is the visible pixels across divided by the printed width in inches: 3000 px over
// 1440 pt, or 20 in, is 150 ppi, which does not warn yet.
TEST_F(InspectorTest, ResolutionWarnsBelow150PixelsPerInch)
{
    useA4();
    auto photo = std::make_shared<ItemSource>(*source({3000, 2000}, QStringLiteral("beach.jpg")));
    photo->pixelSize = Size{3000, 2000};
    const QUuid id = put({PlacedItem::make(photo, {300, 400}, 1440)})[0];
    select({id});
    showInspector();
    EXPECT_EQ(child<ElidedLabel>("itemName")->text(), QStringLiteral("beach.jpg"));
    EXPECT_EQ(text("pixelSize"), QStringLiteral("3000 × 2000 px ·"));

    struct Case {
        double width;
        const char *shown;
        bool low;
    };
    // 1450 pt gives 148.97 and 1445.3 pt gives 149.45; both read 149 ppi and warn. Colour and
    // tooltip have to switch together with the text.
    for (const Case &c : {Case{1440, "150 ppi", false}, Case{1450, "149 ppi", true}, Case{1445.3, "149 ppi", true}}) {
        SCOPED_TRACE(c.width);
        model->perform(QStringLiteral("Resize"), [&](std::vector<PlacedItem> &items) { items[0].width = c.width; });
        auto *resolution = child<QLabel>("resolution");
        EXPECT_EQ(resolution->text(), QLatin1String(c.shown));
        const QColor expected = c.low ? PanelPalette::warning(view->palette()) : PanelPalette::secondaryText(view->palette());
        EXPECT_EQ(resolution->palette().color(QPalette::WindowText), expected);
        EXPECT_EQ(resolution->toolTip(),
                  c.low ? QStringLiteral("Low resolution for this print size") : QStringLiteral("Print resolution"));
    }
    // Cropped to its left half at half the width: half the pixels stretch over it.
    ASSERT_TRUE(model->setCrop(id, {0, 0, 0.5, 1}));
    // 1500 px remain across 725 pt, or 10.07 in, which is 148.97 ppi. Counting the source's full
    // 3000 px would give twice that.
    model->perform(QStringLiteral("Resize"), [&](std::vector<PlacedItem> &items) { items[0].width = 725; });
    EXPECT_EQ(child<QLabel>("resolution")->text(), QStringLiteral("149 ppi"));
}

TEST_F(InspectorTest, SizeMenuFillsPresetsAndRemovesCrops)
{
    useA4();
    const QUuid id = put({item({300, 200}, {300, 400}, 150)})[0];
    select({id});
    showInspector();
    // Fetched once and used again after a crop has changed the model, so the test relies on the
    // menu keeping its QAction objects. The texts are collected in the same order, which makes an
    // index into one list valid for the other.
    const QList<QAction *> actions = child<QPushButton>("sizeMenuButton")->menu()->actions();
    QStringList texts;
    for (const QAction *action : actions)
        texts << action->text();
    const qsizetype lastFit = texts.lastIndexOf(QRegularExpression(QStringLiteral("^Fit Within ")));
    const qsizetype fill = texts.indexOf(QStringLiteral("Fill 13 × 18 cm"));
    ASSERT_GE(fill, 0) << texts.join(QStringLiteral(", ")).toStdString();
    EXPECT_GT(fill, lastFit);
    EXPECT_EQ(texts.filter(QRegularExpression(QStringLiteral("^Fill "))).size(),
              texts.filter(QRegularExpression(QStringLiteral("^Fit Within "))).size());

    // The preset named 13 × 18 cm measures 127 × 178 mm and is turned to the item's orientation,
    // so the 300 × 200 item becomes 178 mm wide and 127 mm high. Its ratio of 1.5 is wider than
    // 178 / 127, about 1.40, so filling has to cut off some of the width.
    actions[fill]->trigger();
    EXPECT_EQ(stack.undoText(), QStringLiteral("Crop"));
    EXPECT_NEAR(itemById(id).frame().width, 178 * kPointsPerMM, 1e-9);
    EXPECT_NEAR(itemById(id).frame().height, 127 * kPointsPerMM, 1e-9);
    actions[texts.indexOf(QStringLiteral("Remove Crop"))]->trigger();
    EXPECT_EQ(stack.undoText(), QStringLiteral("Remove Crop"));
    EXPECT_FALSE(itemById(id).crop);

    auto *cropToCells = child<QAbstractButton>("cropToCellsToggle");
    EXPECT_FALSE(cropToCells->isChecked());
    QTest::mouseClick(cropToCells, Qt::LeftButton, {}, {8, 8});
    EXPECT_TRUE(model->cropToCells());
    model->setCropToCells(false);
    EXPECT_FALSE(cropToCells->isChecked());
}

TEST_F(InspectorTest, PdfPageDetailsAndTheOutsideWarning)
{
    // The order matters: the margin first, then the rebuild, and the view last, over the rebuilt
    // model.
    margin = 10;
    rebuild();
    useA4();
    auto page = std::make_shared<ItemSource>();
    page->content = ItemSource::PdfPage{};
    page->name = QStringLiteral("manual.pdf, page 2");
    page->naturalSize = PaperFormat(PaperFormat::a5).portraitSize();
    const QUuid id = put({PlacedItem::make(page, {300, 400}, 100)})[0];
    select({id});
    showInspector();
    EXPECT_FALSE(shown("pixelSize"));
    EXPECT_EQ(text("pdfDetails"), QStringLiteral("PDF page · original 148 × 210 mm"));

    struct Case {
        double left; // the frame's left edge; the printable area starts at 10
        bool warned;
    };
    // Small overlaps are tolerated: 0.4 pt beyond the edge passes and 0.6 pt warns. The item is
    // 100 pt wide and stays away from the other edges, so the left one decides.
    for (const Case &c : {Case{10, false}, Case{9.6, false}, Case{9.4, true}, Case{-20, true}}) {
        SCOPED_TRACE(c.left);
        model->perform(QStringLiteral("Move"), [&](std::vector<PlacedItem> &items) { items[0].setOrigin({c.left, 300}); });
        EXPECT_EQ(shown("outsideWarning"), c.warned);
    }
    EXPECT_EQ(child<StatusLine>("outsideWarning")->text(), QStringLiteral("Partly outside the printable area"));
}

TEST_F(InspectorTest, LayoutControlsFollowTheSheets)
{
    showInspector();
    // All sheets empty: nothing to arrange or print.
    for (const char *name : {"compactButton", "fillButton", "printButton"})
        EXPECT_FALSE(child<QPushButton>(name)->isEnabled()) << name;
    EXPECT_FALSE(shown("applyToPicker"));

    model->addSheet();
    EXPECT_TRUE(shown("applyToPicker"));
    put({item({100, 80}, {100, 100})});
    for (const char *name : {"compactButton", "fillButton", "printButton"})
        EXPECT_TRUE(child<QPushButton>(name)->isEnabled()) << name;
    // Deletes the empty first sheet. The item sits on the second, which addSheet had made current,
    // so printing stays possible with one sheet left.
    model->deleteSheet(0);
    EXPECT_FALSE(shown("applyToPicker"));
    EXPECT_TRUE(child<QPushButton>("printButton")->isEnabled());
}

// The values set before the view exists, four items per sheet and the bottom anchor, show that it
// starts from the model's state, and they give the later input something to change.
TEST_F(InspectorTest, ControlsWriteTheModel)
{
    model->setItemsPerSheet(4);
    model->setAnchorBottom(true);
    showInspector();
    auto *perSheet = child<QComboBox>("itemsPerSheetPicker");
    EXPECT_EQ(perSheet->currentText(), QStringLiteral("4"));
    // Index 0 is Auto, which the model stores as 0. Index 9 is 16, so an entry's position is not
    // its value.
    choose(perSheet, 0);
    EXPECT_EQ(perSheet->currentText(), QStringLiteral("Auto"));
    EXPECT_EQ(model->itemsPerSheet(), 0);
    choose(perSheet, 9);
    EXPECT_EQ(model->itemsPerSheet(), 16);

    choose(child<QComboBox>("paperPicker"), 5);
    EXPECT_EQ(model->settings().paper, PaperFormat::photo10x15);
    QTest::mouseClick(child<SegmentedPicker>("orientationPicker")->button(1), Qt::LeftButton);
    EXPECT_TRUE(model->settings().landscape);
    QTest::mouseClick(child<QAbstractButton>("borderlessToggle"), Qt::LeftButton, {}, {8, 8});
    EXPECT_TRUE(model->settings().borderless);
    QTest::mouseClick(child<SegmentedPicker>("startFromPicker")->button(0), Qt::LeftButton);
    EXPECT_FALSE(model->anchorBottom());
    QTest::mouseClick(child<QAbstractButton>("cropMarksToggle"), Qt::LeftButton, {}, {8, 8});
    EXPECT_TRUE(model->cropMarks());

    // And show what others change.
    model->setGapMM(2.5);
    EXPECT_EQ(child<NumberField>("spacingField")->lineEdit()->text(), QStringLiteral("2.5"));
    model->setAllowRotation(false);
    EXPECT_FALSE(child<QAbstractButton>("rotationToggle")->isChecked());
}

// The Units choice turns every length of the panel into inches and back, is
// stored, and a length typed in inches is one in inches.
TEST_F(InspectorTest, InchesEndToEnd)
{
    // Letter paper is 215.9 × 279.4 mm, so the estimated 3 mm margins leave 209.9 × 273.4 mm, or
    // 8.26 × 10.76 in.
    useRealPrintSetup({PaperFormat::letter, false, false, std::nullopt});
    const QUuid id = put({item({144, 72}, {200, 200})})[0];
    select({id});
    showInspector();
    EXPECT_EQ(text("printableDescription"), QStringLiteral("Printable area 209.9 × 273.4\u00a0mm, margins 3\u00a0mm"));
    auto *units = child<SegmentedPicker>("unitsPicker");
    EXPECT_EQ(units->current(), 0);

    QTest::mouseClick(units->button(1), Qt::LeftButton);
    EXPECT_EQ(model->units(), Units::Unit::in);
    // Loaded through a separate store, so the click itself must have saved the choice.
    EXPECT_EQ(PreferenceStore(prefsPath()).load().units, Units::Unit::in);
    EXPECT_EQ(text("printableDescription"), QStringLiteral("Printable area 8.26 × 10.76\u00a0in, margins 0.12\u00a0in"));
    EXPECT_EQ(child<StatusLine>("paperStatus")->text(), QStringLiteral("No printer set up: margins estimated at 0.12\u00a0in."));
    auto *width = child<NumberField>("widthField");
    EXPECT_EQ(width->lineEdit()->text(), QStringLiteral("2"));
    EXPECT_EQ(width->unitLabel()->text(), QStringLiteral("in"));
    EXPECT_EQ(child<NumberField>("fromLeftField")->lineEdit()->text(), QStringLiteral("1.78")); // 128 pt
    // The model takes the gap in millimetres whatever the units; 3 mm is 0.118 in and shows as
    // 0.12.
    model->setGapMM(3);
    EXPECT_EQ(child<NumberField>("spacingField")->lineEdit()->text(), QStringLiteral("0.12"));

    width->lineEdit()->setFocus();
    width->lineEdit()->selectAll();
    QTest::keyClicks(width->lineEdit(), QStringLiteral("3.5"));
    QTest::keyClick(width->lineEdit(), Qt::Key_Return);
    EXPECT_NEAR(itemById(id).frame().width, 3.5 * 72, 1e-9);
    EXPECT_EQ(width->lineEdit()->text(), QStringLiteral("3.5"));
    // A unit typed along wins over the field's.
    width->lineEdit()->selectAll();
    QTest::keyClicks(width->lineEdit(), QStringLiteral("50.8 mm"));
    QTest::keyClick(width->lineEdit(), Qt::Key_Return);
    EXPECT_NEAR(itemById(id).frame().width, 144, 1e-9);

    QTest::mouseClick(units->button(0), Qt::LeftButton);
    EXPECT_EQ(model->units(), Units::Unit::mm);
    EXPECT_EQ(width->lineEdit()->text(), QStringLiteral("50.8"));
    EXPECT_EQ(width->unitLabel()->text(), QStringLiteral("mm"));
    Units::setChoice(std::nullopt);
}

// The selected item is needed: without it the selection controls are hidden and Compact, Fill and
// Print are disabled, and Tab skips such widgets.
TEST_F(InspectorTest, KeyboardReachesEveryControlInFormOrder)
{
    useA4();
    select(put({item({100, 80}, {100, 100})}));
    showInspector();
    child<QComboBox>("paperPicker")->setFocus();
    QStringList visited;
    // The expected list has 29 stops; the limit of 40 ends the walk if Tab never gets to the print
    // button. The name is recorded before that check, so Print is the last entry.
    for (int i = 0; i < 40; ++i) {
        QWidget *focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        // The accessibleName property is empty unless set explicitly; the accessible interface
        // then supplies the name that assistive tools get.
        visited << (focus->accessibleName().isEmpty() ? QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Name)
                                                      : focus->accessibleName());
        if (focus == child("printButton"))
            break;
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    // No printer picker without a print server, no "Apply To" with one sheet;
    // a segmented picker is one stop, its arrows move between the choices.
    EXPECT_EQ(visited, (QStringList{"Paper Size",
                                    "Portrait",
                                    "Borderless",
                                    "Millimetres",
                                    "Width",
                                    "Height",
                                    "Scale",
                                    "From Left",
                                    "From Top",
                                    "Size",
                                    "Rotate Left",
                                    "Rotate Right",
                                    "Left of the printable area",
                                    "Horizontal center of the printable area",
                                    "Right of the printable area",
                                    "Top of the printable area",
                                    "Vertical center of the printable area",
                                    "Bottom of the printable area",
                                    "Duplicate",
                                    "Delete",
                                    "Top",
                                    "Spacing",
                                    "Automatic Rotation",
                                    "Crop Marks",
                                    "Items per Sheet",
                                    "Compact",
                                    "Fill",
                                    "Crop to Cells",
                                    "Print"}));

    auto *orientation = child<SegmentedPicker>("orientationPicker");
    orientation->button(0)->setFocus();
    // Right moves from portrait to landscape and selects it at once, without a confirming key.
    QTest::keyClick(orientation->button(0), Qt::Key_Right);
    EXPECT_TRUE(model->settings().landscape);
}

} // namespace
} // namespace cartolo::test
