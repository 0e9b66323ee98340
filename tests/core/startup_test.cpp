// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "core/app_state.h"
#include "core/constants.h"
#include "core/startup.h"
#include "support/temp_dir.h"

namespace qv {
namespace {

// EXPECT_EQ compares doubles exactly, so the constant has to be the very double this literal
// rounds to; a neighbouring value from another way of computing 180/pi would fail.
TEST(DegreesPerRadian, IsFortyFiveOverArctanOfOne) { EXPECT_EQ(DegreesPerRadian, 57.29577951308232); }

// The first usable value wins: a non-empty appData, then an xdg that is an absolute path, then
// home with "/.config" added. So "relative/config" is passed over for home, and a slash already at
// the end is not doubled. With nothing usable the folder is "", not a path at the root.
TEST(SettingsFolder, FollowsAppDataThenTheConfigFolder) {
    const struct {
        // nullptr stands for a variable that is not set, as getenv reports it; "" is one that is
        // set but empty. Both have to be passed over alike.
        const char* appData;
        const char* xdg;
        const char* home;
        std::string folder;
    } cases[] = {
        {"/data/roaming", "/xdg", "/home/u", "/data/roaming/KorvidAppsData"},
        {"/data/roaming/", nullptr, nullptr, "/data/roaming/KorvidAppsData"},
        {"C:\\Users\\u\\AppData\\Roaming", nullptr, "/home/u", "C:\\Users\\u\\AppData\\Roaming/KorvidAppsData"},
        {"", "/xdg/config", "/home/u", "/xdg/config/KorvidAppsData"},
        {nullptr, "relative/config", "/home/u", "/home/u/.config/KorvidAppsData"},
        {nullptr, "", "/home/u", "/home/u/.config/KorvidAppsData"},
        {nullptr, nullptr, "/home/u/", "/home/u/.config/KorvidAppsData"},
        {nullptr, nullptr, nullptr, ""},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SettingsFolder(c.appData, c.xdg, c.home), c.folder)
            << (c.appData ? c.appData : "(unset)") << " " << (c.xdg ? c.xdg : "(unset)") << " "
            << (c.home ? c.home : "(unset)");
    }
}

TEST(SettingsFolder, SettingsFileIsInTheFolder) {
    EXPECT_EQ(SettingsPathIn("/home/u/.config/KorvidAppsData"), "/home/u/.config/KorvidAppsData/Quorvel.ini");
    // No folder has to give no file name; joining blindly would give "/Quorvel.ini".
    EXPECT_EQ(SettingsPathIn(""), "");
}

TEST(SettingsFolder, IsCreatedWithItsParents) {
    test::TempDir dir;
    const std::string folder = dir.Path() + "/config/deeper/KorvidAppsData";
    EXPECT_TRUE(EnsureSettingsFolder(folder));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_TRUE(EnsureSettingsFolder(folder));  // already there

    // A user's name beyond ASCII in the path (UTF-8; wide characters on Windows).
    const std::u8string user = u8"Jürgen Ødegård";
    // In C++20 a u8string does not convert to std::string, so its bytes are copied one by one. The
    // check below builds the path from the u8string itself, which std::filesystem reads as UTF-8
    // on each platform, and so finds a folder made under a wrongly decoded name.
    EXPECT_TRUE(EnsureSettingsFolder(dir.Path() + "/" + std::string(user.begin(), user.end()) + "/KorvidAppsData"));
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(dir.Path()) / user / "KorvidAppsData"));
}

TEST(SettingsFolder, CannotBeMadeWhereAFileStandsOrWithoutAName) {
    test::TempDir dir;
    const std::string file = dir.Write("KorvidAppsData", "not a folder");
    // The path exists but is a plain file, so mere existence must not count as success; the next
    // line has the same file in the place of a parent folder.
    EXPECT_FALSE(EnsureSettingsFolder(file));
    EXPECT_FALSE(EnsureSettingsFolder(file + "/below"));
    EXPECT_FALSE(EnsureSettingsFolder(""));
}

