/*
 * Holds the program's name and version as compile-time constants.
 */
#pragma once

namespace qv {

inline constexpr const char* ProgramName = "Quorvel";
inline constexpr const char* ProgramVersion = "1.1.2";

}  // namespace qv
