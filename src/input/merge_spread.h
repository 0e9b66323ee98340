// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/file_kind.h"
#include "core/options.h"
#include "core/point_list.h"
#include "core/session.h"

namespace qv {

// The horizontal spread of a point's readings: the diagonal of the smallest
// box along X and Y that holds every reading with a position, for two
// readings the distance between them; 0 with fewer than two such readings.
double HorizontalSpread(const PointRecord& point);

// The widest spread, in the system's units, that repeated shots of one point
// plausibly show, from the spreads of the points a file merged readings into:
// 100 times their median, but at least 1 and at most 100. Repeated shots agree
// to a few hundredths, and 100 times a file's usual agreement leaves room for
// a rough shot; the least, 1 foot or meter, keeps a file whose repeated shots
// agree exactly from naming small differences; the most, 100, catches a file
// of the other system, whose points are nearly all off, so that their median
// measures nothing.
double PlausibleSpread(std::vector<double> spreads);

// Looks, after a file is loaded into a system, for points whose readings lie
// farther apart than repeated shots of a point do, as when a file of the
// other system is loaded into it. Made just before the load, from what the
// system holds; asked after it.
class MergeSpreadCheck {
public:
    MergeSpreadCheck(const Session& session, FileKind kind);

    // The warning about the points the file loaded since merged readings
    // into, as lines of text: their count, the widest spread, the first five
    // point numbers and the files the readings come from. None when every
    // such point's spread is plausible (PlausibleSpread) or no file was loaded.
    std::vector<std::string> WarningLines(const Options& options, const Session& session) const;

private:
    FileKind kind_;
    std::size_t filesBefore_;
    std::vector<int> positionsBefore_;  // by record index: the readings with a position each point had
};

// Keeps the warning of a load, its lines joined by blanks, among the state's
// LoadWarnings, which Compute and the results document tell again.
void KeepLoadWarning(Session& session, const std::vector<std::string>& lines);

}  // namespace qv
