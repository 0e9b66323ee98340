// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "transform/fit_warnings.h"

namespace qv {
namespace {

// Both feet tests append this ending to their own opening, since one names a single scale factor
// and the other a pair.
const std::string FeetToMetres =
    "close to 0.3048, the metres in a foot: the source may be in feet and the target in metres.";
const std::string MetresToFeet =
    "close to 3.2808, the feet in a metre: the source may be in metres and the target in feet.";

struct FourCase {
    double scale;
    // The whole list is compared, so an extra, missing or reordered warning fails the case, and an
    // empty list demands silence.
    std::vector<std::string> warnings;
};

TEST(FitWarnings, FourParameterScaleOfAFootIsAUnitMismatch) {
    // The cases bracket the tolerance: 0.4 percent off the foot (0.3048 * 0.996 = 0.303581) still
    // warns, while 0.6 percent off, on either constant, does not. The factor is printed with six
    // decimals, so 0.3048006096 reads 0.304801.
    const std::vector<FourCase> cases = {
        {0.304801, {"The scale factor 0.304801 is " + FeetToMetres}},
        {0.3048006096, {"The scale factor 0.304801 is " + FeetToMetres}},  // the survey foot
        {0.3048 * 0.996, {"The scale factor 0.303581 is " + FeetToMetres}},
        {3.280833, {"The scale factor 3.280833 is " + MetresToFeet}},
        {0.3048 * 1.006, {}},
        {3.2808 * 0.994, {}},
        {1.000213, {}},
        {0.0, {}},
    };
    for (const FourCase& c : cases) {
        FourParameterSolution four;
        four.ScaleFactor = c.scale;
        EXPECT_EQ(FitWarnings(four), c.warnings) << c.scale;
    }
}

struct SixCase {
    const char* what;
    // a1 and b1 multiply the source x, a2 and b2 the source y.
    double a1, a2, b1, b2;
    std::vector<std::string> warnings;
};

SixParameterSolution Six(double a1, double a2, double b1, double b2) {
    SixParameterSolution six;
    six.a1 = a1;
    six.a2 = a2;
    six.b1 = b1;
    six.b2 = b2;
    // Each scale is the length of one column of the matrix, so it carries no sign: a mirrored fit
    // has the same scales as an unmirrored one, and only a1 b2 - a2 b1 tells them apart.
    six.ScaleFactorX = std::sqrt(a1 * a1 + b1 * b1);
    six.ScaleFactorY = std::sqrt(a2 * a2 + b2 * b2);
    return six;
}

TEST(FitWarnings, SixParameterFitWarnsOfFeetAndOfAMirrorImage) {
    const std::string mirror =
        "The 6-parameter fit is a mirror image (a1 b2 - a2 b1 is negative): X and Y of one system are probably "
        "swapped.";
    // Both scales must be near the foot before units are blamed, so one axis in feet stays silent.
    // In the swapped case in metres, X takes its scale from b1 = 3.2809 and Y from a2 = 3.2808,
    // which sets the order in the text; the unit warning comes before the mirror one. Turning one
    // axis over gives -1 * 1 - 0 = -1 and so the same mirror warning as a swap.
    const std::vector<SixCase> cases = {
        {"a rotated, slightly affine fit", 0.9998, -0.0312, 0.0311, 1.0003, {}},
        {"both axes in feet", 0.30481, 0.0, 0.0, 0.30479,
         {"The scale factors 0.304810 and 0.304790 are " + FeetToMetres}},
        {"one axis in feet only", 0.3048, 0.0, 0.0, 1.0, {}},
        {"axes swapped", 0.0012, 1.0001, 0.9999, -0.0011, {mirror}},
        {"swapped and in metres", 0.0, 3.2808, 3.2809, 0.0,
         {"The scale factors 3.280900 and 3.280800 are " + MetresToFeet, mirror}},
        {"one axis turned over", -1.0, 0.0, 0.0, 1.0, {mirror}},
    };
    for (const SixCase& c : cases) EXPECT_EQ(FitWarnings(Six(c.a1, c.a2, c.b1, c.b2)), c.warnings) << c.what;
}

// Scale factors within 1 part in 1,000 of each other and of the 4-parameter
// one are a survey's; beyond, the fit distorts. A mirror image explains its
// scales and is told instead (FitWarnings).
TEST(FitWarnings, APoorlyDeterminedSixParameterFitIsWarnedOf) {
    const std::string line =
        "The control points lie almost on one line: the 6-parameter fit is poorly determined across it.";
    const std::string distorts =
        " by more than 1 part in 1,000: the 6-parameter fit distorts the points, as when it absorbs a blunder.";
    // The two comparisons are separate, and the text names those that fail. 0.9985 and 1.0015 fail
    // both: 0.003 apart and 0.0015 from 1. Two scales of 1.0012 agree with each other but not with
    // 1. 0.99951 and 1.00051 are each within 0.00051 of 1, yet 0.001 / 0.99951 puts them just over
    // 1 part in 1,000 apart. The mirror has scales of 1 against 0.72 and still expects nothing.
    struct Case {
        const char* what;
        double four;
        double a1, a2, b1, b2;
        // Passed in as a finding of its own: the line case has perfect scales, so the coefficients
        // alone could not reveal it.
        bool almostOnOneLine;
        std::vector<std::string> warnings;
    } const cases[] = {
        {"a survey's scales", 0.99997, 0.99992, 0.0, 0.0, 1.00001, false, {}},
        {"0.9 parts in 1,000 apart", 1.0, 0.99955, 0.0, 0.0, 1.00045, false, {}},
        {"apart", 1.0, 0.9985, 0.0, 0.0, 1.0015, false,
         {"The 6-parameter scale factors 0.998500 and 1.001500 differ from each other and from the 4-parameter "
          "scale factor 1.000000" + distorts}},
        {"alike, but not the 4-parameter one", 1.0, 1.0012, 0.0, 0.0, 1.0012, false,
         {"The 6-parameter scale factors 1.001200 and 1.001200 differ from the 4-parameter scale factor 1.000000" +
          distorts}},
        {"apart around the 4-parameter one within it", 1.0, 0.99951, 0.0, 0.0, 1.00051, false,
         {"The 6-parameter scale factors 0.999510 and 1.000510 differ from each other" + distorts}},
        {"on a line, scales alike", 1.0, 1.0, 0.0, 0.0, 1.0, true, {line}},
        {"a mirror image", 0.72, 0.0, 1.0, 1.0, 0.0, false, {}},
    };
    for (const Case& c : cases) {
        FourParameterSolution four;
        four.ScaleFactor = c.four;
        EXPECT_EQ(DeterminationWarnings(four, Six(c.a1, c.a2, c.b1, c.b2), c.almostOnOneLine), c.warnings) << c.what;
    }
}

}  // namespace
}  // namespace qv
