// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "cli/batch_options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>
#include <set>

#include "core/file_format.h"
#include "core/file_io.h"
#include "core/parse_number.h"
#include "core/program_info.h"
#include "transform/control_points.h"
#include "transform/vertical_fit.h"

namespace qv::batch {
namespace {

// The --format words in export list order.
std::vector<std::string> FormatNames() {
    std::vector<std::string> names;
    for (int index = 0; index < ExportFormatCount; ++index) names.emplace_back(ExportFormatName(index));
    return names;
}

// "a, b, ... or z".
std::string WordList(const std::vector<std::string>& words) {
    std::string list;
    for (std::size_t n = 0; n < words.size(); ++n) {
        // The last word gets " or " before it, the ones between get a comma: three words give "a,
        // b or c", two give "a or b", and one stands alone.
        if (n > 0) list += n + 1 == words.size() ? " or " : ", ";
        list += words[n];
    }
    return list;
}

// Validator for --weight and --vweight: CLI11 takes an empty return as acceptance and a text as
// the complaint to show. The split is at the first "=", as in ApplyTexts, which relies on this
// check having found one. "7=2.5" passes when ReadWeight takes "2.5"; "=2.5" is refused because no
// point number precedes the sign.
std::string WeightCheck(const std::string& text) {
    const auto equals = text.find('=');
    if (equals == std::string::npos || equals == 0) return "expected PN=W, got " + text;
    double weight = 0.0;
    // The number read here serves the check alone and is then dropped; ApplyTexts cuts the text
    // after "=" out again and hands that on.
    switch (ReadWeight(text.substr(equals + 1), '.', weight)) {
    case WeightEntry::NotANumber:
        return "the weight of " + text.substr(0, equals) + " is not a number";
    case WeightEntry::NotPositive:
        return "the weight of " + text.substr(0, equals) + " must be greater than 0";
    default:
        return {};
    }
}

// A number that CLI11 and the program read alike: one decimal number with
// "." as the decimal point; empty when text is one, else the complaint.
std::optional<std::string> NumberComplaint(const std::string& text, double& value) {
    // The callers may use value only when this returns no complaint, since they declare it without
    // an initial value.
    if (!ReadWholeNumber(text, '.', value)) return "not a number: " + text;
    return std::nullopt;
}

// A length of 0 is allowed, unlike a standard deviation of 0: "0" passes, "-0.5" is refused. The
// test asks for what is accepted, so a value that compares false with everything would be refused
// too.
std::string MaxClosureCheck(const std::string& text) {
    double length;
    if (const auto complaint = NumberComplaint(text, length)) return *complaint;
    return length >= 0.0 ? "" : "the closure length must not be below 0, got " + text;
}

// "FILE=en" or "FILE=ne"; the name ends at the last "=".
std::string FileCommaOrderCheck(const std::string& text) {
    // Searching from the end lets the file name hold "=" itself: "a=b.csv=ne" gives the file
    // "a=b.csv" and the order "ne". "=ne" is refused because it has no name.
    const auto equals = text.rfind('=');
    if (equals == std::string::npos || equals == 0) return "expected FILE=en or FILE=ne, got " + text;
    const std::string order = text.substr(equals + 1);
    return order == "en" || order == "ne" ? "" : "the order of " + text.substr(0, equals) + " must be en or ne";
}

// Shared by --sigma and --vsigma. The bound is strict, so "0" is refused while "0.01" passes.
std::string SigmaCheck(const std::string& text) {
    double sigma;
    if (const auto complaint = NumberComplaint(text, sigma)) return *complaint;
    return sigma > 0.0 ? "" : "the standard deviation must be above 0, got " + text;
}

// Both ends are excluded: "0.05" passes, "0" and "1" do not.
std::string AlphaCheck(const std::string& text) {
    double alpha;
    if (const auto complaint = NumberComplaint(text, alpha)) return *complaint;
    return alpha > 0.0 && alpha < 1.0 ? "" : "the level must lie between 0 and 1, got " + text;
}

// The part of --help after the options: the input formats, the exit
// statuses and examples.
constexpr const char* HelpFooter = R"(
Input formats (recognised by their first data line; "$" lines are comments):
  comma delimited      201,2101432.118,725611.904,862.417,IRON ROD,CP
                       (point, easting, northing, elevation, description, code; northing
                       first with --comma-order ne or --comma-order-of; fields may be quoted)
  Geopak delimited     201,2101432.118,725611.904,862.417,CP;IRON ROD
                       (";" or "/" before the description)
  Geopak print points  " 201            725611.9040   2101432.1180   10+00.00    862.417"
                       (a COGO listing: northing, easting, station, elevation)
  SDMS                 PN:201  YC:725611.904  XC:2101432.118  ZC:862.417
                       (one record a line, each point after AC:SS)
  80-column            "0201IRON ROD                      2101432.118725611.904   862.417 CP"
                       (number in 4 columns, description in 30, then X, Y, Z)

Exit status:
  0  done
  1  a file could not be read or written, or the transformation could not be computed
  2  a usage error
  3  an enabled control point closes by more than --max-closure, or with
     --fail-on-suspect a likely blunder remains, a blunder is detected but
     cannot be located, the global test fails, the tests cannot be made,
     the search for blunders failed or the result is doubtful (the report
     is written)

Examples:
  quorvel-batch -s local.csv -t grid.sdms -m 4 --disable 7 --export grid.csv --format comma
  cat field.csv | quorvel-batch -q -s - -t grid.sdms -m 6 --no-report --results -
  quorvel-batch -s local.csv -t grid.sdms -m 4 --sigma 0.01 --snoop --quality-appendix --report job.txt
  quorvel-batch -s local.csv -t grid.sdms -m 4 --save-transformation site.qvtrf --no-report
  quorvel-batch --apply site.qvtrf -s field.csv --export grid.csv --format comma
  quorvel-batch --apply site.qvtrf --inverse -s design.csv --export stakeout.csv --format comma
)";

// The options' texts before they become BatchOptions.
struct OptionTexts {
    // The members' order matters: Describe and ApplyTexts unpack this struct by position, so
    // adding, removing or moving one means changing both lists of names in step. Two strings
    // swapped would still compile and send one option's text to another.
    std::vector<std::string> weights, fileCommaOrders, verticalWeights;
    // An empty string means the option was not given, and ApplyTexts then leaves its field in
    // BatchOptions alone.
    std::string sourceUnits, targetUnits, convert, method, commaOrder, vertical;
};

// Ties each option to the variable it fills. CLI11 keeps references to these variables and writes
// to them during parse, so o and t must live until parsing is over, and neither holds a command
// line value before that. The checks here judge one value at a time; conflicts between options are
// left to UsageProblem.
void Describe(CLI::App& app, BatchOptions& o, OptionTexts& t) {
    auto& [weights, fileCommaOrders, verticalWeights, sourceUnits, targetUnits, convert, method, commaOrder, vertical] = t;
    // IsMember compares the words exactly, so "English" with a capital is refused. ApplyTexts
    // counts on this when it compares with a single word and takes the other for granted.
    const auto units = CLI::IsMember({"english", "metric"});
    app.add_option("-s,--source", o.Sources, "a source coordinate file, '-' for standard input; repeat for more files, loaded in the order given");
    app.add_option("-t,--target", o.Targets, "a target coordinate file, '-' for standard input; repeatable");
    // Units are read as text instead of straight into a flag, so that "not given" stays apart from
    // "metric": the batch job then keeps the units of the settings, the job or the applied
    // transformation.
    app.add_option("--source-units", sourceUnits, "english or metric (default english)")->check(units);
    app.add_option("--target-units", targetUnits, "english or metric (default english)")->check(units);
    app.add_option("--convert-units", convert, "unit discrepancies: never convert (default) or always convert")
        ->check(CLI::IsMember({"never", "always"}));
    app.add_flag("--input-order", o.InputOrder, "keep points in input order (default: sorted by point number)");
    app.add_option("--discard-prefixes", o.DiscardPrefixes, "prefixes to discard, as in \"A, B\"");
    app.add_flag("--list-points", o.ListPoints, "print the loaded points of both systems and exit");
    // Without this option Method keeps the value 0, which UsageProblem and the batch job read as
    // no method given.
    app.add_option("-m,--method", method, "the transformation: 4 or 6")->check(CLI::IsMember({"4", "6"}));
    app.add_option("--disable", o.Disable, "disable the common control point PN; repeatable");
    app.add_option("--weight", weights, "give control point PN the weight W, a number above 0 (PN=W); repeatable")
        ->check(WeightCheck);
    app.add_flag("--transform-control", o.TransformControl, "transform the enabled control points too");
    app.add_option("--hdec", o.HDecimals, "horizontal report decimals, 1 to 4")->check(CLI::Range(1, 4));
    app.add_option("--vdec", o.VDecimals, "vertical report decimals, 1 to 4")->check(CLI::Range(1, 4));
    app.add_option("--settings", o.SettingsFile, "read options and header texts from a settings file");
    app.add_option("--report", o.Report, "write the report to FILE, '-' for standard output (default '-')");
    app.add_flag("--append", o.Append, "append the report to an existing report file");
    app.add_flag("--no-report", o.NoReport, "write no report");
    app.add_option("--export", o.Export, "write the transformed points to FILE, '-' for standard output");
    // The help text and the check are both built from FormatNames, so a format added to the export
    // list shows up in both.
    app.add_option("--format", o.Format, WordList(FormatNames()))->check(CLI::IsMember(FormatNames()));
    app.add_option("--export-decimals", o.ExportDecimals, "fixed export decimals, 0 to 9")->check(CLI::Range(0, 9));
    app.add_flag("--include-control", o.IncludeControl, "include the enabled control points in the export");
    app.add_option("--results", o.Results,
                   "write the parameters and closure errors as JSON to FILE, '-' for standard output");
    app.add_option("--save-transformation", o.SaveTransformation,
                   "after the solve, write the transformation to FILE (.qvtrf), '-' for standard output");
    app.add_option("--apply", o.Apply,
                   "transform the --source files with the transformation saved in FILE: no --target, no solve");
    app.add_flag("--inverse", o.Inverse,
                 "with --apply: carry target-system points back into the source system (stakeout)");
    // The type name replaces the one CLI11 would print in the help, here and for the other options
    // that set it; it has no part in the check.
    app.add_option("--max-closure", o.MaxClosure,
                   "fail (status 3) when an enabled control point's closure length exceeds LENGTH")
        ->check(MaxClosureCheck)
        ->type_name("LENGTH");
    app.add_option("--sigma", o.Sigma,
                   "test the control points against the standard deviation S of a target coordinate at weight 1")
        ->check(SigmaCheck)
        ->type_name("S");
    app.add_option("--alpha", o.Alpha, "the overall significance level of the point tests, 0 < A < 1 (default 0.05)")
        ->check(AlphaCheck)
        ->type_name("A");
    app.add_flag("--snoop", o.Snoop,
                 "disable the likely blunder and solve again while the tests name one (at most a fifth of the "
                 "points, leaving enough to locate a blunder), telling each step");
    app.add_flag("--fail-on-suspect", o.FailOnSuspect,
                 "fail (status 3) while the tests name a likely blunder under the method, detect one they cannot "
                 "locate, fail the global test or cannot be made, when the search for blunders failed, or when the "
                 "result is doubtful (a poorly determined 6-parameter fit, a point of nearly all the weight)");
    app.add_flag("--quality-appendix", o.QualityAppendix,
                 "end the report with the point tests: a table of every control point and the fit's figures");
    app.add_flag("--point-errors", o.PointErrors,
                 "end the report with the standard error of each transformed point and whether it lies outside "
                 "the area of the enabled control points");
    app.add_option("--comma-order", commaOrder, "comma files are read, and the comma export is written, as point, "
                                                "easting, northing (en, default) or point, northing, easting (ne)")
        ->check(CLI::IsMember({"en", "ne"}));
    // The file name is matched later with the text given to --source or --target, character by
    // character, so it has to be written the same way in both places.
    app.add_option("--comma-order-of", fileCommaOrders,
                   "read the comma file FILE, named by --source or --target, in the order en or ne instead of "
                   "--comma-order's (FILE=en or FILE=ne); repeatable")
        ->check(FileCommaOrderCheck)
        ->type_name("FILE=ORDER");
    app.add_option("--vertical", vertical,
                   "adjust the elevations: none (default: as read), shift (a constant) or plane (a shift and "
                   "slopes to the north and east), fitted to the vertical control points")
        ->check(CLI::IsMember({"none", "shift", "plane"}));
    app.add_option("--vdisable", o.VerticalDisable, "take the vertical control point PN out of the height fit; repeatable");
    app.add_option("--vweight", verticalWeights,
                   "give vertical control point PN the vertical weight W, a number above 0 (PN=W); repeatable")
        ->check(WeightCheck);
    app.add_option("--vsigma", o.VerticalSigma,
                   "test the vertical control points against the standard deviation S of a height difference at "
                   "weight 1")
        ->check(SigmaCheck)
        ->type_name("S");
    // What a job carries is known after its file is read, which happens later, so UsageProblem
    // lets several combinations pass with --job that it refuses without it.
    app.add_option("--job", o.Job,
                   "run the job saved in FILE (.qvjob): its files with the answers of their loads, its options, "
                   "control point choices and outputs; options given here win over the job's");
    app.add_option("--save-job", o.SaveJob, "write the job run to FILE (.qvjob), to be run or opened again");
    app.add_flag("-q,--quiet", o.Quiet, "no load summaries or sentence on the point tests; warnings and errors are still told");
    app.footer(HelpFooter);
    // The version flag makes parse throw, and ParseCommandLine catches that and prints the text
    // set here.
    app.set_version_flag("--version", std::string(ProgramName) + "-batch " + ProgramVersion);
}

// Turns the checked texts into typed options. It must run after a successful parse: the validators
// guarantee that each pair holds an "=", without which the cut positions would be wrong. A text
// that was not given leaves its field unset, which lets the batch job fall back on the settings or
// the job.
void ApplyTexts(BatchOptions& o, const OptionTexts& t) {
    const auto& [weights, fileCommaOrders, verticalWeights, sourceUnits, targetUnits, convert, method, commaOrder,
                 vertical] = t;
    if (!vertical.empty()) o.Vertical = ParseVerticalModel(vertical);
    for (const std::string& w : verticalWeights) {
        const auto equals = w.find('=');
        // Cuts at the first "=" as WeightCheck did: "12=0.5" becomes point "12" with the text
        // "0.5". The two must split alike, or a pair would be checked in one form and used in
        // another.
        o.VerticalWeights.emplace_back(w.substr(0, equals), w.substr(equals + 1));
    }
    // "en" sets the field to false, which is not the same as leaving it unset: false overrides a
    // northing-first setting, unset keeps it.
    if (!commaOrder.empty()) o.CommaNorthingFirst = commaOrder == "ne";
    if (!sourceUnits.empty()) o.SourceEnglish = sourceUnits == "english";
    if (!targetUnits.empty()) o.TargetEnglish = targetUnits == "english";
    if (!convert.empty()) o.ConvertUnits = convert == "always";
    // IsMember let just "4" and "6" through, so whatever is not "4" here is "6".
    if (!method.empty()) o.Method = method == "4" ? 4 : 6;
    for (const std::string& w : weights) {
        const auto equals = w.find('=');
        o.Weights.emplace_back(w.substr(0, equals), w.substr(equals + 1));
    }
    for (const std::string& f : fileCommaOrders) {
        // The last "=", as in FileCommaOrderCheck; the first one would cut "a=b.csv=ne" down to
        // the file "a".
        const auto equals = f.rfind('=');
        o.FileCommaOrders.emplace_back(f.substr(0, equals), f.substr(equals + 1) == "ne");
    }
}

// The options a --list-points run does not use.
constexpr const char* JobOptions[] = {"--method", "--disable", "--weight", "--transform-control", "--hdec",
                                      "--vdec", "--report", "--append", "--no-report", "--export", "--format",
                                      "--export-decimals", "--include-control", "--results", "--max-closure",
                                      "--sigma", "--alpha", "--snoop", "--fail-on-suspect", "--quality-appendix",
                                      "--point-errors", "--save-transformation", "--apply", "--inverse", "--vertical",
                                      "--vdisable", "--vweight", "--vsigma", "--save-job"};

// The options that ask for a solve or describe the target system, which a
// job applying a saved transformation has not.
constexpr const char* SolveOptions[] = {"--target", "--target-units", "--method", "--disable", "--weight",
                                        "--vertical", "--vdisable", "--vweight", "--vsigma",
                                        "--transform-control", "--results", "--max-closure", "--sigma", "--alpha",
                                        "--snoop", "--fail-on-suspect", "--quality-appendix", "--point-errors"};

// The point number given two weights; empty when none is.
std::string PointWeightedTwice(const BatchOptions& o) {
    // Numbers are compared as typed, so "7" and "07" count as two points. For weights given to 7,
    // 9 and 7 the third insert fails and "7" is returned. WeightCheck refuses an empty number, so
    // an empty result cannot be mistaken for a point.
    std::set<std::string> seen;
    for (const auto& [pn, weight] : o.Weights)
        if (!seen.insert(pn).second) return pn;
    return {};
}

// "--report and --export name the same file" for the first two of the files
// the report, the export, the results and the transformation are written to,
// and the transformation applied is read from, that are one file; empty when
// each is a file of its own or standard output.
std::string OutputsSharingAFile(const BatchOptions& o) {
    // The order of these entries decides which option the message names first. The file of
    // --save-job is compared along with the others.
    std::vector<std::pair<const char*, std::string>> outputs;
    // Report has a value even when nobody gave --report, so it must stay out when no report is
    // written.
    if (!o.NoReport) outputs.emplace_back("--report", o.Report);
    if (o.Export) outputs.emplace_back("--export", *o.Export);
    if (o.Results) outputs.emplace_back("--results", *o.Results);
    if (o.SaveTransformation) outputs.emplace_back("--save-transformation", *o.SaveTransformation);
    // This file is read, not written; it is listed so that an output naming it is refused before
    // the run starts.
    if (o.Apply) outputs.emplace_back("--apply", *o.Apply);
    if (o.SaveJob) outputs.emplace_back("--save-job", *o.SaveJob);
    for (std::size_t a = 0; a < outputs.size(); ++a)
        for (std::size_t b = a + 1; b < outputs.size(); ++b) {
            // With b starting after a, each pair is compared once and no entry is compared with
            // itself. Standard output is passed over here because UsageProblem deals with sharing
            // it before it calls this.
            const std::string& first = outputs[a].second;
            const std::string& second = outputs[b].second;
            if (first != StandardStream && second != StandardStream && NamesOneFile(first, second))
                return std::string(outputs[a].first) + " and " + outputs[b].first + " name the same file";
        }
    return {};
}

// The first file --comma-order-of names that no --source or --target names,
// or one it names twice; empty when there is none.
std::string FileCommaOrderProblem(const BatchOptions& o) {
    // The batch job looks an order up by the same exact comparison and takes the first match, so a
    // name that matches no file, or a second order for one file, would have no effect; both are
    // refused here instead.
    std::set<std::string> seen;
    for (const auto& [file, northingFirst] : o.FileCommaOrders) {
        // Since "-" is compared like other names, an order can be given for standard input as
        // "-=ne" when "-" is among the files.
        const auto named = [&file](const std::vector<std::string>& names) {
            return std::find(names.begin(), names.end(), file) != names.end();
        };
        if (!named(o.Sources) && !named(o.Targets))
            return "--comma-order-of names " + file + ", which no --source or --target names";
        if (!seen.insert(file).second) return "--comma-order-of gives " + file + " two orders";
    }
    return {};
}

// Options that contradict each other or do nothing; empty when there are none.
std::string UsageProblem(const CLI::App& app, const BatchOptions& o) {
    // Asks the parser whether the option appeared at all, whatever its value. The fields cannot
    // always tell: a Report of "-" may be the default or may have been typed.
    const auto given = [&app](const char* option) { return app.count(option) > 0; };
    if (o.Job) {
        // These options choose files or how files are read, which the job already settles.
        for (const char* option : {"--source", "--target", "--apply", "--discard-prefixes", "--comma-order-of"})
            if (given(option)) return std::string("--job does not go with ") + option + ": the job names its files";
        if (o.Job == StandardStream) return "--job needs a file";
    } else {
        if (o.Sources.empty()) return "--source is required";
        // An applied transformation already relates the two systems, so no target file is needed
        // with it.
        if (o.Targets.empty() && !o.Apply) return "--target is required";
    }
    // Comparing an optional that holds no value gives false, so these comparisons need no separate
    // test that the option was given.
    if (o.SaveJob == StandardStream) return "--save-job needs a file";
    if (o.SaveJob && (o.Apply || o.ListPoints))
        return std::string("--save-job does not go with ") + (o.Apply ? "--apply" : "--list-points");
    const auto& inputs = {o.Sources, o.Targets};
    std::size_t fromStandardInput = 0;
    // Counts across both lists: "-s - -t -" gives 2 and is refused, and so is "-" twice under
    // --source.
    for (const auto& names : inputs) fromStandardInput += std::count(names.begin(), names.end(), StandardStream);
    if (fromStandardInput > 1) return "standard input ('-') can be only one of the --source and --target files";
    if (fromStandardInput > 0 && o.SaveJob) return "--save-job does not go with standard input ('-'), which no job can read again";
    if (const std::string problem = FileCommaOrderProblem(o); !problem.empty()) return problem;
    // Listing ends the checks here, before a method is asked for, so a listing run needs no
    // --method. The checks further down concern options that the loop has already refused.
    if (o.ListPoints) {
        for (const char* option : JobOptions)
            if (given(option)) return std::string("--list-points does not go with ") + option;
        return {};
    }
    // Tested ahead of the general check for a method so that the message can name the option that
    // needs one.
    if (given("--save-transformation") && o.Method == 0 && !o.Job) return "--save-transformation needs --method";
    if (given("--inverse") && !o.Apply) return "--inverse needs --apply";
    // Applying and solving exclude each other. A run that solves must have a method, but a job may
    // bring its own, so with --job the question is left to RunBatchJob, which asks again once the
    // job is read.
    if (o.Apply) {
        for (const char* option : SolveOptions)
            if (given(option)) return std::string("--apply does not go with ") + option;
    } else if (o.Method == 0 && !o.Job) {
        return "--method is required";
    }
    // With the heights as read they would do nothing.
    const bool heightsFitted = o.Vertical ? *o.Vertical != VerticalModel::None : o.Job.has_value();
    for (const char* option : {"--vdisable", "--vweight", "--vsigma"})
        if (given(option) && !heightsFitted) return std::string(option) + " needs --vertical shift or plane";
    if (given("--report") && o.NoReport) return "--report does not go with --no-report";
    // A job may name the export file itself, and --format then applies to that one.
    if (given("--format") && !o.Export && !o.Job) return "--format needs --export";
    const bool reportOut = !o.NoReport && o.Report == StandardStream;
    if (o.Append && reportOut) return "--append does not go with the report on standard output";
    // Each comparison adds 1 when true. The report goes to standard output unless told otherwise,
    // so "--export -" alone gives 2 and is refused; adding --no-report or a report file brings it
    // down to 1.
    const int onStandardOutput = reportOut + (o.Export == StandardStream) + (o.Results == StandardStream);
    if (onStandardOutput > 1) return "only one of the report, --export and --results can go to standard output";
    // Kept out of the count above to have a message of its own; the transformation may have
    // standard output when nothing else uses it.
    if (onStandardOutput > 0 && o.SaveTransformation == StandardStream)
        return "--save-transformation to standard output needs the report, --export and --results elsewhere";
    if (o.Apply == StandardStream) return "--apply needs a file; standard input ('-') is for the --source files";
    // Comes after the checks on standard output, since the comparison of files skips "-".
    if (const std::string shared = OutputsSharingAFile(o); !shared.empty()) return shared;
    if (const std::string pn = PointWeightedTwice(o); !pn.empty()) return "--weight gives point " + pn + " two weights";
    return {};
}

}  // namespace

