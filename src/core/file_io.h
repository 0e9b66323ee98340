#pragma once

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// A file open for reading, closed when the object goes.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, FileCloser>;

// The file opened for reading bytes; empty when it cannot be opened.
OpenFile OpenForReading(const std::string& path);

// The whole file as bytes, or nothing when it cannot be opened or read.
std::optional<std::string> ReadFileBytes(const std::string& path);

// The bytes of a write, given as pieces written one after the other.
using FilePieces = std::initializer_list<std::string_view>;

// Replaces (or creates) the file through a temporary file beside it and a
// rename, so that a failed write leaves the old file as it was.
bool ReplaceFile(const std::string& path, FilePieces bytes);

// Appends to the file, creating it when it does not exist.
bool AppendToFile(const std::string& path, FilePieces bytes);

// The folder part of a path (without the last "/"), and the name part.
std::string ParentFolder(const std::string& path);
std::string FileNamePart(const std::string& path);

}  // namespace qv
