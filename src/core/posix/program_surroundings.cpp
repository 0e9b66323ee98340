// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/program_surroundings.h"

#include <cstdlib>
#include <exception>
#include <locale>

namespace qv {

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
    return std::vector<std::string>(argv, argv + argc);
}

std::string EnvironmentVariable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

void UseBinaryStandardStreams() {}

CalendarDate LocalDate(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    return CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// The locale of LC_ALL, LC_NUMERIC and LANG; '.' when it cannot be made.
char UserDecimalSeparator() {
    try {
        return std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point();
    } catch (const std::exception&) {
        return '.';
    }
}

}  // namespace qv
