// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/file_format.h"
#include "core/file_io.h"
#include "input/loader.h"
#include "support/scripted_interaction.h"
#include "support/temp_dir.h"

// Bad input in each of the five formats: every load ends with a message and
// the state as it was, or loads like the good file ("twin") that the rules
// of reading make of the bad one; no coordinate that is not finite is stored.

namespace qv {
namespace {

// The fields of a point as a file holds them, so that a case can spoil one.
struct PointText {
    std::string Number, X, Y, Z;
};

using Lines = std::vector<std::string>;

// Text right-aligned in a field of the width; longer text as it is.
std::string Right(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

Lines CommaPoint(const PointText& p) { return {p.Number + "," + p.X + "," + p.Y + "," + p.Z + ",IRON ROD,CP"}; }

Lines GeopakPoint(const PointText& p) { return {p.Number + "," + p.X + "," + p.Y + "," + p.Z + ",CP;IRON ROD"}; }

// The columns of the listing's dash line: number 1-12, northing 13-27,
// easting 28-42, station 43-53, elevation from 54 to the end of the line.
Lines PrintPoint(const PointText& p) {
    return {" " + p.Number + std::string(11 - p.Number.size(), ' ') + Right(p.Y, 15) + Right(p.X, 15) +
                Right("10+00.00", 11) + Right(p.Z, 11),
            "            Feature: CP", "            Description: IRON ROD"};
}

Lines SdmsPoint(const PointText& p) {
    return {"AC:SS", "PN:" + p.Number, "YC:" + p.Y, "XC:" + p.X, "ZC:" + p.Z, "FE:CP", "PD:IRON ROD"};
}

// Number 1-4, description 5-34, X 35-45, Y 46-56, Z 58-65, feature 67-69.
Lines Column80Point(const PointText& p) {
    return {Right(p.Number, 4) + "IRON ROD" + std::string(22, ' ') + Right(p.X, 11) + Right(p.Y, 11) + " " +
            Right(p.Z, 8) + " CP " + std::string(11, ' ')};
}

struct Format {
    const char* Name;
    Lines Preamble;  // what stands before the points: comments, banner, header
    Lines Comments;  // lines that hold no point and no header
    Lines (*PointLines)(const PointText&);
    std::string CommentsOnlyMessage;  // a file of its comments only
    std::string NoPointsMessage;      // a file without points after its preamble
    bool FixedColumns;                // numbers no wider than their columns
};

const std::string Unrecognized = "Unrecognized File Format in";
const std::string CannotOpen = "Unable To Open Specified File:";
const std::string NoValidPoints = "No Valid Points Found in";
const std::string NoGeopakPoints = "No Geopak Points Found in";
const std::string NoAcCode = "No SDMS AC: Code Found in";

const Lines DollarComments{"$ Maple Street topo", "", "$ 03-14-2026"};

const Format Formats[] = {
    {"comma-delimited", {"$ Maple Street topo"}, DollarComments, CommaPoint, Unrecognized, NoValidPoints, false},
    {"Geopak delimited", {"$ Maple Street topo"}, DollarComments, GeopakPoint, Unrecognized, NoValidPoints, false},
    {"Geopak print points",
     {"                     COGO PRINT POINTS   Copyright (c) 2001 Survey Systems",
      " Point             Northing        Easting    Station  Elevation",
      "------------ -------------- -------------- ---------- ----------"},
     {"                     COGO PRINT POINTS   Copyright (c) 2001 Survey Systems",
      " Job: MAPLE ST     Operator: RJ     Date: 03-14-2026", ""},
     PrintPoint, NoGeopakPoints, NoGeopakPoints, false},
    {"SDMS", {"JB:MAPLE", "DT:03-14-2026"}, {"JB:MAPLE", "DT:03-14-2026", "NT:State plane"}, SdmsPoint, NoAcCode,
     NoAcCode, false},
    {"80-column", {"$ Maple Street topo"}, DollarComments, Column80Point, Unrecognized, NoValidPoints, true},
};

const PointText First{"301", "2101432.118", "725611.904", "862.417"};
const PointText Second{"302", "2101688.540", "725702.331", "858.962"};
const PointText Third{"303", "2101561.207", "725893.015", "864.105"};

// A point whose elevation of 250 looks like metres in a system of feet, so
// that the unit question comes between the passes.
const PointText InMetres{"301", "2101432.118", "725611.904", "250"};

PointText WithX(PointText p, std::string x) {
    p.X = std::move(x);
    return p;
}
PointText WithZ(PointText p, std::string z) {
    p.Z = std::move(z);
    return p;
}

// A file of the format: its preamble, the points, and lines after the first point.
std::string FileOf(const Format& format, const std::vector<PointText>& points, const std::string& lineEnd = "\r\n",
                   const Lines& afterFirst = {}) {
    std::string text;
    for (const std::string& line : format.Preamble) text += line + lineEnd;
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (const std::string& line : format.PointLines(points[i])) text += line + lineEnd;
        if (i == 0)
            for (const std::string& line : afterFirst) text += line + lineEnd;
    }
    return text;
}

// Bytes of every value except letters, digits and "&", so that neither a
// code, a keyword nor a number of any format can be read from them.
std::string Noise() {
    std::string bytes;
    for (int round = 0; round < 64; ++round)
        for (int i = 0; i < 256; ++i) {
            const int c = (i * 167 + round * 31) % 256;  // an odd factor: each value once a round
            const bool letterOrDigit = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
            if (!letterOrDigit && c != '&') bytes.push_back(static_cast<char>(c));
        }
    return bytes;
}

std::string Nul(const char* before, const char* after) { return before + std::string(1, '\0') + after; }

// What happens to the file while the unit question is asked.
enum class BetweenPasses { Nothing, Removed, Emptied, ReplacedByAFolder };

struct BadCase {
    std::string Kind;
    std::string FormatName;
    std::string Bytes;
    std::string Message;  // empty: loaded like Twin, without a message
    std::string Twin;
    BetweenPasses Change = BetweenPasses::Nothing;
    bool SameRawText = false;  // the raw texts kept for the exports are those of the twin too
};

std::vector<BadCase> Cases() {
    std::vector<BadCase> cases{
        {"an empty file", "any", "", Unrecognized, ""},
        {"a file of NUL bytes", "any", std::string(4096, '\0'), Unrecognized, ""},
        {"a binary file", "any", "\x89PNG\r\n\x1a\n" + Noise(), Unrecognized, ""},
    };
    const std::string tenMegabytes(10 << 20, 'Q');
    for (const Format& f : Formats) {
        const auto add = [&](std::string kind, std::string bytes, std::string message, std::string twin = "",
                             BetweenPasses change = BetweenPasses::Nothing, bool sameRawText = false) {
            cases.push_back({std::move(kind), f.Name, std::move(bytes), std::move(message), std::move(twin), change,
                             sameRawText});
        };
        std::string commentsOnly;
        for (const std::string& line : f.Comments) commentsOnly += line + "\r\n";
        add("only comments", commentsOnly, f.CommentsOnlyMessage);

        add("binary data after the first point", FileOf(f, {First}) + Noise(), "", FileOf(f, {First}));

        // A number is read up to its first other character; text keeps the byte.
        const PointText nulNumber{Nul("30", "2"), Nul("21016", "8.540"), Second.Y, Second.Z};
        const PointText cutNumber{Nul("30", "2"), "21016", Second.Y, Second.Z};
        add("NUL bytes inside a point number and an X", FileOf(f, {First, nulNumber, Third}), "",
            FileOf(f, {First, cutNumber, Third}));

        add("a line of ten megabytes", FileOf(f, {First, Second}, "\r\n", {tenMegabytes}), "",
            FileOf(f, {First, Second}));

        if (!f.FixedColumns) {
            // A number beyond the range of a double reads as 0.
            add("an elevation of five thousand digits", FileOf(f, {First, WithZ(Second, std::string(5000, '9'))}), "",
                FileOf(f, {First, WithZ(Second, "0")}));
            add("an elevation of five thousand decimals",
                FileOf(f, {First, WithZ(Second, Second.Z + std::string(5000, '0'))}), "", FileOf(f, {First, Second}));
            add("an elevation too small for a double",
                FileOf(f, {First, WithZ(Second, "0." + std::string(5000, '0') + "1")}), "",
                FileOf(f, {First, WithZ(Second, "0")}));
        }
        // Converted from metres to feet, the X is beyond the range of a double.
        add("an X too large once converted", FileOf(f, {InMetres, WithX(Second, "1.7E308")}), "",
            FileOf(f, {InMetres, WithX(Second, "0")}));

        add("CR-only line ends", FileOf(f, {First, Second, Third}, "\r"), "", FileOf(f, {First, Second, Third}),
            BetweenPasses::Nothing, true);

        const std::string asked = FileOf(f, {InMetres, Second});
        add("removed between the passes", asked, CannotOpen, "", BetweenPasses::Removed);
        add("emptied between the passes", asked, f.NoPointsMessage, "", BetweenPasses::Emptied);
        add("replaced by a folder between the passes", asked, CannotOpen, "", BetweenPasses::ReplacedByAFolder);
    }
    return cases;
}

// Answers Yes to the unit question, after doing to the file what the case
// does between the passes.
struct BadInputInteraction : test::ScriptedInteraction {
    std::function<void()> BetweenThePasses;

