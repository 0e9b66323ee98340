// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/file_format.h"
#include "core/session.h"
#include "core/settings_mode.h"
#include "input/loader.h"
#include "support/scripted_interaction.h"
#include "support/temp_dir.h"
#include "view/main_window_view.h"

namespace qv {
namespace {

using test::ScriptedInteraction;

// The lists hold the same records.
void ExpectSameList(const PointList& actual, const PointList& expected) {
    // The loop below indexes both lists by the same i, so unequal sizes must end the comparison
    // here. An ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_EQ(actual.Records.size(), expected.Records.size());
    for (std::size_t i = 0; i < actual.Records.size(); ++i) {
        const PointRecord& a = actual.Records[i];
        const PointRecord& e = expected.Records[i];
        EXPECT_EQ(a.PointNumber, e.PointNumber) << i;
        EXPECT_EQ(a.RawText, e.RawText) << i;
        // Next is compared as well as the records, since it carries the order in which Walk visits
        // them: two lists may hold equal points and still be chained differently.
        EXPECT_EQ(a.Next, e.Next) << i;
        EXPECT_EQ(a.ShotCount, e.ShotCount) << i;
        EXPECT_EQ(a.X, e.X) << i;
        EXPECT_EQ(a.Y, e.Y) << i;
        EXPECT_EQ(a.Elevation, e.Elevation) << i;
        EXPECT_EQ(a.IsControl, e.IsControl) << i;
    }
}

// Everything a load changes when it is committed is as it was.
void ExpectSameLoads(const AppState& actual, const AppState& expected) {
    // The lists come first, then what a commit sets beside them: file names, multi-shot flags,
    // control points, formats, folder, report name, prefixes, units, counts and the computed flag.
    // A new field that a load commits belongs here too, or the tests for failed and stopped loads
    // will not notice when it leaks.
    ExpectSameList(actual.session.SourcePoints, expected.session.SourcePoints);
    ExpectSameList(actual.session.TargetPoints, expected.session.TargetPoints);
    EXPECT_EQ(actual.session.SourceFileNames, expected.session.SourceFileNames);
    EXPECT_EQ(actual.session.TargetFileNames, expected.session.TargetFileNames);
    EXPECT_EQ(actual.session.SourceHasMultiShot, expected.session.SourceHasMultiShot);
    EXPECT_EQ(actual.session.TargetHasMultiShot, expected.session.TargetHasMultiShot);
    // The sizes must agree before the pairs are compared by index.
    ASSERT_EQ(actual.session.ControlPoints.size(), expected.session.ControlPoints.size());
    for (std::size_t i = 0; i < actual.session.ControlPoints.size(); ++i) {
        EXPECT_EQ(actual.session.ControlPoints[i].SourceIndex, expected.session.ControlPoints[i].SourceIndex);
        EXPECT_EQ(actual.session.ControlPoints[i].TargetIndex, expected.session.ControlPoints[i].TargetIndex);
    }
    EXPECT_EQ(actual.session.LastLoadFormat, expected.session.LastLoadFormat);
    EXPECT_EQ(actual.session.FirstSourceFormat, expected.session.FirstSourceFormat);
    EXPECT_EQ(actual.session.GeopakDelimiter, expected.session.GeopakDelimiter);
    EXPECT_EQ(actual.session.InputFolder, expected.session.InputFolder);
    EXPECT_EQ(actual.session.DefaultReportFileName, expected.session.DefaultReportFileName);
    EXPECT_EQ(actual.session.DiscardPrefixes, expected.session.DiscardPrefixes);
    EXPECT_EQ(actual.options.SrcUnits, expected.options.SrcUnits);
    EXPECT_EQ(actual.options.TgtUnits, expected.options.TgtUnits);
    EXPECT_EQ(actual.session.LastLoad.PointsAdded, expected.session.LastLoad.PointsAdded);
    EXPECT_EQ(actual.session.LastLoad.ReadingsMerged, expected.session.LastLoad.ReadingsMerged);
    EXPECT_EQ(actual.session.LastLoad.LinesSkipped, expected.session.LastLoad.LinesSkipped);
    EXPECT_EQ(actual.report.Computed, expected.report.Computed);
}

// Each test gets its own folder, state and scripted answers. Within one test they are shared, so
// loads add up unless the test resets state.
struct LoaderTest : ::testing::Test {
    test::TempDir dir;
    AppState state;
    ScriptedInteraction ui;

