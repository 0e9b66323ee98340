// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "core/today.h"

namespace qv {

// What the programs take from the system they run on, read by their main
// functions (and the date by DateOfRun), so that nothing below start-up reads
// the environment. One implementation per system: core/posix/ and
// core/windows/program_surroundings.cpp. Text is UTF-8 (on POSIX systems the
// bytes as given).

// The command line's arguments, the program's name first.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// The value of an environment variable; empty when it is not set.
std::string EnvironmentVariable(const char* name);

// Standard input, output and error carry bytes unchanged (Windows would
// otherwise turn LF into CR LF on output and CR LF into LF on input).
void UseBinaryStandardStreams();

// The date of the time in the user's time zone.
CalendarDate LocalDate(std::time_t time);

// The decimal point of the user's locale; '.' when it is not one character.
char UserDecimalSeparator();

}  // namespace qv
