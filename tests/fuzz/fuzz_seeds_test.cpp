// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/file_format.h"
#include "core/file_io.h"
#include "input/loader.h"
#include "support/scripted_interaction.h"
#include "support/temp_dir.h"
#include "targets.h"

namespace qv {
namespace {

// The seed files of a fuzz target, in name order.
std::vector<std::filesystem::path> Seeds(const char* target) {
    std::vector<std::filesystem::path> seeds;
    // The path is built from a compile-time corpus directory. The iterator throws if the target's
    // directory does not exist, which fails the calling test.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(QUORVEL_FUZZ_CORPUS) / target))
        if (entry.is_regular_file()) seeds.push_back(entry.path());
    // A directory iterator gives entries in no specified order; sorting makes the order of runs
    // and failure messages repeatable.
    std::sort(seeds.begin(), seeds.end());
    return seeds;
}

// A file that cannot be read becomes an empty string. In the load test such a seed then stops at
// the header-size check.
std::string Bytes(const std::filesystem::path& file) { return ReadFileBytes(file.string()).value_or(""); }

TEST(FuzzSeeds, LoadSeedsKeepTheRulesAndLoadEveryFormatInBothOrders) {
    const auto seeds = Seeds("load");
    // Without this check a target with no seed files would pass, since the loop below would have
    // nothing to run. The other seed tests start with it for the same reason.
    ASSERT_FALSE(seeds.empty());
    std::set<std::pair<InputFormat, bool>> loaded;  // format, sorted by point number
    for (const auto& seed : seeds) {
        const std::string input = Bytes(seed);
        const fuzz::LoadRun run = fuzz::RunLoad(input);
        EXPECT_EQ(run.Fault, "") << seed;
        // This must come before the loop, which reads input[0]. Being an ASSERT, it ends the whole
        // test at the first seed that is too short.
        ASSERT_GE(input.size(), fuzz::LoadHeaderSize) << seed;
        // One seed can load several files, and Formats runs parallel to Outcomes. Bit 0 of the
        // first byte tells the sort order for the whole seed, so a first byte of 3 counts as
        // point-number order and 2 as input order.
        for (std::size_t i = 0; i < run.Outcomes.size(); ++i)
            if (run.Outcomes[i] == LoadOutcome::Loaded) loaded.emplace(run.Formats[i], (input[0] & 1) != 0);
    }
    // Six formats in two orders make twelve pairs, and each needs at least one seed that really
    // loaded. A seed that is refused does not count, so a change to the loader or to the corpus
    // can show up here as lost coverage.
    for (const InputFormat format :
         {InputFormat::CommaDelimited, InputFormat::GeopakDelimitedSemicolon,
          InputFormat::GeopakDelimitedSlash, InputFormat::GeopakPrintPoints, InputFormat::SdmsPoints,
          InputFormat::Column80})
        for (const bool sorted : {false, true})
            EXPECT_TRUE(loaded.count({format, sorted})) << "no seed loads format " << static_cast<int>(format)
                                                        << (sorted ? " in point-number order" : " in input order");
}

TEST(FuzzSeeds, SettingsSeedsReadBackAsWritten) {
    const auto seeds = Seeds("settings");
    ASSERT_FALSE(seeds.empty());
    // The fault functions return an empty string when no rule is broken and a description
    // otherwise. EXPECT lets the remaining seeds run after a failure, and the path names the seed
    // concerned.
    for (const auto& seed : seeds) EXPECT_EQ(fuzz::SettingsFault(Bytes(seed)), "") << seed;
}

TEST(FuzzSeeds, NumberSeedsReadAlikeByEveryReader) {
    const auto seeds = Seeds("number");
    ASSERT_FALSE(seeds.empty());
    for (const auto& seed : seeds) EXPECT_EQ(fuzz::NumberFault(Bytes(seed)), "") << seed;
}

TEST(FuzzSeeds, TransformationSeedsReadBackAsWrittenOrAreRefused) {
    const auto seeds = Seeds("transformation");
    ASSERT_FALSE(seeds.empty());
    for (const auto& seed : seeds) EXPECT_EQ(fuzz::TransformationFault(Bytes(seed)), "") << seed;
}

TEST(FuzzSeeds, JobSeedsReadBackAsWrittenOrAreRefused) {
    const auto seeds = Seeds("job");
    ASSERT_FALSE(seeds.empty());
    for (const auto& seed : seeds) EXPECT_EQ(fuzz::JobFault(Bytes(seed)), "") << seed;
}

TEST(FuzzSeeds, StatisticsSeedsAreFiniteOrAbsent) {
    const auto seeds = Seeds("statistics");
    ASSERT_FALSE(seeds.empty());
    for (const auto& seed : seeds) EXPECT_EQ(fuzz::StatisticsFault(Bytes(seed)), "") << seed;
}

TEST(FuzzSeeds, VerticalSeedsAreFiniteOrAbsent) {
    const auto seeds = Seeds("vertical");
    ASSERT_FALSE(seeds.empty());
    for (const auto& seed : seeds) EXPECT_EQ(fuzz::VerticalFault(Bytes(seed)), "") << seed;
}

TEST(FuzzSeeds, AnInputShorterThanTheHeaderLoadsNothing) {
    // The strings are 0, 1 and 3 bytes long. They are built from C literals, so a zero byte inside
    // one would cut it short.
    for (const std::string input : {"", "\x01", "\x01\x02\x03"}) {
        const fuzz::LoadRun run = fuzz::RunLoad(input);
        EXPECT_EQ(run.Fault, "");
        EXPECT_TRUE(run.Outcomes.empty());
    }
}

// A state after a source file and a target file in point-number order.
// Source records: 1 is point 5, 2 is point 1 (two shots, one elevation), 3 is
// point 2, 4 is point 7 (no elevation); chain 2, 3, 1, 4. Target records: 1 is
// point 2, 2 is point 1; both are control points.
struct LoadedState : ::testing::Test {
    test::TempDir dir;
    AppState state;

