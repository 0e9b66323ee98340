// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/app_state.h"
#include "core/file_io.h"
#include "core/settings.h"
#ifndef _WIN32
#include "support/file_size_limit.h"
#endif
#include "support/temp_dir.h"

namespace qv {
namespace {

// Checks the settings file both ways: the exact bytes WriteSettings puts out, and what
// ReadSettings makes of good, odd and damaged files. ReadFrom turns bytes into a state and
// WrittenBytes turns a state into bytes, so many tests compare two states by writing both. That
// comparison misses the export format read: writing takes the code in outputs.ExportFormatCode,
// while reading sets the index in options.ExpFType, so the tests check the index by itself.
class SettingsFile : public ::testing::Test {
protected:
    // The state after reading a settings file that holds the given bytes.
    AppState ReadFrom(const std::string& bytes, AppState state = {}) {
        // The state came in by value, so the caller's copy stays as it was, and a key missing from
        // the bytes keeps the value the caller gave.
        ReadSettings(state.options, state.setup, dir.Write("Quorvel.ini", bytes));
        return state;
    }

    // Writes to another name than ReadFrom uses, so the two can be chained without one overwriting
    // the other's file. If the file cannot be read back the result is empty.
    std::string WrittenBytes(const AppState& state) {
        const std::string path = dir.Path() + "/written.ini";
        EXPECT_TRUE(WriteSettings(state.options, state.setup, state.outputs.ExportFormatCode, HeaderValuesOf(state.options), state.options.FileList, path));
        return ReadFileBytes(path).value_or("");
    }

