// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/app_state.h"
#include "input/read_pass.h"

namespace qv::test {

// What the reader and merge tests read into: the program state whose settings
// a pass takes, the list the passes add to, and what the last scan found, as
// a load holds them apart from the state.
struct ReaderState : AppState {
    PointList Points;
    double UnitFactor = 1.0;  // the load's factor from the file's units to the system's
    bool UnitsSuspect = false;
    std::vector<std::string> PrefixList;
    bool PrefixFound = false;
};

// The settings a load gives a pass over a file of the state's current format.
inline MergeSettings MergeSettingsOf(const ReaderState& state) {
    return {state.session.DiscardPrefixes, state.UnitFactor, state.options.SortByPN, state.session.LastLoadFormat};
}
inline PassSettings PassSettingsOf(const ReaderState& state) {
    return {state.surroundings.DecimalSeparator, state.options.SrcUnits, state.options.CommaNorthingFirst, MergeSettingsOf(state)};
}

// A pass as the loader runs one: a pass that reads adds to the state's
// Points, and when it ends its addition, its multi-shot flag and (a pass that
// scans) its findings are taken into the state.
class StatePass {
public:
    StatePass(ReaderState& state, PassKind kind)
        : state_(state), kind_(kind), pass(PassSettingsOf(state), kind, state.Points) {}

    // Ends the pass; true when a reading was stored.
    bool Finish() {
        PassResult result = pass.Finish();
        if (kind_ != PassKind::Read) {
            state_.UnitsSuspect = result.UnitsSuspect;
            state_.PrefixList = result.Prefixes;
            state_.PrefixFound = !result.Prefixes.empty();
        }
        if (kind_ != PassKind::Scan) AddToList(state_.Points, std::move(result.Addition));
        bool& multiShot = state_.request.LoadKind == FileKind::Source ? state_.session.SourceHasMultiShot : state_.session.TargetHasMultiShot;
        multiShot = multiShot || result.MultiShot;
        return result.Merged > 0;
    }

private:
    ReaderState& state_;
    PassKind kind_;

public:
    ReadPass pass;
};

}  // namespace qv::test
