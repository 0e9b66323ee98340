// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

#include "core/text_outlet.h"
#include "core/write_steps.h"

namespace qv {

// One write of a file whose bytes come in pieces, each written as it comes,
// so that a large text need not be held whole. A Replace write follows the
// rules of ReplaceFile, an Append write those of AppendToFile (file_io.h).
// The old file stays as it was until Finish succeeds: a failed Finish, an
// Abandon or the end of an unfinished write leave it as it was. The first
// failing step ends the writing: later pieces are dropped, and Finish gives
// false with that step's reason in errno. Used by one thread at a time.
// As an outlet it writes each part of a text it takes.
class FileWrite : public TextOutlet {
public:
    enum class Kind { Replace, Append };

    FileWrite(const std::string& name, Kind kind, const WriteSteps& steps = SystemWriteSteps());
    FileWrite(const FileWrite&) = delete;
    FileWrite& operator=(const FileWrite&) = delete;
    ~FileWrite() { Abandon(); }

    // Writes the bytes after those written before.
    void Write(std::string_view bytes);
    void Take(std::string& text) override {
        Write(text);
        text.clear();
    }

    // Completes the write (sync and rename for a replaced file); whether the
    // file now holds every piece.
    bool Finish();

    // Leaves the file as it was before the write began.
    void Abandon();

    // Whether a step has failed so far.
    bool Failed() const { return failure_.has_value(); }

private:
    // How the bytes reach the file.
    enum class Way {
        Temporary,  // into a new file beside it, renamed over it by Finish
        Device,     // into what is not a regular file, where it is
        InPlace,    // over a regular file, its old bytes kept to put back
        Append,     // after the file's end, cut back on failure
    };

    void BeginReplace(const std::string& name);
    void BeginAppend();
    void Fail();
    bool Completed();
    void Undo();

    const WriteSteps& steps_;
    std::string path_;
    Way way_ = Way::Temporary;
    std::string temporary_;            // Temporary: the new file's name
    std::optional<std::string> old_;   // InPlace: the old bytes
    bool opened_ = false;              // InPlace: the file is open, its bytes may change
    std::optional<off_t> sizeBefore_;  // Append: the old size; nothing when the file was not there
    int fd_ = -1;
    off_t written_ = 0;
    std::optional<int> failure_;  // the reason of the first failure
    bool open_ = true;            // neither finished nor abandoned yet
};

}  // namespace qv
