// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/memory_file.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "core/windows/wide_text.h"

namespace qv {

// A temporary file that the system deletes when its last handle closes; it
// is marked temporary, so that it stays in the cache while there is room.
MemoryFile::MemoryFile() {
    wchar_t folder[MAX_PATH + 1];
    wchar_t name[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
    if (length == 0 || length > MAX_PATH || GetTempFileNameW(folder, L"qvl", 0, name) == 0) return;
    const HANDLE handle =
        CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        DeleteFileW(name);
        return;
    }
    fd_ = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDWR | _O_BINARY);
    if (fd_ < 0) {
        CloseHandle(handle);
        return;
    }
    name_ = windows::Utf8(name);
}

MemoryFile::~MemoryFile() {
    if (fd_ >= 0) _close(fd_);
}

// Empties the file and puts the descriptor at its start.
static bool Empty(int fd) {
    return fd >= 0 && _chsize_s(fd, 0) == 0 && _lseeki64(fd, 0, SEEK_SET) == 0;
}

// Writes the bytes at the descriptor's offset, whole.
static bool WriteWhole(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const unsigned size = static_cast<unsigned>(std::min<std::size_t>(bytes.size(), 1u << 30));
        const int n = _write(fd, bytes.data(), size);
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool MemoryFile::Fill(std::string_view bytes) {
    return Empty(fd_) && WriteWhole(fd_, bytes);
}

// The descriptor is switched to bytes first: standard input in text mode
// would turn CR LF into LF and end at the first Ctrl-Z.
bool MemoryFile::FillFrom(int fd) {
    if (!Empty(fd_) || _setmode(fd, _O_BINARY) < 0) return false;
    char block[1 << 16];
    for (;;) {
        const int n = _read(fd, block, sizeof block);
        if (n < 0) return false;
        if (n == 0) return true;
        if (!WriteWhole(fd_, std::string_view(block, static_cast<std::size_t>(n)))) return false;
    }
}

}  // namespace qv
