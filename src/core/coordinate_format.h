// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstdint>

namespace qv {

// File format codes: one power of two per format. export_format.h relates the
// export formats to the main window's export list and the batch program's words.
namespace CoordinateFormat {
inline constexpr std::uint8_t Unrecognized = 0;
inline constexpr std::uint8_t CommaDelimited = 1;
inline constexpr std::uint8_t GeopakDelimitedSemicolon = 2;
inline constexpr std::uint8_t GeopakDelimitedSlash = 4;
inline constexpr std::uint8_t GeopakInputNE = 8;
inline constexpr std::uint8_t GeopakPrintPoints = 16;  // when reading
inline constexpr std::uint8_t GeopakInputXY = 16;      // when writing
inline constexpr std::uint8_t SdmsPoints = 32;
inline constexpr std::uint8_t Column80 = 64;
inline constexpr std::uint8_t CannotOpen = 128;
}  // namespace CoordinateFormat

}  // namespace qv