    // GoogleTest makes a new fixture object for each test, so every test starts with its own
    // folder.
    test::TempDir dir;
};

TEST_F(SettingsFile, WritesTheTwentyFiveLinesWithCrLf) {
    AppState state;
    state.options.SrcUnits = false;
    state.options.SortByPN = false;
    state.options.UnitConv = UnitConversion::Never;
    state.options.ModifyDP = true;
    state.options.HDecimal = 2;
    state.options.VDecimal = 4;
    state.outputs.ExportFormatCode = 32;
    state.setup.QualityAppendix = true;
    // The blanks around three of these values must be gone from the file, while the "=" inside the
    // comment must stay. The empty value still gets its line.
    const HeaderValues header{"  T-1234 ", "SP 88", " Widening = phase 2 ", "NAD83", "NAVD88", "State Plane",
                              "", "NGVD29", " Local "};
    const std::string path = dir.Path() + "/Quorvel.ini";
    // The header texts and the file list choice come from the arguments, not from the options:
    // FileList is still on in state.options, yet the file says NO.
    ASSERT_TRUE(WriteSettings(state.options, state.setup, state.outputs.ExportFormatCode, header, false, path));
    EXPECT_EQ(ReadFileBytes(path).value_or(""),
              "[HEADER]\r\n"
              "  THNumber=T-1234\r\n"
              "  SPNumber=SP 88\r\n"
              "  FileList=NO\r\n"
              "  Comments=Widening = phase 2\r\n"
              "  SrcHzDat=NAD83\r\n"
              "  SrcVtDat=NAVD88\r\n"
              "  SrcCoord=State Plane\r\n"
              "  TgtHzDat=\r\n"
              "  TgtVtDat=NGVD29\r\n"
              "  TgtCoord=Local\r\n"
              "[OPTION]\r\n"
              "  SrcUnits=METRIC\r\n"
              "  TgtUnits=ENGLISH\r\n"
              "  SortByPN=NO\r\n"
              "  UnitConv=NEVER\r\n"
              "[REPORT]\r\n"
              "  ModifyDP=YES\r\n"
              "  HDecimal=2\r\n"
              "  VDecimal=4\r\n"
              "  AppendTo=NO\r\n"
              "  QualAppx=YES\r\n"
              "[EXPORT]\r\n"
              "  ExpCntrl=NO\r\n"
              "  ExpFType=32\r\n");
}

TEST_F(SettingsFile, DefaultsAreWrittenAsYesEnglishConfirmAndZero) {
    const std::string bytes = WrittenBytes(AppState{});
    // Searching with the indent and the line end included keeps a longer key or value from
    // matching.
    EXPECT_NE(bytes.find("  FileList=YES\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("  SortByPN=YES\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("  UnitConv=CONFIRM\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("  ExpFType=0\r\n"), std::string::npos);
}

// The options set here differ from their defaults and the nine header texts differ from each
// other, so a value that is skipped or read into the wrong field shows.
TEST_F(SettingsFile, ReadsBackEveryValueWritten) {
    AppState saved;
    saved.options.SrcUnits = false;
    saved.options.TgtUnits = false;
    saved.options.SortByPN = false;
    saved.options.UnitConv = UnitConversion::Always;
    saved.options.ModifyDP = true;
    saved.options.HDecimal = 1;
    saved.options.VDecimal = 4;
    saved.options.AppendTo = true;
    saved.options.ExpCntrl = true;
    saved.outputs.ExportFormatCode = 16;
    saved.setup.QualityAppendix = true;
    const HeaderValues header{"TH 7", "SP-9", "a=b", "h1", "v1", "p1", "h2", "v2", "p2"};
    const std::string path = dir.Path() + "/Quorvel.ini";
    ASSERT_TRUE(WriteSettings(saved.options, saved.setup, saved.outputs.ExportFormatCode, header, false, path));

    AppState read;
    ReadSettings(read.options, read.setup, path);
    EXPECT_EQ(read.options.THNumber, "TH 7");
    EXPECT_EQ(read.options.SPNumber, "SP-9");
    EXPECT_EQ(read.options.Comments, "a=b");
    EXPECT_EQ(read.options.SrcHzDat, "h1");
    EXPECT_EQ(read.options.SrcVtDat, "v1");
    EXPECT_EQ(read.options.SrcCoord, "p1");
    EXPECT_EQ(read.options.TgtHzDat, "h2");
    EXPECT_EQ(read.options.TgtVtDat, "v2");
    EXPECT_EQ(read.options.TgtCoord, "p2");
    EXPECT_FALSE(read.options.FileList);
    EXPECT_FALSE(read.options.SrcUnits);
    EXPECT_FALSE(read.options.TgtUnits);
    EXPECT_FALSE(read.options.SortByPN);
    EXPECT_EQ(read.options.UnitConv, UnitConversion::Always);
    EXPECT_TRUE(read.options.ModifyDP);
    EXPECT_EQ(read.options.HDecimal, 1);
    EXPECT_EQ(read.options.VDecimal, 4);
    EXPECT_TRUE(read.options.AppendTo);
    EXPECT_TRUE(read.options.ExpCntrl);
    // The code 16 is 2^4 and is read back as the index 4.
    EXPECT_EQ(read.options.ExpFType, 4);
    EXPECT_TRUE(read.setup.QualityAppendix);
}

// A file of an older version has no QualAppx line: the appendix stays off
// (or as it was), and only an exact YES switches it on.
TEST_F(SettingsFile, TheQualityAppendixIsOnOnlyForAnExactYes) {
    const std::string olderFile = "[REPORT]\r\n  ModifyDP=NO\r\n  AppendTo=YES\r\n[EXPORT]\r\n  ExpCntrl=NO\r\n";
    const struct {
        std::string bytes;
        bool before;
        bool after;
    } cases[] = {
        {olderFile, false, false}, {olderFile, true, true},        {"  QualAppx=YES\r\n", false, true},
        {"  QualAppx=NO\r\n", true, false}, {"  QualAppx=yes\r\n", true, false}, {"QualAppx=YES", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        AppState before;
        // The starting value tells a missing line from a line that says no: the older file leaves
        // true as it is, while NO and a lower case yes both turn it off.
        before.setup.QualityAppendix = c.before;
        EXPECT_EQ(ReadFrom(c.bytes, before).setup.QualityAppendix, c.after);
    }
}

TEST_F(SettingsFile, UnitConversionAndExportCodeRoundTrip) {
    for (UnitConversion unitConv : {UnitConversion::Ask, UnitConversion::Always, UnitConversion::Never}) {
        AppState saved;
        saved.options.UnitConv = unitConv;
        EXPECT_EQ(ReadFrom(WrittenBytes(saved)).options.UnitConv, unitConv) << UnitConversionWord(unitConv);
    }
    // A code that is a power of two comes back as its exponent, so 32 gives 5. Codes 0 and 1 both
    // give 0, so the index alone cannot tell them apart.
    const struct {
        std::uint8_t code;
        int index;
    } formats[] = {{0, 0}, {1, 0}, {2, 1}, {4, 2}, {8, 3}, {16, 4}, {32, 5}, {64, 6}};
    for (const auto& f : formats) {
        AppState saved;
        saved.outputs.ExportFormatCode = f.code;
        EXPECT_EQ(ReadFrom(WrittenBytes(saved)).options.ExpFType, f.index) << int(f.code);
    }
}

TEST_F(SettingsFile, NorthingFirstCommaFilesRoundTripAndOlderFilesReadEastingFirst) {
    AppState northingFirst;
    northingFirst.options.CommaNorthingFirst = true;
    const std::string bytes = WrittenBytes(northingFirst);
    // The neighbouring lines are part of the search because they fix the place of the added line:
    // last in its section, after UnitConv.
    EXPECT_NE(bytes.find("  UnitConv=CONFIRM\r\n  CommaOrd=NE\r\n[REPORT]\r\n"), std::string::npos) << bytes;
    EXPECT_TRUE(ReadFrom(bytes).options.CommaNorthingFirst);

    // Easting first writes the file as it was before the choice existed.
    const std::string eastingFirst = WrittenBytes(AppState{});
    EXPECT_EQ(eastingFirst.find("CommaOrd"), std::string::npos);
    EXPECT_FALSE(ReadFrom(eastingFirst).options.CommaNorthingFirst);

    const struct {
        const char* line;
        bool northingFirst;
    } values[] = {{"CommaOrd=NE", true}, {"  CommaOrd = NE ", true}, {"CommaOrd=EN", false},
                  {"CommaOrd=ne", false}, {"CommaOrd=", false},       {"CommaOrd=NEN", false}};
    // Each line is read over a state that already has northing first, so a row expecting false
    // shows that the line itself turned it off.
    for (const auto& v : values) EXPECT_EQ(ReadFrom(v.line, northingFirst).options.CommaNorthingFirst, v.northingFirst) << v.line;
}

// ReadSettings receives only the options and the setup, so it cannot restore
// outputs.ExportFormatCode. Without setting 8 again the second file would say ExpFType=0.
TEST_F(SettingsFile, SavingWhatWasReadGivesTheSameFile) {
    const std::string original = WrittenBytes([] {
        AppState s;
        s.options.THNumber = "T9";
        s.options.Comments = "x = y";
        s.options.TgtCoord = "Zone 3";
        s.options.FileList = false;
        s.outputs.ExportFormatCode = 8;
        return s;
    }());
    AppState read = ReadFrom(original);
    read.outputs.ExportFormatCode = 8;  // the export format is chosen through the main window
    EXPECT_EQ(WrittenBytes(read), original);
}

// A known key with an unknown word does not keep the old value; it takes the one its exact word
// would not have given. Only METRIC means metric, only NO switches FileList and SortByPN off, and
// only YES switches ModifyDP and AppendTo on. The first five options start at the opposite of what
// is expected, so keeping the old value would fail.
TEST_F(SettingsFile, ValuesMustBeExactAndCaseSensitive) {
    AppState before;
    before.options.SrcUnits = false;
    before.options.FileList = false;
    before.options.ModifyDP = true;
    before.options.AppendTo = true;
    before.options.SortByPN = false;
    const AppState read = ReadFrom(
        "  SrcUnits=metric\r\n"
        "  FileList=No\r\n"
        "  ModifyDP=yes\r\n"
        "  AppendTo=YES please\r\n"
        "  SortByPN=\r\n"
        "  UnitConv=always\r\n",
        before);
    EXPECT_TRUE(read.options.SrcUnits);
    EXPECT_TRUE(read.options.FileList);
    EXPECT_FALSE(read.options.ModifyDP);
    EXPECT_FALSE(read.options.AppendTo);
    EXPECT_TRUE(read.options.SortByPN);
    EXPECT_EQ(read.options.UnitConv, UnitConversion::Ask);
}

// None of these lines may match: a blank before the equals sign, another letter case, no equals
// sign at all, and a word before the key.
TEST_F(SettingsFile, KeysMustBeExact) {
    AppState before;
    before.options.THNumber = "kept";
    before.options.SPNumber = "kept";
    before.options.Comments = "kept";
    const AppState read = ReadFrom(
        "  THNumber =blank before the equals sign\r\n"
        "  spnumber=lower case\r\n"
        "Comments\r\n"
        "  X Comments=prefixed\r\n",
        before);
    EXPECT_EQ(read.options.THNumber, "kept");
    EXPECT_EQ(read.options.SPNumber, "kept");
    EXPECT_EQ(read.options.Comments, "kept");
}

TEST_F(SettingsFile, AFileWithOneKeyChangesOnlyThatValue) {
    const AppState read = ReadFrom("[OPTION]\r\n  SortByPN=NO\r\n");
    AppState expected;
    expected.options.SortByPN = false;
    EXPECT_EQ(WrittenBytes(read), WrittenBytes(expected));
    // Needs its own check, since the written bytes hold the export code from outputs and not this
    // index.
    EXPECT_EQ(read.options.ExpFType, expected.options.ExpFType);
}

// The first equals sign ends the key; the later ones belong to the value.
TEST_F(SettingsFile, ValuesAreTrimmedAndMayHoldEqualsSigns) {
    const AppState read = ReadFrom("  Comments=  Widening = phase 2 == done  \r\n  THNumber=\r\n");
    EXPECT_EQ(read.options.Comments, "Widening = phase 2 == done");
    EXPECT_EQ(read.options.THNumber, "");
}

// HDecimal is found under two headings, neither of them the [REPORT] it is written under, and the
// later 4 replaces the 2.
TEST_F(SettingsFile, SectionsDoNotMatterAndTheLastOccurrenceWins) {
    const AppState read = ReadFrom(
        "[EXPORT]\n"
        "HDecimal=2\n"
        "\n"
        "[HEADER]\n"
        "  HDecimal=4\n"
        "TgtUnits=METRIC");  // LF endings and no end of the last line
    EXPECT_EQ(read.options.HDecimal, 4);
    EXPECT_FALSE(read.options.TgtUnits);
}

TEST_F(SettingsFile, MissingOrEmptyFileKeepsTheDefaults) {
    AppState state;
    state.options.THNumber = "kept";
    state.options.HDecimal = 2;
    // Both reads go over the same state, so neither the absent nor the empty file may disturb what
    // was set.
    ReadSettings(state.options, state.setup, dir.Path() + "/absent.ini");
    ReadSettings(state.options, state.setup, dir.Write("empty.ini", ""));
    EXPECT_EQ(WrittenBytes(state), WrittenBytes([] {
                  AppState s;
                  s.options.THNumber = "kept";
                  s.options.HDecimal = 2;
                  return s;
              }()));
}

// "&H" and 300 hexadecimal digits: a leading number too big for a double,
// which reads as 0 like every such number.
const std::string Overflowing = "&H" + std::string(300, 'F');

// Ties go to the even number, so 2.5 gives 2 and 3.5 gives 4, and the result is then held to
// 0..255: 255.5 would round to 256 and stays 255. 1e300 still fits a double and is held to 255,
// but a number too big for a double has already been read as 0 and stays 0.
TEST_F(SettingsFile, DecimalPlacesAreRoundedHalfEvenAndHeldToAByte) {
    const struct {
        std::string value;
        int places;
    } cases[] = {
        {"4", 4},       {"2.5", 2},      {"3.5", 4},  {" 1 ft", 1},     {"255", 255},       {"255.5", 255},
        {"300", 255},   {"1e300", 255},  {"-3", 0},   {"-1e300", 0},    {"-0.4", 0},        {"abc", 0},
        {"", 0},        {Overflowing, 0},
    };
    for (const auto& c : cases) {
        const AppState read = ReadFrom("HDecimal=" + c.value + "\r\nVDecimal=" + c.value + "\r\n");
        EXPECT_EQ(read.options.HDecimal, c.places) << c.value;
        EXPECT_EQ(read.options.VDecimal, c.places) << c.value;
    }
}

// The indices follow the base-2 logarithm rounded to the nearest whole number: 3 gives 1.58 and so
// 2, 90 gives 6.49 and so 6, 91 gives 6.51 and so 7, which is past the last index 6 and becomes
// -1. Negative codes give -1 too, but -0.4 and 0.5 count as 0 and give index 0.
TEST_F(SettingsFile, ExportCodeBecomesAnIndexOrNone) {
    const struct {
        std::string value;
        int index;
    } cases[] = {
        {"1", 0},   {"16", 4},  {"64", 6},    {"0", 0},      {"-0.4", 0},     {"abc", 0},
        {"3", 2},   {"1.5", 1}, {"2.5", 1},   {"0.5", 0},    {"90", 6},       {"91", -1},
        {"128", -1}, {"-1", -1}, {"-5", -1},  {"1e300", -1}, {"-1e300", -1},  {Overflowing, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadFrom("ExpFType=" + c.value).options.ExpFType, c.index) << c.value;
}

TEST_F(SettingsFile, AFileOfGarbageIsIgnoredOrGivesValuesInTheirRanges) {
    std::string binary;
    // 167 is odd, so each round of 256 steps yields every byte value once, line ends and equals
    // signs included; the round only shifts where the sequence starts. The 16 rounds make 4096
    // bytes.
    for (int round = 0; round < 16; ++round)
        for (int i = 0; i < 256; ++i) binary.push_back(static_cast<char>((i * 167 + round * 31) % 256));
    // Built with a length because a NUL inside a plain literal would end the text there.
    const std::string nul(1, '\0');
    const std::string tenMegabytes(10 << 20, 'x');
    const struct {
        const char* what;
        std::string bytes;
        std::function<void(AppState&)> expected;  // applied to the defaults
    } cases[] = {
        {"binary bytes", binary, [](AppState&) {}},
        {"NUL bytes", std::string(4096, '\0'), [](AppState&) {}},
        {"NUL bytes inside keys and values",
         "  Sort" + nul + "ByPN=NO\r\n  SrcUnits=METRIC" + nul + "\r\n  TgtUnits=METRIC\r\n  HDecimal=" + nul + "5\r\n",
         [](AppState& s) {
             // The NUL inside SortByPN makes an unknown key and the one after METRIC makes an
             // inexact word, so both options keep their defaults. The intact TgtUnits line after
             // them still counts, so a NUL does not end the reading.
             s.options.TgtUnits = false;
             s.options.HDecimal = 0;  // no leading number
         }},
        {"a line of ten megabytes", tenMegabytes + "\r\n  VDecimal=5\r\n", [](AppState& s) { s.options.VDecimal = 5; }},
        {"a value of ten megabytes", "  THNumber=" + tenMegabytes + "\r\n",
         [&](AppState& s) { s.options.THNumber = tenMegabytes; }},
        {"numbers of thousands of digits",
         "HDecimal=2." + std::string(5000, '0') + "\r\nVDecimal=" + std::string(5000, '9') + "\r\nExpFType=16." +
             std::string(5000, '0') + "\r\n",
         [](AppState& s) {
             // The thousands of zeros after the point change nothing: 2 stays 2, and 16 still
             // gives index 4.
             s.options.HDecimal = 2;
             s.options.VDecimal = 0;  // beyond the range of a double: read as 0
             s.options.ExpFType = 4;
         }},
        {"values of no meaning",
         "  UnitConv=\xff\xfe\r\n  ExpFType=&H" + std::string(20, 'F') + "\r\n  HDecimal=-7e3\r\n  ModifyDP=YES" + nul +
             "\r\n=\r\n==NO\r\n",
         [](AppState& s) {
             s.options.ExpFType = -1;  // far above 64: no format
             // -7000 is held to the lower bound. ModifyDP stays off because YES followed by a NUL
             // is not the exact word, and the lines that start with an equals sign have no key.
             s.options.HDecimal = 0;
         }},
        {"CR-only line ends", "[OPTION]\r  SortByPN=NO\r[REPORT]\r  HDecimal=5\r",
         [](AppState& s) {
             // A lone CR has to end a line; otherwise the whole text would be one line whose key
             // starts with "[OPTION]".
             s.options.SortByPN = false;
             s.options.HDecimal = 5;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const AppState read = ReadFrom(c.bytes);
        AppState expected;
        // The expected state is the defaults plus the few changes of the case, so any other value
        // altered by the garbage shows in the written bytes.
        c.expected(expected);
        EXPECT_EQ(WrittenBytes(read), WrittenBytes(expected));
        EXPECT_EQ(read.options.ExpFType, expected.options.ExpFType);
        EXPECT_TRUE(read.options.HDecimal >= 0 && read.options.HDecimal <= 255) << read.options.HDecimal;
        EXPECT_TRUE(read.options.VDecimal >= 0 && read.options.VDecimal <= 255) << read.options.VDecimal;
        EXPECT_TRUE(read.options.ExpFType >= -1 && read.options.ExpFType <= 6) << read.options.ExpFType;
    }

    // A folder in place of the file is a file that cannot be read.
    AppState fromFolder;
    ReadSettings(fromFolder.options, fromFolder.setup, dir.Path());
    EXPECT_EQ(WrittenBytes(fromFolder), WrittenBytes(AppState{}));
    EXPECT_EQ(fromFolder.options.ExpFType, Options{}.ExpFType);
}

TEST_F(SettingsFile, LineBreaksInAHeaderTextCannotAddLines) {
    AppState state;
    state.options.Comments = "first\r\n  HDecimal=9\nlast";
    const AppState read = ReadFrom(WrittenBytes(state));
    // Each line break character becomes one blank: CR and LF give two, which with the two before
    // HDecimal make four.
    EXPECT_EQ(read.options.Comments, "first    HDecimal=9 last");
    EXPECT_EQ(read.options.HDecimal, 3);
}

TEST_F(SettingsFile, WriteFailsWhenTheFolderIsMissing) {
    const std::string folder = dir.Path() + "/missing";
    EXPECT_FALSE(WriteSettings(Options{}, FitSetup{}, 0, HeaderValues{}, true, folder + "/Quorvel.ini"));
    // The failed write must not create the missing folder either.
    EXPECT_FALSE(std::filesystem::exists(folder));
}

#ifndef _WIN32
// A file size limit (RLIMIT_FSIZE) is of POSIX systems; the failure of each
// write step is tested on every system in write_failures_test.cpp.
TEST_F(SettingsFile, FailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    const std::string old = "[OPTION]\r\n  SortByPN=NO\r\n";
    const std::string path = dir.Write("Quorvel.ini", old);
    bool written;
    {
        // The limit lasts only for this block, so it is lifted before the checks below; the result
        // is declared outside to outlive it.
        const test::FileSizeLimit limit(64);  // below the new file's size
        written = WriteSettings(Options{}, FitSetup{}, 0, HeaderValues{}, true, path);
    }

    EXPECT_FALSE(written);
    EXPECT_EQ(ReadFileBytes(path).value_or(""), old);
    // The one entry left is the old file; a leftover temporary file would make two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()), 1);
}
#endif

}  // namespace
}  // namespace qv
