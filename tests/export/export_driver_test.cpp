// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "core/file_format.h"
#include "core/number_format.h"
#include "export_fixture.h"
#ifndef _WIN32
#include "support/file_size_limit.h"
#endif

namespace qv {
namespace {

using test::Lines;

// Tests ExportPoints as a whole: which writer a format code picks, which points go out and in what
// order, how many decimals they get, and what happens when the file cannot or must not be written.
// An empty result means success; any other result is the message, and a file already there keeps
// its bytes. Tests of a successful export mostly go through Export, which expects the empty
// message, while the failure tests set name and code and call ExportPoints themselves. FilesInDir
// shows whether anything was left beside the expected file.
class ExportDriverTest : public test::ExportTest {
protected:
    int FilesInDir() const {
        int count = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path())) ++count;
        return count;
    }
};

TEST_F(ExportDriverTest, EachFormatCodeChoosesItsWriterAndReplacesTheFile) {
    Add({"1", 10, 20, 5, "PIN", "TP"});
    // No export sets this value, so the '/' expected after the first case must come from the slash
    // export.
    state.session.GeopakDelimiter = '?';
    // The order of the cases matters, because GeopakDelimiter lasts from one export to the next.
    // Only the slash and semicolon exports set it: the comma export after the slash one still
    // finds '/', and all cases after the semicolon one find ';'.
    struct Case {
        std::uint8_t code;
        std::string text;
        char delimiter;  // GeopakDelimiter afterwards
    } const cases[] = {
        {ExportCode::GeopakDelimitedSlash, Lines({"1,10.000,20.000,5.000,TP/PIN"}), '/'},
        {ExportCode::CommaDelimited, Lines({"1,10.000,20.000,5.000,PIN,TP"}), '/'},
        {ExportCode::GeopakDelimitedSemicolon, Lines({"1,10.000,20.000,5.000,TP;PIN"}), ';'},
        {ExportCode::GeopakInputNE, Lines({"STO POI 1  N 20.000  E 10.000  EL 5.000  FEA TP  DES \"PIN\"", "$ END"}), ';'},
        {ExportCode::GeopakInputXY, Lines({"STO POI 1  X 10.000  Y 20.000  EL 5.000  FEA TP  DES \"PIN\"", "$ END"}), ';'},
        {ExportCode::SdmsPoints, Lines({"AC:SS", "PN:1", "XC:10.000", "YC:20.000", "ZC:5.000", "FE:TP", "PD:PIN"}), ';'},
        {ExportCode::Column80,
         Lines({"0001PIN" + std::string(27, ' ') + "     10.000" "    20.000  " "   5.000 " "TP " "       XXXX"}), ';'},
        // Codes that name no format leave the file empty.
        {0, "", ';'},
        {3, "", ';'},
        {128, "", ';'},
    };
    for (const auto& c : cases) {
        // As a plain uint8_t the code would be printed as a character.
        SCOPED_TRACE(int{c.code});
        // All cases write to one file name, so the text of the case before must be gone, even when
        // the code names no format and nothing takes its place.
        EXPECT_EQ(Export(c.code), c.text);
        EXPECT_EQ(state.session.GeopakDelimiter, c.delimiter);
        EXPECT_EQ(FilesInDir(), 1);
    }
}

TEST_F(ExportDriverTest, PointsInListOrderAndControlPointsOnlyWhenAskedFor) {
    Add({"1", 10, 20, 5, "FIRST", "TP"});
    Add({"2", 10, 20, 5, "CONTROL", "TP", InputFormat::Unrecognized, "", true});
    Add({"3", 10, 20, 5, "THIRD", "TP"});
    // List order 3, 1, 2: the chain, not the record index, decides.
    auto& list = state.session.SourcePoints;
    // Add linked the records as 1, 2, 3. The chain now runs from the head, record 0, to 3, 1 and
    // 2, and a Next of 0 ends it.
    list[0].Next = 3;
    list[3].Next = 1;
    list[1].Next = 2;
    list[2].Next = 0;

    state.options.ExpCntrl = true;
    EXPECT_EQ(Export(ExportCode::CommaDelimited), Lines({
                                                  "3,10.000,20.000,5.000,THIRD,TP",
                                                  "1,10.000,20.000,5.000,FIRST,TP",
                                                  "2,10.000,20.000,5.000,CONTROL,TP",
                                              }));
    // Every format is run, since leaving out control points and following the chain must hold
    // whichever writer is chosen.
    for (const std::uint8_t code : {1, 2, 4, 8, 16, 32, 64}) {
        SCOPED_TRACE(int{code});
        state.options.ExpCntrl = true;
        EXPECT_NE(Export(code).find("CONTROL"), std::string::npos);
        state.options.ExpCntrl = false;
        const std::string text = Export(code);
        EXPECT_EQ(text.find("CONTROL"), std::string::npos);
        // This check must stand beside the next one: if FIRST were missing, find would give npos,
        // the largest value, and the order test would pass.
        EXPECT_NE(text.find("FIRST"), std::string::npos);
        EXPECT_LT(text.find("THIRD"), text.find("FIRST"));
    }
}

