// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

// The main window's commands of the transformation file: File, Save
// Transformation and File, Apply Saved Transformation.
#include <cerrno>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

#include "core/file_io.h"
#include "core/session.h"
#include "report/apply_saved_transformation.h"
#include "report/compute_report.h"
#include "transform/coverage.h"
#include "transform/transformation_file.h"
#include "ui/main_window.h"
#include "ui/prompts.h"
#include "ui/qt_text.h"
#include "ui/saved_transformation_dialog.h"
#include "view/main_window_view.h"

namespace qv::ui {

// Writes the transformation of the last Transform to the file the user names.
void MainWindow::SaveTransformation() {
    const std::optional<SavedTransformation> saved = SavedTransformationOf(state_.surroundings, state_.options, state_.session, state_.setup, state_.analysis);
    if (!saved) {
        ShowErrorMessage(prompts_, this, "No Transformation To Save.");
        return;
    }
    const auto chosen =
        prompts_.SaveFileName(this, "Save Transformation", QString(), FromPath(FileDialogFolder(lastFile_)));
    if (!chosen || chosen->isEmpty()) return;
    const std::string name = WithTransformationSuffix(ToPath(*chosen));
    if (const std::string failure = SaveTransformationFile(name, *saved, InputFileNames(state_.session, state_.options)); !failure.empty()) {
        interaction_.ShowError(WithSystemReason(failure, errno));
        return;
    }
    lastFile_ = name;
}

// Reads a transformation file, shows it and asks the direction, then carries
// the source points with it as a job whose transformation is given: the
// report is written and shown, and Export works, as after a Transform.
void MainWindow::ApplySavedTransformation() {
    if (const std::string refusal = SavedTransformationRefusal(state_.session); !refusal.empty()) {
        ShowErrorMessage(prompts_, this, FromLatin1(refusal));
        return;
    }
    const auto chosen = prompts_.OpenFileName(this, "Apply Saved Transformation", QString(),
                                              FromPath(FileDialogFolder(lastFile_)));
    if (!chosen || chosen->isEmpty()) return;
    const std::string name = ToPath(*chosen);
    TransformationRead read = LoadTransformationFile(name);
    if (!read.Saved) {
        interaction_.ShowError(read.Refusal);
        return;
    }
    SavedTransformationDialog dialog(this, name, *read.Saved);
    const std::optional<ApplyDirection> direction = dialog.Ask(prompts_);
    if (!direction) return;

    // A refused transformation changes nothing but what entering Computed mode changed.
    const ReportBuild reportBefore = state_.report;
    const MainWindowState windowBefore = window_;
    EnterComputedMode(state_.options, state_.report, window_);
    const AppliedTransformation applied{std::move(*read.Saved), name, *direction};
    if (const std::string refusal = qv::ApplySavedTransformation(state_.surroundings, state_.options, state_.session, state_.setup,
                                                                 state_.report, applied, interaction_);
        !refusal.empty()) {
        state_.report = reportBefore;
        window_ = windowBefore;
        interaction_.ShowError(refusal);
        ShowState();
        return;
    }
    lastFile_ = name;
    window_.LastUnitsEnglish = state_.report.Pages.SectionUnits;
    const std::string coverage = CoverageWarning(AppliedCoverageOf(state_.session, applied.Saved, applied.Direction));
    interaction_.ShowReport();
    const std::string failure = FinishCompute(state_.options, state_.session, state_.report, state_.outputs, ToPath(rFileName_->text()));
    NoteReportWritten(failure, errno);
    updateExpFrame(cbxFileFmt_->currentIndex());
    ShowState();
    if (!coverage.empty()) ShowWarningMessage(prompts_, this, FromLatin1(coverage));
}

}  // namespace qv::ui
