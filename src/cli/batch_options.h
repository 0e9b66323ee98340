// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <iosfwd>
#include <optional>

#include "core/vertical_state.h"
#include <string>
#include <utility>
#include <vector>

namespace qv::batch {

// What the command line asks for. Options left out are empty, so that the
// settings file or the program's defaults decide them.
struct BatchOptions {
    std::vector<std::string> Sources;
    std::vector<std::string> Targets;
    std::optional<bool> SourceEnglish;
    std::optional<bool> TargetEnglish;
    std::optional<bool> ConvertUnits;  // true: always convert; false: never
    bool InputOrder = false;
    std::optional<std::string> DiscardPrefixes;
    bool ListPoints = false;
    int Method = 0;  // 4 or 6; 0 when not given
    std::vector<std::string> Disable;
    std::vector<std::pair<std::string, std::string>> Weights;  // point number, weight text
    bool TransformControl = false;
    std::optional<int> HDecimals;
    std::optional<int> VDecimals;
    std::optional<std::string> SettingsFile;
    std::string Report = "-";
    bool ReportGiven = false;  // --report is on the command line
    bool Append = false;
    bool NoReport = false;
    std::optional<std::string> Export;
    std::optional<std::string> Format;
    std::optional<int> ExportDecimals;
    bool IncludeControl = false;
    std::optional<std::string> Results;
    std::optional<std::string> SaveTransformation;  // the transformation file to write after the solve
    std::optional<std::string> Apply;  // the transformation file to apply instead of a solve
    bool Inverse = false;              // apply it from the target into the source system
    std::optional<double> MaxClosure;
    std::optional<double> Sigma;  // a-priori standard deviation of a target coordinate at weight 1
    std::optional<double> Alpha;  // overall significance level of the point tests
    bool Snoop = false;
    bool FailOnSuspect = false;
    bool QualityAppendix = false;
    bool PointErrors = false;
    std::optional<bool> CommaNorthingFirst;  // --comma-order, when given
    // --comma-order-of: files, as --source or --target names them, with the
    // order they are read in (northing first or not), in the order given.
    std::vector<std::pair<std::string, bool>> FileCommaOrders;
    bool Quiet = false;
    // The heights: the vertical model, vertical control points out of use,
    // vertical weights (point number, weight text) and the vertical sigma.
    std::optional<VerticalModel> Vertical;
    std::vector<std::string> VerticalDisable;
    std::vector<std::pair<std::string, std::string>> VerticalWeights;
    std::optional<double> VerticalSigma;
    std::optional<std::string> Job;      // the job file to run: its files, options and choices
    std::optional<std::string> SaveJob;  // the job file to write of the job run
};

// The name that stands for standard input (as a --source or --target file)
// or standard output (as the --report, --export or --results file).
inline constexpr const char* StandardStream = "-";

// The outcome of reading the command line: the options, or the exit status
// of a run that ends at once (help, version, usage error) after what has
// been printed.
struct ParsedCommandLine {
    BatchOptions Options;
    std::optional<int> ExitStatus;
};

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv);

// Writes the message and the short usage text; returns the usage error status, 2.
int UsageError(std::ostream& errors, const std::string& message);

}  // namespace qv::batch
