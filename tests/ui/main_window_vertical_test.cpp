// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

// The heights adjusted through the windows: files with elevations loaded,
// Compute, a plane chosen in the transformation dialog and the wrong height
// switched off there, Transform and an export.
#include <string>
#include <utility>
#include <vector>

#include <QComboBox>

#include "core/file_io.h"
#include "ui/main_window_fixture.h"

namespace qv {
namespace {

// Seven control points, point 101 to be carried and BM1 in the source; the
// targets under a near-similarity with a few millimetres of noise, their
// heights on an inclined plane (c about 0.25, 30 and -20 ppm) with a
// millimetre or two of noise, point 5's height 6 cm wrong; BM1 levelled in
// the target without a position.
const char* const HeightSource =
    "1,1000.000,2000.000,100.000\n2,1400.000,2050.000,101.200\n3,1380.000,2420.000,102.500\n"
    "4,1020.000,2390.000,99.800\n5,1200.000,2200.000,100.900\n6,1300.000,2300.000,101.700\n"
    "7,1100.000,2100.000,100.300\n101,1250.000,2150.000,100.500\nBM1,1150.000,2350.000,101.000\n";
const char* const HeightTarget =
    "1,5959.804,9019.598,100.253\n2,6358.717,9077.593,101.444\n3,6331.326,9447.112,102.758\n"
    "4,5971.995,9409.924,100.061\n5,6155.763,9223.561,101.214\n6,6253.736,9325.539,101.956\n"
    "7,6057.781,9121.583,100.551\nBM1,0.000,0.000,101.259\n";

// The line of a text that starts with start; "" when none does.
std::string LineStarting(const std::string& text, const std::string& start) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (line.rfind(start, 0) == 0) return line;
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return {};
}

class MainWindowVerticalTest : public test::MainWindowTest {
protected:
    MainWindowVerticalTest() {
        prompts.Dialog = [this, play = prompts.Dialog](QDialog& dialog) {
            if (dialog.objectName() != "frmQvlTransform") return play(dialog);
            for (const char* name : transformClicks) test::Child<QAbstractButton>(dialog, name)->click();
        };
    }

    std::vector<const char*> transformClicks;
};

TEST_F(MainWindowVerticalTest, APlaneWithTheWrongHeightSwitchedOffCarriesTheElevations) {
    Start();
    Click("btnSrcMetU");
    Click("btnTgtMetU");
    AddThroughDialog("btnAddOld", File("source.csv", HeightSource));
    AddThroughDialog("btnAddNew", File("target.csv", HeightTarget));
    transformClicks = {"btnVertPlane", "btnDisableSuggested", "btnFourParm", "btnTransform"};
    Click("btnCompute");
    ASSERT_TRUE(state.report.Computed);
    // The benchmark is told of at its load: a height, but no control point.
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Text.toStdString(),
              "Point BM1 is in both systems but has no position in the target file: not a control point.");

    // Disable Suggested took point 5's height, not its position.
    ASSERT_EQ(state.session.VerticalPairs.size(), 8u);
    for (std::size_t k = 0; k < 8; ++k) EXPECT_EQ(state.session.VerticalPairs[k].Used, k != 4) << k;
    for (const ControlPoint& pair : state.session.ControlPoints) EXPECT_TRUE(pair.Enabled);

    // The report's vertical page: the plane from the seven heights in use,
    // point 5 out of use with its check residual. The figures come from an
    // exact rational least-squares fit of the same points (python3,
    // fractions): the 4-parameter fit places them, the plane's origin is
    // point 1 at (5959.8018, 9019.6017); c = 0.251003, sN = 29.991 ppm,
    // sE = -18.297 ppm; residuals -0.0020 (point 1) and -0.0605 (point 5).
    const std::string& report = state.report.Text;
    ASSERT_NE(report.find("VERTICAL ADJUSTMENT OF THE ELEVATIONS"), std::string::npos);
    const std::pair<const char*, const char*> lines[] = {
        {"          Shift c (m):", "0.251"},
        {"          Slope to the north sN:", "29.99 ppm"},
        {"          Slope to the east sE:", "-18.30 ppm"},
        {"          Origin E0, N0 (m):", "5959.802, 9019.602"},
        {"          Points in use:", "7 of 8"},
        {"        1          yes      1   -0.002", ""},
        {"        5           no      1   -0.060", ""},
        {"        BM1        yes", ""},
    };
    for (const auto& [start, figures] : lines) {
        const std::string line = LineStarting(report, start);
        EXPECT_NE(line, "") << start;
        EXPECT_NE(line.find(figures), std::string::npos) << line;
    }

    // The transformed list and the export carry point 101's elevation
    // adjusted by the plane at its transformed position (6206.749959,
    // 9174.570718): 100.500 + dH = 100.751132.
    const std::size_t transformed = report.find("TRANSFORMED POINTS COORDINATE LIST");
    ASSERT_NE(transformed, std::string::npos);
    const std::string listed = LineStarting(report.substr(transformed), "        101 ");
    EXPECT_NE(listed.find("6206.7500    9174.5707   100.751"), std::string::npos) << listed;

    Child<QComboBox>("cbxFileFmt")->setCurrentIndex(0);
    const std::string exported = dir.Path() + "/points.csv";
    Type("xFileName", QString::fromStdString(exported));
    Click("btnExport");
    const std::string points = ReadFileBytes(exported).value_or("");
    EXPECT_NE(points.find("101,6206.749959,9174.570718,100.751132\r\n"), std::string::npos) << points;
}

}  // namespace
}  // namespace qv