// Prints the complaint with a pointer to the help and returns the usage status, so that a caller
// can report and leave in one statement, as RunBatchJob does.
int UsageError(std::ostream& errors, const std::string& message) {
    errors << "quorvel-batch: " << message << "\n"
           << "Usage: quorvel-batch --source FILE... --target FILE... [options]\n"
           << "Run 'quorvel-batch --help' for the options.\n";
    return 2;
}

// Parses, converts the texts, then checks the options against each other, in that order, because
// each step uses what the one before filled in. ExitStatus is set when the program should end at
// once: 0 after help or version, 2 after a usage error. It is left untouched when the options can
// be run.
ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
    ParsedCommandLine parsed;
    CLI::App app("Carries survey points from a source into a target plane coordinate system.", "quorvel-batch");
    OptionTexts texts;
    Describe(app, parsed.Options, texts);
    try {
        // CLI11 reports help and version by throwing as well, with types derived from ParseError.
        // They must be caught before ParseError, or asking for help would end as a usage error
        // with status 2.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // Help and version are what the user asked for, so they go to standard output, while usage
        // errors go to standard error.
        std::cout << app.help();
        parsed.ExitStatus = 0;
        return parsed;
    } catch (const CLI::CallForVersion& version) {
        std::cout << version.what() << "\n";
        parsed.ExitStatus = 0;
        return parsed;
    } catch (const CLI::ParseError& error) {
        parsed.ExitStatus = UsageError(std::cerr, error.what());
        return parsed;
    }
    ApplyTexts(parsed.Options, texts);
    // Records whether --report was typed, which its value cannot show. With a job that names a
    // report file, "--report -" sends the report to standard output, while leaving the option out
    // keeps the job's file.
    parsed.Options.ReportGiven = app.count("--report") > 0;
    if (const std::string problem = UsageProblem(app, parsed.Options); !problem.empty())
        parsed.ExitStatus = UsageError(std::cerr, problem);
    return parsed;
}

}  // namespace qv::batch
