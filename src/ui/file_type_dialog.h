// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>

#include <QDialog>

#include "core/interaction.h"

class QLabel;

namespace qv::ui {

class Prompts;

// The input file type dialog frmQvlFtype, asked for each file named on the
// command line; modal, hidden rather than destroyed between files.
class FileTypeDialog : public QDialog {
    Q_OBJECT

public:
    explicit FileTypeDialog(QWidget* parent = nullptr);

    // Source, Target or Skip for the file; closing the dialog by its close box means Skip.
    FileKind Ask(Prompts& prompts, const std::string& fileName);

private:
    QLabel* lblInFile_;
    FileKind kind_ = FileKind::Skip;
};

}  // namespace qv::ui
