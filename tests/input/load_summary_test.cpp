// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/file_format.h"
#include "input/load_summary.h"

namespace qv {
namespace {

// The order of the coordinates is told for comma-delimited files only.
TEST(LoadSummary, NamesTheFormatAndCountsInTheSingularAndPlural) {
    // Only the comma rows differ by northingFirst, as PENZD or PNEZD. The other rows set it to
    // true to show that it leaves no trace in their text. The counts stand for points added,
    // readings merged and lines skipped, in that order, and 0 takes the plural.
    struct Case {
        InputFormat format;
        bool northingFirst;
        LoadCounts counts;
        const char* summary;
    } const cases[] = {
        {InputFormat::CommaDelimited, false, {2, 1, 0},
         "f: comma delimited (PENZD), 2 points added, 1 reading merged into points read before, 0 "
         "lines skipped as not valid"},
        {InputFormat::CommaDelimited, true, {1, 0, 0},
         "f: comma delimited (PNEZD), 1 point added, 0 readings merged into points read before, 0 "
         "lines skipped as not valid"},
        {InputFormat::GeopakDelimitedSemicolon, true, {1, 0, 1},
         "f: Geopak delimited (;), 1 point added, 0 readings merged into points read before, 1 line skipped as not valid"},
        {InputFormat::GeopakDelimitedSlash, true, {0, 2, 3},
         "f: Geopak delimited (/), 0 points added, 2 readings merged into points read before, 3 lines skipped as not "
         "valid"},
        {InputFormat::GeopakPrintPoints, true, {5, 0, 0},
         "f: Geopak print points, 5 points added, 0 readings merged into points read before, 0 lines skipped as not "
         "valid"},
        {InputFormat::SdmsPoints, true, {6, 0, 0},
         "f: SDMS, 6 points added, 0 readings merged into points read before, 0 lines skipped as not valid"},
        {InputFormat::Column80, true, {7, 0, 0},
         "f: 80-column, 7 points added, 0 readings merged into points read before, 0 lines skipped as not valid"},
    };
    // The name is passed as "f" and comes back unchanged before the colon.
    for (const Case& c : cases) EXPECT_EQ(LoadSummary("f", c.format, c.northingFirst, c.counts), c.summary);
}

TEST(LoadSummary, ReadingsWithOneOfXAndYZeroAreCountedAndTheFirstNamed) {
    // The two counts are readings kept as elevations only and readings skipped; the two lists name
    // the first points of each. A count of zero gives no warning, so the first row gives none at
    // all. In the last row 12 readings with 5 names end in "and 7 more".
    struct Case {
        HalfPositionedReadings readings;
        std::vector<std::string> warnings;
    } const cases[] = {
        {{}, {}},
        {{3, 0, {"1", "2", "5"}, {}},
         {"Warning: 3 readings have X or Y of 0 and were read as elevations only: 1, 2 and 5."}},
        {{1, 1, {"7"}, {"A9"}},
         {"Warning: 1 reading has X or Y of 0 and was read as an elevation only: 7.",
          "Warning: 1 reading has X or Y of 0 and no elevation and was skipped: A9."}},
        {{0, 12, {}, {"1", "2", "3", "4", "5"}},
         {"Warning: 12 readings have X or Y of 0 and no elevation and were skipped: 1, 2, 3, 4, 5 and 7 more."}},
    };
    for (const Case& c : cases) EXPECT_EQ(HalfPositionedWarnings(c.readings), c.warnings);
}

// Points 7 and 9 lack a position in the target list, 12 in the source list,
// 3 in both; the target list's order is kept within each line.
TEST(LoadSummary, CommonPointsWithoutAPositionAreNamedBySystemLacking) {
    // Both lists get the same four numbers behind the header record at index 0, so "3", "7", "9"
    // and "12" stand at 1 to 4 in each.
    AppState state;
    for (const char* number : {"3", "7", "9", "12"}) {
        PointRecord point;
        point.PointNumber = number;
        state.session.SourcePoints.Records.push_back(point);
        state.session.TargetPoints.Records.push_back(point);
    }
    // Points common to both lists give no note by themselves; only entries in
    // CommonWithoutPosition do.
    EXPECT_TRUE(WithoutPositionNotes(state.session).empty());
    // Each entry holds the source index, the target index, and whether the source and the target
    // have a position. {2, 2, true, false} is thus point 7 without a target position. The entries
    // of one kind are apart here, 7 first and 9 third, so the notes must gather them into one
    // line.
    state.session.CommonWithoutPosition = {{2, 2, true, false}, {4, 4, false, true}, {3, 3, true, false}, {1, 1, false, false}};
    EXPECT_EQ(WithoutPositionNotes(state.session),
              (std::vector<std::string>{
                  "Points 7 and 9 are in both systems but have no position in the target file: not control points.",
                  "Point 12 is in both systems but has no position in the source file: not a control point.",
                  "Point 3 is in both systems but has no position in either file: not a control point."}));
}

}  // namespace
}  // namespace qv