// Free decimals keep the digits a value has, but at least one and at most six: 20 becomes 20.0 and
// 0.1234567 becomes 0.123457.
TEST_F(ExportDriverTest, DecimalsThatAreNotFixedGiveOneToSix) {
    Add({"1", 500000.1, 20, 0.1234567, "", ""});
    state.outputs.ExportDecimals = FreeDecimals;
    EXPECT_EQ(Export(ExportCode::CommaDelimited), "1,500000.1,20.0,0.123457\r\n");
    state.outputs.ExportDecimals = 3;
    EXPECT_EQ(Export(ExportCode::CommaDelimited), "1,500000.100,20.000,0.123\r\n");
}

TEST_F(ExportDriverTest, AFolderThatDoesNotExistGivesTheMessage) {
    Add({"1", 10, 20, 5, "PIN", "TP"});
    state.outputs.ExportFileName = dir.Path() + "/no such folder/export.txt";
    state.outputs.ExportFormatCode = ExportCode::GeopakDelimitedSemicolon;
    // A successful semicolon export would change this to ';', so finding '/' afterwards shows that
    // a failed one leaves the session as it was.
    state.session.GeopakDelimiter = '/';
    EXPECT_EQ(ExportPoints(state.options, state.session, state.outputs), "Unable To Write Export File:\n" + state.outputs.ExportFileName);
    EXPECT_EQ(state.session.GeopakDelimiter, '/');
    EXPECT_FALSE(std::filesystem::exists(dir.Path() + "/no such folder"));
}

TEST_F(ExportDriverTest, AnInputFileIsNeverTheExport) {
    Add({"1", 10, 20, 5, "PIN", "TP"});
    const std::string input = dir.Write("input.csv", "1,10,20,5\r\n");
    std::vector<std::string> names = {input};
#ifndef _WIN32
    // Through a symbolic link too (making one on Windows needs a privilege).
    const std::string link = dir.Path() + "/link.csv";
    ASSERT_EQ(::symlink(input.c_str(), link.c_str()), 0);
    names.push_back(link);
#endif
    // The link has a name of its own but leads to the input. Comparing names alone would let the
    // export through and overwrite the source data.
    state.session.TargetFileNames = {input};
    state.outputs.ExportFormatCode = ExportCode::CommaDelimited;
    for (const std::string& name : names) {
        state.outputs.ExportFileName = name;
        EXPECT_EQ(ExportPoints(state.options, state.session, state.outputs), "Unable To Write Export File:\n" + name + "\nIt is one of the input files.");
        EXPECT_EQ(ReadFileBytes(input).value_or(""), "1,10,20,5\r\n");
    }
}

TEST_F(ExportDriverTest, TheReportFileIsNeverTheExport) {
    Add({"1", 10, 20, 5, "PIN", "TP"});
    const std::string report = dir.Write("job.rpt", "\r\nthe report\r\n");
    // The second name spells the same path differently, so a plain comparison of the texts would
    // miss it.
    std::vector<std::string> names = {report, dir.Path() + "/./job.rpt"};
#ifndef _WIN32
    const std::string link = dir.Path() + "/link.rpt";
    ASSERT_EQ(::symlink(report.c_str(), link.c_str()), 0);
    names.push_back(link);
#endif
    state.outputs.ExportFormatCode = ExportCode::CommaDelimited;
    state.outputs.ReportFileName = report;
    for (const std::string& name : names) {
        state.outputs.ExportFileName = name;
        EXPECT_EQ(ExportPoints(state.options, state.session, state.outputs), "Unable To Write Export File:\n" + name + "\nIt is the report file.");
        // The refusal is not a failed system call, and errno must read 0 after it.
        EXPECT_EQ(errno, 0);
        EXPECT_EQ(ReadFileBytes(report).value_or(""), "\r\nthe report\r\n");
    }
    // ReportFileName is still set, so success here shows that only the report itself is refused,
    // not its folder or every export made beside a report.
    state.outputs.ExportFileName = dir.Path() + "/points.csv";
    EXPECT_EQ(ExportPoints(state.options, state.session, state.outputs), "");
}

#ifndef _WIN32
// A file size limit (RLIMIT_FSIZE) is of POSIX systems; the failure of each
// write step is tested on every system in write_failures_test.cpp.
TEST_F(ExportDriverTest, AFailedWriteLeavesTheOldFileAsItWas) {
    // A hundred points make the output far longer than the limit of 100 set below. In the comma
    // format the first record takes 40 bytes with its CR LF, so the third one already passes it.
    for (int i = 0; i < 100; ++i) Add({std::to_string(i + 1), 1000.0 + i, 2000.0 + i, 300, "A POINT", "TP"});
    const std::string old = "1,2,3\r\n";
    dir.Write("export.txt", old);
    for (const std::uint8_t code : {1, 2, 4, 8, 16, 32, 64}) {
        SCOPED_TRACE(int{code});
        state.outputs.ExportFormatCode = code;
        std::string message;
        {
            // The limit object lives only for this block, so the checks below run after it is
            // gone; the message is declared outside to outlast it.
            const test::FileSizeLimit limit(100);
            message = ExportPoints(state.options, state.session, state.outputs);
        }
        EXPECT_EQ(message, "Unable To Write Export File:\n" + state.outputs.ExportFileName);
        // Writing straight over the old file would have lost its text before the limit was
        // reached.
        EXPECT_EQ(FileText(), old);
        EXPECT_EQ(FilesInDir(), 1) << "no temporary file is left";
    }
}
#endif

}  // namespace
}  // namespace qv
