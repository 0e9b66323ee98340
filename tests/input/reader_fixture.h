// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/app_state.h"
#include "core/line_reader.h"
#include "input/read_pass.h"
#include "input/state_pass.h"

namespace qv {

// A point file's fields as a reader should find them, checked on the stored
// point (its first shot, the file being read in its own units).
struct ExpectedPoint {
    std::string Number;
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
    std::string Description;
    std::string Feature;
};

inline void ExpectPoint(const PointRecord& point, const ExpectedPoint& expected, const std::string& rawText) {
    EXPECT_EQ(point.PointNumber, expected.Number);
    ASSERT_GE(point.ShotCount, 1);
    EXPECT_EQ(point.X[1], expected.X);
    EXPECT_EQ(point.Y[1], expected.Y);
    EXPECT_EQ(point.Elevation[1], expected.Z);
    EXPECT_EQ(point.Description, expected.Description);
    EXPECT_EQ(point.Feature, expected.Feature);
    EXPECT_EQ(point.RawText, rawText);
}

// A source file of one format read into an empty list.
class ReaderTest : public ::testing::Test {
protected:
    explicit ReaderTest(InputFormat format) {
        state.session.LastLoadFormat = format;
        state.request.LoadKind = FileKind::Source;
    }

    // One pass of the reader over the text; true when a point was stored.
    template <typename Reader>
    bool Pass(std::string text, bool scanOnly, Reader read) {
        LineReader lines(std::move(text));
        test::StatePass run(state, scanOnly ? PassKind::Scan : PassKind::Read);
        read(lines, run.pass);
        return run.Finish();
    }

    const PointList& Points() const { return state.Points; }

    test::ReaderState state;
};

}  // namespace qv
