#pragma once

#include <string>

namespace qv {

struct CalendarDate {
    int Year = 1970;
    int Month = 1;
    int Day = 1;
};

// Today's local date, or the UTC date of SOURCE_DATE_EPOCH when that
// variable holds a number of seconds, so that runs can be reproduced.
CalendarDate Today();

// The date of a count of seconds since 1970-01-01 UTC.
CalendarDate DateFromEpoch(long long seconds);

// "mmddyy": two-digit month, day and year.
std::string FormatMmDdYy(const CalendarDate& date);

}  // namespace qv
