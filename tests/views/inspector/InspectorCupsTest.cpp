// The Sheet section against the test print server's queues: cartolo-photo
// (the default; A4 with 12-point margins, and borderless A4), cartolo-office
// (A4 without borderless, uneven margins) and cartolo-near.
#include "InspectorFixture.h"

namespace cartolo::test {
namespace {

// Starts with no printer named in the settings, so the name the picker first shows has to come
// from the resolved setup.
TEST_F(InspectorTest, PrinterPickerListsTheQueuesAndChoosesOne)
{
    useRealPrintSetup({PaperFormat::a4, false, false, std::nullopt});
    showInspector();
    ASSERT_TRUE(shown("printerPicker"));
    auto *picker = child<QComboBox>("printerPicker");
    QStringList names;
    for (int i = 0; i < picker->count(); ++i)
        names << picker->itemText(i);
    // Sorted so that the comparison checks which queues are listed, not the order the picker lists
    // them in.
    names.sort();
    EXPECT_EQ(names, (QStringList{"cartolo-epson", "cartolo-hp-photo", "cartolo-near", "cartolo-office",
                                  "cartolo-photo"}));
    EXPECT_EQ(picker->currentText(), QStringLiteral("cartolo-photo"));

    // The choice has to reach both the requested settings and the setup resolved from them, and
    // the picker must still show it afterwards.
    choose(picker, picker->findText(QStringLiteral("cartolo-office")));
    EXPECT_EQ(model->settings().printerName, QStringLiteral("cartolo-office"));
    EXPECT_EQ(model->setup().printerName, QStringLiteral("cartolo-office"));
    EXPECT_EQ(picker->currentText(), QStringLiteral("cartolo-office"));
}

TEST_F(InspectorTest, PaperStatusDescribesTheChosenPaper)
{
    struct Case {
        const char *printer;
        bool borderless;
        StatusLine::Tone tone;
        const char *status;
        const char *printable; // part of the description
    };
    // The numbers follow from the queue's margins: 12 points are 12 × 25.4 / 72 = 4.23 mm, so A4
    // keeps 210 - 8.47 = 201.5 by 297 - 8.47 = 288.5 mm. The uneven margins are matched only up to
    // the decimal point of the larger one.
    const Case cases[] = {
        {"cartolo-photo", false, StatusLine::secondary, "Driver paper: A4",
         "Printable area 201.5 × 288.5 mm, margins 4.2 mm"},
        {"cartolo-photo", true, StatusLine::secondary, "Driver paper: A4 Fullbleed",
         "Printable area 210 × 297 mm (to the edge)"},
        {"cartolo-office", false, StatusLine::secondary, "Driver paper: A4", ", margins 4.2–6."},
        // No borderless paper: the nominal sheet, and a warning.
        {"cartolo-office", true, StatusLine::warning, "The printer has no borderless A4: it will print with its margins.",
         "Printable area 210 × 297 mm (to the edge)"},
    };
    useRealPrintSetup({PaperFormat::a4, false, false, std::nullopt});
    showInspector();
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.printer) + (c.borderless ? " borderless" : ""));
        // Printer and borderless change in one call on an inspector that stays open, so each case
        // also checks the update from the case before.
        model->setSettings({PaperFormat::a4, false, c.borderless, QString::fromLatin1(c.printer)});
        auto *status = child<StatusLine>("paperStatus");
        EXPECT_TRUE(status->isVisibleTo(view.get()));
        // The table's strings hold × and –, which need fromUtf8; fromLatin1 would garble them and
        // no case using them could match.
        EXPECT_EQ(status->text(), keepUnitsWithNumbers(QString::fromUtf8(c.status)));
        EXPECT_EQ(status->tone(), c.tone);
        EXPECT_TRUE(text("printableDescription").contains(keepUnitsWithNumbers(QString::fromUtf8(c.printable))))
            << text("printableDescription");
    }
}

} // namespace
} // namespace cartolo::test
