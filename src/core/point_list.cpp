// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/point_list.h"

namespace qv {

void EmptyList(PointList& list) {
    list.Records.assign(1, PointRecord{});
}

std::vector<int> Walk(const PointList& list) {
    std::vector<int> order;
    order.reserve(static_cast<std::size_t>(list.Count()));
    // The guard on the count keeps a damaged chain from looping forever.
    for (int i = list[0].Next; i != 0 && static_cast<int>(order.size()) < list.Count(); i = list[i].Next)
        order.push_back(i);
    return order;
}

}  // namespace qv