// A state as it stands after files were loaded and a report computed.
AppState BusyState() {
    // The values set below differ from the ones the InitialState test expects at start-up
    // (HDecimal 2 against 3, ExpFType 5 against -1, SrcUnits false against true), so an option put
    // back to its start-up value shows up in the ClearAll tests. Give a new field such a differing
    // value too.
    AppState state;
    PointRecord point;
    point.PointNumber = "1";
    point.ShotCount = 1;
    for (PointList* list : {&state.session.SourcePoints, &state.session.TargetPoints}) {
        list->Records.push_back(point);
        // Record 0 is the head of the list and not a point; its Next holds the index of the first
        // point, here the one just pushed.
        list->Records[0].Next = 1;
    }
    state.session.ControlPoints.push_back(ControlPoint{true, 1.0, 1, 1});
    state.session.SourceFileNames = {"/d/a.txt"};
    state.session.TargetFileNames = {"/d/b.txt"};
    state.report.Computed = true;
    state.setup.TransformControlPoints = true;
    state.session.SourceHasMultiShot = true;
    state.session.TargetHasMultiShot = true;
    state.session.InputFolder = "/d";
    state.outputs.ReportFileName = "/d/a.rpt";
    state.outputs.ExportFileName = "/d/a.out";
    state.outputs.ExportDecimalsFixed = true;
    state.session.DiscardPrefixes = {"A"};
    // Options and header texts
    state.options.SrcUnits = false;
    state.options.TgtUnits = false;
    state.options.UnitConv = UnitConversion::Never;
    state.options.SortByPN = false;
    state.options.ModifyDP = true;
    state.options.HDecimal = 2;
    state.options.AppendTo = true;
    state.options.FileList = false;
    state.options.ExpCntrl = true;
    state.options.ExpFType = 5;
    state.outputs.ExportFormatCode = 32;
    state.options.THNumber = "T1";
    state.options.Comments = "c";
    state.options.TgtCoord = "p";
    state.session.DefaultReportFileName = "/d/a.rpt";
    state.report.Text = "report";
    return state;
}

TEST(ClearAll, EmptiesWhatWasLoadedAndComputed) {
    AppState state = BusyState();
    ClearAll(state.session, state.setup, state.report, state.outputs);
    for (const PointList* list : {&state.session.SourcePoints, &state.session.TargetPoints}) {
        EXPECT_EQ(list->Count(), 0);
        // Record 0 has to stay readable when the list counts no points, and its Next of 0 says
        // that no point follows.
        EXPECT_EQ((*list)[0].Next, 0);
    }
    EXPECT_TRUE(state.session.ControlPoints.empty());
    EXPECT_TRUE(state.session.SourceFileNames.empty());
    EXPECT_TRUE(state.session.TargetFileNames.empty());
    EXPECT_FALSE(state.report.Computed);
    EXPECT_FALSE(state.setup.TransformControlPoints);
    EXPECT_FALSE(state.session.SourceHasMultiShot);
    EXPECT_FALSE(state.session.TargetHasMultiShot);
    EXPECT_EQ(state.session.InputFolder, "");
    EXPECT_EQ(state.outputs.ReportFileName, "");
    EXPECT_EQ(state.outputs.ExportFileName, "");
    EXPECT_FALSE(state.outputs.ExportDecimalsFixed);
    EXPECT_TRUE(state.session.DiscardPrefixes.empty());
}

TEST(ClearAll, KeepsOptionsHeaderTextsAndTheReport) {
    AppState state = BusyState();
    // The options are not among the arguments, but session, report and outputs each mix cleared
    // and kept fields: InputFolder goes while DefaultReportFileName stays, Computed goes while
    // Text stays, and ExportFileName goes while ExportFormatCode stays. Replacing one of these
    // parts with a fresh object would therefore fail here.
    ClearAll(state.session, state.setup, state.report, state.outputs);
    EXPECT_FALSE(state.options.SrcUnits);
    EXPECT_FALSE(state.options.TgtUnits);
    EXPECT_EQ(state.options.UnitConv, UnitConversion::Never);
    EXPECT_FALSE(state.options.SortByPN);
    EXPECT_TRUE(state.options.ModifyDP);
    EXPECT_EQ(state.options.HDecimal, 2);
    EXPECT_TRUE(state.options.AppendTo);
    EXPECT_FALSE(state.options.FileList);
    EXPECT_TRUE(state.options.ExpCntrl);
    EXPECT_EQ(state.options.ExpFType, 5);
    EXPECT_EQ(state.outputs.ExportFormatCode, 32);
    EXPECT_EQ(state.options.THNumber, "T1");
    EXPECT_EQ(state.options.Comments, "c");
    EXPECT_EQ(state.options.TgtCoord, "p");
    EXPECT_EQ(state.session.DefaultReportFileName, "/d/a.rpt");
    EXPECT_EQ(state.report.Text, "report");
}

