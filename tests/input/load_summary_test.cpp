// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include "core/file_format.h"
#include "input/load_summary.h"

namespace qv {
namespace {

// The order of the coordinates is told for comma-delimited files only.
TEST(LoadSummary, NamesTheFormatAndCountsInTheSingularAndPlural) {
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
    for (const Case& c : cases) EXPECT_EQ(LoadSummary("f", c.format, c.northingFirst, c.counts), c.summary);
}

}  // namespace
}  // namespace qv
