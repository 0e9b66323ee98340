// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstddef>
#include <string>
#include <sys/types.h>

namespace qv {

// The system calls a file write is made of. The file layer makes every write
// through one of these, so that a test can make any single step fail and see
// what the write leaves behind. Each step answers as its system call does: a
// negative number (or a short count from Write) with errno set on failure.
// One implementation per system: core/posix/write_steps.cpp, and
// core/windows/write_steps.cpp (the C runtime's descriptors, opened as
// bytes, and a rename that replaces the old file and writes through).
class WriteSteps {
public:
    // Steps that give a new file the mode of the system steps.
    WriteSteps();
    virtual ~WriteSteps() = default;
    // mkstemp: makes and opens a new temporary file from the template.
    virtual int MakeTemporary(std::string& pathTemplate) const;
    // open: an existing file (or a new one with O_CREAT) with the flags.
    virtual int Open(const std::string& path, int flags) const;
    virtual ssize_t Write(int fd, const char* bytes, std::size_t size) const;
    virtual int Sync(int fd) const;
    // ftruncate: cuts or extends the open file to the size.
    virtual int Truncate(int fd, off_t size) const;
    virtual int Close(int fd) const;
    virtual int Rename(const std::string& from, const std::string& to) const;
    // fchmod: gives a new file, open as fd, the permission bits of the file
    // it replaces, or for a new name NewFileMode().
    virtual int KeepMode(int fd, const std::string& replaced) const;
    // lseek and sync_file_range: asks the system to start putting the last
    // bytes written to the open file on disk. Only advice, which the sync
    // before a rename makes sure of: a write goes on when it fails.
    virtual int StartWriteBack(int fd, off_t bytes) const;
    // remove: takes away a file the write made and leaves behind on failure.
    virtual int Remove(const std::string& path) const;

    // The permission bits a new file gets: 0666 less the user's file mask.
    unsigned NewFileMode() const { return newFileMode_; }

private:
    friend const WriteSteps& SystemWriteSteps();
    explicit WriteSteps(unsigned newFileMode) : newFileMode_(newFileMode) {}

    unsigned newFileMode_;
};

// The steps as the system makes them. The first call reads the user's file
// mask, which POSIX lets a program read only by setting it and back, for the
// whole process: each program makes that call at start-up, before a second
// thread may create a file, and the mask is not read again.
const WriteSteps& SystemWriteSteps();

}  // namespace qv
