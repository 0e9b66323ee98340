// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>

namespace qv {

// The paths a job file holds: relative to the job file's folder, so that a
// job moved with its files keeps working; absolute only where no relative
// path exists (another drive). "/" between folders.

// The path of file as the job file in jobFolder holds it.
std::string HeldPath(const std::string& jobFolder, const std::string& file);

// The file a held path names, for the job file in jobFolder.
std::string ResolvedPath(const std::string& jobFolder, const std::string& held);

// The name ends in the job file extension, in any letter case.
bool IsJobFileName(const std::string& name);

// A job file name chosen without an extension gets the job file extension.
std::string WithJobExtension(const std::string& name);

}  // namespace qv
