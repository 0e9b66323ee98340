// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "ui/save_settings.h"

#include <cerrno>

#include "core/file_io.h"
#include "ui/prompts.h"
#include "ui/qt_text.h"

namespace qv::ui {

// Passes the settings to WriteSettings and, if that fails, shows an error naming the file and the
// system's reason.
void SaveAllSettingsTo(Prompts& prompts, QWidget* parent, const Options& options, const FitSetup& setup,
                       std::uint8_t exportFormatCode, const HeaderValues& header, bool fileList, const std::string& path) {
    if (path.empty()) return;
    // The reason comes from errno, so no other call belongs between the write and this message.
    if (!WriteSettings(options, setup, exportFormatCode, header, fileList, path))
        ShowErrorMessage(prompts, parent,
                         FromPath(WithSystemReason("Unable To Write Settings File:\n" + path, errno)));
}

}  // namespace qv::ui
