// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>
#include <vector>

#include "core/file_format.h"
#include "core/session.h"

namespace qv {

// The line that tells what a file gave its system: its name, its format (with
// the order of the coordinates of a comma-delimited file), the points it
// added, the readings merged into points already read, and its readings that
// hold no valid point. Both programs tell it after each load.
std::string LoadSummary(const std::string& fileName, InputFormat format, bool commaNorthingFirst,
                        const LoadCounts& counts);

// The warnings on the readings of a file with one of X and Y equal to 0,
// which carry no position (0 stands for none): those read as elevations only
// and those skipped, each counted with its first point numbers. None when
// the file had no such reading.
std::vector<std::string> HalfPositionedWarnings(const HalfPositionedReadings& readings);

// The lines that name the points in both systems that are no control points
// for want of a position, one line for each system that lacks it (the
// source, the target or both), the first points of each named. Told with the
// load summary; none while every common point is a control point.
std::vector<std::string> WithoutPositionNotes(const Session& session);

}  // namespace qv
