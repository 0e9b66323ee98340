// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "core/file_system.h"
#include "core/write_steps.h"

namespace qv {

// The whole file as bytes, or nothing when it cannot be opened or read.
std::optional<std::string> ReadFileBytes(const std::string& path);

// The bytes of a write, given as pieces written one after the other.
using FilePieces = std::initializer_list<std::string_view>;

// Writes the whole file a name stands for; false when it cannot be written.
// - A new name or a regular file: written to a temporary file in the same
//   folder, which then replaces it by a rename, keeping the old file's
//   permissions; a failed write leaves the old file as it was.
// - A symbolic link: the file it points to is written; the link stays.
// - Anything but a regular file (a device, a FIFO, a terminal): written into.
// - A file with more than one name (hard links), and a writable file in a
//   folder that takes no new file: written in place, so that all its names
//   keep the new contents; a failed write puts the old bytes back.
// - An existing file the user may not write: refused.
// Every system call goes through the steps. On failure errno holds the
// system's reason.
bool ReplaceFile(const std::string& path, FilePieces bytes, const WriteSteps& steps = SystemWriteSteps());

// The two names stand for one file: the same name, the same file through a
// link or another path, or a file not there yet that both would create (the
// same name in the same folder, also through a link to it).
bool NamesOneFile(const std::string& first, const std::string& second);

// Appends to the file, creating it when it does not exist; a failed append
// cuts the file back to the length it had. On failure errno holds the reason.
bool AppendToFile(const std::string& path, FilePieces bytes, const WriteSteps& steps = SystemWriteSteps());

// A failure message followed by the system's reason (errno's text), on a
// line of its own; as it was for no message or no reason (0: the program's
// own refusal, whose message gives its reason).
std::string WithSystemReason(std::string message, int reason);

// The folder part of a path (without the last folder separator), and the
// name part.
std::string ParentFolder(const std::string& path);
std::string FileNamePart(const std::string& path);

}  // namespace qv
