// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;

namespace qv::ui {

class Prompts;

// The point-number prefix dialog frmQvlPrefix: modal, hidden rather than
// destroyed between files.
class PrefixDialog : public QDialog {
    Q_OBJECT

public:
    explicit PrefixDialog(QWidget* parent = nullptr);

    // Shows the file's name and the prefixes found in it; the text of the
    // discard box when the user discards, nothing to keep all prefixes.
    std::optional<std::string> Ask(Prompts& prompts, const std::string& fileName,
                                   const std::vector<std::string>& prefixes);

private:
    void AddChosenPrefix(int index);

    QLabel* inFName_;
    QLineEdit* txtSkip_;
    QComboBox* prefixList_;
};

}  // namespace qv::ui