    UnitAnswer AskUnits(const std::string& question) override {
        ScriptedInteraction::AskUnits(question);
        if (BetweenThePasses) BetweenThePasses();
        return UnitAnswer::Yes;
    }
};

std::vector<double> Slots(const ShotSlots& slots) { return {slots.begin(), slots.end()}; }

void ExpectSameList(const PointList& actual, const PointList& expected, bool rawText) {
    ASSERT_EQ(actual.Count(), expected.Count());
    if (rawText) {
        EXPECT_EQ(actual[0].RawText, expected[0].RawText);
    }
    EXPECT_EQ(actual[0].Next, expected[0].Next);
    for (int i = 1; i <= actual.Count(); ++i) {
        const PointRecord& a = actual[i];
        const PointRecord& e = expected[i];
        SCOPED_TRACE(std::string(e.PointNumber.view()));
        EXPECT_EQ(a.PointNumber, e.PointNumber);
        if (rawText) {
            EXPECT_EQ(a.RawText, e.RawText);
        }
        EXPECT_EQ(a.Feature, e.Feature);
        EXPECT_EQ(a.Description, e.Description);
        EXPECT_EQ(a.ShotCount, e.ShotCount);
        EXPECT_EQ(a.HorizontalShotCount, e.HorizontalShotCount);
        EXPECT_EQ(a.VerticalShotCount, e.VerticalShotCount);
        EXPECT_EQ(a.Next, e.Next);
        EXPECT_EQ(a.InputFormat, e.InputFormat);
        EXPECT_EQ(a.IsControl, e.IsControl);
        EXPECT_EQ(Slots(a.X), Slots(e.X));
        EXPECT_EQ(Slots(a.Y), Slots(e.Y));
        EXPECT_EQ(Slots(a.Elevation), Slots(e.Elevation));
    }
}

// The lists, the counts and names of the files, the control points and what
// a later load or the report depends on.
void ExpectSameState(const AppState& actual, const AppState& expected, bool rawText) {
    {
        SCOPED_TRACE("source points");
        ExpectSameList(actual.session.SourcePoints, expected.session.SourcePoints, rawText);
    }
    {
        SCOPED_TRACE("target points");
        ExpectSameList(actual.session.TargetPoints, expected.session.TargetPoints, rawText);
    }
    EXPECT_EQ(actual.session.SourceFileNames, expected.session.SourceFileNames);
    EXPECT_EQ(actual.session.TargetFileNames, expected.session.TargetFileNames);
    ASSERT_EQ(actual.session.ControlPoints.size(), expected.session.ControlPoints.size());
    for (std::size_t i = 0; i < actual.session.ControlPoints.size(); ++i) {
        EXPECT_EQ(actual.session.ControlPoints[i].Enabled, expected.session.ControlPoints[i].Enabled) << i;
        EXPECT_EQ(actual.session.ControlPoints[i].Weight, expected.session.ControlPoints[i].Weight) << i;
        EXPECT_EQ(actual.session.ControlPoints[i].SourceIndex, expected.session.ControlPoints[i].SourceIndex) << i;
        EXPECT_EQ(actual.session.ControlPoints[i].TargetIndex, expected.session.ControlPoints[i].TargetIndex) << i;
    }
    EXPECT_EQ(actual.session.SourceHasMultiShot, expected.session.SourceHasMultiShot);
    EXPECT_EQ(actual.session.TargetHasMultiShot, expected.session.TargetHasMultiShot);
    EXPECT_EQ(actual.session.InputFolder, expected.session.InputFolder);
    EXPECT_EQ(actual.session.DefaultReportFileName, expected.session.DefaultReportFileName);
    EXPECT_EQ(actual.session.FirstSourceFormat, expected.session.FirstSourceFormat);
    EXPECT_EQ(actual.session.DiscardPrefixes, expected.session.DiscardPrefixes);
    EXPECT_EQ(actual.options.SrcUnits, expected.options.SrcUnits);
    EXPECT_EQ(actual.options.TgtUnits, expected.options.TgtUnits);
    EXPECT_EQ(actual.report.Computed, expected.report.Computed);
}

void ExpectFiniteCoordinates(const PointList& list) {
    for (int i = 1; i <= list.Count(); ++i)
        for (const ShotSlots* slots : {&list[i].X, &list[i].Y, &list[i].Elevation})
            for (double value : *slots) EXPECT_TRUE(std::isfinite(value)) << list[i].PointNumber;
}

class BadInput : public ::testing::Test {
protected:
    // A state with a source and a target file loaded, a control point
    // switched off, another weighted and a prefix to discard, in which the
    // bad file is loaded into the source system.
    BadInput() {
        BadInputInteraction ui;
        Load(start, ui, dir.Write("source.csv", "201,1000,2000,900\r\n202,1100,2100,901\r\n203,1200,2050,902\r\n"),
             FileKind::Source);
        Load(start, ui,
             dir.Write("target.csv", "201,5000,6000,900\r\n202,5100,6100,901\r\n203,5200,6050,902\r\n"
                                     "301,5300,6000,903\r\n302,5400,6100,904\r\n"),
             FileKind::Target);
        start.session.ControlPoints.at(1).Enabled = false;
        start.session.ControlPoints.at(2).Weight = 2.5;
        start.session.DiscardPrefixes = {"PT"};
    }

