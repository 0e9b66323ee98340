// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/blunder_search.h"
#include "core/control_point.h"
#include "core/file_format.h"
#include "core/file_kind.h"
#include "core/number_format.h"
#include "core/plane_point.h"
#include "core/point_list.h"
#include "core/report_state.h"
#include "core/text_outlet.h"
#include "core/today.h"
#include "core/transform_state.h"
#include "core/unit_conversion.h"

namespace qv {

enum class WindowMode { Settings, Computed };

// What the main window shows beyond the derived texts (view/main_window_view.h).
struct MainWindowState {
    WindowMode Mode = WindowMode::Settings;
    bool ExportEnabled = false;
    bool OptionsMenuEnabled = true;  // false from a Compute until Clear All
};

// Readings of a file with exactly one of X and Y equal to 0: they carry no
// position, so they were read as elevations only, or skipped when they carry
// no elevation either. Counted, with the point numbers (as read) of the first few.
struct HalfPositionedReadings {
    std::size_t ReadAsElevations = 0;
    std::size_t Skipped = 0;
    std::vector<std::string> FirstReadAsElevations;
    std::vector<std::string> FirstSkipped;
};

// What the last file loaded gave its system.
struct LoadCounts {
    int PointsAdded = 0;          // points new to the system's list
    std::size_t ReadingsMerged = 0;  // readings that went to a point already read
    std::size_t LinesSkipped = 0;    // readings of the file that hold no valid point
};

// The whole program state, created at start-up and kept for the run. The
// member initialisers are the start-up values.
struct AppState {
    // Taken at start-up from the program's surroundings
    CalendarDate Today;                 // the date of the run: the report's title line and default name
    char LocaleDecimalSeparator = '.';  // the user's locale, for numbers that hold a comma

    // Point lists
    PointList SourcePoints;
    PointList TargetPoints;
    std::vector<ControlPoint> ControlPoints;
    // Points in both systems that are no control points because one of them,
    // or both, carries no position (BuildControlPoints), in target list order.
    std::vector<CommonPointWithoutPosition> CommonWithoutPosition;

    // Files loaded into each system, full names in load order
    std::vector<std::string> SourceFileNames;
    std::vector<std::string> TargetFileNames;
    bool SourceHasMultiShot = false;
    bool TargetHasMultiShot = false;

    // File loading
    std::string LoadFileName;
    FileKind LoadKind = FileKind::Skip;
    InputFormat CurrentFormat = InputFormat::Unrecognized;
    InputFormat FirstSourceFormat = InputFormat::Unrecognized;
    std::string InputFolder;
    std::string DefaultReportFileName;
    std::vector<std::string> DiscardPrefixes;  // upper case, in the user's order
    char GeopakDelimiter = ';';
    bool FromCommandLine = false;
    bool FirstCommandLineFile = false;
    // The option: comma files give the northing before the easting, unless
    // their load chooses otherwise, and the comma export writes them so.
    bool CommaNorthingFirst = false;
    std::optional<bool> LoadCommaNorthingFirst;  // the order chosen for the file being loaded; none: the option's
    LoadCounts LastLoad;
    bool LastLoadCommaNorthingFirst = false;  // the order the last file loaded was read in, were it comma-delimited
    // The warnings about files loaded since Clear All that were told after their
    // load (readings merged far apart), one text each, told again at Compute.
    std::vector<std::string> LoadWarnings;

    // The settings file read, which counts as an input: no output replaces it
    std::string SettingsFileName;
    HalfPositionedReadings LastLoadHalfPositioned;  // the last file's readings with one of X and Y 0

    // Units and options (settings)
    bool SrcUnits = true;  // true = English (US survey feet), false = Metric
    bool TgtUnits = true;
    bool CurrentUnits = true;
    UnitConversion UnitConv = UnitConversion::Ask;
    bool SortByPN = true;
    bool ModifyDP = false;
    int HDecimal = 3;
    int VDecimal = 3;
    bool DecimalsEnglish = true;  // the units of the default report decimals (report_decimals.h)
    bool AppendTo = false;
    bool QualityAppendix = false;  // the report ends with the quality of the fit
    bool PointErrors = false;      // and with the standard errors of the transformed points
    bool FileList = true;
    bool ExpCntrl = false;
    int ExpFType = -1;

    // Report header texts (settings)
    std::string THNumber, SPNumber, Comments;
    std::string SrcHzDat, SrcVtDat, SrcCoord;
    std::string TgtHzDat, TgtVtDat, TgtCoord;

    // Report and export
    int ReportHDecimals = 3;
    int ReportVDecimals = 3;
    bool ReportComputed = false;
    std::string ReportFileName;
    bool ReportNameCancelled = false;
    std::string ReportText;
    ReportState Report;
    std::uint8_t ExportFormatCode = 0;
    std::string ExportFileName;
    bool ExportDecimalsFixed = false;
    int ExportDecimals = FreeDecimals;
    // Takes the export's text in parts while ExportPoints writes it to its
    // file; none: ExportText makes the whole text.
    TextOutlet* ExportOutlet = nullptr;

    // Transformation
    bool UseWeights = false;
    FitTestSettings FitTests;
    bool TransformControlPoints = false;
    TransformKind TransformMethod = TransformKind::None;
    std::vector<SolverPoint> SolverPoints;  // the enabled pairs of the last solve
    FitAnalysis Fit;                        // the solutions of the last solve and their closures
    std::optional<BlunderSearch> Search;    // the search for blunders before the transformation, when one was made
    bool PointsTransformed = false;  // SourcePoints hold the transformed points since the last load
    // While PointsTransformed: slot 0 of X and Y of each source record as read, by record index.
    std::vector<PlanePoint> SourcePositionsAsRead;
    bool SavedTransformationApplied = false;  // they were carried by a saved transformation, not a solve

    MainWindowState Window;
};

}  // namespace qv
