// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/app_state.h"
#include "input/loader.h"
#include "input/merge_spread.h"
#include "support/scripted_interaction.h"
#include "support/temp_dir.h"

namespace qv {
namespace {

using Lines = std::vector<std::string>;

// "n,x,y" lines, CR LF ended.
std::string Points(const std::vector<std::tuple<int, double, double>>& points) {
    std::string text;
    for (const auto& [n, x, y] : points)
        text += std::to_string(n) + "," + std::to_string(x) + "," + std::to_string(y) + "\r\n";
    return text;
}

struct MergeSpreadTest : ::testing::Test {
    test::TempDir dir;
    AppState state;
    test::ScriptedInteraction ui;

    // Loads the file into the system and gives the warning about it.
    Lines Load(const std::string& path, FileKind kind) {
        state.request.LoadFileName = path;
        state.request.LoadKind = kind;
        const MergeSpreadCheck check(state.session, kind);
        EXPECT_EQ(LoadCoordinateFile(state.surroundings, state.options, state.session, state.report, state.request, ui), LoadOutcome::Loaded) << path;
        return check.WarningLines(state.options, state.session);
    }
};

TEST_F(MergeSpreadTest, ATargetFileLoadedAsASecondSourceWarnsNamingItsPointsAndFiles) {
    // The target lies 3000 east and 4000 north of the local grid: every common
    // point's two readings are 5000 apart.
    std::vector<std::tuple<int, double, double>> local, grid;
    for (int n = 1; n <= 7; ++n) {
        local.emplace_back(n, 5000 + 100 * n, 10000 + 50 * n);
        grid.emplace_back(n, 8000 + 100 * n, 14000 + 50 * n);
    }
    const std::string localFile = dir.Write("local.csv", Points(local));
    const std::string gridFile = dir.Write("grid.csv", Points(grid));

    EXPECT_EQ(Load(localFile, FileKind::Source), Lines{});
    EXPECT_EQ(Load(gridFile, FileKind::Source),
              (Lines{"Warning: the readings of " + gridFile +
                         " merged into 7 source points lie farther apart than repeated shots of a point (up to "
                         "5000.000 feet):",
                     "points 1, 2, 3, 4, 5 and 2 more, also read from " + localFile + "; is " + gridFile +
                         " a file of the target system?"}));

    // A later file that gives those points no position says nothing of them.
    EXPECT_EQ(Load(dir.Write("more.csv", Points({{20, 5100, 10100}}) + "1,0,0,850.5\r\n"), FileKind::Source), Lines{});
}

TEST_F(MergeSpreadTest, GenuineRepeatedShotsDoNotWarn) {
    // Shots of a point agree within hundredths, in one file and from file to
    // file; elevation-only readings add no horizontal spread.
    const std::string first = dir.Write("day1.csv", Points({{1, 5000, 10000},
                                                            {1, 5000.006, 10000.008},
                                                            {2, 5200, 10100},
                                                            {2, 5199.97, 10100.04},
                                                            {3, 5400, 10300}}));
    const std::string second = dir.Write("day2.csv", Points({{1, 5000.02, 9999.99},
                                                             {2, 5200.01, 10100.02},
                                                             {3, 5400.03, 10300.04},
                                                             {4, 5600, 10500}}) +
                                                         "3,0,0,850.2\r\n");
    EXPECT_EQ(Load(first, FileKind::Source), Lines{});
    EXPECT_EQ(Load(second, FileKind::Source), Lines{});
    EXPECT_EQ(state.session.SourcePoints.Count(), 4);
}

TEST_F(MergeSpreadTest, OnePointFarOffAmongCloseShotsIsNamedWithItsFileAlone) {
    // Twenty points shot twice 0.01 apart give a median of 0.01, so spreads
    // above 100 x 0.01 = 1 are too wide: point 21's 5 is, point 22's 0.8 is not.
    std::vector<std::tuple<int, double, double>> shots;
    for (int n = 1; n <= 20; ++n) {
        shots.emplace_back(n, 5000 + 10 * n, 10000);
        shots.emplace_back(n, 5000.006 + 10 * n, 10000.008);
    }
    shots.insert(shots.end(), {{21, 6000, 11000}, {21, 6003, 11004}, {22, 6100, 11000}, {22, 6100.48, 11000.64}});
    const std::string field = dir.Write("field.csv", Points(shots));
    state.options.SrcUnits = false;
    EXPECT_EQ(Load(field, FileKind::Source),
              (Lines{"Warning: the readings of " + field +
                         " merged into 1 source point lie farther apart than repeated shots of a point (up to 5.000 "
                         "meters):",
                     "point 21."}));
}

TEST_F(MergeSpreadTest, ASourceFileLoadedAsATargetIsToldInTheTargetsUnits) {
    // One common point, 130 apart: its own median allows 100 at the most.
    const std::string grid = dir.Write("grid.csv", Points({{9, 700000, 200000}, {10, 700100, 200000}}));
    const std::string local = dir.Write("local.csv", Points({{9, 700050, 200120}, {11, 5000, 1000}}));
    state.options.TgtUnits = false;
    EXPECT_EQ(Load(grid, FileKind::Target), Lines{});
    EXPECT_EQ(Load(local, FileKind::Target),
              (Lines{"Warning: the readings of " + local +
                         " merged into 1 target point lie farther apart than repeated shots of a point (up to "
                         "130.000 meters):",
                     "point 9, also read from " + grid + "; is " + local + " a file of the source system?"}));
}

TEST(MergeSpread, PlausibleSpreadIsAHundredTimesTheMedianBetweenOneAndAHundred) {
    struct Case {
        std::vector<double> spreads;
        double plausible;
    } const cases[] = {
        {{}, 1},                      // nothing to measure by
        {{0, 0, 0}, 1},               // exact repeats: at least 1
        {{0.03, 0.01, 0.02}, 2},      // median 0.02
        {{0.01, 0.03}, 2},            // an even count: the mean of the middle two
        {{0.5, 0.4, 0.6, 9000}, 55},  // one far point moves the median little
        {{2, 8, 5}, 100},             // rough shots: at most 100
        {{5000, 5000, 4999}, 100},    // a file of the other system: every point off
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(PlausibleSpread(c.spreads), c.plausible) << c.spreads.size();
}

TEST(MergeSpread, HorizontalSpreadIsTheDiagonalOfTheReadingsWithAPosition) {
    PointRecord point;
    point.ShotCount = 4;
    point.X = {0, 100, 103, 0, 101};  // slot 0 is the mean, not a reading
    point.Y = {0, 200, 200, 0, 204};  // the third reading holds an elevation only
    point.Elevation = {0, 0, 0, 850, 0};
    EXPECT_DOUBLE_EQ(HorizontalSpread(point), 5.0);  // the box 3 by 4

    point.ShotCount = 1;
    EXPECT_EQ(HorizontalSpread(point), 0.0);
}

}  // namespace
}  // namespace qv
