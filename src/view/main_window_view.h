// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/file_kind.h"
#include "core/fit_setup.h"
#include "core/options.h"
#include "core/outputs.h"
#include "core/report_build.h"
#include "core/session.h"
#include "core/surroundings.h"
#include "core/transform_state.h"

namespace qv {

enum class WindowMode { Settings, Computed };

// What the main window shows beyond the derived texts: its own model, kept
// by the window and changed by its commands.
struct MainWindowState {
    WindowMode Mode = WindowMode::Settings;
    bool ExportEnabled = false;
    bool OptionsMenuEnabled = true;  // false from a Compute until Clear All
    // The units of the system loaded or listed last: Modify Default Decimal
    // Places switched off takes the defaults for them.
    bool LastUnitsEnglish = true;
};

// Back to Settings mode (after a load that returns there, or Clear All):
// Export is disabled until the next computation.
void ReturnToSettingsMode(MainWindowState& window);

// The texts and states of the main window that follow from the program state,
// so that the window only shows them.

// "Load" before the system's first file, "Add" after it; the menu item likewise.
std::string AddButtonCaption(const Session& session, FileKind kind);
std::string AddMenuCaption(const Session& session, FileKind kind);

// The count label of the source or target system.
std::string FileCountLabel(const Session& session, FileKind kind);

// Everything of the main window's frames, buttons and menus that follows
// from the state (names after the window's controls).
struct MainWindowView {
    bool frameSettings = true;  // shown; FrameComputed is shown instead when false
    bool FrameExport = false;
    int frameInputTop = 3840;   // twips
    int frameInputHeight = 2520;  // twips; lower in Computed mode, without the load summary
    bool btnCompute = false;    // enabled, with mnuFilCmp
    std::string btnComputeCaption;
    std::string btnComputeToolTip;
    bool mnuFilTransform = false;  // enabled: the transformation dialog opens again after a Compute
    bool mnuFilSaveTrf = false;    // enabled: a Transform gave a transformation to save
    bool mnuFilApplyTrf = false;   // enabled: a saved transformation can carry the points loaded
    bool btnExport = false;
    std::string btnAddOld, mnuOldFileAdd, btnAddNew, mnuNewFileAdd;
    bool unitOptions = true;  // Frame1, Frame3 and the four unit menu items enabled
    bool sortOptions = true;  // chkDoSort and mnuDoSort enabled
    bool mnuCommaNE = true;   // enabled: the comma order is fixed while files read by it are loaded
    bool mnuCommaNEChecked = false;
    bool mnuOptions = true;
    bool mnuReport = true;
    bool lblEngS = false, lblMetS = false, lblEngT = false, lblMetT = false;
    bool lblSorted = false, lblUnSorted = false;
    bool lblLoadSummary = false;  // the summary of the last load, under the file lists
    bool lblDP = false;
    bool lblCommaEN = false, lblCommaNE = false;  // the comma order line in Computed mode
    std::string lblDPCaption;
    std::string lblCountOld, lblCountNew, lblCountCtl;
};
MainWindowView MakeMainWindowView(const Surroundings& surroundings, const Options& options, const Session& session, const FitSetup& setup, const FitAnalysis& analysis, const ReportBuild& reportBuild, const MainWindowState& window);

// The Compute command before the Compute sequence: the report decimals from
// the options, Computed mode, the General Settings menu off until Clear All.
void EnterComputedMode(Options& options, ReportBuild& report, MainWindowState& window);

// updateExpFrame: the export format code of the list index (-1 none) and
// whether Export can be pressed (a format and a name that is not blank).
void UpdateExportFrame(Outputs& outputs, MainWindowState& window, int formatIndex, std::string_view exportFileName);

// The export list's index as the window shows it again on activation: the
// format chosen in it, or before any choice the settings file's format.
int ExportFormatIndexShown(const Options& options, const Outputs& outputs);

// The folder a file dialog opens in when it proposes no name: that of the
// last file loaded or written, "" (the system's choice) before any.
std::string FileDialogFolder(const std::string& lastFile);

// The title of the export file name dialog for the chosen format code.
std::string ExportNameDialogTitle(std::uint8_t exportFormatCode);

// A decimal places box's text held to low..high: the text to put in the box
// instead, or nothing when it may stay. Text reads by its leading number.
std::optional<std::string> HeldDecimalText(std::string_view text, int low, int high);

// A decimal places box's value: its leading number rounded to a whole number, halves to even.
int DecimalBoxValue(std::string_view text);

}  // namespace qv
