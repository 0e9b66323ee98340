// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "core/constants.h"
#include "core/startup.h"
#include "support/temp_dir.h"

namespace qv {
namespace {

TEST(DegreesPerRadian, IsFortyFiveOverArctanOfOne) { EXPECT_EQ(DegreesPerRadian, 57.29577951308232); }

TEST(SettingsFolder, FollowsAppDataThenTheConfigFolder) {
    const struct {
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
    EXPECT_TRUE(EnsureSettingsFolder(dir.Path() + "/" + std::string(user.begin(), user.end()) + "/KorvidAppsData"));
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(dir.Path()) / user / "KorvidAppsData"));
}

TEST(SettingsFolder, CannotBeMadeWhereAFileStandsOrWithoutAName) {
    test::TempDir dir;
    const std::string file = dir.Write("KorvidAppsData", "not a folder");
    EXPECT_FALSE(EnsureSettingsFolder(file));
    EXPECT_FALSE(EnsureSettingsFolder(file + "/below"));
    EXPECT_FALSE(EnsureSettingsFolder(""));
}

// A state as it stands after files were loaded and a report computed.
AppState BusyState() {
    AppState state;
    PointRecord point;
    point.PointNumber = "1";
    point.ShotCount = 1;
    for (PointList* list : {&state.SourcePoints, &state.TargetPoints}) {
        list->Records.push_back(point);
        list->Records[0].Next = 1;
    }
    state.ControlPoints.push_back(ControlPoint{true, 1.0, 1, 1});
    state.SourceFileNames = {"/d/a.txt"};
    state.TargetFileNames = {"/d/b.txt"};
    state.ReportComputed = true;
    state.TransformControlPoints = true;
    state.SourceHasMultiShot = true;
    state.TargetHasMultiShot = true;
    state.InputFolder = "/d";
    state.ReportFileName = "/d/a.rpt";
    state.ExportFileName = "/d/a.out";
    state.ExportDecimalsFixed = true;
    state.DiscardPrefixes = {"A"};
    state.Window = {WindowMode::Computed, true};
    // Options and header texts
    state.SrcUnits = false;
    state.TgtUnits = false;
    state.UnitConv = UnitConversion::Never;
    state.SortByPN = false;
    state.ModifyDP = true;
    state.HDecimal = 2;
    state.AppendTo = true;
    state.FileList = false;
    state.ExpCntrl = true;
    state.ExpFType = 5;
    state.ExportFormatCode = 32;
    state.THNumber = "T1";
    state.Comments = "c";
    state.TgtCoord = "p";
    state.DefaultReportFileName = "/d/a.rpt";
    state.ReportText = "report";
    return state;
}

TEST(ClearAll, EmptiesWhatWasLoadedAndComputed) {
    AppState state = BusyState();
    ClearAll(state);
    for (const PointList* list : {&state.SourcePoints, &state.TargetPoints}) {
        EXPECT_EQ(list->Count(), 0);
        EXPECT_EQ((*list)[0].Next, 0);
    }
    EXPECT_TRUE(state.ControlPoints.empty());
    EXPECT_TRUE(state.SourceFileNames.empty());
    EXPECT_TRUE(state.TargetFileNames.empty());
    EXPECT_FALSE(state.ReportComputed);
    EXPECT_FALSE(state.TransformControlPoints);
    EXPECT_FALSE(state.SourceHasMultiShot);
    EXPECT_FALSE(state.TargetHasMultiShot);
    EXPECT_EQ(state.InputFolder, "");
    EXPECT_EQ(state.ReportFileName, "");
    EXPECT_EQ(state.ExportFileName, "");
    EXPECT_FALSE(state.ExportDecimalsFixed);
    EXPECT_TRUE(state.DiscardPrefixes.empty());
    EXPECT_EQ(state.Window.Mode, WindowMode::Settings);
    EXPECT_FALSE(state.Window.ExportEnabled);
}

TEST(ClearAll, KeepsOptionsHeaderTextsAndTheReport) {
    AppState state = BusyState();
    ClearAll(state);
    EXPECT_FALSE(state.SrcUnits);
    EXPECT_FALSE(state.TgtUnits);
    EXPECT_EQ(state.UnitConv, UnitConversion::Never);
    EXPECT_FALSE(state.SortByPN);
    EXPECT_TRUE(state.ModifyDP);
    EXPECT_EQ(state.HDecimal, 2);
    EXPECT_TRUE(state.AppendTo);
    EXPECT_FALSE(state.FileList);
    EXPECT_TRUE(state.ExpCntrl);
    EXPECT_EQ(state.ExpFType, 5);
    EXPECT_EQ(state.ExportFormatCode, 32);
    EXPECT_EQ(state.THNumber, "T1");
    EXPECT_EQ(state.Comments, "c");
    EXPECT_EQ(state.TgtCoord, "p");
    EXPECT_EQ(state.DefaultReportFileName, "/d/a.rpt");
    EXPECT_EQ(state.ReportText, "report");
}

TEST(InitialState, HoldsTheStartUpValues) {
    const AppState state = InitialState({{2026, 6, 19}, ','});
    EXPECT_EQ(state.Today.Year, 2026);
    EXPECT_EQ(state.Today.Month, 6);
    EXPECT_EQ(state.Today.Day, 19);
    EXPECT_EQ(state.LocaleDecimalSeparator, ',');
    EXPECT_EQ(state.TransformMethod, TransformKind::None);
    EXPECT_FALSE(state.AppendTo);
    EXPECT_TRUE(state.FileList);
    EXPECT_EQ(state.ReportHDecimals, 3);
    EXPECT_EQ(state.ReportVDecimals, 3);
    EXPECT_EQ(state.HDecimal, 3);
    EXPECT_EQ(state.VDecimal, 3);
    EXPECT_TRUE(state.SrcUnits);
    EXPECT_TRUE(state.TgtUnits);
    EXPECT_EQ(state.ExpFType, -1);
    EXPECT_TRUE(state.SortByPN);
    EXPECT_FALSE(state.ExpCntrl);
    EXPECT_FALSE(state.UseWeights);
    EXPECT_EQ(state.UnitConv, UnitConversion::Ask);
    EXPECT_EQ(state.GeopakDelimiter, ';');
    EXPECT_FALSE(state.ModifyDP);
    EXPECT_EQ(state.ExportFormatCode, 0);
    EXPECT_FALSE(state.FromCommandLine);
    EXPECT_FALSE(state.FirstCommandLineFile);
    EXPECT_EQ(state.LoadKind, FileKind::Skip);
    EXPECT_EQ(state.SourcePoints.Count(), 0);
    EXPECT_TRUE(state.SourceFileNames.empty());
    EXPECT_EQ(state.THNumber, "");
    EXPECT_EQ(state.Window.Mode, WindowMode::Settings);
    EXPECT_FALSE(state.Window.ExportEnabled);
}

#ifndef _WIN32
// The locale variables are of POSIX systems; Windows takes the user's
// regional settings.

// Sets LC_ALL for the life of the object and restores it afterwards.
class LocaleVariable {
public:
    explicit LocaleVariable(const char* value) {
        if (const char* old = std::getenv("LC_ALL")) old_ = old;
        setenv("LC_ALL", value, 1);
    }
    ~LocaleVariable() {
        if (old_) setenv("LC_ALL", old_->c_str(), 1);
        else unsetenv("LC_ALL");
    }

private:
    std::optional<std::string> old_;
};

TEST(UserDecimalSeparator, IsAPointForTheCLocaleOrAnUnknownOne) {
    {
        LocaleVariable locale("C");
        EXPECT_EQ(UserDecimalSeparator(), '.');
    }
    {
        LocaleVariable locale("xx_NOWHERE.NOCODE");
        EXPECT_EQ(UserDecimalSeparator(), '.');
    }
}

TEST(UserDecimalSeparator, IsACommaForAGermanLocale) {
    LocaleVariable locale("de_DE.UTF-8");
    try {
        std::locale probe("");
    } catch (const std::exception&) {
        GTEST_SKIP() << "no German locale installed";
    }
    EXPECT_EQ(UserDecimalSeparator(), ',');
}
#endif

}  // namespace
}  // namespace qv
