// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "ui/saved_transformation_dialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "core/file_io.h"
#include "report/applied_report.h"
#include "ui/prompts.h"
#include "ui/qt_text.h"
#include "ui/report_text.h"
#include "ui/twips.h"
#include "ui/widget_factory.h"

namespace qv::ui {
namespace {

// The saved transformation's lines, one below the other.
QString LinesText(const SavedTransformation& saved) {
    QString text;
    for (const std::string& line : SavedTransformationLines(saved)) {
        // The line end goes before each further line, so none trails at the end: "A" and "B"
        // become "A\nB".
        if (!text.isEmpty()) text += '\n';
        text += FromLatin1(line);
    }
    return text;
}

}  // namespace

SavedTransformationDialog::SavedTransformationDialog(QWidget* parent, const std::string& fileName,
                                                     const SavedTransformation& saved)
    : QDialog(parent) {
    MakeFixedDialog(this, "frmQvlApply", "Quorvel - Apply Saved Transformation", 9000, 4860);

    QLabel* file = MakeLabel(this, "lblTrfFile", "Saved Transformation:  " + FromPath(FileNamePart(fileName)), 180,
                             120, 8640, 255);
    MakeBold(file, 9.75);
    // The label has room for the file's name alone; the tool tip gives the whole path as passed
    // in.
    file->setToolTip(FromPath(fileName));
    QLabel* lines = MakeLabel(this, "lblTrfLines", LinesText(saved), 180, 480, 8640, 3000);
    lines->setFont(ReportFont(9));
    // A QLabel centres its text vertically by default; this keeps a short list at the top of the
    // box.
    lines->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lines->setTextInteractionFlags(Qt::TextSelectableByMouse);

    QGroupBox* direction = MakeCaptionedFrame(this, "frameDirection", "Apply", 180, 3600, 5640, 1080);
    // Both options have the frame as parent, which makes them exclusive: checking one clears the
    // other.
    btnForward_ = MakeOption(direction, "btnForward", "Forward: source points to the target system", 180, 300, 5280,
                             285);
    btnInverse_ = MakeOption(direction, "btnInverse", "Inverse: target points back to the source (stakeout)", 180,
                             660, 5280, 285);
    UseWindowFont(direction);
    // One option is checked from the start, so Ask has a direction even if the user touches
    // neither.
    btnForward_->setChecked(true);

    QPushButton* apply = MakeButton(this, "btnApply", "Apply", "Transform the source points.", 6240, 4200, 1215, 375);
    QPushButton* cancel = MakeButton(this, "btnCancel", "Cancel", "Close without transforming.", 7605, 4200, 1215, 375);
    // Enter presses Apply unless another button has the focus.
    apply->setDefault(true);
    // accept and reject set the result that Ask tests after the dialog closes.
    connect(apply, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Any result but Accepted, as after Cancel or Escape, gives nothing, and the options are not
// looked at.
std::optional<ApplyDirection> SavedTransformationDialog::Ask(Prompts& prompts) {
    if (prompts.Exec(*this) != QDialog::Accepted) return std::nullopt;
    // Testing one button is enough, since exactly one of the pair is checked.
    return btnInverse_->isChecked() ? ApplyDirection::Inverse : ApplyDirection::Forward;
}

}  // namespace qv::ui
