// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/header_entry.h"

#include "core/text.h"

namespace qv {

void StoreHeaderValues(AppState& state, const HeaderValues& values) {
    const auto trimmed = [](const std::string& text) { return std::string(TrimBlanks(text)); };
    state.THNumber = trimmed(values.THNumber);
    state.SPNumber = trimmed(values.SPNumber);
    state.Comments = trimmed(values.Comments);
    state.SrcHzDat = trimmed(values.SrcHzDat);
    state.SrcVtDat = trimmed(values.SrcVtDat);
    state.SrcCoord = trimmed(values.SrcCoord);
    state.TgtHzDat = trimmed(values.TgtHzDat);
    state.TgtVtDat = trimmed(values.TgtVtDat);
    state.TgtCoord = trimmed(values.TgtCoord);
}

}  // namespace qv
