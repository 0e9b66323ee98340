// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <optional>
#include <string>

#include <QDialog>

#include "transform/saved_transformation.h"

class QRadioButton;

namespace qv::ui {

class Prompts;

// The dialog frmQvlApply of File, Apply Saved Transformation: shows the
// transformation read from a file, where it came from and its parameters,
// and asks which way to apply it: forward (source to target) or inverse
// (target to source, for stakeout).
class SavedTransformationDialog : public QDialog {
    Q_OBJECT

public:
    SavedTransformationDialog(QWidget* parent, const std::string& fileName, const SavedTransformation& saved);

    // The direction chosen with Apply; nothing when cancelled.
    std::optional<ApplyDirection> Ask(Prompts& prompts);

private:
    QRadioButton* btnForward_;
    QRadioButton* btnInverse_;
};

}  // namespace qv::ui
