// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstdint>
#include <string>

namespace qv {

// The question to ask before records of formatCode are written to fileName
// when the name's extension marks another export format's files
// (ExportFormatIndexOfExtension); "" when it marks none or that format.
std::string OtherFormatsExtensionQuestion(const std::string& fileName, std::uint8_t formatCode);

}  // namespace qv
