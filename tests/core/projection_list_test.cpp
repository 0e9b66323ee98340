// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/projection_list.h"
#include "support/temp_dir.h"

namespace qv {
namespace {

using Items = std::vector<std::string>;

// Each result starts with an item of two blanks, so an empty text gives one item, not none. A "#"
// opens a comment only as the first character after any blanks: "Zone # 2" stays whole. Lines may
// end in CR LF or LF, and the last needs no end.
TEST(ProjectionList, TakesEachLineTrimmedAfterTheBlankItemAndLeavesOutCommentsAndEmptyLines) {
    const struct {
        const char* text;
        Items items;
    } cases[] = {
        {"", {"  "}},
        {"# only a comment\r\n\r\n   \r\n", {"  "}},
        {"North Zone\r\n  South Zone  \r\n", {"  ", "North Zone", "South Zone"}},
        {"# heading\nA County/North\n\nA Co./South\nAssumed", {"  ", "A County/North", "A Co./South", "Assumed"}},
        {"Zone # 2\n  # indented comment\n", {"  ", "Zone # 2"}},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseProjectionList(c.text), c.items) << c.text;
}

TEST(ProjectionList, AnOfficeListInTheDataFolderReplacesTheProgramList) {
    const std::string programList = "Program Zone\r\n";
    test::TempDir folder;
    // The folder exists but holds no projections.txt yet.
    EXPECT_EQ(ProjectionList(folder.Path(), programList), (Items{"  ", "Program Zone"}));
    EXPECT_EQ(ProjectionList("", programList), (Items{"  ", "Program Zone"}));

    // A file without any projection does not empty the boxes.
    folder.Write("projections.txt", "# none yet\r\n");
    EXPECT_EQ(ProjectionList(folder.Path(), programList), (Items{"  ", "Program Zone"}));

    // The office's items stand alone after the blank item; none of the program's list is added to
    // them.
    folder.Write("projections.txt", "Office Zone 1\r\nOffice Zone 2\r\n");
    EXPECT_EQ(ProjectionList(folder.Path(), programList), (Items{"  ", "Office Zone 1", "Office Zone 2"}));
}

}  // namespace
}  // namespace qv
