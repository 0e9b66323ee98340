// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <ctime>
#include <string>

namespace qv {

struct CalendarDate {
    int Year = 1970;
    int Month = 1;
    int Day = 1;
};

// The date of the run: the UTC date of sourceDateEpoch when it holds a whole
// number of seconds since 1970 (the text of SOURCE_DATE_EPOCH, so that runs
// can be reproduced), else the local date of now. sourceDateEpoch may be null.
CalendarDate DateOfRun(const char* sourceDateEpoch, std::time_t now);

// The date of a count of seconds since 1970-01-01 UTC.
CalendarDate DateFromEpoch(long long seconds);

// "mmddyy": two-digit month, day and year.
std::string FormatMmDdYy(const CalendarDate& date);

// "mm/dd/yyyy", the date as the report writes it.
std::string FormatReportDate(const CalendarDate& date);

}  // namespace qv
