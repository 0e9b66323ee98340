#include "core/point_list.h"

#include "core/huge_pages.h"

namespace qv {

void EmptyList(PointList& list) {
    list.Records.assign(1, PointRecord{});
}

void CopyList(PointList& to, const PointList& from) {
    if (&to == &from) return;
    PointList copy;
    copy.Records.reserve(from.Records.size());
    AdviseHugePages(copy.Records.data(), copy.Records.capacity() * sizeof(PointRecord));
    copy.Records.assign(from.Records.begin(), from.Records.end());
    to = std::move(copy);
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
