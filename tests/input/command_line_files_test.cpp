// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include "input/command_line_files.h"
#include "support/scripted_interaction.h"
#include "support/temp_dir.h"

namespace qv {
namespace {

TEST(CommandLineFiles, AsksForEachFileInOrderAndOnlyTheFirstTurnsMetric) {
    test::TempDir dir;
    const std::string skipped = dir.Write("skip me.txt", "1,1000,2000,250\n");
    const std::string metres = dir.Write("metres.txt", "1,1000,2000,250\n");
    const std::string bad = dir.Write("bad.txt", "no format here\n");
    test::ScriptedInteraction ui;
    ui.FileKindAnswers = {FileKind::Skip, FileKind::Target, FileKind::Source};
    ui.UnitAnswers = {UnitAnswer::No};
    AppState state;

    LoadCommandLineFiles(state, ui, {skipped, metres, bad, dir.Path() + "/missing.txt"});

    EXPECT_EQ(ui.FileKindQuestions,
              (std::vector<std::string>{skipped, metres, bad, dir.Path() + "/missing.txt"}));
    // The first file was skipped, so the second one, with its metre elevations, asks.
    EXPECT_TRUE(state.TgtUnits);
    EXPECT_EQ(ui.UnitQuestions.size(), 1u);
    EXPECT_EQ(state.TargetFileNames, std::vector<std::string>{metres});
    EXPECT_TRUE(ui.Errors.empty());
    EXPECT_FALSE(state.FromCommandLine);
    EXPECT_FALSE(state.FirstCommandLineFile);
}

TEST(CommandLineFiles, AUnitDiscrepancyInTheFirstFileSwitchesItsSystemToMetric) {
    test::TempDir dir;
    const std::string metres = dir.Write("metres.txt", "1,1000,2000,250\n");
    test::ScriptedInteraction ui;
    ui.FileKindAnswers = {FileKind::Source};
    AppState state;
    LoadCommandLineFiles(state, ui, {metres});
    EXPECT_FALSE(state.SrcUnits);
    EXPECT_TRUE(ui.UnitQuestions.empty());
    EXPECT_EQ(state.SourcePoints[1].X[0], 1000.0);
}

// The file type question proposes the option's order for comma files and
// none for the other formats; each comma file is read in the order picked
// for it, and the option stays as it was.
TEST(CommandLineFiles, EachCommaFileIsReadInTheOrderPickedForIt) {
    test::TempDir dir;
    const std::string northingFirst = dir.Write("pnezd.csv", "1,2000,1000,900\n");
    const std::string eastingFirst = dir.Write("penzd.csv", "1,8000,1500,900\n");
    const std::string sdms = dir.Write("grid.sdms", "AC:SS\nPN:2\nYC:1600\nXC:7900\nZC:901\n");
    test::ScriptedInteraction ui;
    ui.FileKindAnswers = {FileKind::Source, FileKind::Target, FileKind::Target};
    ui.CommaOrderAnswers = {true, false};
    AppState state;
    state.CommaNorthingFirst = true;
    LoadCommandLineFiles(state, ui, {northingFirst, eastingFirst, sdms});
    EXPECT_EQ(ui.CommaOrdersProposed, (std::vector<std::optional<bool>>{true, true, std::nullopt}));
    EXPECT_EQ(state.SourcePoints[1].X[0], 1000.0);
    EXPECT_EQ(state.SourcePoints[1].Y[0], 2000.0);
    EXPECT_EQ(state.TargetPoints[1].X[0], 8000.0);
    EXPECT_EQ(state.TargetPoints[1].Y[0], 1500.0);
    EXPECT_TRUE(state.CommaNorthingFirst);
    EXPECT_FALSE(state.LoadCommaNorthingFirst.has_value());
}

// A front end's steps around each load see the file and the system chosen.
TEST(CommandLineFiles, EachFileGoesThroughTheLoadStepGiven) {
    test::TempDir dir;
    const std::string first = dir.Write("first.txt", "1,1000,2000,900\n");
    const std::string second = dir.Write("second.txt", "1,3000,4000,900\n");
    test::ScriptedInteraction ui;
    ui.FileKindAnswers = {FileKind::Target, FileKind::Skip};
    AppState state;
    std::vector<std::string> steps;
    LoadCommandLineFiles(state, ui, {first, second}, [&steps](AppState& s, Interaction& i) {
        const LoadOutcome outcome = LoadCoordinateFile(s, i);
        steps.push_back(s.LoadFileName + (s.LoadKind == FileKind::Target ? " target" : " skip") +
                        (s.FromCommandLine ? " from the command line" : "") +
                        (outcome == LoadOutcome::Loaded ? " loaded" : " not loaded"));
        return outcome;
    });
    EXPECT_EQ(steps, (std::vector<std::string>{first + " target from the command line loaded",
                                               second + " skip from the command line not loaded"}));
    EXPECT_EQ(state.TargetFileNames, std::vector<std::string>{first});
}

}  // namespace
}  // namespace qv
