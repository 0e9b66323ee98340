// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <nlohmann/json.hpp>

#include "cli/batch_run.h"
#include "support/temp_dir.h"

namespace qv::test {
namespace {

// Runs the batch program through RunBatch with whole command lines and holds its exit status, its
// messages and the bytes it writes against fixtures and expected texts. A typical case writes its
// inputs into its own TempDir, runs a job, then compares run.Out or the files the job left. The
// second argument of RunBatch names what stands behind standard input and standard output; with an
// empty output name the bytes come back in run.Out. Many messages are compared whole, so a change
// in their wording or order shows here.
const std::string LocalSource = CliData("fixtures/local.csv");
const std::string StateTarget = CliData("fixtures/state.sdms");
const std::string ExpectedReport = CliData("expected/four_parameter_report.txt");
const std::string ExpectedExport = CliData("expected/four_parameter_export.csv");

// The report with the source named "standard input", in the room of
// "local.csv" and its padding.
std::string ReportOfStandardInput() {
    std::string report = FileBytes(ExpectedReport);
    // Both texts are 14 characters long, "local.csv" with five spaces against "standard input", so
    // the columns after them stay in place. The search starts from the front each time and ends
    // because the new text does not contain the old one.
    for (std::size_t at; (at = report.find("local.csv     ")) != std::string::npos;)
        report.replace(at, 14, "standard input");
    return report;
}

// Standard input and output carry bytes: CR LF stays CR LF both ways.
TEST(BatchScripting, ASourceOnStandardInputAndAnExportOnStandardOutputCarryTheSameBytesAsFiles) {
    const TempDir dir;
    const std::string report = dir.Path() + "/report.txt";
    // The export takes standard output, so the report needs a file of its own; without --report it
    // would go to the same stream.
    const BatchRun run = RunBatch({"-q", "-s", "-", "-t", Target, "-m", "4", "--report", report, "--export", "-",
                                   "--format", "comma"},
                                  {Source, ""});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.Out, FileBytes(ExpectedExport));
    EXPECT_EQ(FileBytes(report), ReportOfStandardInput());
}

// File names beyond ASCII reach the program whole from its command line
// (UTF-8; on Windows through the wide command line and wide file calls).
TEST(BatchScripting, FileNamesBeyondAsciiAreReadAndWritten) {
    const TempDir dir;
    // The name mixes Latin letters beyond ASCII with Chinese characters, which no single-byte code
    // page holds together.
    const std::u8string stem = u8"Punkte Straße Ø7 測量";
    const std::filesystem::path folder(dir.Path());
    // A path built from char8_t text is taken as UTF-8 whatever the platform. The stream is a
    // temporary and closes at the end of the statement, so the file is complete before the run.
    std::ofstream(folder / (stem + u8".csv"), std::ios::binary) << FileBytes(Source);
    // The same UTF-8 bytes as plain char for the argument list, copied one by one without
    // conversion.
    const std::string named = dir.Path() + "/" + std::string(stem.begin(), stem.end());
    const BatchRun run = RunBatch({"-q", "-s", named + ".csv", "-t", Target, "-m", "4", "--no-report", "--export",
                                   named + " export.csv", "--format", "comma"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    // Opened through char8_t text again, as Windows would read a char name in its native narrow
    // encoding.
    std::ifstream exported(folder / (stem + u8" export.csv"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(exported), {}), FileBytes(ExpectedExport));
}

#ifndef _WIN32
// FIFOs and /dev/full are of POSIX systems.

// A FIFO in the folder: a run reads it as a pipe, or writes into it.
std::string MakePipe(const TempDir& dir, const std::string& name) {
    const std::string path = dir.Path() + "/" + name;
    // EXPECT, as the ASSERT macros return without a value and cannot stand in a function that
    // returns a string.
    EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
    return path;
}

// Opening one end of a FIFO blocks until the other end is opened. Each pipe therefore has a thread
// of its own, started before the run that uses the opposite ends; on one thread the test would
// hang.
TEST(BatchScripting, ASourceFromAPipeAndAnExportIntoAPipeCarryTheSameBytesAsFiles) {
    const TempDir dir;
    const std::string in = MakePipe(dir, "in");
    const std::string out = MakePipe(dir, "out");
    const std::string report = dir.Path() + "/report.txt";
    // The temporary stream closes at the end of the statement, which gives the run its end of
    // file.
    std::thread feeder([&] { std::ofstream(in, std::ios::binary) << FileBytes(LocalSource); });
    std::string exported;
    // Reads while the run writes, as a pipe holds a limited amount and its writer blocks once it
    // is full.
    std::thread drainer([&] { exported = FileBytes(out); });

    const BatchRun run = RunBatch({"-q", "-s", "-", "-t", StateTarget, "-m", "4", "--report", report, "--export", "-",
                                   "--format", "comma"},
                                  {in, out});
    // Both joins come before the checks: exported is complete only after the drainer has ended,
    // and a std::thread destroyed while still joinable ends the whole test program.
    feeder.join();
    drainer.join();

    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(exported, FileBytes(ExpectedExport));
    EXPECT_EQ(FileBytes(report), ReportOfStandardInput());
}

TEST(BatchScripting, AFullDiskIsToldWithItsReasonAndStatusOne) {
    const TempDir dir;
    // Writes to /dev/full fail for want of space. One case puts it behind standard output, where
    // the report goes without a report option, the other names it with --report.
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        std::string out;
        std::string message;
    } const cases[] = {
        {"report on standard output", {}, "/dev/full",
         "quorvel-batch: Unable To Write Standard Output\nquorvel-batch: No space left on device\n"},
        {"report file", {"--report", "/dev/full"}, "",
         "quorvel-batch: Unable To Write Report File:\nquorvel-batch: /dev/full\n"
         "quorvel-batch: No space left on device\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> arguments{"-q", "-s", LocalSource, "-t", StateTarget, "-m", "4"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const BatchRun run = RunBatch(arguments, {"", c.out});
        EXPECT_EQ(run.Status, 1);
        // The system's reason comes last, on a line of its own; a file that could not be written
        // is named before it.
        EXPECT_EQ(run.Err, c.message);
    }
}
#endif

// Point 1 read twice, two lines without a valid point (a text, a point
// number without coordinates), comments and an empty line, which are no
// data; the quiet run tells nothing.
TEST(BatchScripting, EachFileIsSummedUpUnlessQuiet) {
    const TempDir dir;
    // Point 1 is added and then merged, point 3 is added: 2 added, 1 merged. The two readings of
    // point 1 lie 1 east and 1 north apart, about 1.4, and raise no warning.
    const std::string source = dir.Write("shots.csv", "$ shots\r\n1,100,200,850\r\n1,101,201,850\r\nabc\r\n\r\n"
                                                      "2,,\r\n3,300,400,860\r\n$ end\r\n");
    const BatchRun run = RunBatch({"--list-points", "-s", source, "-t", StateTarget});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "quorvel-batch: " + source +
                           ": comma delimited (PENZD), 2 points added, 1 reading merged into "
                           "points read before, "
                           "2 lines skipped as not valid\n"
                           "quorvel-batch: " + StateTarget +
                           ": SDMS, 6 points added, 0 readings merged into points read before, "
                           "0 lines skipped as not valid\n");
    // Merged and skipped lines are told within the summary, so they fall silent with it.
    EXPECT_EQ(RunBatch({"--quiet", "--list-points", "-s", source, "-t", StateTarget}).Err, "");
}

// A file of the other system loaded as a second source: its points lie 3000
// east and 4000 north of the first file's, 5000 from them. The warning
// follows the file's summary; the quiet run tells nothing.
TEST(BatchScripting, ReadingsMergedFarApartAreToldAfterTheFilesSummaryEvenWhenQuiet) {
    const TempDir dir;
    const std::string local = dir.Write("local.csv", "1,5000,10000\r\n2,5600,10050\r\n3,5550,10620\r\n");
    // The points stand here as 3, 2, 1 while the warning names 1, 2 and 3, so the message must not
    // follow the order of these lines.
    const std::string grid = dir.Write("grid.csv", "3,8550,14620\r\n2,8600,14050\r\n1,8000,14000\r\n");
    const BatchRun run = RunBatch({"--list-points", "-s", local, "-s", grid, "-t", Target});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "quorvel-batch: " + local +
                           ": comma delimited (PENZD), 3 points added, 0 readings merged into "
                           "points read before, "
                           "0 lines skipped as not valid\n"
                           "quorvel-batch: " + grid +
                           ": comma delimited (PENZD), 0 points added, 3 readings merged into "
                           "points read before, "
                           "0 lines skipped as not valid\n"
                           "quorvel-batch: Warning: the readings of " + grid +
                           " merged into 3 source points lie farther apart than repeated shots of a point "
                           "(up to 5000.000 feet):\n"
                           "quorvel-batch: points 1, 2 and 3, also read from " + local + "; is " + grid +
                           " a file of the target system?\n"
                           "quorvel-batch: " + Target +
                           ": SDMS, 6 points added, 0 readings merged into points read before, "
                           "0 lines skipped as not valid\n");
    // Quiet leaves out the summaries, never the warning.
    EXPECT_EQ(RunBatch({"--quiet", "--list-points", "-s", local, "-s", grid, "-t", Target}).Err,
              "quorvel-batch: Warning: the readings of " + grid +
                  " merged into 3 source points lie farther apart than repeated shots of a point "
                  "(up to 5000.000 feet):\n"
                  "quorvel-batch: points 1, 2 and 3, also read from " + local + "; is " + grid +
                  " a file of the target system?\n");
    // The results document lists the warning, in one line, under each method.
    const BatchRun job = RunBatch(
        {"-q", "-s", local, "-s", grid, "-t", Target, "-m", "4", "--no-report", "--results", "-"});
    // Stops here on a failed run, as parsing an output that is not JSON would throw and hide the
    // program's own message.
    ASSERT_EQ(job.Status, 0) << job.Err;
    const nlohmann::json results = nlohmann::json::parse(job.Out);
    // The text of standard error without the program's name in front, and with a space where the
    // line broke.
    const std::string warning = "Warning: the readings of " + grid +
                                " merged into 3 source points lie farther apart than repeated shots of a point (up "
                                "to 5000.000 feet): points 1, 2 and 3, also read from " +
                                local + "; is " + grid + " a file of the target system?";
    // The job asks for method 4, yet the document holds both solutions, each with its own list of
    // warnings.
    for (const char* method : {"four_parameter", "six_parameter"})
        EXPECT_EQ(results[method]["warnings"][0], warning) << method;
}

// The fixture's worst closure under the four-parameter solution is point 2's
// 0.0223 (the report's closure table).
TEST(BatchScripting, TheClosureGateFailsTheJobButStillWritesTheReport) {
    const TempDir dir;
    const std::string report = dir.Path() + "/report.txt";
    const std::string exported = dir.Path() + "/points.csv";
    // The limits lie on both sides of 0.0223: 0.03 lets the job pass, 0.02 ends it with status 3,
    // distinct from the 1 of a failed write.
    struct Case {
        const char* limit;
        int status;
        std::string message;
    } const cases[] = {
        {"0.03", 0, ""},
        {"0.02", 3, "quorvel-batch: Control point 2 closes by 0.0223, more than --max-closure 0.02.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        // The passing case leaves an export behind. Removed here, its absence after the second
        // case shows that the failed gate kept it from being written.
        std::filesystem::remove(exported);
        const BatchRun run = RunBatch({"-q", "-s", LocalSource, "-t", StateTarget, "-m", "4", "--max-closure", c.limit,
                                       "--report", report, "--export", exported, "--format", "comma"});
        EXPECT_EQ(run.Status, c.status);
        EXPECT_EQ(run.Err, c.message);
        EXPECT_EQ(FileBytes(report), FileBytes(ExpectedReport));
        EXPECT_EQ(std::filesystem::exists(exported), c.status == 0);
    }
}

// The closure lengths of the report's closure table, to its four decimals.
TEST(BatchScripting, TheResultsDocumentHoldsTheReportsClosures) {
    const BatchRun run =
        RunBatch({"-q", "-s", LocalSource, "-t", StateTarget, "-m", "4", "--no-report", "--results", "-"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    const nlohmann::json results = nlohmann::json::parse(run.Out);
    EXPECT_EQ(results["method"], "four_parameter");
    const std::pair<const char*, double> table[] = {
        {"1", 0.0042}, {"2", 0.0223}, {"3", 0.0143}, {"4", 0.0083}, {"5", 0.0185}};
    // Stops on a wrong count, as the loop indexes by the table's length and a const json array
    // must not be indexed past its end.
    ASSERT_EQ(results["control_points"].size(), std::size(table));
    for (std::size_t n = 0; n < std::size(table); ++n) {
        const nlohmann::json& point = results["control_points"][n];
        // Point numbers are strings in the document, so they are compared as text.
        EXPECT_EQ(point["number"], table[n].first);
        // Half a unit of the fourth decimal: 0.0223 accepts about 0.02225 to 0.02235, the lengths
        // that round to it.
        EXPECT_NEAR(point["four_parameter"]["length"].get<double>(), table[n].second, 0.00005);
    }
    // The five lengths add up to 0.0676; a fifth of that is 0.01352, which rounds to 0.0135.
    EXPECT_NEAR(results["four_parameter"]["mean_closure_error"].get<double>(), 0.0135, 0.00005);
}

// A position of 0 means none. Point 7 has only an elevation in the target
// file and point 8, on the local grid's baseline N = 0, only one in the
// source file: neither is a control point (at 0, 0 both were, with closures of
// hundreds of feet), both are named, and point 8's reading is warned of.
TEST(BatchScripting, CommonPointsWithoutAPositionAreNamedAndLeftOut) {
    const TempDir dir;
    // The fields run easting, northing, elevation, so point 8 has 5000 east and 0 north. The
    // fixture's seven points and these two make the 9 added.
    const std::string source =
        dir.Write("local.csv", FileBytes(LocalSource) + "7,5100.000,10400.000,850.000\r\n8,5000.000,0,851.000\r\n");
    // Point 7 has 0 for both coordinates and is read as an elevation without a warning; a reading
    // with just one of them 0, like point 8's in the source, is warned of.
    const std::string levels = dir.Write("levels.csv", "7,0,0,812.33\r\n8,2099700.000,724500.000,851.000\r\n");
    const BatchRun run = RunBatch({"-s", source, "-t", StateTarget, "-t", levels, "-m", "4", "--no-report",
                                   "--results", "-"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    // A file's warning follows its own summary. The notes on points 7 and 8 come last, as they
    // need both systems read.
    EXPECT_EQ(run.Err, "quorvel-batch: " + source +
                           ": comma delimited (PENZD), 9 points added, 0 readings merged into points read before, "
                           "0 lines skipped as not valid\n"
                           "quorvel-batch: Warning: 1 reading has X or Y of 0 and was read as an elevation only: 8.\n"
                           "quorvel-batch: " + StateTarget +
                           ": SDMS, 6 points added, 0 readings merged into points read before, "
                           "0 lines skipped as not valid\n"
                           "quorvel-batch: " + levels +
                           ": comma delimited (PENZD), 2 points added, 0 readings merged into points read before, "
                           "0 lines skipped as not valid\n"
                           "quorvel-batch: Point 7 is in both systems but has no position in the target file: "
                           "not a control point.\n"
                           "quorvel-batch: Point 8 is in both systems but has no position in the source file: "
                           "not a control point.\n");
    const nlohmann::json results = nlohmann::json::parse(run.Out);
    ASSERT_EQ(results["control_points"].size(), 5u);
    // The mean is that of the fixture alone, as points 7 and 8 add no closure.
    EXPECT_NEAR(results["four_parameter"]["mean_closure_error"].get<double>(), 0.0135, 0.00005);
}

TEST(BatchScripting, CommaOrderNeReadsTheNorthingFirst) {
    const TempDir dir;
    // The file gives northing 2000.5 first, while the list prints the easting first, hence 1000.25
    // before 2000.5 below.
    const std::string source = dir.Write("ne.csv", "7,2000.5,1000.25,30,HUB\r\n");
    const BatchRun run = RunBatch({"-q", "--list-points", "--comma-order", "ne", "-s", source, "-t", StateTarget});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out.substr(0, run.Out.find('\n')), "source\t7\t1000.25\t2000.5\t30\t1\t1\t1\t0\tHUB\t");
}

// A northing-first source (PNEZD) and an easting-first target (PENZD) in one
// job: --comma-order-of reads a file in its own order; the export writes
// --comma-order's. The exact fit takes point 5 to (7800, 1800).
TEST(BatchScripting, EachCommaFileIsReadInItsOwnOrderAndTheExportInTheOptions) {
    const TempDir dir;
    // Point 5 lies 300 east and 200 north of point 1. Points 1 to 4 show that the fit turns a step
    // (east, north) into (-north, east), so the step becomes (-200, 300) and leads from (8000,
    // 1500) to (7800, 1800).
    const std::string source =
        dir.Write("pnezd.csv", "1,2000,1000,900\n2,2100,1100,901\n3,1900,1200,902\n4,2050,1050,903\n"
                               "5,2200,1300,904\n");
    // With the source's columns swapped this would be its mirror image, which a four-parameter fit
    // of turn, scale and shift cannot reach.
    const std::string target =
        dir.Write("penzd.csv", "1,8000,1500,900\n2,7900,1600,901\n3,8100,1700,902\n4,7950,1550,903\n");
    // Two routes to the same reading: easting first is the default and the source the exception,
    // or --comma-order ne is the rule and the target the exception.
    for (const bool optionNorthingFirst : {false, true}) {
        const std::vector<std::string> orders =
            optionNorthingFirst ? std::vector<std::string>{"--comma-order", "ne", "--comma-order-of", target + "=en"}
                                : std::vector<std::string>{"--comma-order-of", source + "=ne"};
        std::vector<std::string> arguments = {"-s", source, "-t", target, "-m", "4", "--no-report", "--export",
                                              "-", "--format", "comma", "--export-decimals", "1"};
        arguments.insert(arguments.end(), orders.begin(), orders.end());
        const BatchRun run = RunBatch(arguments);
        ASSERT_EQ(run.Status, 0) << run.Err;
        // Points 1 to 4 are control points and stay out of the export. The point's position is the
        // same on both routes; only its column order changes.
        EXPECT_EQ(run.Out, optionNorthingFirst ? "5,1800.0,7800.0,904.0\r\n" : "5,7800.0,1800.0,904.0\r\n");
        EXPECT_NE(run.Err.find(source + ": comma delimited (PNEZD), 5 points added"),
                  std::string::npos)
            << run.Err;
        EXPECT_NE(run.Err.find(target + ": comma delimited (PENZD), 4 points added"),
                  std::string::npos)
            << run.Err;
    }
}

// The desktop saves the order in the settings file; the command line wins.
TEST(BatchScripting, CommaOrderComesFromTheSettingsFileUnlessGiven) {
    const TempDir dir;
    const std::string source = dir.Write("ne.csv", "7,2000.5,1000.25,30,HUB\r\n");
    // The key is indented and its line ends in CR LF, so NE must be found without the spaces
    // before or the CR behind.
    const std::string settings = dir.Write("Quorvel.ini", "[OPTION]\r\n  CommaOrd=NE\r\n");
    // Without an option the settings make 1000.25 the easting; with --comma-order en the first
    // number, 2000.5, is the easting.
    const struct {
        std::vector<std::string> order;
        const char* firstLine;
    } runs[] = {
        {{}, "source\t7\t1000.25\t2000.5\t30\t1\t1\t1\t0\tHUB\t"},
        {{"--comma-order", "en"}, "source\t7\t2000.5\t1000.25\t30\t1\t1\t1\t0\tHUB\t"},
    };
    for (const auto& r : runs) {
        std::vector<std::string> arguments = {"-q", "--list-points", "--settings", settings, "-s", source, "-t", Target};
        arguments.insert(arguments.end(), r.order.begin(), r.order.end());
        const BatchRun run = RunBatch(arguments);
        EXPECT_EQ(run.Status, 0);
        EXPECT_EQ(run.Out.substr(0, run.Out.find('\n')), r.firstLine);
    }
}

}  // namespace
}  // namespace qv::test
