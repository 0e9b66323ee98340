// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "view/main_window_view.h"

#include <cmath>

#include "core/file_format.h"
#include "core/file_io.h"
#include "core/parse_number.h"
#include "core/report_decimals.h"
#include "core/session.h"
#include "core/text.h"
#include "transform/saved_transformation.h"

namespace qv {

static const std::vector<std::string>& FileNames(const AppState& state, FileKind kind) {
    return kind == FileKind::Source ? state.SourceFileNames : state.TargetFileNames;
}

std::string AddButtonCaption(const AppState& state, FileKind kind) {
    return FileNames(state, kind).empty() ? "Load" : "Add";
}

std::string AddMenuCaption(const AppState& state, FileKind kind) {
    const char* system = kind == FileKind::Source ? " A Source Input File" : " A Target Input File";
    return AddButtonCaption(state, kind) + system;
}

std::string FileCountLabel(const AppState& state, FileKind kind) {
    const bool source = kind == FileKind::Source;
    const std::size_t files = FileNames(state, kind).size();
    if (files == 0)
        return source ? "Source Coordinate System - No Files in Memory" : "Target Coordinate System - No Files in Memory";
    const int points = (source ? state.SourcePoints : state.TargetPoints).Count();
    std::string label = files == 1 ? (source ? "One Source File" : "One Target File")
                                   : std::to_string(files) + (source ? " Source Files" : " Target Files");
    label += " in Memory, Containing " + std::to_string(points) + " Unique Valid Point";
    if (points != 1) label += "s";
    return label;
}

MainWindowView MakeMainWindowView(const AppState& state) {
    MainWindowView view;
    const bool computed = state.Window.Mode == WindowMode::Computed;
    const bool loaded = FilesLoaded(state);
    view.frameSettings = !computed;
    view.FrameExport = computed;
    view.frameInputTop = computed ? 1770 : 3840;
    view.frameInputHeight = computed ? 2175 : 2520;
    view.btnCompute = ComputeAvailable(state);
    view.btnComputeCaption = state.ReportComputed ? "Report" : "Compute";
    view.btnComputeToolTip =
        state.ReportComputed ? "Open the previously-computed report dialog." : "Do the multi-shot computation as specified.";
    view.mnuFilTransform = computed && state.ReportComputed && !state.SavedTransformationApplied;
    view.mnuFilSaveTrf = SavedTransformationOf(state).has_value();
    view.mnuFilApplyTrf = SavedTransformationRefusal(state).empty();
    view.btnExport = state.Window.ExportEnabled;
    view.btnAddOld = AddButtonCaption(state, FileKind::Source);
    view.mnuOldFileAdd = AddMenuCaption(state, FileKind::Source);
    view.btnAddNew = AddButtonCaption(state, FileKind::Target);
    view.mnuNewFileAdd = AddMenuCaption(state, FileKind::Target);
    view.unitOptions = !loaded;
    view.sortOptions = !loaded;
    view.mnuCommaNE = !loaded;
    view.mnuCommaNEChecked = state.CommaNorthingFirst;
    view.mnuOptions = state.Window.OptionsMenuEnabled;
    view.mnuReport = !computed;
    view.lblEngS = loaded && state.SrcUnits;
    view.lblMetS = loaded && !state.SrcUnits;
    view.lblEngT = loaded && state.TgtUnits;
    view.lblMetT = loaded && !state.TgtUnits;
    view.lblSorted = loaded && state.SortByPN;
    view.lblUnSorted = loaded && !state.SortByPN;
    view.lblLoadSummary = loaded && !computed;
    view.lblDP = computed;
    view.lblCommaEN = computed && !state.CommaNorthingFirst;
    view.lblCommaNE = computed && state.CommaNorthingFirst;
    view.lblDPCaption = "Report Coordinates Will Show " + std::to_string(state.ReportHDecimals) + " Horizontal and " +
                        std::to_string(state.ReportVDecimals) + " Vertical Decimal Places";
    view.lblCountOld = FileCountLabel(state, FileKind::Source);
    view.lblCountNew = FileCountLabel(state, FileKind::Target);
    view.lblCountCtl = ControlPointCountText(state);
    return view;
}

void EnterComputedMode(AppState& state) {
    const ReportDecimals decimals = OptionReportDecimals(state);
    state.ReportHDecimals = decimals.Horizontal;
    state.ReportVDecimals = decimals.Vertical;
    state.Window.Mode = WindowMode::Computed;
    state.Window.OptionsMenuEnabled = false;
}

void UpdateExportFrame(AppState& state, int formatIndex, std::string_view exportFileName) {
    state.ExportFormatCode = formatIndex >= 0 ? ExportFormatCodeOfIndex(formatIndex) : 0;
    state.Window.ExportEnabled = formatIndex >= 0 && !TrimBlanks(exportFileName).empty();
}

int ExportFormatIndexShown(const AppState& state) {
    return state.ExportFormatCode != 0 ? ExportFormatIndexOfCode(state.ExportFormatCode) : state.ExpFType;
}

std::string FileDialogFolder(const std::string& lastFile) {
    const std::string folder = ParentFolder(lastFile);
    return folder.empty() ? folder : folder + "/";
}

std::string ExportNameDialogTitle(std::uint8_t exportFormatCode) {
    const std::string_view name = ExportFormatTitleName(exportFormatCode);
    return "Save All Valid Points " + (name.empty() ? std::string() : "(" + std::string(name) + ") ") + "As";
}

std::optional<std::string> HeldDecimalText(std::string_view text, int low, int high) {
    const double value = LeadingNumber(text);
    if (value > high) return std::to_string(high);
    if (value < low) return std::to_string(low);
    return std::nullopt;
}

int DecimalBoxValue(std::string_view text) {
    return static_cast<int>(std::nearbyint(LeadingNumber(text)));
}

}  // namespace qv
