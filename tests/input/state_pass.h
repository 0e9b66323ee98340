#pragma once

#include <utility>

#include "core/app_state.h"
#include "input/read_pass.h"

namespace qv::test {

// A pass as the loader runs one over the state: a pass that reads merges into
// a copy of WorkingPoints, and when it ends its list, its multi-shot flag and
// (a pass that scans) its findings are taken into the state.
class StatePass {
public:
    StatePass(AppState& state, PassKind kind)
        : state_(state), kind_(kind), pass(PassSettingsOf(state), kind, state.WorkingPoints) {}

    // Ends the pass; true when a reading was stored.
    bool Finish() {
        PassResult result = pass.Finish();
        if (kind_ != PassKind::Read) TakeScanFindings(state_, result);
        if (kind_ != PassKind::Scan) state_.WorkingPoints = std::move(result.Points);
        bool& multiShot = state_.LoadKind == FileKind::Source ? state_.SourceHasMultiShot : state_.TargetHasMultiShot;
        multiShot = multiShot || result.MultiShot;
        return result.Merged > 0;
    }

private:
    AppState& state_;
    PassKind kind_;

public:
    ReadPass pass;
};

}  // namespace qv::test
