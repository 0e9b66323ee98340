// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <string>

#include "view/report_view_model.h"

namespace qv {
namespace {

using Motion = ReportViewModel::Motion;
using Position = ReportViewModel::Position;

// Character cells of 10 x 20 pixels: column c starts at x = 3 + 10 c (less
// the horizontal scroll), row r at y = 20 r.
constexpr double CharWidth = 10;
constexpr int LineHeight = 20;

// Two pages as the report breaks them: lines
// 0 "alpha beta", 1 "ab", 2 "third line here", 3 the page break, 4 "next page", 5 "last".
const std::string TwoPages = "alpha beta\r\nab\r\nthird line here\f\r\nnext page\r\nlast";

// Pages of ten lines "Page p line l", padded to 20 characters, a page break
// line between pages: line l of page p is line 11 (p - 1) + l - 1.
std::string TenLinePages(int pages) {
    std::string text;
    for (int page = 1; page <= pages; ++page) {
        if (page > 1) text += "\f\r\n";
        for (int line = 1; line <= 10; ++line) {
            std::string row = "Page " + std::to_string(page) + " line " + std::to_string(line);
            row.resize(20, ' ');
            text += (line > 1 ? "\r\n" : "") + row;
        }
    }
    return text;
}

std::size_t LineOfPage(int page, int line) { return static_cast<std::size_t>(11 * (page - 1) + line - 1); }

// A view of 200 x 60 pixels: three rows.
ReportViewModel ModelOf(const std::string& text, int width = 200, int height = 60) {
    ReportViewModel model;
    model.SetCharCell(CharWidth, LineHeight);
    model.SetViewSize(width, height);
    model.SetText(text);
    return model;
}

bool InSight(const ReportViewModel& model, std::size_t line) {
    return line >= model.FirstVisibleLine() && line < model.FirstVisibleLine() + model.Rows();
}

TEST(ReportViewModel, CursorKeysGoRoundLineEndsAndUpAndDownKeepTheirColumn) {
    ReportViewModel model = ModelOf(TwoPages);
    struct Step {
        Motion motion;
        Position expected;
    } const steps[] = {
        {Motion::LineEnd, {0, 10}},
        {Motion::Down, {1, 2}},  // a shorter line: its end
        {Motion::Down, {2, 10}},  // the column Down started from
        {Motion::Down, {3, 1}},  // the page break line holds its form feed
        {Motion::Down, {4, 9}},
        {Motion::Right, {5, 0}},  // past a line end: the next line's start
        {Motion::Left, {4, 9}},   // and back to the end of the line before
        {Motion::Up, {3, 1}},
        {Motion::PageUp, {0, 9}},  // three rows up, at the column of the Up
        {Motion::PageDown, {3, 1}},
        {Motion::PageDown, {5, 4}},  // no further than the last line
        {Motion::Right, {5, 4}},     // the end of the text stays
        {Motion::Down, {5, 4}},
        {Motion::LineStart, {5, 0}},
        {Motion::DocumentStart, {0, 0}},
        {Motion::Left, {0, 0}},
        {Motion::Up, {0, 0}},
        {Motion::DocumentEnd, {5, 4}},
    };
    int step = 0;
    for (const auto& [motion, expected] : steps) {
        model.Move(motion, false);
        EXPECT_EQ(model.Cursor(), expected) << "step " << step;
        EXPECT_FALSE(model.HasSelection()) << "step " << step;
        ++step;
    }
}

TEST(ReportViewModel, SelectsAcrossPagesEitherWayWithItsLineEndsAsLineFeeds) {
    ReportViewModel model = ModelOf(TwoPages);
    // From "a|b" to "next| page", by the mouse and by Shift and the keys.
    model.ClickAt(3 + 10, 20, false);
    model.ClickAt(3 + 40, 4 * 20, true);
    EXPECT_EQ(model.SelectedText(), "b\nthird line here\f\nnext");
    EXPECT_EQ(model.Cursor(), (Position{4, 4}));

    model.ClickAt(3 + 40, 4 * 20, false);
    EXPECT_FALSE(model.HasSelection());
    EXPECT_EQ(model.SelectedText(), "");
    for (Motion motion : {Motion::Up, Motion::Up, Motion::Up, Motion::LineStart, Motion::Right})
        model.Move(motion, true);
    EXPECT_EQ(model.Cursor(), (Position{1, 1}));
    EXPECT_EQ(model.SelectedText(), "b\nthird line here\f\nnext");

    // What is drawn selected: from the first column to the last, half a cell
    // more on each line the selection runs on from.
    struct Drawn {
        std::size_t line;
        bool selected;
        double left, right;
    } const drawn[] = {{0, false, 0, 0},   {1, true, 13, 23 + 5}, {2, true, 3, 153 + 5},
                       {3, true, 3, 13 + 5}, {4, true, 3, 43},      {5, false, 0, 0}};
    for (const auto& d : drawn) {
        const auto span = model.SelectionOn(d.line);
        ASSERT_EQ(span.has_value(), d.selected) << d.line;
        if (span) {
            EXPECT_DOUBLE_EQ(span->left, d.left) << d.line;
            EXPECT_DOUBLE_EQ(span->right, d.right) << d.line;
        }
    }

    model.SelectAll();
    EXPECT_EQ(model.SelectedText(), "alpha beta\nab\nthird line here\f\nnext page\nlast");
}

TEST(ReportViewModel, ADoubleClickSelectsTheWordBetweenBlanks) {
    ReportViewModel model = ModelOf(TwoPages);
    model.SelectWordAt(3 + 10 * 7, 2 * 20 + 5);  // in "third line here", between the "l" and the "i"
    EXPECT_EQ(model.SelectedText(), "line");
    model.SelectWordAt(3 + 10 * 5 + 2, 5);  // the blank after "alpha"
    EXPECT_EQ(model.SelectedText(), "alpha");
}

TEST(ReportViewModel, FindGoesOnFromTheSelectionAndRoundFromTheEnd) {
    const std::string text = TenLinePages(3);
    ReportViewModel model = ModelOf(text);
    for (int page : {1, 2, 3, 1}) {
        ASSERT_TRUE(model.FindNext("LINE 3 "));
        EXPECT_EQ(model.SelectedText(), "line 3 ");
        const std::size_t line = LineOfPage(page, 3);
        EXPECT_EQ(model.Cursor(), (Position{line, 14}));
        EXPECT_TRUE(InSight(model, line)) << "page " << page;
    }
    // Out of sight, a match is shown in the middle row.
    ASSERT_TRUE(model.FindNext("page 3 line 8"));
    EXPECT_EQ(model.FirstVisibleLine(), LineOfPage(3, 8) - 1);
    // Within sight, the view stays.
    ASSERT_TRUE(model.FindNext("page 3 line 9"));
    EXPECT_EQ(model.FirstVisibleLine(), LineOfPage(3, 8) - 1);

    EXPECT_FALSE(model.FindNext("line 11"));
    EXPECT_EQ(model.SelectedText(), "Page 3 line 9");  // the selection stays
    EXPECT_FALSE(model.FindNext(""));
}

TEST(ReportViewModel, ShowsTheRowsInSightAndScrollsToKeepTheCursorThere) {
    const std::string text = TenLinePages(3);  // 32 lines
    // Three full rows and a part of a fourth, wide enough for every line.
    ReportViewModel model = ModelOf(text, 300, 70);
    EXPECT_EQ(model.MaxLeft(), 0);
    EXPECT_EQ(model.Rows(), 3u);
    EXPECT_EQ(model.LastFirstLine(), 29u);
    EXPECT_EQ(model.LinesInSight().first, 0u);
    EXPECT_EQ(model.LinesInSight().end, 4u);

    // Down past the bottom row scrolls by one line; Up past the top likewise.
    for (int i = 0; i < 3; ++i) model.Move(Motion::Down, false);
    EXPECT_EQ(model.FirstVisibleLine(), 1u);
    EXPECT_EQ(model.LineTop(3), 40);
    for (int i = 0; i < 3; ++i) model.Move(Motion::Up, false);
    EXPECT_EQ(model.FirstVisibleLine(), 0u);

    // A page key scrolls by the lines the cursor moved.
    model.Move(Motion::Down, false);
    model.Move(Motion::PageDown, false);
    EXPECT_EQ(model.Cursor().line, 4u);
    EXPECT_EQ(model.FirstVisibleLine(), 3u);
    model.Move(Motion::DocumentEnd, false);
    EXPECT_EQ(model.FirstVisibleLine(), 29u);
    EXPECT_EQ(model.LinesInSight().end, 32u);
    model.Move(Motion::PageUp, false);
    EXPECT_EQ(model.Cursor().line, 28u);
    EXPECT_EQ(model.FirstVisibleLine(), 26u);

    // A taller view shows more rows: the first line is held so that the last page is full.
    model.SetViewSize(300, 200);
    EXPECT_EQ(model.Rows(), 10u);
    EXPECT_EQ(model.FirstVisibleLine(), 22u);
    model.ScrollTo(100);
    EXPECT_EQ(model.FirstVisibleLine(), 22u);

    // A point above the view is on the line above it (here the page break,
    // one character long); beyond a line's end, at its end.
    EXPECT_EQ(model.PositionAt(3 + 10 * 2 + 4, -1), (Position{21, 1}));
    EXPECT_EQ(model.PositionAt(3 + 10 * 2 + 6, 0), (Position{22, 3}));
    EXPECT_EQ(model.PositionAt(500, 10000), (Position{31, 20}));
    model.ScrollTo(0);
    EXPECT_EQ(model.PositionAt(-50, -100), (Position{0, 0}));

    // Dragging below the view scrolls the cursor's line into the bottom row.
    model.SetViewSize(300, 60);
    model.ClickAt(3, 0, false);
    model.DragTo(3 + 10 * 4, 5 * 20 + 1);
    EXPECT_EQ(model.Cursor(), (Position{5, 4}));
    EXPECT_EQ(model.FirstVisibleLine(), 3u);
}

TEST(ReportViewModel, ScrollsSidewaysToTheCursorColumn) {
    const std::string text = std::string(100, 'x') + "\r\nshort";
    ReportViewModel model = ModelOf(text);
    // 2 x 3 pixels of margin and 100 cells, 1006 pixels, in a view 200 wide.
    EXPECT_EQ(model.MaxLeft(), 806);
    EXPECT_EQ(model.ColumnStep(), 10);
    model.Move(Motion::LineEnd, false);
    EXPECT_EQ(model.Left(), 806);
    EXPECT_DOUBLE_EQ(model.ColumnX(100), 3 + 1000 - 806);
    for (int i = 0; i < 90; ++i) model.Move(Motion::Left, false);  // column 10, at x 103 of the text
    EXPECT_EQ(model.Left(), 100);
    model.Move(Motion::LineStart, false);
    EXPECT_EQ(model.Left(), 0);
    // Past the right edge by the cursor's cell: its right side comes to the edge.
    for (int i = 0; i < 20; ++i) model.Move(Motion::Right, false);  // x 203, right side 213
    EXPECT_EQ(model.Left(), 13);
    model.SetText(text);
    EXPECT_EQ(model.Left(), 0);
    EXPECT_EQ(model.Cursor(), (Position{0, 0}));
}

// The characters a screen reader reads: the lines of TwoPages with one line end
// between them, "alpha beta\nab\nthird line here\n\f\nnext page\nlast", lines
// starting at 0, 11, 14, 30, 32 and 42, 46 characters in all.
TEST(ReportViewModel, GivesItsTextAndPlacesInCharactersOfTheLinesWithOneLineEndBetweenThem) {
    ReportViewModel model = ModelOf(TwoPages);
    EXPECT_EQ(model.CharacterCount(), 46u);
    EXPECT_EQ(model.Characters(0, 46), "alpha beta\nab\nthird line here\n\f\nnext page\nlast");
    struct Range {
        std::size_t from, to;
        std::string characters;
    } const ranges[] = {
        {8, 16, "ta\nab\nth"}, {10, 11, "\n"}, {30, 32, "\f\n"}, {40, 100, "e\nlast"}, {46, 50, ""}, {20, 10, ""},
    };
    for (const Range& r : ranges) EXPECT_EQ(model.Characters(r.from, r.to), r.characters) << r.from << "-" << r.to;

    struct Place {
        std::size_t offset;
        Position position;
    } const places[] = {
        {0, {0, 0}}, {10, {0, 10}}, {11, {1, 0}}, {13, {1, 2}}, {31, {3, 1}}, {32, {4, 0}}, {46, {5, 4}},
    };
    for (const Place& p : places) {
        EXPECT_EQ(model.PositionOfCharacter(p.offset), p.position) << p.offset;
        EXPECT_EQ(model.CharacterOffset(p.position), p.offset) << p.offset;
    }
    EXPECT_EQ(model.PositionOfCharacter(1000), (Position{5, 4}));  // past the end: the end
}

TEST(ReportViewModel, SelectsBetweenTwoPlacesEitherWayAndShowsTheCursor) {
    ReportViewModel model = ModelOf(TwoPages);
    model.Select({4, 0}, {4, 4});
    EXPECT_EQ(model.SelectedText(), "next");
    EXPECT_EQ(model.Anchor(), (Position{4, 0}));
    EXPECT_EQ(model.Cursor(), (Position{4, 4}));
    EXPECT_TRUE(InSight(model, 4));

    model.Select({2, 5}, {0, 6});  // backwards
    EXPECT_EQ(model.SelectedText(), "beta\nab\nthird");
    EXPECT_EQ(model.Cursor(), (Position{0, 6}));
    EXPECT_TRUE(InSight(model, 0));

    model.Select({1, 1}, {1, 1});
    EXPECT_FALSE(model.HasSelection());
    EXPECT_EQ(model.Cursor(), (Position{1, 1}));
}

// The character under a point: columns start at x = 3 + 10 c, rows at y = 20 r.
TEST(ReportViewModel, FindsTheCharacterWhoseCellHoldsAPoint) {
    const ReportViewModel model = ModelOf(TwoPages);
    struct Point {
        double x, y;
        Position character;
    } const points[] = {
        {3, 0, {0, 0}}, {12.9, 19, {0, 0}}, {13, 20, {1, 1}}, {95, 5, {0, 9}}, {150, 5, {0, 10}}, {0, 45, {2, 0}},
    };
    for (const Point& p : points) EXPECT_EQ(model.CharacterAt(p.x, p.y), p.character) << p.x << "," << p.y;
}

}  // namespace
}  // namespace qv
