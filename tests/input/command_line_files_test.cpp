// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include "core/app_state.h"
#include "input/command_line_files.h"
#include "support/scripted_interaction.h"
#include "support/temp_dir.h"

namespace qv {
namespace {

// Each file loaded into the state as the programs load it.
LoadStep LoadStepOf(AppState& state) {
    // The returned step keeps a reference to state, so state must outlive it. It passes on the
    // request it is handed instead of reading state.request itself.
    return [&state](const LoadRequest& request, Interaction& ui) {
        return LoadCoordinateFile(state.surroundings, state.options, state.session, state.report, request, ui);
    };
}

TEST(CommandLineFiles, AsksForEachFileInOrderAndOnlyTheFirstTurnsMetric) {
    test::TempDir dir;
    // The elevation of 250 lies below the limit of 500 for English units, so this file would
    // switch the system to metric if it were not skipped.
    const std::string skipped = dir.Write("skip me.txt", "1,1000,2000,250\n");
    const std::string metres = dir.Write("metres.txt", "1,1000,2000,250\n");
    const std::string bad = dir.Write("bad.txt", "no format here\n");
    test::ScriptedInteraction ui;
    ui.FileKindAnswers = {FileKind::Skip, FileKind::Target, FileKind::Source};
    // metres.txt is suspect for the same reason, and No reads it as it stands, leaving the system
    // in English units.
    ui.UnitAnswers = {UnitAnswer::No};
    AppState state;

    LoadCommandLineFiles(state.options, state.session, state.request, ui, {skipped, metres, bad, dir.Path() + "/missing.txt"}, LoadStepOf(state));

    EXPECT_EQ(ui.FileKindQuestions,
              (std::vector<std::string>{skipped, metres, bad, dir.Path() + "/missing.txt"}));
    // The first file was skipped, so the second one, with its metre elevations, asks.
    EXPECT_TRUE(state.options.TgtUnits);
    // Skipping the first file uses up the silent switch to metric; it is not handed on to the next
    // file.
    EXPECT_EQ(ui.UnitQuestions.size(), 1u);
    EXPECT_EQ(state.session.TargetFileNames, std::vector<std::string>{metres});
    // bad.txt has no known format and missing.txt cannot be opened, yet neither is told, because
    // errors stay silent while FromCommandLine is set.
    EXPECT_TRUE(ui.Errors.empty());
    // Both flags must be down once the list is done, or a later load from elsewhere would hide its
    // errors and might switch units without asking.
    EXPECT_FALSE(state.request.FromCommandLine);
    EXPECT_FALSE(state.request.FirstCommandLineFile);
}

TEST(CommandLineFiles, AUnitDiscrepancyInTheFirstFileSwitchesItsSystemToMetric) {
    test::TempDir dir;
    const std::string metres = dir.Write("metres.txt", "1,1000,2000,250\n");
    test::ScriptedInteraction ui;
    ui.FileKindAnswers = {FileKind::Source};
    AppState state;
    LoadCommandLineFiles(state.options, state.session, state.request, ui, {metres}, LoadStepOf(state));
    EXPECT_FALSE(state.options.SrcUnits);
    EXPECT_TRUE(ui.UnitQuestions.empty());
    // The system changes, not the numbers: X stays 1000 instead of becoming about 3280.83.
    EXPECT_EQ(state.session.SourcePoints[1].X[0], 1000.0);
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
    // Two answers serve three files, since the SDMS file has no order to pick. Read northing
    // first, "1,2000,1000" gives X 1000 and Y 2000; read easting first, "1,8000,1500" gives X 8000
    // and Y 1500.
    ui.CommaOrderAnswers = {true, false};
    AppState state;
    state.options.CommaNorthingFirst = true;
    LoadCommandLineFiles(state.options, state.session, state.request, ui, {northingFirst, eastingFirst, sdms}, LoadStepOf(state));
    EXPECT_EQ(ui.CommaOrdersProposed, (std::vector<std::optional<bool>>{true, true, std::nullopt}));
    EXPECT_EQ(state.session.SourcePoints[1].X[0], 1000.0);
    EXPECT_EQ(state.session.SourcePoints[1].Y[0], 2000.0);
    EXPECT_EQ(state.session.TargetPoints[1].X[0], 8000.0);
    EXPECT_EQ(state.session.TargetPoints[1].Y[0], 1500.0);
    EXPECT_TRUE(state.options.CommaNorthingFirst);
    // The pick travels in the request and must be cleared afterwards, or it would override the
    // option in the next load.
    EXPECT_FALSE(state.request.LoadCommaNorthingFirst.has_value());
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
    // The step ignores the request passed in and reads the one in the state, so the test also
    // shows that LoadCommandLineFiles fills that object before each call.
    LoadCommandLineFiles(state.options, state.session, state.request, ui, {first, second}, [&steps, &s = state](const LoadRequest&, Interaction& i) {
        const LoadOutcome outcome = LoadCoordinateFile(s.surroundings, s.options, s.session, s.report, s.request, i);
        steps.push_back(s.request.LoadFileName + (s.request.LoadKind == FileKind::Target ? " target" : " skip") +
                        (s.request.FromCommandLine ? " from the command line" : "") +
                        (outcome == LoadOutcome::Loaded ? " loaded" : " not loaded"));
        return outcome;
    });
    // A skipped file goes through the step too, and its outcome is anything but Loaded.
    EXPECT_EQ(steps, (std::vector<std::string>{first + " target from the command line loaded",
                                               second + " skip from the command line not loaded"}));
    EXPECT_EQ(state.session.TargetFileNames, std::vector<std::string>{first});
}

}  // namespace
}  // namespace qv
