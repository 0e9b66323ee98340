// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "job/job_paths.h"

#include <filesystem>

#include "core/file_io.h"
#include "core/text.h"
#include "job/job_file.h"

namespace qv {
namespace {

// File names are UTF-8 inside the program; an empty folder is the current one.
std::filesystem::path PathOf(const std::string& name) {
    if (name.empty()) return std::filesystem::path(".");
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

std::string NameOf(const std::filesystem::path& path) {
    const std::u8string text = path.generic_u8string();
    return std::string(text.begin(), text.end());
}

std::filesystem::path Absolute(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error) absolute = path;
    absolute = absolute.lexically_normal();
    // A folder's name without its trailing separator, so that paths relate element by element.
    return absolute.has_filename() ? absolute : absolute.parent_path();
}

}  // namespace

std::string HeldPath(const std::string& jobFolder, const std::string& file) {
    const std::filesystem::path target = Absolute(PathOf(file));
    const std::filesystem::path relative = target.lexically_relative(Absolute(PathOf(jobFolder)));
    return NameOf(relative.empty() ? target : relative);
}

std::string ResolvedPath(const std::string& jobFolder, const std::string& held) {
    const std::filesystem::path path = PathOf(held);
    if (path.is_absolute()) return NameOf(path.lexically_normal());
    return NameOf(Absolute(PathOf(jobFolder) / path));
}

bool IsJobFileName(const std::string& name) {
    const std::string extension = JobFileExtension;
    return name.size() > extension.size() &&
           EqualsIgnoreCase(std::string_view(name).substr(name.size() - extension.size()), extension);
}

std::string WithJobExtension(const std::string& name) {
    return FileNamePart(name).find('.') == std::string::npos ? name + JobFileExtension : name;
}

}  // namespace qv
