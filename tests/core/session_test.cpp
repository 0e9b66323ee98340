// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include "core/app_state.h"
#include "core/session.h"

namespace qv {
namespace {

// Checks what the session reports about its loaded files and control points. The state is filled
// by hand and grows step by step, so each expectation rests on the assignments before it.
// InputFileNames gives full paths for every input, while FileListText gives one system's file
// names without their folders, joined by "+".
TEST(Session, NamesTheLoadedFilesSourceFirst) {
    AppState state;
    EXPECT_FALSE(FilesLoaded(state.session));
    EXPECT_TRUE(InputFileNames(state.session, state.options).empty());
    EXPECT_EQ(FileListText(state.session, FileKind::Source), "Source Files:");

    // The target is set before the source, so the order of the names cannot come from the order of
    // loading.
    state.session.TargetFileNames = {"/job/t.sdms"};
    EXPECT_TRUE(FilesLoaded(state.session));
    state.session.SourceFileNames = {"/job/a.csv", "/other/b.txt"};
    EXPECT_EQ(InputFileNames(state.session, state.options), (std::vector<std::string>{"/job/a.csv", "/other/b.txt", "/job/t.sdms"}));
    EXPECT_EQ(FileListText(state.session, FileKind::Source), "Source Files:a.csv+b.txt");
    EXPECT_EQ(FileListText(state.session, FileKind::Target), "Target Files:t.sdms");
    // The settings file read is an input too, though no file of a system.
    state.options.SettingsFileName = "/data/Quorvel.ini";
    EXPECT_EQ(InputFileNames(state.session, state.options),
              (std::vector<std::string>{"/job/a.csv", "/other/b.txt", "/job/t.sdms", "/data/Quorvel.ini"}));
    EXPECT_EQ(FileListText(state.session, FileKind::Target), "Target Files:t.sdms");
}

// None and one are written as words, larger counts as digits. Two points are still too few to
// compute; three are enough.
TEST(Session, CountsTheControlPointsAndNeedsThreeToCompute) {
    struct Case {
        std::size_t count;
        const char* text;
        bool computable;
    } const cases[] = {{0, "No Common Control Points in Memory", false},
                       {1, "One Common Control Points in Memory", false},
                       {2, "2 Common Control Points in Memory", false},
                       {3, "3 Common Control Points in Memory", true},
                       {12, "12 Common Control Points in Memory", true}};
    for (const auto& c : cases) {
        AppState state;
        // Default points will do, since the cases differ only in their count.
        state.session.ControlPoints.resize(c.count);
        EXPECT_EQ(ControlPointCountText(state.session), c.text);
        EXPECT_EQ(ComputeAvailable(state.session), c.computable) << c.count;
    }
}

}  // namespace
}  // namespace qv
