// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "report/vertical_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "report_text.h"

namespace qv {
namespace {

using test::Pad;

// Height differences of binary fractions: 0.5, 17/32 and, at weight 2,
// 31/64 give c = 1/2 exactly; D, out of use, differs by 3/4. By hand:
// residuals 0, -1/32, 1/64 and -1/4; redundancies 1 - w / 4; T = 0, 8 and 2
// against F(1, 1), whose tail is 1 - (2 / pi) atan(sqrt T); s0 = sqrt(3 /
// 4096); the critical value cot(pi a / 2)^2 at a = 0.05 / 3 is 1458.36; the
// non-centrality of chi-square(1) at a is 10.469 (mpmath), which makes the
// detectable blunder of A s0 sqrt(10.469 / 0.75) = 0.1011.
std::vector<VerticalControlPoint> SmallShift() {
    // c is the weighted mean (0.5 + 0.53125 + 2 * 0.484375) / 4 = 0.5. A residual is the first
    // height plus c less the second, for B 20.5 - 20.53125 = -0.03125. D has no part in c but
    // still gets a residual, 30.484375 playing no role in it: 40.5 - 40.75 = -0.25.
    return {{"A", 100.0, 200.0, 10.0, 10.5, 1.0, true},
            {"B", 180.0, 260.0, 20.0, 20.53125, 1.0, true},
            {"C", 150.0, 320.0, 30.0, 30.484375, 2.0, true},
            {"D", 120.0, 300.0, 40.0, 40.75, 1.0, false}};
}

TEST(VerticalPage, LayoutOfASmallShift) {
    // T sets the share of a point in the weighted sum of squares against what remains without it.
    // For B the share is (1 / 1024) / 0.75 = 1 / 768 of a sum of 6 / 4096; 1 / 6144 remains on 1
    // degree of freedom, so T = 6144 / 768 = 8.
    const VerticalFit fit = FitVertical(SmallShift(), VerticalModel::Shift);
    // The residual if disregarded is the residual over its redundancy, for B -0.03125 / 0.75 =
    // -0.042. The RMS takes no weights: sqrt((1 / 1024 + 1 / 4096) / 3) = 0.020. A and B have the
    // same weight and redundancy, so their detectable blunders are equal and the page names the
    // first.
    const std::vector<std::string> expected = {
        Pad("        VERTICAL ADJUSTMENT OF THE ELEVATIONS"),
        "",
        Pad("          Model:                              shift"),
        Pad("          Height difference:                  dH = c"),
        Pad("          Shift c (m):                        0.500"),
        "",
        Pad("          Height residuals (calculated - control) and point tests:"),
        Pad("                                       Redun-   Resid."),
        Pad("        Point Num Used Weight   dH (m)  dancy  if dis.       T p-value Flag"),
        Pad("        --------- ---- ------   ------ ------  -------       - ------- ----"),
        Pad("        A          yes      1    0.000  0.750    0.000     0.0  1.0000 "),
        Pad("        B          yes      1   -0.031  0.750   -0.042     8.0  0.2163 "),
        Pad("        C          yes      2    0.016  0.500    0.031     2.0  0.3918 "),
        Pad("        D           no      1   -0.250"),
        "",
        Pad("          Points in use:                      3 of 4"),
        Pad("          RMS residual:                       0.020"),
        Pad("          Largest residual:                   -0.031 (point B)"),
        Pad("          Degrees of freedom:                 2"),
        Pad("          Standard error of unit weight (s0): 0.027"),
        Pad("          Significance level:                 0.05"),
        Pad("          Level of each point test:           0.0167"),
        Pad("          Critical value of T:                1458.4"),
        Pad("          Largest detectable blunder:         0.101 (point A)"),
        "",
        Pad("          No point stands out as a blunder (largest T = 8.0, critical 1458.4)."),
        "",
        Pad("          A detectable blunder is the smallest error in a point that its test"),
        Pad("          finds with a power of 0.80: the non-centrality 10.47 of chi-square"),
        Pad("          with 1 degree of freedom at the level 0.0167 (alpha / n)."),
        "",
        Pad("          Flag: B the likely blunder; S significant (T above the critical"),
        Pad("          value); W weakly checked (redundancy below 0.3)."),
    };
    const std::vector<std::string> lines = VerticalPageLines(fit, "m", 3);
    // A different count has to stop the test here, because the loop reads lines[i] for each
    // expected line.
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << i;
    // Every column's rule ends where its values end.
    for (std::size_t i = 10; i < 13; ++i)
        for (std::size_t end : {21u, 28u, 37u, 44u, 53u, 61u, 69u})
            EXPECT_NE(lines[i][end], ' ') << i << ", column ending at " << end;
}

// The plane adds its slopes in ppm and its origin; with a sigma the global
// test; a blunder its flag, its sentence and the warnings.
TEST(VerticalPage, PlaneWithSigmaNamesTheSuspectAndWarns) {
    // The first five height differences lie on one plane: 0.5, rising by 0.03 over 200 in the
    // second coordinate, hence 0.515 at 100. Point 6 should have 0.5 there but has 0.9, an error
    // of 0.4.
    std::vector<VerticalControlPoint> points = {{"1", 0, 0, 80.0, 80.5, 1, true},
                                                {"2", 200, 0, 81.0, 81.5, 1, true},
                                                {"3", 0, 200, 82.0, 82.53, 1, true},
                                                {"4", 200, 200, 83.0, 83.53, 1, true},
                                                {"5", 100, 100, 84.0, 84.515, 1, true},
                                                {"6", 100, 0, 85.0, 85.9, 1, true}};
    // The 0.01 is the a-priori standard deviation that the page prints, and the error in point 6
    // is 40 times as large.
    const VerticalFit fit = FitVertical(points, VerticalModel::Plane, {0.01, 0.05});
    // The flag and the sentence checked below depend on a suspect having been found.
    ASSERT_TRUE(fit.suspect.has_value());
    const std::vector<std::string> lines = VerticalPageLines(fit, "f", 4);
    const auto has = [&lines](const std::string& line) {
        return std::find(lines.begin(), lines.end(), Pad(line)) != lines.end();
    };
    EXPECT_TRUE(has("          Model:                              plane"));
    EXPECT_TRUE(has("          Height difference:                  dH = c + sN (N - N0) + sE (E - E0)"));
    EXPECT_TRUE(has("          Origin E0, N0 (f):                  0.0000, 0.0000"));
    EXPECT_TRUE(has("          A-priori standard deviation:        0.01"));
    bool flagged = false;
    for (const std::string& line : lines) {
        // At most 80 and not exactly 80, because the empty lines between blocks are not padded.
        EXPECT_LE(line.size(), 80u) << line;
        // The two blanks after the 6 pick out the row of point 6 in the table; a capital B in it
        // can only be the flag.
        if (line.starts_with("        6  ")) flagged = line.find(" B") != std::string::npos;
    }
    EXPECT_TRUE(flagged);
    // This line and the two after it are matched by their openings alone, so their figures and the
    // rest of their wording stay unchecked.
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& l) { return l.starts_with("          Global test (chi-square):"); }),
              lines.end());
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& l) { return l.starts_with("          Point 6 is the likely blunder"); }),
              lines.end());
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& l) { return l.starts_with("          Warning: The inclined plane"); }),
              lines.end());
}

// A model that cannot be fitted still gets its title, name and formula, with the reason in place
// of parameters, table and statistics. With no model there is no page at all, not even the title.
TEST(VerticalPage, UnavailableModelGivesItsReasonAndNoneGivesNothing) {
    std::vector<VerticalControlPoint> points = SmallShift();
    const std::vector<std::string> expected = {
        Pad("        VERTICAL ADJUSTMENT OF THE ELEVATIONS"),
        "",
        Pad("          Model:                              plane"),
        Pad("          Height difference:                  dH = c + sN (N - N0) + sE (E - E0)"),
        "",
        Pad("          The inclined plane needs 3 vertical control points in use, not on one"),
        Pad("          line; there are 2."),
    };
    // With A switched off and D already out of use, only B and C remain, one fewer than a plane
    // needs.
    points[0].used = false;
    EXPECT_EQ(VerticalPageLines(FitVertical(points, VerticalModel::Plane), "m", 3), expected);
    EXPECT_TRUE(VerticalPageLines(FitVertical(points, VerticalModel::None), "m", 3).empty());
}

}  // namespace
}  // namespace qv
