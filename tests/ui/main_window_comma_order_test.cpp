// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

// Comma files that give the northing before the easting: the General
// Settings menu item, its settings file key and the Computed mode's line.
#include <QRadioButton>

#include "core/file_io.h"
#include "ui/main_window_fixture.h"

namespace qv {
namespace {

// The fixture's source and target with each line's two coordinates swapped.
const char* const SourceNorthingFirst =
    "1,2000,1000,900\n2,2100,1100,901\n3,1900,1200,902\n4,2050,1050,903\n5,2200,1300,904\n";
const char* const TargetNorthingFirst = "1,1500,8000,900\n2,1600,7900,901\n3,1700,8100,902\n4,1550,7950,903\n";

class MainWindowCommaOrder : public test::MainWindowTest {
protected:
    bool NorthingFirstChecked() const { return Item("mnuCommaNE")->isChecked(); }
};

TEST_F(MainWindowCommaOrder, TheMenuItemReadsCommaFilesNorthingFirstAndIsSaved) {
    Start();
    EXPECT_EQ(ItemCaption("mnuCommaNE"), "Comma Files Give Northing Before Easting");
    EXPECT_TRUE(Item("mnuCommaNE")->isCheckable());
    EXPECT_EQ(Item("mnuCommaNE")->parent(), Menu("mnuOptions"));
    EXPECT_FALSE(NorthingFirstChecked());
    EXPECT_FALSE(state.options.CommaNorthingFirst);
    for (const bool on : {true, false, true}) {
        Trigger("mnuCommaNE");
        EXPECT_EQ(NorthingFirstChecked(), on);
        EXPECT_EQ(state.options.CommaNorthingFirst, on);
    }

    AddThroughDialog("btnAddOld", File("source.csv", SourceNorthingFirst));
    AddThroughDialog("btnAddNew", File("target.csv", TargetNorthingFirst));
    EXPECT_EQ(state.session.SourcePoints[1].X[0], 1000.0);
    EXPECT_EQ(state.session.SourcePoints[1].Y[0], 2000.0);
    EXPECT_EQ(state.session.TargetPoints[1].X[0], 8000.0);
    // The order is fixed while files read by it are loaded.
    EXPECT_FALSE(Item("mnuCommaNE")->isEnabled());

    Click("btnSaveAll");
    EXPECT_NE(ReadFileBytes(settingsPath).value_or("").find("  UnitConv=CONFIRM\r\n  CommaOrd=NE\r\n"),
              std::string::npos);

    // The exact fit takes point 5 to (7800, 1800), as for the easting-first files.
    Compute(true);
    EXPECT_NEAR(state.session.SourcePoints[5].X[0], 7800.0, 1e-6);
    EXPECT_NEAR(state.session.SourcePoints[5].Y[0], 1800.0, 1e-6);
    EXPECT_TRUE(Shown("lblCommaNE"));
    EXPECT_FALSE(Shown("lblCommaEN"));
    EXPECT_EQ(LabelText("lblCommaNE"), "Comma-Delimited Files Are Read As Point, Northing, Easting");

    Click("btnClr");
    EXPECT_TRUE(Item("mnuCommaNE")->isEnabled());
    EXPECT_TRUE(NorthingFirstChecked());
    EXPECT_FALSE(Shown("lblCommaNE"));

    // The next start reads the order from the settings file.
    state = InitialState({});
    Start();
    EXPECT_TRUE(state.options.CommaNorthingFirst);
    EXPECT_TRUE(NorthingFirstChecked());
}

// Files named on the command line: the file type question asks each comma
// file's order, proposing the option's; a PNEZD source and a PENZD target
// work in one job, and each load summary names the order.
TEST_F(MainWindowCommaOrder, TheFileTypeQuestionChoosesTheOrderOfEachCommaFile) {
    const std::string source = File("source.csv", SourceNorthingFirst);
    const std::string target = File("target.csv", test::TargetText);
    fileTypeButtons = {"btnSource", "btnTarget"};
    std::vector<bool> proposedNorthingFirst;
    dialogShown = [&proposedNorthingFirst](QDialog& dialog) {
        if (dialog.objectName() != "frmQvlFtype") return;
        auto* northingFirst = test::Child<QRadioButton>(dialog, "btnCommaNE");
        EXPECT_FALSE(northingFirst->isHidden());
        proposedNorthingFirst.push_back(northingFirst->isChecked());
        if (proposedNorthingFirst.size() == 1) northingFirst->click();
    };
    Start({source, target});
    EXPECT_EQ(proposedNorthingFirst, (std::vector<bool>{false, false}));
    EXPECT_FALSE(state.options.CommaNorthingFirst);
    EXPECT_EQ(state.session.SourcePoints[1].X[0], 1000.0);
    EXPECT_EQ(state.session.SourcePoints[1].Y[0], 2000.0);
    EXPECT_EQ(state.session.TargetPoints[1].X[0], 8000.0);
    EXPECT_EQ(LabelText("lblLoadSummary").substr(0, 36), "target.csv: comma delimited (PENZD),");
    EXPECT_EQ(LabelText("lblCountCtl"), "4 Common Control Points in Memory");
    // The exact fit takes point 5 to (7800, 1800).
    Compute(true);
    EXPECT_NEAR(state.session.SourcePoints[5].X[0], 7800.0, 1e-6);
    EXPECT_NEAR(state.session.SourcePoints[5].Y[0], 1800.0, 1e-6);
}

TEST_F(MainWindowCommaOrder, ASettingsFileWithoutTheKeyReadsEastingFirst) {
    dir.Write("Quorvel.ini", "[OPTION]\r\n  SrcUnits=ENGLISH\r\n  TgtUnits=ENGLISH\r\n  SortByPN=YES\r\n"
                             "  UnitConv=CONFIRM\r\n");
    Start();
    Activate();
    EXPECT_FALSE(NorthingFirstChecked());
    AddThroughDialog("btnAddOld", File("source.csv", test::SourceText));
    AddThroughDialog("btnAddNew", File("target.csv", test::TargetText));
    EXPECT_EQ(state.session.SourcePoints[1].X[0], 1000.0);
    Compute(true);
    EXPECT_TRUE(Shown("lblCommaEN"));
    EXPECT_FALSE(Shown("lblCommaNE"));
    EXPECT_EQ(LabelText("lblCommaEN"), "Comma-Delimited Files Are Read As Point, Easting, Northing");
    // The line sits below the decimals line, inside its frame.
    const QWidget* line = Child<QWidget>("lblCommaEN");
    EXPECT_GE(line->y(), Child<QWidget>("lblDP")->geometry().bottom());
    EXPECT_LE(line->geometry().bottom(), Child<QWidget>("FrameComputed")->height());
}

}  // namespace
}  // namespace qv
