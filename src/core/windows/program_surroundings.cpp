// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/program_surroundings.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <shellapi.h>

#include "core/windows/wide_text.h"

namespace qv {

using windows::Utf8;
using windows::Wide;

// The command line as the system keeps it, in wide characters: argv holds
// it in the ANSI code page, which loses the characters that page lacks.
std::vector<std::string> CommandLineArguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) return std::vector<std::string>(argv, argv + argc);
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) arguments.push_back(Utf8(wide[i]));
    LocalFree(wide);
    return arguments;
}

std::string EnvironmentVariable(const char* name) {
    const wchar_t* value = _wgetenv(Wide(name).c_str());
    return value != nullptr ? Utf8(value) : "";
}

void UseBinaryStandardStreams() {
    for (std::FILE* stream : {stdin, stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
}

CalendarDate LocalDate(std::time_t time) {
    std::tm local{};
    localtime_s(&local, &time);
    return CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// The user's regional settings.
char UserDecimalSeparator() {
    wchar_t separator[4] = {};
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 4);
    return length == 2 && separator[0] < 0x80 ? static_cast<char>(separator[0]) : '.';
}

}  // namespace qv
