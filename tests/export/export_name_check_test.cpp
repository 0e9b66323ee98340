// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <string>

#include "core/file_format.h"
#include "export/export_name_check.h"

namespace qv {
namespace {

// Checks when a file name calls for a question before it is written in the chosen format, and what
// that question says. An empty answer means there is nothing to ask; a table of names and formats
// pins that choice, and a second test pins the full wording for one mismatch. Both tests call the
// function directly and touch no file.
TEST(OtherFormatsExtensionQuestion, AsksOnlyWhenTheExtensionMarksAnotherFormat) {
    namespace F = ExportCode;
    const struct {
        const char* name;
        std::uint8_t format;
        bool asked;
    } cases[] = {
        {"/job/out.csv", F::CommaDelimited, false}, {"/job/out.csv", F::SdmsPoints, true},
        {"/job/out.CSV", F::Column80, true},        {"/job/out.sdms", F::SdmsPoints, false},
        {"/job/out.Sdms", F::CommaDelimited, true}, {"/job/out.txt", F::SdmsPoints, false},
        {"/job/out", F::GeopakInputNE, false},      {"/job.csv/out", F::SdmsPoints, false},
        {"/job/out.csv.txt", F::SdmsPoints, false}, {"/job/out.txt.csv", F::GeopakDelimitedSlash, true},
    };
    // Only the last extension of the last path part counts: /job.csv/out and out.csv.txt raise no
    // question, while out.txt.csv does.
    for (const auto& c : cases)
        EXPECT_EQ(!OtherFormatsExtensionQuestion(c.name, c.format).empty(), c.asked) << c.name << " " << int{c.format};
}

TEST(OtherFormatsExtensionQuestion, NamesTheFileBothFormatsAndAsksToWrite) {
    EXPECT_EQ(OtherFormatsExtensionQuestion("/job/out.csv", ExportCode::SdmsPoints),
              "The name out.csv ends in .csv, the extension of Comma-Delimited files, but the chosen format is SDMS "
              "Points.\nWrite SDMS Points records to this file?");
}

}  // namespace
}  // namespace qv