    // Only the name and the kind are set for each call. Other request fields, such as
    // FromCommandLine, keep what the test gave them and act on every later call.
    LoadOutcome Load(const std::string& path, FileKind kind) {
        state.request.LoadFileName = path;
        state.request.LoadKind = kind;
        return LoadCoordinateFile(state.surroundings, state.options, state.session, state.report, state.request, ui);
    }
    std::string File(const std::string& name, const std::string& bytes) { return dir.Write(name, bytes); }
};

TEST_F(LoaderTest, DetectsTheFormatFromTheFirstDataLine) {
    // The line is 41 blanks, a point and 38 blanks, 80 characters in all, with the point in column
    // 42. The same line cut to 79 characters is no longer recognized.
    const std::string col80 = std::string(41, ' ') + "." + std::string(38, ' ');
    struct Case {
        const char* content;
        InputFormat format;
        char delimiter;
    } const cases[] = {
        {"1,100,200,300\r\n", InputFormat::CommaDelimited, ';'},
        {"$ header\r\n\r\n   $x\r\n", InputFormat::Unrecognized, ';'},  // blank-led "$" is data, no comma
        {"$ header\r\n\r\nA1,100,200;OAK\r\n", InputFormat::GeopakDelimitedSemicolon, ';'},
        {"1,100,200,300,TREE 1/2\n", InputFormat::GeopakDelimitedSlash, '/'},
        {"AC:SS\nPN:1\n", InputFormat::SdmsPoints, ';'},
        {"Some Listing, COPYRIGHT 1999\n", InputFormat::GeopakPrintPoints, ';'},
        {"", InputFormat::Unrecognized, ';'},
        {"$ only\n$ comments\n\n", InputFormat::Unrecognized, ';'},
        {"1 100 200\n", InputFormat::Unrecognized, ';'},
        {"\0\1\2,\n", InputFormat::Unrecognized, ';'},
    };
    for (const auto& c : cases) {
        // The delimiter starts anew in each round, so a "/" found in one row cannot pass for the
        // result of the next.
        char delimiter = ';';
        EXPECT_EQ(DetectFormat(File("f.txt", c.content), delimiter), c.format) << c.content;
        EXPECT_EQ(delimiter, c.delimiter) << c.content;
    }
    char delimiter = ';';
    EXPECT_EQ(DetectFormat(File("c80.txt", col80 + "\n"), delimiter), InputFormat::Column80);
    EXPECT_EQ(DetectFormat(File("short.txt", col80.substr(0, 79) + "\n"), delimiter), InputFormat::Unrecognized);
    EXPECT_EQ(DetectFormat(dir.Path() + "/missing.txt", delimiter), InputFormat::CannotOpen);

    // Comments longer than a read of 64 KiB, a data line across its end, and a last line without LF.
    const std::string longComment = "$" + std::string(65530, 'x') + "\r\n";
    // The comment line takes 1 + 65530 + 2 = 65533 bytes, so a read of 65536 bytes ends after
    // "A1," and the rest of the data line comes with the next read.
    EXPECT_EQ(DetectFormat(File("long.txt", longComment + "A1,100,200;OAK\r\n"), delimiter),
              InputFormat::GeopakDelimitedSemicolon);
    // Here the short comment "$ c" crosses the border, from byte 65533 to 65537, and the data line
    // behind it ends with the file. The "/" must still be found.
    EXPECT_EQ(DetectFormat(File("nolf.txt", longComment + "$ c\n1,100,200/TREE"), delimiter),
              InputFormat::GeopakDelimitedSlash);
}

TEST_F(LoaderTest, ALargeFileGivesThePointsOfAReadingAtATime) {
    // Far more readings than one merge batch: the second readings of the odd
    // points come thousands of lines after their first, behind a "$" line
    // that is no header because points precede it.
    constexpr int count = 20000;
    // The elevations written below run from 500 to 506. None is under 500, so no unit question
    // interrupts the load.
    std::string text = "$ Job 12\r\n";
    for (int i = 1; i <= count; ++i)
        text += std::to_string(i) + "," + std::to_string(1000 + i) + "," + std::to_string(2000 + i) + "," +
                std::to_string(500 + i % 7) + "\r\n";
    text += "$ late comment\r\n";
    // The second reading of an odd point has X higher by 0.5, Y lower by 0.5 and elevation 0. For
    // point 3 the readings are 1003 and 1003.5, then 2003 and 2002.5, with means 1003.25 and
    // 2002.75.
    for (int i = 1; i <= count; i += 2)
        text += std::to_string(i) + "," + std::to_string(1000 + i) + ".5," + std::to_string(2000 + i - 1) + ".5,0\r\n";
    const std::string path = File("large.csv", text);

    // The numbers already rise in the file, so the walk must give 1, 2, 3 and so on whether the
    // list is sorted or left in file order.
    for (const bool sortByNumber : {true, false}) {
        SCOPED_TRACE(sortByNumber);
        // Without a new state the second round would load nothing, as a system takes a file name
        // only once.
        state = AppState();
        state.options.SortByPN = sortByNumber;
        Load(path, FileKind::Source);
        ASSERT_TRUE(ui.Errors.empty());
        const PointList& points = state.session.SourcePoints;
        ASSERT_EQ(points.Count(), count);
        EXPECT_EQ(points[0].RawText, "$ Job 12");
        EXPECT_TRUE(state.session.SourceHasMultiShot);
        int expected = 1;
        for (int index : Walk(points)) {
            const PointRecord& point = points[index];
            ASSERT_EQ(point.PointNumber, std::to_string(expected));
            const bool twice = expected % 2 == 1;
            ASSERT_EQ(point.ShotCount, twice ? 2 : 1) << expected;
            ASSERT_EQ(point.HorizontalShotCount, twice ? 2 : 1) << expected;
            // An elevation of 0 counts as none, so the second reading adds to the horizontal count
            // only and leaves the elevation of the first as it was.
            ASSERT_EQ(point.VerticalShotCount, 1) << expected;
            // Exact comparison is possible because quarters and halves have exact binary values.
            ASSERT_EQ(point.X[0], 1000 + expected + (twice ? 0.25 : 0.0)) << expected;
            ASSERT_EQ(point.Y[0], 2000 + expected - (twice ? 0.25 : 0.0)) << expected;
            ASSERT_EQ(point.Elevation[0], 500 + expected % 7) << expected;
            ++expected;
        }
        // The loop checks only the points it reaches. This line makes sure that the chain did not
        // end early.
        EXPECT_EQ(expected, count + 1);
    }
}

TEST_F(LoaderTest, AFileOfManyDifferentPrefixesOffersEachOnceInOrder) {
    // Point numbers without a digit 1 to 9 are prefixes whole: 200,000 of
    // them, each different, offered once each and in the order found. A scan
    // that searched the list for every number would take minutes here.
    constexpr int count = 200000;
    std::string text;
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        std::string name = "P";
        // The letters spell i in base 26, lowest digit first: 0 gives "P", 26 gives "PAB" and 27
        // gives "PBB". As the last letter stands for a digit above zero, no two values of i give
        // the same name.
        for (int n = i; n > 0; n /= 26) name.push_back(static_cast<char>('A' + n % 26));
        text += name + ",1000,2000,900\n";
        names.push_back(std::move(name));
    }
    Load(File("names.csv", text), FileKind::Source);
    ASSERT_EQ(ui.PrefixQuestions.size(), 1u);
    EXPECT_EQ(ui.PrefixQuestions[0].Prefixes, names);
    // Since no prefix is taken off, the numbers stay different and no two lines merge.
    EXPECT_EQ(state.session.SourcePoints.Count(), count);
}

TEST_F(LoaderTest, LoadsASourceFileAndShowsItsCounts) {
    // The date is fixed because it goes into the default report name as month, day and two-digit
    // year: 19 June 2026 becomes 061926.
    state.surroundings.Today = {2026, 6, 19};
    const std::string a = File("a.txt", "$ Job 12\r\n1,1000,2000,900\r\n2,1010,2010,901\r\n");
    Load(a, FileKind::Source);

    EXPECT_TRUE(ui.Errors.empty());
    EXPECT_EQ(state.session.SourcePoints.Count(), 2);
    EXPECT_EQ(state.session.SourcePoints[0].RawText, "$ Job 12");
    // The first file loaded sets the input folder, and the default report name is built in that
    // folder.
    EXPECT_EQ(state.session.InputFolder, dir.Path());
    EXPECT_EQ(state.session.DefaultReportFileName, dir.Path() + "/Quorvel061926.txt");
    EXPECT_EQ(state.session.FirstSourceFormat, InputFormat::CommaDelimited);
    // A count of one is written as "One" with the singular, while higher counts are digits with
    // the plural, as the second load below shows.
    EXPECT_EQ(FileCountLabel(state.session, FileKind::Source), "One Source File in Memory, Containing 2 Unique Valid Points");
    EXPECT_EQ(FileCountLabel(state.session, FileKind::Target), "Target Coordinate System - No Files in Memory");
    EXPECT_EQ(AddButtonCaption(state.session, FileKind::Source), "Add");
    EXPECT_EQ(AddMenuCaption(state.session, FileKind::Source), "Add A Source Input File");
    EXPECT_EQ(AddMenuCaption(state.session, FileKind::Target), "Load A Target Input File");
    EXPECT_EQ(ControlPointCountText(state.session), "No Common Control Points in Memory");

    const std::string b = File("b.txt", "3,1020,2020,902\r\n");
    Load(b, FileKind::Source);
    EXPECT_EQ(FileCountLabel(state.session, FileKind::Source), "2 Source Files in Memory, Containing 3 Unique Valid Points");
    EXPECT_EQ(FileListText(state.session, FileKind::Source), "Source Files:a.txt+b.txt");
}

TEST_F(LoaderTest, AFileIsLoadedOncePerSystemByItsExactName) {
    const std::string a = File("a.txt", "1,1000,2000,900\n");
    Load(a, FileKind::Source);
    Load(a, FileKind::Source);
    // The second load of the same path is ignored. Had it been read again, point 1 would have two
    // readings and a ShotCount of 2.
    EXPECT_EQ(state.session.SourceFileNames.size(), 1u);
    EXPECT_EQ(state.session.SourcePoints[1].ShotCount, 1);

    // The check is made per system, so the same file may still go into the target. Point 1 then
    // stands in both lists and becomes a control point.
    Load(a, FileKind::Target);
    EXPECT_EQ(state.session.TargetFileNames.size(), 1u);
    EXPECT_EQ(ControlPointCountText(state.session), "One Common Control Points in Memory");
    EXPECT_EQ(FileCountLabel(state.session, FileKind::Target), "One Target File in Memory, Containing 1 Unique Valid Point");

    // Names are compared with their letter case, so "A.txt" is a new file beside "a.txt", and its
    // reading merges into point 1.
    const std::string upper = File("A.txt", "1,1000,2000,900\n");
    Load(upper, FileKind::Source);
    EXPECT_EQ(state.session.SourceFileNames.size(), 2u);
    EXPECT_EQ(state.session.SourcePoints[1].ShotCount, 2);
}

TEST_F(LoaderTest, FailuresAreToldUnlessTheFileComesFromTheCommandLine) {
    // Ten MiB without a line end test the readers on one huge line. Alone it has no format; behind
    // "1," it counts as comma delimited but gives only one coordinate, so it fails later and with
    // another message.
    const std::string ten_mb(10 * 1024 * 1024, '7');
    // The messages follow the stage that fails: no format found, a format without a usable point,
    // a listing without its column header, or SDMS data with nothing after an AC: line. The binary
    // row gives its length of 8 because its bytes include NULs, which would end a plain literal.
    struct Case {
        const char* name;
        std::string content;
        const char* message;
    } const cases[] = {
        {"empty.txt", "", "Unrecognized File Format in"},
        {"comments.txt", "$ a\r\n$ b\r\n", "Unrecognized File Format in"},
        {"blanks.txt", "   \r\n   \r\n", "Unrecognized File Format in"},
        {"binary.txt", std::string("\0\x01\xff,\0\n\x80\x81", 8), "No Valid Points Found in"},
        {"long.txt", ten_mb, "Unrecognized File Format in"},
        {"longcomma.txt", "1," + ten_mb + "\n", "No Valid Points Found in"},
        {"nopoints.txt", "1,0,0,0\n2,5,0,0\n", "No Valid Points Found in"},
        {"listing.txt", "Copyright 1999\nno header here\n", "No Geopak Points Found in"},
        {"sdmsnoac.txt", "JB:job\nPN:1\n", "No SDMS AC: Code Found in"},
        {"sdmslast.txt", "JB:job\nAC:SS\n", "No SDMS AC: Code Found in"},
    };
    for (const auto& c : cases) {
        // Each row expects exactly one error, so those of the row before must go.
        ui.Errors.clear();
        const std::string path = File(c.name, c.content);
        EXPECT_EQ(Load(path, FileKind::Source), LoadOutcome::Failed) << c.name;
        // All rows share one state. A failed load must leave it empty, or the later rows would
        // fail as well.
        EXPECT_EQ(state.session.SourceFileNames.size(), 0u) << c.name;
        EXPECT_EQ(state.session.SourcePoints.Count(), 0) << c.name;
        ASSERT_EQ(ui.Errors.size(), 1u) << c.name;
        EXPECT_EQ(ui.Errors[0], std::string(c.message) + "\n" + path);
    }

    ui.Errors.clear();
    EXPECT_EQ(Load(dir.Path() + "/missing.txt", FileKind::Source), LoadOutcome::Failed);
    ASSERT_EQ(ui.Errors.size(), 1u);
    EXPECT_EQ(ui.Errors[0], "Unable To Open Specified File:\n" + dir.Path() + "/missing.txt");

    ui.Errors.clear();
    // The flag stays set in the fixture's request for the three loads that follow. They cover a
    // file that cannot open, one without a format and one without points.
    state.request.FromCommandLine = true;
    // Failed, though not told.
    EXPECT_EQ(Load(dir.Path() + "/missing.txt", FileKind::Source), LoadOutcome::Failed);
    EXPECT_EQ(Load(File("x.txt", "no format"), FileKind::Source), LoadOutcome::Failed);
    EXPECT_EQ(Load(File("nopoints.txt", "1,0,0,0\n"), FileKind::Source), LoadOutcome::Failed);
    EXPECT_TRUE(ui.Errors.empty());
}

// Removes the file being loaded when the unit question is asked, and has its
// coordinates converted, for which the file is read again.
struct VanishingFile : ScriptedInteraction {
    std::string path;
    // The file goes before the answer is given, so the first pass has read it and the second
    // cannot open it. The base class is called only to record the question; its answer is dropped
    // for Yes, the one that needs a second pass.
    UnitAnswer AskUnits(const std::string& question) override {
        std::remove(path.c_str());
        ScriptedInteraction::AskUnits(question);
        return UnitAnswer::Yes;
    }
};

TEST_F(LoaderTest, AFileThatVanishesBetweenThePassesIsToldAndNotLoaded) {
    // This object takes the place of the fixture's ui, so the request is filled by hand instead of
    // through Load.
    VanishingFile vanishing;
    vanishing.path = File("v.txt", "1,1000,2000,250\n");
    state.request.LoadFileName = vanishing.path;
    state.request.LoadKind = FileKind::Source;
    LoadCoordinateFile(state.surroundings, state.options, state.session, state.report, state.request, vanishing);
    ASSERT_EQ(vanishing.Errors.size(), 1u);
    // The message is the one for a file that was never there, and the point read in the first pass
    // must not reach the list.
    EXPECT_EQ(vanishing.Errors[0], "Unable To Open Specified File:\n" + vanishing.path);
    EXPECT_EQ(state.session.SourcePoints.Count(), 0);
}

TEST_F(LoaderTest, AsksAboutUnitsAndFollowsTheAnswer) {
    // The 250 of point 1 raises the question. The 0 of point 2 counts as no elevation and would
    // not raise it alone.
    const std::string content = "1,1000,2000,250\n2,1100,2100,0\n";
    struct Case {
        UnitAnswer answer;
        bool loaded;
        // The factor for Yes rests on 39.37 inches to the meter, so 1000 becomes about 3280.83
        // feet. The 0 for Cancel is not used, as no point is loaded then.
        double factor;
    } const cases[] = {{UnitAnswer::Yes, true, 39.37 / 12}, {UnitAnswer::No, true, 1.0}, {UnitAnswer::Cancel, false, 0}};
    for (const auto& c : cases) {
        AppState fresh;
        ScriptedInteraction answers;
        answers.UnitAnswers = {c.answer};
        const std::string path = File("m.txt", content);
        fresh.request.LoadFileName = path;
        fresh.request.LoadKind = FileKind::Source;
        LoadCoordinateFile(fresh.surroundings, fresh.options, fresh.session, fresh.report, fresh.request, answers);
        ASSERT_EQ(answers.UnitQuestions.size(), 1u);
        EXPECT_EQ(answers.UnitQuestions[0],
                  "The units in " + path + "\nmay not match the specified English units.\n\n"
                  "Convert this file's coordinates from meters to feet?\n"
                  "(Yes = convert. No = read as is. Cancel = skip file.)");
        ASSERT_EQ(fresh.session.SourcePoints.Count(), c.loaded ? 2 : 0);
        if (c.loaded) {
            // The expected value is computed with the same factor in one multiplication, so it can
            // be compared for equality.
            EXPECT_EQ(fresh.session.SourcePoints[1].X[0], c.factor * 1000);
            EXPECT_EQ(fresh.session.SourcePoints[1].Elevation[0], c.factor * 250);
        }
    }
}

TEST_F(LoaderTest, MetricSystemAsksToConvertFeetToMeters) {
    // False stands for metric. In a metric system an elevation above 500 is suspect, so the 850
    // below raises the question.
    state.options.TgtUnits = false;
    ui.UnitAnswers = {UnitAnswer::Yes};
    const std::string path = File("t.txt", "1,1000,2000,850\n");
    Load(path, FileKind::Target);
    ASSERT_EQ(ui.UnitQuestions.size(), 1u);
    EXPECT_NE(ui.UnitQuestions[0].find("specified Metric units."), std::string::npos);
    EXPECT_NE(ui.UnitQuestions[0].find("from feet to meters?"), std::string::npos);
    EXPECT_EQ(state.session.TargetPoints[1].X[0], (12 / 39.37) * 1000);
    // This fixes the factor itself to its exact double value, so that a rounded constant such as
    // 0.3048 would not pass for it.
    EXPECT_EQ(12 / 39.37, 0.30480060960121924);
}

TEST_F(LoaderTest, UnitHandlingWithoutAQuestion) {
    // Never reads as is, Always converts, and the first command-line file changes the system
    // instead of the coordinates. The last row shows the limit: exactly 500 is not suspect in
    // English units, and neither is 0.
    struct Case {
        const char* content;
        UnitConversion unitConv;
        bool firstCommandLineFile;
        double factor;
        bool srcUnitsAfter;
    } const cases[] = {
        {"1,1000,2000,250\n", UnitConversion::Never, false, 1.0, true},
        {"1,1000,2000,250\n", UnitConversion::Always, false, 39.37 / 12, true},
        {"1,1000,2000,250\n", UnitConversion::Ask, true, 1.0, false},  // first command-line file: the system turns Metric
        {"1,1000,2000,500\n2,1100,2100,0\n", UnitConversion::Ask, false, 1.0, true},
    };
    for (const auto& c : cases) {
        AppState fresh;
        ScriptedInteraction silent;
        fresh.options.UnitConv = c.unitConv;
        // Both flags are set together, because the silent switch is meant for a file that comes
        // from the command line and is the first one.
        fresh.request.FromCommandLine = fresh.request.FirstCommandLineFile = c.firstCommandLineFile;
        fresh.request.LoadFileName = File("u.txt", c.content);
        fresh.request.LoadKind = FileKind::Source;
        LoadCoordinateFile(fresh.surroundings, fresh.options, fresh.session, fresh.report, fresh.request, silent);
        // A question asked in error would be recorded here even though no answer was scripted.
        EXPECT_TRUE(silent.UnitQuestions.empty()) << c.content;
        ASSERT_GE(fresh.session.SourcePoints.Count(), 1);
        EXPECT_EQ(fresh.session.SourcePoints[1].X[0], c.factor * 1000) << c.content;
        EXPECT_EQ(fresh.options.SrcUnits, c.srcUnitsAfter) << c.content;
    }
}

TEST_F(LoaderTest, PrefixesChosenForOneFileApplyToLaterFiles) {
    const std::string first = File("p.txt", "A4001,1000,2000,900\nA4002,1010,2010,900\nB17,1020,2020,900\n");
    // The answer is typed text: blanks and the empty part behind the comma are dropped and the
    // letter is raised, so "a, " is kept as "A".
    ui.PrefixAnswers = {std::optional<std::string>("a, ")};
    Load(first, FileKind::Source);
    ASSERT_EQ(ui.PrefixQuestions.size(), 1u);
    EXPECT_EQ(ui.PrefixQuestions[0].FileName, first);
    EXPECT_EQ(ui.PrefixQuestions[0].Prefixes, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(state.session.DiscardPrefixes, std::vector<std::string>{"A"});
    EXPECT_EQ(state.session.SourcePoints[1].PointNumber, "4001");

    // The source holds A4001 as 4001, so the plain 4001 in the target matches it and makes a
    // control point.
    const std::string second = File("q.txt", "4001,5000,6000,900\n");
    Load(second, FileKind::Target);
    EXPECT_EQ(ui.PrefixQuestions.size(), 1u);  // no prefixes: no dialog
    EXPECT_EQ(ControlPointCountText(state.session), "One Common Control Points in Memory");

    // The stored prefix "A" also takes the small letter off a4002, which then matches the source's
    // 4002. C9 keeps its letter and has no partner, so the control points are 4001 and 4002.
    const std::string third = File("r.txt", "a4002,5010,6010,900\nC9,5020,6020,900\n");
    ui.PrefixAnswers = {std::nullopt};  // keep all: the earlier choice stays
    Load(third, FileKind::Target);
    EXPECT_EQ(state.session.DiscardPrefixes, std::vector<std::string>{"A"});
    EXPECT_EQ(ControlPointCountText(state.session), "2 Common Control Points in Memory");
}

TEST_F(LoaderTest, APrefixAnswerThatChangesTheNumbersReadsTheFileAnew) {
    // "A1" and "1" are one point only while prefix A is discarded.
    const std::string content = "$ Job 7\nA1,1000,2000,900\n1,1001,2001,901\n";
    // An answer replaces the prefixes set before, an empty one clears them, and no answer keeps
    // them. In the third row the file is first read with A discarded, merging both lines, and must
    // come apart again after the empty answer.
    struct Case {
        std::vector<std::string> discardBefore;
        std::optional<std::string> answer;
        std::vector<std::string> numbers;
        bool multiShot;
    } const cases[] = {
        {{}, std::nullopt, {"1", "A1"}, false},
        {{}, "A", {"1"}, true},
        {{"A"}, "", {"1", "A1"}, false},
        {{"A"}, std::nullopt, {"1"}, true},
    };
    for (const auto& c : cases) {
        AppState fresh;
        ScriptedInteraction answers;
        fresh.session.DiscardPrefixes = c.discardBefore;
        answers.PrefixAnswers = {c.answer};
        fresh.request.LoadFileName = File("p.txt", content);
        fresh.request.LoadKind = FileKind::Source;
        LoadCoordinateFile(fresh.surroundings, fresh.options, fresh.session, fresh.report, fresh.request, answers);
        ASSERT_EQ(answers.PrefixQuestions.size(), 1u);
        std::vector<std::string> numbers;
        for (int i : Walk(fresh.session.SourcePoints)) numbers.emplace_back(fresh.session.SourcePoints[i].PointNumber);
        // The order is that of the sorted list, "1" before "A1", although the file has them the
        // other way round.
        EXPECT_EQ(numbers, c.numbers) << c.answer.value_or("(kept)");
        EXPECT_EQ(fresh.session.SourceHasMultiShot, c.multiShot) << c.answer.value_or("(kept)");
        // The header must survive the second reading too.
        EXPECT_EQ(fresh.session.SourcePoints[0].RawText, "$ Job 7");
    }
}

TEST_F(LoaderTest, AListingReservesRoomForItsPointsNotItsLines) {
    std::string text = "          COGO PRINT POINTS   Copyright (c) 2001\n"
                       " Point             Northing        Easting    Station  Elevation\n"
                       "------------ -------------- -------------- ---------- ----------\n";
    // Each point takes three lines, so the file has 3 + 900 lines. The bound below is 2 * 301 =
    // 602 records: room for the header record and growth by doubling, but not for one record per
    // line.
    constexpr int count = 300;
    for (int i = 1; i <= count; ++i)
        text += " " + std::to_string(i) + "            725611.9040   2101432.1180   10+00.00    862.417\n" +
                "            Feature: CP\n            Description: IRON ROD FOUND\n";
    Load(File("listing.txt", text), FileKind::Source);
    ASSERT_EQ(state.session.SourcePoints.Count(), count);
    EXPECT_LT(state.session.SourcePoints.Records.capacity(), 2u * (count + 1));
}

TEST_F(LoaderTest, ACancelledLoadLeavesTheMultiShotFlagAsItWas) {
    ui.UnitAnswers = {UnitAnswer::Cancel};
    // The two lines give point 1 a second reading, so the flag would be raised during the pass.
    // Cancel must throw it away with the points.
    Load(File("c.txt", "1,1000,2000,250\n1,1100,2100,0\n"), FileKind::Source);
    ASSERT_EQ(ui.UnitQuestions.size(), 1u);
    EXPECT_EQ(state.session.SourcePoints.Count(), 0);
    EXPECT_FALSE(state.session.SourceHasMultiShot);
}

TEST_F(LoaderTest, ALoadThatFailsChangesNothing) {
    // A first file of each system, whose folder would become the input folder;
    // a prefix answer that would be kept for later files; a unit question
    // answered Cancel.
    struct Case {
        const char* name;
        const char* content;
        FileKind kind;
        std::optional<std::string> prefixAnswer;
        LoadOutcome outcome;
    } const cases[] = {
        {"nothing.csv", "1,0,0,0\n", FileKind::Source, std::nullopt, LoadOutcome::Failed},
        {"nothing.csv", "1,0,0,0\n", FileKind::Target, std::nullopt, LoadOutcome::Failed},
        {"prefixed.csv", "A1,0,0,0\nB2,0,0,0\n", FileKind::Source, "A", LoadOutcome::Failed},
        {"metres.csv", "1,1000,2000,250\n", FileKind::Source, std::nullopt, LoadOutcome::NotLoaded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state = AppState();
        // Both answers are set anew for each row, as a row need not use the ones it was given.
        ui.PrefixAnswers = {c.prefixAnswer};
        ui.UnitAnswers = {UnitAnswer::Cancel};
        state.request.LoadFileName = File(c.name, c.content);
        state.request.LoadKind = c.kind;
        EXPECT_EQ(LoadCoordinateFile(state.surroundings, state.options, state.session, state.report, state.request, ui), c.outcome);
        // Each row starts from a new state, so another new state serves as the picture from before
        // the load.
        ExpectSameLoads(state, AppState());
    }
}

TEST_F(LoaderTest, ALoadAfterAComputationReturnsToSettingsMode) {
    Load(File("a.txt", "1,1000,2000,900\n"), FileKind::Source);
    // Files in memory are not enough: only a computed report makes a load return to settings mode.
    EXPECT_FALSE(LoadReturnsToSettingsMode(state.session, state.report));
    state.report.Computed = true;
    EXPECT_TRUE(LoadReturnsToSettingsMode(state.session, state.report));
    // The load goes into the other system, yet it clears the flag, because the report was computed
    // from both.
    Load(File("b.txt", "2,1000,2000,900\n"), FileKind::Target);
    EXPECT_FALSE(state.report.Computed);
}

TEST_F(LoaderTest, SkipExaminesButLoadsNothing) {
    // The format is still looked for, so a good file ends as NotLoaded while an empty one fails
    // and is told, as below.
    EXPECT_EQ(Load(File("s.txt", "1,1000,2000,900\n"), FileKind::Skip), LoadOutcome::NotLoaded);
    EXPECT_FALSE(FilesLoaded(state.session));
    EXPECT_EQ(Load(File("bad.txt", ""), FileKind::Skip), LoadOutcome::Failed);
    EXPECT_EQ(ui.Errors.size(), 1u);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// A file of a few points at its start and a long tail of comment lines, far
// larger than the bytes read between two progress reports.
std::string PointsThenLongTail(const std::string& points, std::size_t tailBytes) {
    // The loop stops at the first whole comment line that reaches the wanted size, so the tail may
    // exceed tailBytes by less than one line.
    std::string text = points;
    // A comment line is 1 + 4094 + 2 = 4097 bytes long, one more than 4 KiB, so the line starts
    // shift against the borders of the reads. The PT9 line at the very end shows whether the tail
    // was read through.
    const std::string comment = "$" + std::string(4094, 'c') + "\r\n";
    while (text.size() < points.size() + tailBytes) text += comment;
    return text + "PT9,3000,4000,900\r\n";
}

// The bytes this thread has had from the system's reads so far, or nothing
// where the system does not count them (Linux counts them in /proc; Windows
// has no such count, and under Wine /proc counts Wine's own reads too).
std::optional<std::uint64_t> BytesReadByThisThread() {
#ifdef _WIN32
    // Callers compare counts only when they have them, so the rest of each test still runs here.
    return std::nullopt;
#else
    // The entry belongs to the calling thread alone, so reads of other threads do not disturb the
    // count. Reading it adds a few bytes to the next count, which the callers' allowance of 64 KiB
    // covers.
    std::ifstream io("/proc/thread-self/io");
    std::string name;
    std::uint64_t count = 0;
    while (io >> name >> count)
        if (name == "rchar:") return count;
    // Without the entry the stream fails at once and the loop never runs, which gives nothing
    // instead of a count of zero.
    return std::nullopt;
#endif
}

TEST_F(LoaderTest, ProgressIsToldAsTheFileIsReadAndTheLiveStateWaitsForTheEnd) {
    // One point is loaded first, so the callback can tell a list left alone from one already being
    // filled.
    Load(File("first.csv", "1,1000,2000,900\n"), FileKind::Source);
    const std::string text = PointsThenLongTail("1,1001,2001,902\r\n2,1100,2100,901\r\n", 70 << 20);
    const std::string path = File("big.csv", text);
    std::vector<std::uint64_t> told;
    std::uint64_t mostReadBeyondTold = 0;
    const std::optional<std::uint64_t> readBefore = BytesReadByThisThread();
    // The callback runs inside the load and looks at the live state from there. The differences
    // are unsigned: bytes told but not yet read would wrap to a huge number and fail the limit at
    // the end.
    ui.Progress = [&](std::uint64_t bytesRead, std::uint64_t fileSize) {
        told.push_back(bytesRead);
        EXPECT_EQ(fileSize, text.size());
        if (const auto readNow = BytesReadByThisThread(); readNow && readBefore)
            mostReadBeyondTold = std::max(mostReadBeyondTold, *readNow - *readBefore - bytesRead);
        // While the pass runs, the system's list and flags are those of before.
        EXPECT_EQ(state.session.SourcePoints.Count(), 1);
        // The new file holds point 1 as well. Merging straight into the live list would raise this
        // count to 2 before the pass is over.
        EXPECT_EQ(state.session.SourcePoints[1].ShotCount, 1);
        EXPECT_FALSE(state.session.SourceHasMultiShot);
        EXPECT_EQ(state.session.SourceFileNames.size(), 1u);
        // True lets the load go on; false would stop it.
        return true;
    };
    Load(path, FileKind::Source);
    // Point 1 merges, while point 2 and the PT9 from the last line are new, which makes three.
    ASSERT_EQ(state.session.SourcePoints.Count(), 3);
    EXPECT_TRUE(state.session.SourceHasMultiShot);
    // A report each time the one pass has read another MiB, none beyond the
    // file; nothing is read before the reading is told (the detection of the
    // format is a part of the pass).
    ASSERT_EQ(told.size(), text.size() >> 20);
    // The first report comes after 1 MiB and before 2 MiB, the next in the following MiB, and so
    // on, so no report is left out or given twice.
    for (std::size_t i = 0; i < told.size(); ++i) EXPECT_EQ(told[i] >> 20, i + 1);
    EXPECT_LE(told.back(), text.size());
    if (readBefore) {
        // At each report less than 64 KiB may have been read beyond what was told. Detecting the
        // format by a separate look at the file, or reading it whole at the start, would show
        // here.
        EXPECT_LT(mostReadBeyondTold, 64u << 10);
    }
}

TEST_F(LoaderTest, AStoppedLoadChangesNothingReadsNoFurtherAndSaysNothing) {
    Load(File("first.csv", "A1,1000,2000,900\n"), FileKind::Source);
    ASSERT_EQ(ui.PrefixQuestions.size(), 1u);
    Load(File("target.csv", "1,5000,6000,900\n2,5100,6100,901\n"), FileKind::Target);
    // The questions are counted anew for each case below, so the one from the setup must go.
    ui.PrefixQuestions.clear();
    // This copy is put back before each case, so one stopped load cannot hide a change made by
    // another.
    const AppState loaded = state;
    // The prefix answer changes the numbers, so the file is read a second
    // time; the load is stopped half-way through either pass, into a system
    // that holds points and into an empty one.
    const std::string text = PointsThenLongTail("PT1,1001,2001,902\r\n2,1100,2100,901\r\n", 80 << 20);
    const std::string path = File("big.csv", text);
    struct Case {
        int stopInPass;
        bool emptySystem;
    } const cases[] = {{1, false}, {2, false}, {1, true}, {2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pass " << c.stopInPass << (c.emptySystem ? ", empty system" : ""));
        state = loaded;
        if (c.emptySystem) state = AppState();
        // The comparison at the end needs the state as it was just before the load, which differs
        // for the empty system.
        const AppState before = state;
        ui.PrefixAnswers = {std::optional<std::string>("PT")};
        int pass = 1;
        std::uint64_t lastTold = 0;
        std::uint64_t toldAtStop = 0;
        // The bytes told rise within a pass, so a fall means that the file is being read from its
        // start again. The callback returns true until the wanted pass is half through, then notes
        // the place and returns false.
        ui.Progress = [&](std::uint64_t bytesRead, std::uint64_t) {
            if (bytesRead < lastTold) ++pass;
            lastTold = bytesRead;
            if (pass < c.stopInPass || bytesRead < text.size() / 2) return true;
            toldAtStop = bytesRead;
            return false;
        };
        const std::optional<std::uint64_t> readBefore = BytesReadByThisThread();
        state.request.LoadFileName = path;
        state.request.LoadKind = FileKind::Source;
        EXPECT_EQ(LoadCoordinateFile(state.surroundings, state.options, state.session, state.report, state.request, ui),
                  LoadOutcome::Cancelled);
        const std::optional<std::uint64_t> readAfter = BytesReadByThisThread();
        // Without this check a load that never began a second pass would seem to pass the cases
        // meant for it.
        ASSERT_EQ(pass, c.stopInPass);
        ASSERT_GT(toldAtStop, 0u);
        EXPECT_TRUE(ui.Errors.empty());
        // The prefix question falls between the passes: a stop in the first comes before it, a
        // stop in the second after it.
        EXPECT_EQ(ui.PrefixQuestions.size(), c.stopInPass == 2 ? 1u : 0u);
        ui.PrefixQuestions.clear();
        // Read: the whole file in a first pass that ended, and up to the stop.
        if (readBefore && readAfter) {
            // A stop in pass 1 at about 40 MiB expects those 40. In pass 2 the 80 MiB of the
            // finished first pass are added.
            const std::uint64_t expected = (c.stopInPass == 2 ? text.size() : 0) + toldAtStop;
            EXPECT_GE(*readAfter - *readBefore, expected);
            // The upper limit proves that reading ended at the stop, with less than 64 KiB beyond
            // it.
            EXPECT_LT(*readAfter - *readBefore, expected + (64u << 10));
        }
        // The prefix "PT" was accepted before a stop in pass 2, so this also shows that the choice
        // is not kept.
        ExpectSameLoads(state, before);
    }
}

TEST_F(LoaderTest, RoomFollowsThePointsNotTheLines) {
    // Three points among ten megabytes of empty or comment lines, and twenty
    // points read five thousand times each.
    const std::string blank = "1,1000,2000,900\r\n" + std::string(10 << 20, '\n') + "2,1,2,900\r\n3,4,5,900\r\n";
    std::string comments = "1,1000,2000,900\r\n";
    while (comments.size() < (10u << 20)) comments += "$\r\n";
    comments += "2,1,2,900\r\n3,4,5,900\r\n";
    std::string repeated;
    // The 5000 rounds give 100,000 readings but 20 points, so lines that do hold data must not set
    // the room either.
    for (int reading = 0; reading < 5000; ++reading)
        for (int point = 1; point <= 20; ++point) repeated += std::to_string(point) + ",1000,2000,900\r\n";
    struct Case {
        const char* name;
        // The texts are held by reference to spare copies of ten megabytes; they live until the
        // test ends.
        const std::string& text;
        int points;
    } const cases[] = {{"blank", blank, 3}, {"comments", comments, 3}, {"repeated", repeated, 20}};
    for (const auto& c : cases) {
        state = AppState();
        const std::string path = File(c.name, c.text);
        Load(path, FileKind::Source);
        Load(path, FileKind::Target);
        for (const PointList* list : {&state.session.SourcePoints, &state.session.TargetPoints}) {
            ASSERT_EQ(list->Count(), c.points) << c.name;
            // The bound counts the header record and allows for doubling: 2 * 4 = 8 records for
            // three points, 2 * 21 = 42 for twenty.
            EXPECT_LE(list->Records.capacity(), 2u * (c.points + 1)) << c.name;
        }
    }
}

TEST_F(LoaderTest, TheMeanOfManyReadingsAddsThemInTheOrderRead) {
    // 65,536 readings of one point, and of its number in as many letter cases.
    std::string text;
    std::string cases;
    double sumX = 0.0, sumY = 0.0, sumZ = 0.0;
    for (int i = 0; i < 65536; ++i) {
        // These values have no exact binary form, so each addition rounds and a sum made in
        // another order could differ in its last bits.
        const double x = 1000.1 + i % 97 * 0.37, y = 2000.3 + i % 89 * 0.11, z = 500.7 + i % 13 * 0.013;
        char line[96];
        // Seventeen significant digits bring a double back unchanged, so the loader adds the very
        // values summed here.
        std::snprintf(line, sizeof line, ",%.17g,%.17g,%.17g\r\n", x, y, z);
        text += "P7" + std::string(line);
        // Sixteen letters have 2^16 = 65536 patterns of small and capital letters, one for each i.
        // Bit n of i raises letter n: for i = 5, bits 0 and 2 give "AbCdefghijklmnop".
        std::string number = "abcdefghijklmnop";
        for (int bit = 0; bit < 16; ++bit)
            if ((i >> bit) & 1) number[bit] = static_cast<char>(number[bit] - 'a' + 'A');
        cases += number + line;
        sumX += x;
        sumY += y;
        sumZ += z;
    }
    for (const std::string& content : {text, cases}) {
        state = AppState();
        Load(File("many.csv", content), FileKind::Source);
        // All patterns count as one point number, so the second text must also end as a single
        // point.
        ASSERT_EQ(state.session.SourcePoints.Count(), 1);
        const PointRecord& point = state.session.SourcePoints[1];
        EXPECT_EQ(point.ShotCount, 65536);
        // Dividing by 65536, a power of two, adds no rounding. An equal mean therefore means an
        // equal sum, and so points to the same order of additions.
        EXPECT_EQ(point.X[0], sumX / 65536);
        EXPECT_EQ(point.Y[0], sumY / 65536);
        EXPECT_EQ(point.Elevation[0], sumZ / 65536);
        EXPECT_TRUE(state.session.SourceHasMultiShot);
    }
}

}  // namespace
}  // namespace qv