TEST(InitialState, HoldsTheStartUpValues) {
    // Date and separator are handed in, so the result depends on neither the clock nor the locale
    // of the machine running the test.
    const AppState state = InitialState({{2026, 6, 19}, ','});
    EXPECT_EQ(state.surroundings.Today.Year, 2026);
    EXPECT_EQ(state.surroundings.Today.Month, 6);
    EXPECT_EQ(state.surroundings.Today.Day, 19);
    EXPECT_EQ(state.surroundings.DecimalSeparator, ',');
    EXPECT_EQ(state.setup.TransformMethod, TransformKind::None);
    EXPECT_FALSE(state.options.AppendTo);
    EXPECT_TRUE(state.options.FileList);
    EXPECT_EQ(state.report.HDecimals, 3);
    EXPECT_EQ(state.report.VDecimals, 3);
    EXPECT_EQ(state.options.HDecimal, 3);
    EXPECT_EQ(state.options.VDecimal, 3);
    EXPECT_TRUE(state.options.SrcUnits);
    EXPECT_TRUE(state.options.TgtUnits);
    EXPECT_EQ(state.options.ExpFType, -1);
    EXPECT_TRUE(state.options.SortByPN);
    EXPECT_FALSE(state.options.ExpCntrl);
    EXPECT_FALSE(state.setup.UseWeights);
    EXPECT_EQ(state.options.UnitConv, UnitConversion::Ask);
    EXPECT_EQ(state.session.GeopakDelimiter, ';');
    EXPECT_FALSE(state.options.ModifyDP);
    EXPECT_EQ(state.outputs.ExportFormatCode, 0);
    EXPECT_FALSE(state.request.FromCommandLine);
    EXPECT_FALSE(state.request.FirstCommandLineFile);
    EXPECT_EQ(state.request.LoadKind, FileKind::Skip);
    EXPECT_EQ(state.session.SourcePoints.Count(), 0);
    EXPECT_TRUE(state.session.SourceFileNames.empty());
    EXPECT_EQ(state.options.THNumber, "");
}

#ifndef _WIN32
// The locale variables are of POSIX systems; Windows takes the user's
// regional settings.

// Sets LC_ALL for the life of the object and restores it afterwards.
class LocaleVariable {
public:
    explicit LocaleVariable(const char* value) {
        // The text is copied before setenv runs, since the pointer from getenv may no longer be
        // valid once the variable changes.
        if (const char* old = std::getenv("LC_ALL")) old_ = old;
        // LC_ALL outranks LC_NUMERIC and LANG, so the other locale variables of the machine have
        // no say. The 1 lets setenv replace a value already there.
        setenv("LC_ALL", value, 1);
    }
    ~LocaleVariable() {
        if (old_) setenv("LC_ALL", old_->c_str(), 1);
        else unsetenv("LC_ALL");
    }

private:
    // Empty when LC_ALL was not set, in which case the destructor removes the variable instead of
    // leaving it set to "".
    std::optional<std::string> old_;
};

TEST(UserDecimalSeparator, IsAPointForTheCLocaleOrAnUnknownOne) {
    {
        // Each block ends the life of its object, so LC_ALL is restored before the next value is
        // set.
        LocaleVariable locale("C");
        EXPECT_EQ(UserDecimalSeparator(), '.');
    }
    {
        // No such locale is installed, so this covers the fallback to a point where the named
        // locale cannot be loaded.
        LocaleVariable locale("xx_NOWHERE.NOCODE");
        EXPECT_EQ(UserDecimalSeparator(), '.');
    }
}

TEST(UserDecimalSeparator, IsACommaForAGermanLocale) {
    LocaleVariable locale("de_DE.UTF-8");
    try {
        // The name "" means the locale of the environment, so LC_ALL has to be set before this
        // line. The constructor throws when that locale is not installed; the global locale is not
        // changed.
        std::locale probe("");
    } catch (const std::exception&) {
        // GTEST_SKIP returns from the test, and the LocaleVariable still restores LC_ALL on the
        // way out.
        GTEST_SKIP() << "no German locale installed";
    }
    EXPECT_EQ(UserDecimalSeparator(), ',');
}
#endif

}  // namespace
}  // namespace qv
