// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include "core/today.h"

namespace qv {

// What the program takes from its surroundings: read once by the program's
// main (the date from DateOfRun, the separator from UserDecimalSeparator), so
// that nothing below start-up reads the clock or the environment.
struct Surroundings {
    CalendarDate Today;             // the date of the run: the report's title line and default name
    char DecimalSeparator = '.';    // the user's locale, for numbers that hold a comma
};

}  // namespace qv
