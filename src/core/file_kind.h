// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

namespace qv {

// Which system a file goes to: the file type dialog's answer and LoadRequest::LoadKind.
enum class FileKind { Skip = 0, Source = 1, Target = 2 };

}  // namespace qv
