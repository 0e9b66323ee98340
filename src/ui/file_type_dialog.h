// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QDialog>

#include "core/interaction.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace qv::ui {

class Prompts;

// The input file type dialog frmQvlFtype, asked for each file named on the
// command line; modal, hidden rather than destroyed between files. For a
// comma-delimited file it also asks the order of the coordinates, on a row
// of two option buttons that shows for such files only.
class FileTypeDialog : public QDialog {
    Q_OBJECT

public:
    explicit FileTypeDialog(QWidget* parent = nullptr);

    // Source, Target or Skip for the file; closing the dialog by its close box
    // means Skip. commaNorthingFirst, given for a comma-delimited file, is
    // the order proposed and becomes the order chosen.
    FileKind Ask(Prompts& prompts, const std::string& fileName, std::optional<bool>& commaNorthingFirst);

private:
    // Shows the order row, and makes room for it, for a comma-delimited file only.
    void ShowCommaOrder(bool shown);

    QLabel* lblInFile_;
    QLabel* lblCommaOrder_;
    QRadioButton* btnCommaEN_;
    QRadioButton* btnCommaNE_;
    std::vector<QPushButton*> choices_;
    FileKind kind_ = FileKind::Skip;
};

}  // namespace qv::ui
