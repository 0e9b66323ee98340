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

// Derives the main window's captions, visibility and enabled states from the session, options,
// analysis and report. MakeMainWindowView fills a fresh view from them, and the file captions and
// counts in it all rest on the name lists picked here. The functions that change state write to
// the caller's MainWindowState, ReportBuild or Outputs and never to a view, so a view made earlier
// does not show the change until it is made again.
static const std::vector<std::string>& FileNames(const Session& session, FileKind kind) {
    return kind == FileKind::Source ? session.SourceFileNames : session.TargetFileNames;
}

std::string AddButtonCaption(const Session& session, FileKind kind) {
    return FileNames(session, kind).empty() ? "Load" : "Add";
}

std::string AddMenuCaption(const Session& session, FileKind kind) {
    const char* system = kind == FileKind::Source ? " A Source Input File" : " A Target Input File";
    return AddButtonCaption(session, kind) + system;
}

std::string FileCountLabel(const Session& session, FileKind kind) {
    const bool source = kind == FileKind::Source;
    const std::size_t files = FileNames(session, kind).size();
    if (files == 0)
        return source ? "Source Coordinate System - No Files in Memory" : "Target Coordinate System - No Files in Memory";
    const int points = (source ? session.SourcePoints : session.TargetPoints).Count();
    // Files and points take their plurals separately: two source files sharing one valid point
    // give "2 Source Files in Memory, Containing 1 Unique Valid Point".
    std::string label = files == 1 ? (source ? "One Source File" : "One Target File")
                                   : std::to_string(files) + (source ? " Source Files" : " Target Files");
    label += " in Memory, Containing " + std::to_string(points) + " Unique Valid Point";
    if (points != 1) label += "s";
    return label;
}

MainWindowView MakeMainWindowView(const Surroundings& surroundings, const Options& options, const Session& session, const FitSetup& setup, const FitAnalysis& analysis, const ReportBuild& reportBuild, const MainWindowState& window) {
    MainWindowView view;
    const bool computed = window.Mode == WindowMode::Computed;
    const bool loaded = FilesLoaded(session);
    view.frameSettings = !computed;
    view.FrameExport = computed;
    // In Computed mode the frame starts 2070 twips higher and is 345 twips shorter.
    view.frameInputTop = computed ? 1770 : 3840;
    view.frameInputHeight = computed ? 2175 : 2520;
    view.btnCompute = ComputeAvailable(session);
    // The caption follows the report, not the window's mode, so a finished report still reads
    // "Report" after a return to Settings mode as long as Computed stays set.
    view.btnComputeCaption = reportBuild.Computed ? "Report" : "Compute";
    view.btnComputeToolTip =
        reportBuild.Computed ? "Open the previously-computed report dialog." : "Do the multi-shot computation as specified.";
    view.mnuFilTransform = computed && reportBuild.Computed && !session.SavedTransformationApplied;
    // The transformation is built only to learn whether there is one; the result is dropped.
    view.mnuFilSaveTrf = SavedTransformationOf(surroundings, options, session, setup, analysis).has_value();
    // An empty refusal text means that nothing stands against applying one.
    view.mnuFilApplyTrf = SavedTransformationRefusal(session).empty();
    view.btnExport = window.ExportEnabled;
    view.btnAddOld = AddButtonCaption(session, FileKind::Source);
    view.mnuOldFileAdd = AddMenuCaption(session, FileKind::Source);
    view.btnAddNew = AddButtonCaption(session, FileKind::Target);
    view.mnuNewFileAdd = AddMenuCaption(session, FileKind::Target);
    // Units, sorting and comma order can be changed only while no files are loaded; the labels
    // below then show the choice in force, one of each pair.
    view.unitOptions = !loaded;
    view.sortOptions = !loaded;
    view.mnuCommaNE = !loaded;
    view.mnuCommaNEChecked = options.CommaNorthingFirst;
    view.mnuOptions = window.OptionsMenuEnabled;
    view.mnuReport = !computed;
    view.lblEngS = loaded && options.SrcUnits;
    view.lblMetS = loaded && !options.SrcUnits;
    view.lblEngT = loaded && options.TgtUnits;
    view.lblMetT = loaded && !options.TgtUnits;
    view.lblSorted = loaded && options.SortByPN;
    view.lblUnSorted = loaded && !options.SortByPN;
    view.lblLoadSummary = loaded && !computed;
    view.lblDP = computed;
    view.lblCommaEN = computed && !options.CommaNorthingFirst;
    view.lblCommaNE = computed && options.CommaNorthingFirst;
    view.lblDPCaption = "Report Coordinates Will Show " + std::to_string(reportBuild.HDecimals) + " Horizontal and " +
                        std::to_string(reportBuild.VDecimals) + " Vertical Decimal Places";
    view.lblCountOld = FileCountLabel(session, FileKind::Source);
    view.lblCountNew = FileCountLabel(session, FileKind::Target);
    view.lblCountCtl = ControlPointCountText(session);
    return view;
}

// Leaves OptionsMenuEnabled as it is, so after a Compute the menu stays off until the caller turns
// it on again.
void ReturnToSettingsMode(MainWindowState& window) {
    window.ExportEnabled = false;
    window.Mode = WindowMode::Settings;
}

void EnterComputedMode(Options& options, ReportBuild& report, MainWindowState& window) {
    const ReportDecimals decimals = OptionReportDecimals(options);
    // The report gets its own copy of the decimals, and the decimal places caption of the view
    // reads that copy rather than the options.
    report.HDecimals = decimals.Horizontal;
    report.VDecimals = decimals.Vertical;
    window.Mode = WindowMode::Computed;
    window.OptionsMenuEnabled = false;
}

void UpdateExportFrame(Outputs& outputs, MainWindowState& window, int formatIndex, std::string_view exportFileName) {
    // Code 0 stands for no choice; ExportFormatIndexShown relies on it to fall back to the
    // options' format.
    outputs.ExportFormatCode = formatIndex >= 0 ? ExportFormatCodeOfIndex(formatIndex) : 0;
    window.ExportEnabled = formatIndex >= 0 && !TrimBlanks(exportFileName).empty();
}

int ExportFormatIndexShown(const Options& options, const Outputs& outputs) {
    return outputs.ExportFormatCode != 0 ? ExportFormatIndexOfCode(outputs.ExportFormatCode) : options.ExpFType;
}

std::string FileDialogFolder(const std::string& lastFile) {
    const std::string folder = ParentFolder(lastFile);
    // An empty folder must stay empty, since a slash added to it would name the root folder.
    return folder.empty() ? folder : folder + "/";
}

std::string ExportNameDialogTitle(std::uint8_t exportFormatCode) {
    const std::string_view name = ExportFormatTitleName(exportFormatCode);
    // The brackets and the space after them appear only with a name; without one the title is
    // "Save All Valid Points As".
    return "Save All Valid Points " + (name.empty() ? std::string() : "(" + std::string(name) + ") ") + "As";
}

std::optional<std::string> HeldDecimalText(std::string_view text, int low, int high) {
    // The unrounded number is compared: with limits 0 and 8, 8.4 becomes "8" and -0.3 becomes "0",
    // while 7.6 stays and DecimalBoxValue reads it as 8.
    const double value = LeadingNumber(text);
    if (value > high) return std::to_string(high);
    if (value < low) return std::to_string(low);
    return std::nullopt;
}

int DecimalBoxValue(std::string_view text) {
    // Halves go to even under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(LeadingNumber(text)));
}

}  // namespace qv
