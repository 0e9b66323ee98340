// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <ctime>

#include "core/today.h"

namespace qv {
namespace {

TEST(Today, DatesOfKnownEpochSeconds) {
    struct Case {
        long long seconds;
        int year, month, day;
    } const cases[] = {
        {0, 1970, 1, 1},
        {951782400, 2000, 2, 29},    // leap day of a century leap year
        {1798761599, 2026, 12, 31},  // last second of 2026
        {-86400, 1969, 12, 31},
    };
    for (const auto& c : cases) {
        const CalendarDate d = DateFromEpoch(c.seconds);
        EXPECT_EQ(d.Year, c.year) << c.seconds;
        EXPECT_EQ(d.Month, c.month) << c.seconds;
        EXPECT_EQ(d.Day, c.day) << c.seconds;
    }
}

TEST(Today, IsTheEpochDateWhenTheVariableHoldsWholeSecondsElseTheClocks) {
    // Noon UTC is the same date in every zone from UTC-12 to UTC+11.
    constexpr std::time_t Noon20311203 = 1954065600;
    struct Case {
        const char* variable;
        int year, month, day;
    } const cases[] = {
        {"1781827200", 2026, 6, 19},
        {"0", 1970, 1, 1},
        {"-86400", 1969, 12, 31},
        {nullptr, 2031, 12, 3},
        {"", 2031, 12, 3},
        {"yesterday", 2031, 12, 3},
        {"1781827200s", 2031, 12, 3},
        {"1781827200.5", 2031, 12, 3},
        {" 1781827200", 2031, 12, 3},
        {"+1781827200", 2031, 12, 3},
        {"99999999999999999999", 2031, 12, 3},  // beyond a long long
    };
    for (const auto& c : cases) {
        const char* shown = c.variable ? c.variable : "(unset)";
        const CalendarDate d = DateOfRun(c.variable, Noon20311203);
        EXPECT_EQ(d.Year, c.year) << shown;
        EXPECT_EQ(d.Month, c.month) << shown;
        EXPECT_EQ(d.Day, c.day) << shown;
    }
}

TEST(Today, FormatsAsTwoDigitMonthDayAndYear) {
    EXPECT_EQ(FormatMmDdYy({2026, 6, 19}), "061926");
    EXPECT_EQ(FormatMmDdYy({2000, 12, 3}), "120300");
}

}  // namespace
}  // namespace qv
