// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/batch_run.h"
#include "cli/comma_points.h"
#include "support/temp_dir.h"

namespace qv::test {
namespace {

// PROJ's cct, from Debian's proj-bin.
const char* const Cct = "/usr/bin/cct";

// The first two numbers of every line.
std::vector<std::pair<double, double>> PlaneCoordinates(const std::string& bytes, char separator) {
    // Gives one entry for each line that is not skipped, in file order, which lets the tests
    // compare two results by index.
    std::vector<std::pair<double, double>> points;
    std::istringstream lines(bytes);
    for (std::string line; std::getline(lines, line);) {
        // Empty lines and lines that start with '$' or '#' hold no point. Adding an entry for one
        // of them would shift every later index against the other lists.
        if (line.empty() || line[0] == '$' || line[0] == '#') continue;
        // Stream extraction splits at blanks only, so the separator becomes a blank first. For
        // cct's output the separator is already a blank and the line stays as it is.
        for (char& c : line)
            if (c == separator) c = ' ';
        std::istringstream fields(line);
        std::string number;
        double x = 0.0, y = 0.0;
        // Comma lines carry a point number before the coordinates, and cct's lines do not. From
        // "7,100.5,200.25" the number takes "7", leaving x = 100.5 and y = 200.25.
        if (separator == ',') fields >> number;
        fields >> x >> y;
        points.emplace_back(x, y);
    }
    return points;
}

// cct with the saved pipeline (inverted with -I) over the points; its output.
std::string RunCct(const TempDir& dir, const std::string& pipeline, const std::vector<std::pair<double, double>>& points,
                   bool inverse) {
    std::ostringstream input;
    // Seventeen significant digits carry a double through text unchanged. The stream's default of
    // six would write 123456.789 as 123457, an error far above the tolerance of the comparison.
    input.precision(17);
    for (const auto& [x, y] : points) input << x << ' ' << y << '\n';
    // Each direction has its own file name, so the inverse run leaves the forward run's input and
    // output in place.
    const std::string in = dir.Write(inverse ? "cct-inverse-in.txt" : "cct-in.txt", input.str());
    const std::string out = in + ".out";
    // The options -z 0 and -t 0 fix height and time, so an input line needs x and y alone. The
    // pipeline stands outside the quotes because the shell has to split it into separate
    // arguments, while the file names are quoted to stay whole.
    const std::string command = std::string(Cct) + (inverse ? " -I" : "") + " -d 9 -z 0 -t 0 " + pipeline + " < '" +
                                in + "' > '" + out + "'";
    // An EXPECT is used because ASSERT macros return without a value and do not compile in a
    // function that returns a string.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return FileBytes(out);
}

TEST(ProjPipeline, CctWithTheSavedPipelineGivesTheExportedCoordinates) {
    if (!std::filesystem::exists(Cct)) GTEST_SKIP() << "PROJ's cct is not installed (Debian package proj-bin)";
    const TempDir dir;
    const std::string source = CliData("fixtures/local.csv");
    // Both passes write the same file names in one folder, so the second method replaces the first
    // one's files.
    for (const std::string method : {"4", "6"}) {
        SCOPED_TRACE(method);
        const std::string saved = dir.Path() + "/site.qvtrf";
        const std::string exported = dir.Path() + "/grid.csv";
        ASSERT_EQ(RunBatch({"-q", "-s", source, "-t", CliData("fixtures/state.sdms"), "-m", method, "--no-report",
                            "--save-transformation", saved})
                      .Status,
                  0);
        // A second run reads the saved transformation back and applies it to the same source. Nine
        // decimals keep the rounding of the export to about 5e-10, well under the 1e-6 allowed
        // below.
        ASSERT_EQ(RunBatch({"-q", "--no-report", "--apply", saved, "-s", source, "--export", exported, "--format",
                            "comma", "--export-decimals", "9"})
                      .Status,
                  0);
        // A missing key yields a JSON null, whose conversion to a string throws and fails the
        // test.
        const std::string pipeline = nlohmann::json::parse(FileBytes(saved))["proj_pipeline"];
        const auto local = PlaneCoordinates(FileBytes(source), ',');
        const auto grid = PlaneCoordinates(FileBytes(exported), ',');
        const auto byCct = PlaneCoordinates(RunCct(dir, pipeline, local, false), ' ');
        // The inverse starts from the exported coordinates, not from cct's forward result. Each
        // direction is thus held against the program's own numbers, and an error in one cannot
        // cancel an error in the other.
        const auto backByCct = PlaneCoordinates(RunCct(dir, pipeline, grid, true), ' ');
        // The sizes must agree before the loop, which indexes all four lists with the same n.
        ASSERT_EQ(grid.size(), local.size());
        ASSERT_EQ(byCct.size(), local.size());
        ASSERT_EQ(backByCct.size(), local.size());
        for (std::size_t n = 0; n < local.size(); ++n) {
            EXPECT_NEAR(byCct[n].first, grid[n].first, 1e-6) << n;
            EXPECT_NEAR(byCct[n].second, grid[n].second, 1e-6) << n;
            EXPECT_NEAR(backByCct[n].first, local[n].first, 1e-6) << n;
            EXPECT_NEAR(backByCct[n].second, local[n].second, 1e-6) << n;
        }
    }
}

// The heights of a job with a vertical plane: cct carries "x y z" lines to
// the exported elevations.
TEST(ProjPipeline, CctCarriesTheHeightsOfAVerticalPlane) {
    if (!std::filesystem::exists(Cct)) GTEST_SKIP() << "PROJ's cct is not installed (Debian package proj-bin)";
    const TempDir dir;
    const std::string source = CliData("fixtures/local.csv");
    const std::string saved = dir.Path() + "/heights.qvtrf";
    const std::string exported = dir.Path() + "/heights.csv";
    ASSERT_EQ(RunBatch({"-q", "-s", source, "-t", CliData("fixtures/state.sdms"), "-m", "4", "--vertical", "plane",
                        "--no-report", "--save-transformation", saved})
                  .Status,
              0);
    ASSERT_EQ(RunBatch({"-q", "--no-report", "--apply", saved, "-s", source, "--export", exported, "--format", "comma",
                        "--export-decimals", "9"})
                  .Status,
              0);
    const std::string pipeline = nlohmann::json::parse(FileBytes(saved))["proj_pipeline"];
    const auto local = CommaPoints(FileBytes(source));
    const auto carried = CommaPoints(FileBytes(exported));
    std::ostringstream input;
    input.precision(17);
    // Lines are written in the order of local, the same order in which the loop below pairs cct's
    // output lines with points.
    for (const auto& [number, point] : local) input << point.x << ' ' << point.y << ' ' << point.z << '\n';
    const std::string in = dir.Write("cct-heights-in.txt", input.str());
    const std::string out = in + ".out";
    // There is no -z here, unlike in RunCct, so cct takes the height from the third column of each
    // line.
    const std::string command = std::string(Cct) + " -d 9 -t 0 " + pipeline + " < '" + in + "' > '" + out + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    // cct writes x, y, z and t on a line for each line read.
    std::istringstream byCct(FileBytes(out));
    for (const auto& [number, point] : local) {
        std::string line;
        ASSERT_TRUE(std::getline(byCct, line)) << number;
        std::istringstream fields(line);
        double x = 0, y = 0, z = 0;
        fields >> x >> y >> z;
        // The exported point is looked up by its number, so the order of the export does not
        // matter.
        EXPECT_NEAR(z, carried.at(number).z, 1e-6) << number;
    }
}

}  // namespace
}  // namespace qv::test
