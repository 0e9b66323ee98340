// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "export/export_lines.h"

#include "core/aligned_fields.h"
#include "core/number_format.h"
#include "core/room.h"
#include "core/text.h"

namespace qv {

// Holds the steps shared by the export writers for building text and handing it on. A list is
// chained by Next from record 0, and InRecordOrder tells whether that chain simply runs through
// memory. If it does not, the texts are first made in record order and AppendInListOrder then
// copies them along the links. Finished text gathers in out, and what the outlet has not taken at
// the end is left there for the caller.
void ReserveExportText(std::string& out, std::size_t bytes) {
    constexpr std::size_t slack = 4096;
    ReserveRoom(out, bytes + slack);
}

// Three records are in order when Next of records 0 to 3 reads 1, 2, 3, 0. An empty list counts as
// ordered.
bool InRecordOrder(const PointList& list) {
    const int count = list.Count();
    for (int i = 0; i < count; ++i)
        if (list[i].Next != i + 1) return false;
    return count == 0 || list[count].Next == 0;
}

void PassOnWhenFull(std::string& out, TextOutlet* outlet) {
    if (outlet && out.size() >= OutletPartBytes) outlet->Take(out);
}

void AppendInListOrder(const PointTexts& texts, std::string& out, TextOutlet* outlet) {
    const std::string_view text = texts.Text;
    // Next also holds the link of record 0, so it has one entry more than there are points.
    const int count = static_cast<int>(texts.Next.size()) - 1;
    if (!outlet) ReserveExportText(out, text.size());
    // The count guard keeps a damaged chain from looping forever.
    for (int i = texts.Next[0], steps = 0; i > 0 && i <= count && steps < count; i = texts.Next[i], ++steps) {
        // Start[i + 1] exists for the last record too, as Start has one entry more than Next. A
        // point that is not exported has an empty range and adds nothing.
        out.append(text.substr(texts.Start[i], texts.Start[i + 1] - texts.Start[i]));
        PassOnWhenFull(out, outlet);
    }
}

void AppendLine(std::string& out, std::string_view line) {
    out.append(line).append(CrLf);
}

std::string_view CoordinateText(CoordinateBuffer& buffer, double value, int decimals) {
    return FormatCoordinate(buffer, value, decimals, true);
}

std::string_view ElevationText(CoordinateBuffer& buffer, double value, int decimals) {
    return TrimBlanks(FormatCoordinate(buffer, value, decimals, true));
}

}  // namespace qv
