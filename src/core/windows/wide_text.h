// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>
#include <string_view>

namespace qv::windows {

// UTF-8 text as the wide characters (UTF-16) of the Windows calls, and back.
std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

// The errno value closest to a Windows error code (GetLastError()).
int ErrnoOf(unsigned long error);

// Sets errno from GetLastError(); returns -1, the failure of the POSIX calls.
int FailWithLastError();

}  // namespace qv::windows
