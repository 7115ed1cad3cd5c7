/*
 * Sets out in tables how loosely written version texts split into numbers, how two texts are
 * ordered, and whether a system version meets a minimum. Many rows are odd or malformed on
 * purpose, since each text must still give a definite answer.
 */
#include "update-core/VersionNumber.h"

#include <gtest/gtest.h>

using namespace cartolo;

TEST(VersionNumber, Components)
{
    // A piece keeps its ASCII digits, so beta2 gives 2 and -5 gives 5. One without digits counts
    // as 0, while an empty one is skipped. A number beyond 64 bits becomes 0 and is not clamped.
    const struct { const char *text; std::vector<std::int64_t> expected; } rows[] = {
        {"10.15.7", {10, 15, 7}},
        {"beta2..1", {2, 1}},
        {"", {}},
        {"...", {}},
        {".1.2.", {1, 2}},
        {"1.x", {1, 0}},
        {"2b.rc1", {2, 1}},
        {"1.-5", {1, 5}},
        {"007.1", {7, 1}},
        {"9223372036854775807", {INT64_MAX}},
        {"9223372036854775808.1", {0, 1}},
        {"1.\u0663", {1, 0}},          // ARABIC-INDIC DIGIT THREE is numeric but not ASCII
        {"2\u00bd.3", {0, 3}},         // VULGAR FRACTION ONE HALF survives and spoils the piece
        {"1\u0301.4", {1, 4}},         // a combining accent is not numeric
        {"\xff" "5.\xc3", {5, 0}},     // ill-formed UTF-8 is dropped
    };
    for (const auto &row : rows)
        EXPECT_EQ(VersionNumber::components(row.text), row.expected) << row.text;
}

TEST(VersionNumber, CompareAndSystemCheck)
{
    using O = std::strong_ordering;
    // Missing pieces count as 0, and pieces compare as numbers: 1.10 is above 1.9 because 10 > 9.
    const struct { const char *a, *b; O expected; } rows[] = {
        {"14", "14.0.0", O::equal},     {"1.2", "1.2.0", O::equal},  {"13.6.9", "14", O::less},
        {"1.10", "1.9", O::greater},    {"2", "1.99.99", O::greater}, {"", "0.0", O::equal},
        {"1.0.1", "1", O::greater},     {"v1.x", "1.0", O::equal},   {"-2", "1", O::greater},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(VersionNumber::compare(row.a, row.b), row.expected) << row.a << " vs " << row.b;
        // 0 <=> expected swaps less and greater, so each row also tests the reversed order.
        EXPECT_EQ(VersionNumber::compare(row.b, row.a), 0 <=> row.expected) << row.b << " vs " << row.a;
    }

    const struct { const char *minimum; VersionNumber::SystemVersion system; bool expected; } systems[] = {
        {"13.0", {13, 0, 0}, true},  {"14.1", {14, 0, 9}, false}, {"6.1", {6, 1, 0}, true},
        {"6.1.1", {6, 1, 0}, false}, {"5", {6, 0, 0}, true},      {"", {0, 0, 0}, true},
    };
    for (const auto &row : systems)
        EXPECT_EQ(VersionNumber::systemSatisfies(row.minimum, row.system), row.expected) << row.minimum;
}
