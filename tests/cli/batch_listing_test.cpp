// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/batch_run.h"
#include "support/temp_dir.h"

namespace qv::test {
namespace {

// Point 20 is read twice: its X is the mean 1000.1500000000001, which needs
// all seventeen digits to read back; Y and the elevation read back shorter.
const std::string ListedSource =
    "$ list test\r\n"
    "20,1000.1,2000.2,600.5,IRON ROD,CP\r\n"
    "3,1000.25,2000.5,600.25\r\n"
    "20,1000.2,2000.3,600.6,,SET\r\n"
    "B7,1500,2500,0,HUB,\r\n";
// Points 3 and 20 are also in the source. The second record has no PD line, so its expected line
// ends in two empty fields.
const std::string ListedTarget = "AC:SS\r\nPN:3\r\nXC:5000\r\nYC:6000\r\nZC:700\r\nPD:CONTROL\r\n"
                                 "AC:SS\r\nPN:20\r\nXC:5100\r\nYC:6100.5\r\nZC:701\r\n";

const std::string Line3 = "source\t3\t1000.25\t2000.5\t600.25\t1\t1\t1\t1\t\t\n";
// The two readings are averaged: Y is (2000.2 + 2000.3) / 2 = 2000.25 and the elevation (600.5 +
// 600.6) / 2 = 600.55. The three counts after them become 2, while description and code stay those
// of the first reading, so SET does not appear.
const std::string Line20 = "source\t20\t1000.1500000000001\t2000.25\t600.55\t2\t2\t2\t1\tIRON ROD\tCP\n";
// An elevation of 0 is not counted as a reading, hence the third count of 0; the last 0 goes with
// a number the target lacks.
const std::string LineB7 = "source\tB7\t1500\t2500\t0\t1\t1\t0\t0\tHUB\t\n";
const std::string Line7 = "source\t7\t1500\t2500\t0\t1\t1\t0\t0\tHUB\t\n";
const std::string TargetLines = "target\t3\t5000\t6000\t700\t1\t1\t1\t1\tCONTROL\t\n"
                                "target\t20\t5100\t6100.5\t701\t1\t1\t1\t1\t\t\n";

TEST(BatchListing, PrintsEachPointOfBothSystemsInListOrder) {
    const TempDir dir;
    const std::string source = dir.Write("points.csv", ListedSource);
    const std::string target = dir.Write("control.sdms", ListedTarget);
    struct Case {
        std::vector<std::string> options;
        std::string sourceLines;
    };
    // By default 3 comes before 20 by value, not as text, and B7 follows. Input order puts 20
    // first, at its first reading. Without its prefix B7 becomes 7 and sorts between 3 and 20. The
    // target lines suit every case: they already stand in both orders and have no prefix.
    const std::vector<Case> cases{
        {{}, Line3 + Line20 + LineB7},
        {{"--input-order"}, Line20 + Line3 + LineB7},
        {{"--discard-prefixes", "B, C"}, Line3 + Line7 + Line20},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments{"--quiet", "--list-points", "-s", source, "-t", target};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());

        const BatchRun run = RunBatch(arguments);

        EXPECT_EQ(run.Status, 0);
        EXPECT_EQ(run.Err, "");
        EXPECT_EQ(run.Out, c.sourceLines + TargetLines);
    }
}

// Elevations around 250 do not fit English units. Unless the unit handling
// is "always" (from the command line, or else from the settings file), the
// file is read as it is and a warning names it.
TEST(BatchListing, ElevationsThatDoNotFitTheUnitsAreConvertedOrReadAsIsWithAWarning) {
    const TempDir dir;
    const std::string source = dir.Write("low.csv", "1,1000.25,2000.5,250.5,IRON ROD,CP\r\n2,1500,2500,251.75,HUB\r\n");
    const std::string target = dir.Write("high.csv", "9,5000,6000,700\r\n");
    const std::string confirm = dir.Write("confirm.ini", "  UnitConv=CONFIRM\r\n");
    const std::string always = dir.Write("always.ini", "  UnitConv=ALWAYS\r\n");
    const std::string asRead = "source\t1\t1000.25\t2000.5\t250.5\t1\t1\t1\t0\tIRON ROD\tCP\n"
                               "source\t2\t1500\t2500\t251.75\t1\t1\t1\t0\tHUB\t\n";
    // Every coordinate times 39.37/12, the metres-to-US-survey-feet factor.
    const std::string converted = "source\t1\t3281.6535416666666\t6563.307083333333\t821.84875\t1\t1\t1\t0\tIRON ROD\tCP\n"
                                  "source\t2\t4921.25\t8202.083333333334\t825.9497916666667\t1\t1\t1\t0\tHUB\t\n";
    // The target is expected unconverted even under "always"; the last flag is 0 because the
    // source has no point 9.
    const std::string targetLine = "target\t9\t5000\t6000\t700\t1\t1\t1\t0\t\t\n";
    struct Case {
        std::vector<std::string> options;
        bool converts;
    };
    // CONFIRM gives the same result as no option at all. The last case fixes the precedence: the
    // file says ALWAYS, but "never" on the command line wins.
    const std::vector<Case> cases{
        {{}, false},
        {{"--convert-units", "never"}, false},
        {{"--convert-units", "always"}, true},
        {{"--settings", confirm}, false},
        {{"--settings", always}, true},
        {{"--settings", always, "--convert-units", "never"}, false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments{"--list-points", "-s", source, "-t", target};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());

        const BatchRun run = RunBatch(arguments);

        EXPECT_EQ(run.Status, 0);
        EXPECT_EQ(run.Out, (c.converts ? converted : asRead) + targetLine);
        // The path follows this text directly, so each search tells which file was warned about.
        // These runs are not quiet, so standard error is searched rather than compared whole.
        const std::string warning = "quorvel-batch: Warning: the elevations in ";
        EXPECT_EQ(run.Err.find(warning + source) != std::string::npos, !c.converts) << run.Err;
        EXPECT_EQ(run.Err.find(warning + target), std::string::npos) << run.Err;
    }
}

}  // namespace
}  // namespace qv::test