    // The source file goes first and the target file second, giving the control points a pair of
    // loads to match. A fatal failure here keeps the test body from running on a half-loaded
    // state.
    void SetUp() override {
        test::ScriptedInteraction ui;
        state.options.UnitConv = UnitConversion::Never;
        state.request.LoadKind = FileKind::Source;
        // Point 1 comes twice, so its record holds shots 100, 200 and 102, 204 in slots 1 and 2
        // and their mean in slot 0. The second shot's elevation of 0 counts as none, which leaves
        // two horizontal shots but one vertical shot.
        state.request.LoadFileName =
            dir.Write("source.csv", "5,500,600,700\n1,100,200,900\n2,300,400,800\n1,102,204,0\n7,700,800,0\n");
        ASSERT_EQ(LoadCoordinateFile(state.surroundings, state.options, state.session, state.report, state.request, ui), LoadOutcome::Loaded);
        state.request.LoadKind = FileKind::Target;
        state.request.LoadFileName = dir.Write("target.csv", "2,30,40,800\n1,10,20,900\n");
        ASSERT_EQ(LoadCoordinateFile(state.surroundings, state.options, state.session, state.report, state.request, ui), LoadOutcome::Loaded);
    }
};

// The undamaged state must have no fault, or the cases below could find one that their damage did
// not cause.
TEST_F(LoadedState, KeepsTheRules) { EXPECT_EQ(fuzz::LoadedStateFault(state), ""); }

// Each case damages the loaded state and names part of the fault that must be told. The record
// indices and values rely on the files written in SetUp: X[0] = 103, for instance, lies outside
// the shots 100 and 102, and source record 1 is point 5, which the target file lacks. Changing
// those files means checking the cases again.
TEST_F(LoadedState, EveryBrokenRuleIsFound) {
    struct Case {
        std::function<void(AppState&)> damage;
        const char* found;  // part of the fault told
    } const cases[] = {
        {[](AppState& s) { s.session.SourcePoints[2].X[2] = std::numeric_limits<double>::infinity(); }, "not finite"},
        {[](AppState& s) { s.session.TargetPoints[1].Elevation[0] = std::nan(""); }, "not finite"},
        {[](AppState& s) { s.session.SourcePoints[1].ShotCount = 0; }, "no shot"},
        {[](AppState& s) { s.session.SourcePoints[3].ShotCount = 2; }, "slots"},
        {[](AppState& s) { s.session.SourcePoints[2].HorizontalShotCount = 1; }, "horizontal shot count"},
        {[](AppState& s) { s.session.SourcePoints[2].VerticalShotCount = 2; }, "vertical shot count"},
        {[](AppState& s) { s.session.SourcePoints[2].Y[2] = 0.0; }, "only one of X and Y"},
        {[](AppState& s) { s.session.SourcePoints[2].X[0] = 103.0; }, "mean outside"},
        {[](AppState& s) { s.session.SourcePoints[4].Elevation[0] = 5.0; }, "mean outside"},
        {[](AppState& s) { s.session.SourcePoints[1].PointNumber = "05"; }, "leading zero"},
        {[](AppState& s) { s.session.SourcePoints[1].PointNumber = "1"; }, "another point"},
        {[](AppState& s) {
             // The two numbers differ only in case and must still count as the same point.
             s.session.TargetPoints[1].PointNumber = "A";
             s.session.TargetPoints[2].PointNumber = "a";
         },
         "another point"},
        {[](AppState& s) {
             // The chain becomes 3, 2, 1, 4, which still visits each record once, so the order
             // alone is wrong: points 2, 1, 5, 7. The two cases that follow break the chain
             // itself, one by looping from record 1 back to 2, the other by returning to record 0
             // before records 1 and 4 are reached.
             s.session.SourcePoints[0].Next = 3;
             s.session.SourcePoints[3].Next = 2;
             s.session.SourcePoints[2].Next = 1;
         },
         "point-number order"},
        {[](AppState& s) { s.session.SourcePoints[1].Next = 2; }, "chain"},
        {[](AppState& s) { s.session.SourcePoints[3].Next = 0; }, "chain"},
        {[](AppState& s) { s.session.TargetPoints[0].ShotCount = 1; }, "header"},
        {[](AppState& s) { s.options.SortByPN = false; }, "input order"},
        {[](AppState& s) { s.session.ControlPoints.pop_back(); }, "pairs of common numbers"},
        {[](AppState& s) { s.session.ControlPoints[0].SourceIndex = 1; }, "pair of its target point"},
        {[](AppState& s) { s.session.ControlPoints[0].Enabled = false; }, "pair of its target point"},
        {[](AppState& s) { s.session.SourcePoints[1].IsControl = true; }, "control flag"},
        {[](AppState& s) { s.session.TargetHasMultiShot = true; }, "multi-shot flag"},
        {[](AppState& s) { s.session.SourceHasMultiShot = false; }, "multi-shot flag"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps one damage from hiding or causing the fault of the
        // next.
        AppState damaged = state;
        c.damage(damaged);
        // Damage that goes unnoticed gives an empty string, in which the text is not found, so
        // that fails too.
        EXPECT_NE(fuzz::LoadedStateFault(damaged).find(c.found), std::string::npos)
            << "expected \"" << c.found << "\", found \"" << fuzz::LoadedStateFault(damaged) << "\"";
    }
}

}  // namespace
}  // namespace qv
