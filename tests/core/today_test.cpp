#include <gtest/gtest.h>

#include <cstdlib>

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

TEST(Today, FollowsSourceDateEpoch) {
    setenv("SOURCE_DATE_EPOCH", "1781827200", 1);  // 2026-06-19
    EXPECT_EQ(FormatMmDdYy(Today()), "061926");
    unsetenv("SOURCE_DATE_EPOCH");
}

}  // namespace
}  // namespace qv
