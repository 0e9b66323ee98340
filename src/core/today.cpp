// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/today.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "core/program_surroundings.h"

namespace qv {

// Turns a count of seconds or the local clock into a calendar date and writes dates as text.
// DateFromEpoch uses integer arithmetic alone, so the time zone has no effect on it.
CalendarDate DateFromEpoch(long long seconds) {
    // Days since the epoch to a civil date (proleptic Gregorian calendar).
    long long days = seconds / 86400 - (seconds % 86400 < 0 ? 1 : 0);
    // Counts days from 0000-03-01; a year that starts in March has its leap day last.
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Month 0 is March. For 1970-01-01 dayOfYear is 306 and monthIndex 10, giving January 1, and
    // the year goes up by one.
    const long long monthIndex = (5 * dayOfYear + 2) / 153;
    CalendarDate date;
    date.Day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    date.Month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    date.Year = static_cast<int>(yearOfEra + era * 400 + (date.Month <= 2 ? 1 : 0));
    return date;
}

CalendarDate DateOfRun(const char* sourceDateEpoch, std::time_t now) {
    if (sourceDateEpoch) {
        long long seconds = 0;
        const char* end = sourceDateEpoch + std::strlen(sourceDateEpoch);
        const auto result = std::from_chars(sourceDateEpoch, end, seconds);
        // Parsing stops at the first non-digit, so "12x" fails only the end test; it then gets the
        // local date.
        if (result.ec == std::errc() && result.ptr == end) return DateFromEpoch(seconds);
    }
    return LocalDate(now);
}

std::string FormatMmDdYy(const CalendarDate& date) {
    char text[16];
    // Keeps a negative year at two digits: -5 gives 95.
    std::snprintf(text, sizeof text, "%02d%02d%02d", date.Month % 100, date.Day % 100, ((date.Year % 100) + 100) % 100);
    return text;
}

std::string FormatReportDate(const CalendarDate& date) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.Month, date.Day, date.Year);
    return text;
}

}  // namespace qv
