// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <iosfwd>
#include <string>

#include "core/point_list.h"

namespace qv::batch {

// One line per point in list order, fields separated by tabs: the system
// name, point number, X, Y and elevation of slot 0 in the shortest text that
// reads back to the same double, the three shot counts, 1 or 0 for a control
// point, description and feature.
void ListPoints(const PointList& list, const std::string& systemName, std::ostream& out);

}  // namespace qv::batch
