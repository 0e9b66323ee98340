// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/file_io.h"

#include <cstdio>
#include <cstring>

#include "core/file_write.h"

namespace qv {

std::optional<std::string> ReadFileBytes(const std::string& path) {
    const OpenFile file = OpenForReading(path);
    if (!file) return std::nullopt;
    std::string bytes;
    char block[1 << 16];
    for (std::size_t n; (n = std::fread(block, 1, sizeof block, file.get())) > 0;) bytes.append(block, n);
    // fread returns 0 both at the end of the file and on an error; only ferror tells them apart,
    // and after an error the bytes read so far are dropped.
    if (std::ferror(file.get()) != 0) return std::nullopt;
    return bytes;
}

// Every piece written through one FileWrite of the kind.
static bool WritePieces(const std::string& path, FileWrite::Kind kind, FilePieces bytes, const WriteSteps& steps) {
    FileWrite file(path, kind, steps);
    for (const std::string_view piece : bytes) file.Write(piece);
    // The loop looks at no result of its own, so success or failure of the whole write is what
    // Finish reports.
    return file.Finish();
}

bool ReplaceFile(const std::string& name, FilePieces bytes, const WriteSteps& steps) {
    return WritePieces(name, FileWrite::Kind::Replace, bytes, steps);
}

// Compares the names and the files behind them first; only when neither resolved name has facts
// yet does it fall back to comparing the name parts and the folders.
bool NamesOneFile(const std::string& first, const std::string& second) {
    if (first == second || IsOneOfFiles(first, {second})) return true;
    // Files not there yet: the same name in the same folder, after the links to them.
    const std::string fileA = FileOfName(first);
    const std::string fileB = FileOfName(second);
    // With facts for either file the comparison above has already given the answer, and equal
    // names in a folder add nothing to it.
    if (FactsOf(fileA) || FactsOf(fileB)) return false;
    // Gives a folder that can itself be looked up: "a.txt" lies in ".", "/a.txt" in "/" and
    // "data/a.txt" in "data". The separator is tested first because ParentFolder returns an empty
    // text for both of the first two.
    const auto folder = [](const std::string& path) {
        if (path.find_first_of(FolderSeparators) == std::string::npos) return std::string(".");
        const std::string parent = ParentFolder(path);
        return parent.empty() ? std::string("/") : parent;
    };
    return SameNameInFolder(FileNamePart(fileA), FileNamePart(fileB)) && IsOneOfFiles(folder(fileA), {folder(fileB)});
}

bool AppendToFile(const std::string& path, FilePieces bytes, const WriteSteps& steps) {
    return WritePieces(path, FileWrite::Kind::Append, bytes, steps);
}

std::string ParentFolder(const std::string& path) {
    const auto slash = path.find_last_of(FolderSeparators);
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string WithSystemReason(std::string message, int reason) {
    if (!message.empty() && reason != 0) message += "\n" + std::string(std::strerror(reason));
    return message;
}

// Complements ParentFolder at the same last separator: "data/a.txt" splits into "data" and
// "a.txt", and a path that ends in a separator has an empty name part.
std::string FileNamePart(const std::string& path) {
    const auto slash = path.find_last_of(FolderSeparators);
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace qv