    static LoadOutcome Load(AppState& state, Interaction& ui, const std::string& path, FileKind kind) {
        state.request.LoadFileName = path;
        state.request.LoadKind = kind;
        return LoadCoordinateFile(state.surroundings, state.options, state.session, state.report, state.request, ui);
    }

    // Loads the case's file into the start state (after its twin, from the
    // same name) and checks the outcome, the message, the state and the file.
    void Check(const BadCase& c, const std::string& name) {
        SCOPED_TRACE(c.Kind + " / " + c.FormatName);
        AppState expected = start;
        if (c.Message.empty()) {
            BadInputInteraction ui;
            ASSERT_EQ(Load(expected, ui, dir.Write(name, c.Twin), FileKind::Source), LoadOutcome::Loaded);
            ASSERT_TRUE(ui.Errors.empty()) << ui.Errors[0];
        }
        const std::string path = dir.Write(name, c.Bytes);
        BadInputInteraction ui;
        ui.BetweenThePasses = [&] {
            switch (c.Change) {
            case BetweenPasses::Nothing:
                break;
            case BetweenPasses::Removed:
                std::filesystem::remove(path);
                break;
            case BetweenPasses::Emptied:
                std::filesystem::resize_file(path, 0);
                break;
            case BetweenPasses::ReplacedByAFolder:
                std::filesystem::remove(path);
                std::filesystem::create_directory(path);
                break;
            }
        };
        AppState state = start;
        const LoadOutcome outcome = Load(state, ui, path, FileKind::Source);
        if (c.Change != BetweenPasses::Nothing) {
            EXPECT_EQ(ui.UnitQuestions.size(), 1u);
        }
        if (c.Message.empty()) {
            EXPECT_EQ(outcome, LoadOutcome::Loaded);
            EXPECT_TRUE(ui.Errors.empty()) << ui.Errors[0];
            ExpectSameState(state, expected, c.SameRawText);
        } else {
            EXPECT_EQ(outcome, LoadOutcome::Failed);
            EXPECT_EQ(ui.Errors, std::vector<std::string>{c.Message + "\n" + path});
            ExpectSameState(state, start, true);
        }
        ExpectFiniteCoordinates(state.session.SourcePoints);
        if (c.Change == BetweenPasses::Nothing) {
            EXPECT_EQ(ReadFileBytes(path), c.Bytes);
        }
        std::filesystem::remove_all(path);
    }

