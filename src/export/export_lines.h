#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/app_state.h"
#include "core/huge_pages.h"

namespace qv {

// The line and its CR LF.
void AppendLine(std::string& out, std::string_view line);

// A coordinate as the delimited, Geopak input and SDMS exports write it: six spaces for 0.
std::string CoordinateText(double value, int decimals);

// An elevation as the delimited and SDMS exports write it: empty for 0.
std::string ElevationText(double value, int decimals);

// The texts of a list's points, made in the order of the records, and the
// list's links.
struct PointTexts {
    std::string Text;
    std::vector<std::size_t> Start;  // Start[i] to Start[i + 1]: the text of record i
    std::vector<int> Next;
};

// Appends the point texts to out following the links from record 0.
void AppendInListOrder(const PointTexts& texts, std::string& out);

// Calls appendPoint(point, text) for every point of WorkingPoints that an
// export writes (enabled control points only when ExpCntrl is set) and
// appends the texts to out in list order. The texts are made in the order the
// records lie in memory and then copied in list order, so that a large list
// whose order differs from its memory order is read from memory in sequence.
template <typename AppendPoint>
void AppendPointsInListOrder(const AppState& state, std::string& out, std::size_t bytesPerPoint,
                             AppendPoint appendPoint) {
    const PointList& list = state.WorkingPoints;
    const std::size_t count = static_cast<std::size_t>(list.Count());
    PointTexts texts;
    texts.Text.reserve(count * bytesPerPoint);
    AdviseHugePages(texts.Text.data(), texts.Text.capacity());
    texts.Start.resize(count + 2);
    texts.Next.resize(count + 1);
    for (std::size_t i = 0; i <= count; ++i) {
        const PointRecord& point = list.Records[i];
        texts.Start[i] = texts.Text.size();
        texts.Next[i] = point.Next;
        if (i > 0 && (state.ExpCntrl || !point.IsControl)) appendPoint(point, texts.Text);
    }
    texts.Start[count + 1] = texts.Text.size();
    AppendInListOrder(texts, out);
}

}  // namespace qv
