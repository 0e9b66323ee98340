// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "core/app_state.h"
#include "core/file_format.h"
#include "core/file_io.h"
#include "export/export_driver.h"
#include "support/temp_dir.h"

namespace qv::test {

// A source point as an export sees it.
struct ExportPoint {
    ExportPoint(std::string number, double x, double y, double z, std::string description = "",
                std::string feature = "", qv::InputFormat inputFormat = qv::InputFormat::Unrecognized, std::string rawText = "",
                bool isControl = false, int verticalShotCount = 1)
        : Number(std::move(number)), X(x), Y(y), Z(z), Description(std::move(description)),
          Feature(std::move(feature)), InputFormat(inputFormat), RawText(std::move(rawText)),
          IsControl(isControl), VerticalShotCount(verticalShotCount) {}

    std::string Number;
    double X;
    double Y;
    double Z;
    std::string Description;
    std::string Feature;
    qv::InputFormat InputFormat;
    std::string RawText;
    bool IsControl;
    int VerticalShotCount;
};

// Lines, each followed by CR LF.
inline std::string Lines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// SourcePoints filled point by point, exported with three decimals to a
// file in a fresh folder.
class ExportTest : public ::testing::Test {
protected:
    ExportTest() {
        state.outputs.ExportFileName = dir.Path() + "/export.txt";
        state.outputs.ExportDecimals = 3;
    }

    // Appends the point to the end of the list's chain.
    void Add(const ExportPoint& p) {
        PointList& list = state.session.SourcePoints;
        PointRecord& point = list.Records.emplace_back();
        point.PointNumber = p.Number;
        point.X = {p.X, p.X};
        point.Y = {p.Y, p.Y};
        point.Elevation = {p.Z, p.Z};
        point.ShotCount = point.HorizontalShotCount = 1;
        point.VerticalShotCount = p.VerticalShotCount;
        point.Description = p.Description;
        point.Feature = p.Feature;
        point.InputFormat = p.InputFormat;
        point.RawText = p.RawText;
        point.IsControl = p.IsControl;
        int last = 0;
        while (list[last].Next != 0) last = list[last].Next;
        list[last].Next = list.Count();
    }

    // The export file's bytes after an export in the format.
    std::string Export(std::uint8_t formatCode) {
        state.outputs.ExportFormatCode = formatCode;
        EXPECT_EQ(ExportPoints(state.options, state.session, state.outputs), "");
        return FileText();
    }

    std::string FileText() const { return ReadFileBytes(state.outputs.ExportFileName).value_or("<missing>"); }

    TempDir dir;
    AppState state;
};

}  // namespace qv::test
