// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/file_system.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <filesystem>
#include <io.h>
#include <system_error>
#include <windows.h>

#include "core/windows/wide_text.h"

namespace qv {

using windows::FailWithLastError;
using windows::Utf8;
using windows::Wide;

namespace {

// Opens an existing file sharing every access: the memory file (a temporary
// file deleted on close) opens only so, and a file being read may meanwhile
// be renamed or replaced, as on other systems. A folder, which Windows
// refuses as access denied, is told as a folder (EISDIR).
HANDLE OpenShared(const std::string& path, DWORD access, DWORD flags) {
    const std::wstring name = Wide(path);
    const HANDLE handle = CreateFileW(name.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, flags, nullptr);
    if (handle != INVALID_HANDLE_VALUE) return handle;
    const DWORD error = GetLastError();
    const DWORD attributes = GetFileAttributesW(name.c_str());
    const bool folder = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    errno = error == ERROR_ACCESS_DENIED && folder ? EISDIR : windows::ErrnoOf(error);
    return handle;
}

// Closes a handle when it goes.
class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() {
        if (Valid()) CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return handle_; }

private:
    HANDLE handle_;
};

// The facts of an open file that identify it and tell its kind and size;
// false for what is not a file on a disk (a device, a pipe).
bool DiskFileInformation(HANDLE handle, BY_HANDLE_FILE_INFORMATION& information) {
    return GetFileType(handle) == FILE_TYPE_DISK && GetFileInformationByHandle(handle, &information);
}

// A file's attributes, opened through links.
Handle OpenForAttributes(const std::string& path) {
    return Handle(OpenShared(path, FILE_READ_ATTRIBUTES, FILE_FLAG_BACKUP_SEMANTICS));
}

}  // namespace

OpenFile OpenForReading(const std::string& path) {
    const HANDLE handle = OpenShared(path, GENERIC_READ, FILE_ATTRIBUTE_NORMAL);
    if (handle == INVALID_HANDLE_VALUE) return {};
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(handle);
        return {};
    }
    std::FILE* file = _fdopen(fd, "rb");
    if (file == nullptr) _close(fd);
    return OpenFile(file);
}

std::optional<std::uint64_t> RegularFileSize(std::FILE* file) {
    const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
    BY_HANDLE_FILE_INFORMATION information{};
    if (!DiskFileInformation(handle, information) || (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return std::nullopt;
    return std::uint64_t{information.nFileSizeHigh} << 32 | information.nFileSizeLow;
}

std::optional<FileFacts> FactsOf(const std::string& path) {
    const Handle file = OpenForAttributes(path);
    if (!file.Valid()) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION information{};
    if (!DiskFileInformation(file.Get(), information)) return FileFacts{};
    return FileFacts{(information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0, information.nNumberOfLinks > 1,
                     std::uint64_t{information.nFileSizeHigh} << 32 | information.nFileSizeLow};
}

bool MayWrite(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        FailWithLastError();
        return false;
    }
    if ((attributes & FILE_ATTRIBUTE_READONLY) == 0) return true;
    errno = EACCES;
    return false;
}

// A link's target is the path the system reaches through it; the "\\?\"
// that marks such a path is left off where it is not needed. A link to a
// file not there yet is replaced itself.
std::string FileOfName(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return path;
    const Handle file = OpenForAttributes(path);
    if (!file.Valid()) return path;
    // The first call tells the length with its terminating null, the second fills it.
    std::wstring target(GetFinalPathNameByHandleW(file.Get(), nullptr, 0, FILE_NAME_NORMALIZED), L'\0');
    const DWORD length = GetFinalPathNameByHandleW(file.Get(), target.data(), static_cast<DWORD>(target.size()),
                                                   FILE_NAME_NORMALIZED);
    if (length == 0 || length >= target.size()) return path;
    target.resize(length);
    constexpr std::wstring_view marker = L"\\\\?\\";
    if (target.starts_with(marker) && target.size() < MAX_PATH + marker.size()) target.erase(0, marker.size());
    return Utf8(target);
}

bool SameNameInFolder(std::string_view first, std::string_view second) {
    const std::wstring a = Wide(first);
    const std::wstring b = Wide(second);
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()), TRUE) ==
           CSTR_EQUAL;
}

bool IsOneOfFiles(const std::string& path, const std::vector<std::string>& files) {
    BY_HANDLE_FILE_INFORMATION target{};
    if (const Handle file = OpenForAttributes(path); !file.Valid() || !DiskFileInformation(file.Get(), target))
        return false;
    for (const std::string& name : files) {
        BY_HANDLE_FILE_INFORMATION other{};
        const Handle file = OpenForAttributes(name);
        if (file.Valid() && DiskFileInformation(file.Get(), other) &&
            other.dwVolumeSerialNumber == target.dwVolumeSerialNumber &&
            other.nFileIndexHigh == target.nFileIndexHigh && other.nFileIndexLow == target.nFileIndexLow)
            return true;
    }
    return false;
}

std::string ReadFailureReason(const std::string& path) {
    const Handle file(OpenShared(path, GENERIC_READ, FILE_ATTRIBUTE_NORMAL));
    if (!file.Valid()) return std::strerror(errno);
    char byte;
    DWORD read = 0;
    if (!ReadFile(file.Get(), &byte, 1, &read, nullptr)) return std::strerror(windows::ErrnoOf(GetLastError()));
    return {};
}

bool MakeFolders(const std::string& folder) {
    try {
        const std::filesystem::path path(Wide(folder));
        std::error_code error;
        std::filesystem::create_directories(path, error);
        return std::filesystem::is_directory(path, error);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace qv
