// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "export/export_name_check.h"

#include "core/file_format.h"
#include "core/file_io.h"

namespace qv {

// The text after the last dot of the name's last part; "" without a dot.
static std::string ExtensionOf(const std::string& fileName) {
    const std::string name = FileNamePart(fileName);
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::string OtherFormatsExtensionQuestion(const std::string& fileName, std::uint8_t formatCode) {
    const std::string extension = ExtensionOf(fileName);
    const int marked = ExportFormatIndexOfExtension(extension);
    const int chosen = ExportFormatIndexOfCode(formatCode);
    if (marked < 0 || marked == chosen) return {};
    return "The name " + FileNamePart(fileName) + " ends in ." + extension + ", the extension of " +
           std::string(ExportFormatCaption(marked)) + " files, but the chosen format is " +
           std::string(ExportFormatCaption(chosen)) + ".\nWrite " + std::string(ExportFormatCaption(chosen)) +
           " records to this file?";
}

}  // namespace qv
