#include "report/compute_report.h"

#include "core/text.h"
#include "report/multi_shot_report.h"
#include "report/report_file.h"
#include "report/report_header.h"
#include "transform/solver.h"

namespace qv {

// The multi-shot reports of the systems that have points read more than once.
static void WriteMultiShotReports(AppState& state, Interaction& ui) {
    if (!state.SourceHasMultiShot && !state.TargetHasMultiShot) return;
    if (state.SourceHasMultiShot) {
        state.CurrentUnits = state.SrcUnits;
        WriteMultiShotReport(state, state.SourcePoints, "SOURCE");
    }
    if (state.TargetHasMultiShot) {
        state.CurrentUnits = state.TgtUnits;
        WriteMultiShotReport(state, state.TargetPoints, "TARGET");
    }
    ui.ShowReport(state.ReportText);
}

void ComputeReport(AppState& state, Interaction& ui, const std::string& reportFileBox) {
    state.Window.Mode = WindowMode::Computed;
    if (state.ReportComputed) {
        ui.ShowReport(state.ReportText);
        return;
    }
    BuildReportHeader(state);
    state.ReportText.clear();
    state.Report.PageNumber = 0;
    WriteMultiShotReports(state, ui);
    SolveTransformation(state);
    ui.RunTransformationDialog(state);
    state.ReportComputed = true;

    const std::string_view named = TrimBlanks(reportFileBox);
    if (!named.empty()) state.ReportFileName = named;
    if (state.ReportFileName.empty()) return;
    const std::string failure = WriteReportFile(state);
    if (!failure.empty()) ui.ShowError(failure);
}

}  // namespace qv
