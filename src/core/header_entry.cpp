// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/header_entry.h"

#include "core/text.h"

namespace qv {

// Replaces nine header texts of the options on each call, whatever they held before, so an item
// the user has cleared also clears its stored text. Each value is trimmed into a string of its
// own; the entered values stay unchanged.
void StoreHeaderValues(Options& options, const HeaderValues& values) {
    const auto trimmed = [](const std::string& text) { return std::string(TrimBlanks(text)); };
    options.THNumber = trimmed(values.THNumber);
    options.SPNumber = trimmed(values.SPNumber);
    options.Comments = trimmed(values.Comments);
    options.SrcHzDat = trimmed(values.SrcHzDat);
    options.SrcVtDat = trimmed(values.SrcVtDat);
    options.SrcCoord = trimmed(values.SrcCoord);
    options.TgtHzDat = trimmed(values.TgtHzDat);
    options.TgtVtDat = trimmed(values.TgtVtDat);
    options.TgtCoord = trimmed(values.TgtCoord);
}

}  // namespace qv