    test::TempDir dir;
    AppState start;
};

TEST_F(BadInput, EachKindInEachFormatIsToldOrLoadsLikeItsGoodTwin) {
    for (const BadCase& c : Cases()) Check(c, "bad.txt");
}

TEST_F(BadInput, AFolderCannotBeOpened) {
    const std::string folder = dir.Path() + "/points.csv";
    std::filesystem::create_directory(folder);
    char delimiter = ';';
    EXPECT_EQ(DetectFormat(folder, delimiter), InputFormat::CannotOpen);
    AppState state = start;
    BadInputInteraction ui;
    EXPECT_EQ(Load(state, ui, folder, FileKind::Source), LoadOutcome::Failed);
    EXPECT_EQ(ui.Errors, std::vector<std::string>{CannotOpen + "\n" + folder});
    ExpectSameState(state, start, true);
}

#ifndef _WIN32
// File mode bits are of POSIX systems (on Windows access rules, which Wine
// does not keep).
TEST_F(BadInput, AnUnreadableFileCannotBeOpenedAndStaysAsItWas) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads a file of mode 000";
    const std::string bytes = FileOf(Formats[0], {First, Second});
    const std::string path = dir.Write("locked.csv", bytes);
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    char delimiter = ';';
    EXPECT_EQ(DetectFormat(path, delimiter), InputFormat::CannotOpen);
    AppState state = start;
    BadInputInteraction ui;
    EXPECT_EQ(Load(state, ui, path, FileKind::Source), LoadOutcome::Failed);
    EXPECT_EQ(ui.Errors, std::vector<std::string>{CannotOpen + "\n" + path});
    ExpectSameState(state, start, true);
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    EXPECT_EQ(ReadFileBytes(path), bytes);
}
#endif

}  // namespace
}  // namespace qv
