/*
 * Compares resolved print setups and paper lists with expected values, field by field, so that
 * table-driven tests can share one check. A test fills an ExpectedSetup and passes it with the
 * setup and the sheet settings to expectSetup, which checks the setup's own fields first and then
 * the job settings inside it. The failures are non-fatal, so one case can report several wrong
 * fields.
 */
#pragma once

// Helpers shared by the printer service tests.
#include "document/Geometry.h"
#include "document/PaperFormat.h"
#include "printing/PrinterService.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace cartolo::test {

// The PPD names of printer papers or paper candidates, in their order.
template <typename Papers>
QStringList ppdNames(const Papers &papers)
{
    QStringList names;
    for (const auto &p : papers)
        names.append(p.ppdName);
    return names;
}

// Each part is checked separately, so a failure tells which side is off.
inline void expectRectNear(const Rect &actual, const Rect &expected, double tolerance)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

// What resolving a setup should give, for tables of cases.
struct ExpectedSetup {
    std::optional<QString> printer;
    std::optional<QString> paperName;
    std::optional<QString> mediaName;
    bool usesBorderless = false;
    bool borderlessAvailable = false;
    Rect printable;
    std::optional<Size> pageSize{}; // an oversized paper's, in the sheet's orientation
};

// The limit is excluded, and both sides must be inside it.
inline bool sizeWithin(Size a, Size b, double tolerance)
{
    return std::abs(a.width - b.width) < tolerance && std::abs(a.height - b.height) < tolerance;
}

// The setup and the job settings it carries, resolved for these settings.
inline void expectSetup(
    const PrintSetup &setup, const SheetSettings &settings, const ExpectedSetup &expected, double tolerance)
{
    EXPECT_EQ(setup.printerName, expected.printer);
    EXPECT_EQ(setup.paperName, expected.paperName);
    EXPECT_EQ(setup.usesBorderlessPaper, expected.usesBorderless);
    EXPECT_EQ(setup.borderlessAvailable, expected.borderlessAvailable);
    expectRectNear(setup.printableRect, expected.printable, tolerance);

    const PrintJobSettings &info = setup.printInfo;
    EXPECT_EQ(info.printerName, expected.printer);
    EXPECT_EQ(info.mediaName, expected.mediaName);
    const Size portrait = settings.paper.portraitSize();
    EXPECT_EQ(info.pageSize.has_value(), expected.pageSize.has_value());
    if (expected.pageSize && info.pageSize) {
        EXPECT_TRUE(sizeWithin(*info.pageSize, *expected.pageSize, tolerance));
        // The job's paper size is in portrait while the page size follows the sheet, so a
        // landscape expectation of 852 x 605 is turned back to 605 x 852 first.
        const Size paper = settings.landscape ? expected.pageSize->transposed() : *expected.pageSize;
        EXPECT_TRUE(sizeWithin(info.paperSize, paper, tolerance));
    } else if (expected.mediaName) {
        // A listed paper may have the format's size or one that drivers use for it, as with A3+,
        // so being near one of them is enough.
        std::vector<Size> sizes = PrinterService::driverSizes(settings.paper);
        sizes.push_back(portrait);
        EXPECT_TRUE(std::ranges::any_of(
            sizes, [&](Size size) { return sizeWithin(info.paperSize, size, PrinterService::kPaperMatchTolerance); }));
    } else {
        EXPECT_EQ(info.paperSize, portrait);
    }
    // The bounds are filled in together with the media name. Without a name they stay empty.
    EXPECT_EQ(info.imageableBounds.isEmpty(), !expected.mediaName);
    EXPECT_EQ(info.landscape, settings.landscape);
    EXPECT_EQ(info.marginTop + info.marginLeft + info.marginBottom + info.marginRight, 0);
    EXPECT_EQ(info.scale, 1);
}

} // namespace cartolo::test
