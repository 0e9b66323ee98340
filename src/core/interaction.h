// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/file_kind.h"

namespace qv {

inline constexpr const char* ErrorTitle = "Quorvel Error";
inline constexpr const char* UnitsTitle = "Possible Units Problem";

enum class UnitAnswer { Yes, No, Cancel };

// What the engine's steps need of a person: the questions of a load, its
// progress and cancel, and messages. The desktop program answers with real
// dialogs, the batch program and the tests with fixed answers.
// The texts break their lines with "\n".
class Interaction {
public:
    virtual ~Interaction() = default;

    // A critical message titled ErrorTitle with an OK button.
    virtual void ShowError(const std::string& message) = 0;

    // The Yes/No/Cancel question titled UnitsTitle.
    virtual UnitAnswer AskUnits(const std::string& question) = 0;

    // The prefix dialog: shows the file name and the prefixes found; returns the
    // text of its discard box when the user discards, nothing to keep all.
    virtual std::optional<std::string> AskPrefixes(const std::string& fileName,
                                                   const std::vector<std::string>& prefixes) = 0;

    // How far the file being loaded has been read, told each time another
    // mebibyte has been read; false asks the load to stop, which then reads
    // no further and changes nothing.
    virtual bool ContinueLoad(std::uint64_t /*bytesRead*/, std::uint64_t /*fileSize*/) { return true; }

    // The file type dialog for a file named on the command line: the system
    // the file goes to. For a comma-delimited file commaNorthingFirst holds
    // the order of its coordinates proposed, which the answer may change;
    // for files of the other formats it is empty and stays so.
    virtual FileKind AskFileKind(const std::string& fileName, std::optional<bool>& commaNorthingFirst) = 0;
};

}  // namespace qv
