// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/number_format.h"
#include "core/options.h"
#include "core/point_list.h"
#include "core/session.h"
#include "core/text_outlet.h"
#include "core/two_thread_texts.h"

namespace qv {

// The line and its CR LF.
void AppendLine(std::string& out, std::string_view line);

// A coordinate as the delimited, Geopak input and SDMS exports write it: six
// spaces for 0. The text lies in buffer.
std::string_view CoordinateText(CoordinateBuffer& buffer, double value, int decimals);

// An elevation as the delimited and SDMS exports write it: empty for 0.
std::string_view ElevationText(CoordinateBuffer& buffer, double value, int decimals);

// The texts of a list's points, made in the order of the records, and the
// list's links.
struct PointTexts {
    std::string Text;
    std::vector<std::size_t> Start;  // Start[i] to Start[i + 1]: the text of record i
    std::vector<int> Next;
};

// Appends the point texts to out following the links from record 0,
// handing out to the outlet, when there is one, as it fills.
void AppendInListOrder(const PointTexts& texts, std::string& out, TextOutlet* outlet);

// Hands out to the outlet, when there is one, once it holds OutletPartBytes.
void PassOnWhenFull(std::string& out, TextOutlet* outlet);

// Makes room for about bytes more at the end of out, with room for a
// closing line too, so that neither moves the whole text.
void ReserveExportText(std::string& out, std::size_t bytes);

// True when the list's order is the order of its records.
bool InRecordOrder(const PointList& list);

// Whether an export writes the point of SourcePoints: every point that is no
// control point, and the enabled control points when ExpCntrl is set.
inline bool IsExported(const Options& options, const PointRecord& point) {
    return options.ExpCntrl || !point.IsControl;
}

// Calls appendPoint(point, text) for every point of SourcePoints that an
// export writes (IsExported), and appends the texts to out in list order,
// handing out to the export outlet as it fills. The texts are made on two threads
// (MakeTextsInOrder): appendPoint only reads the state and the point. When the
// list order differs from the order of the records, the texts are made in the
// order the records lie in memory and then copied in list order, so that a
// large list is read from memory in sequence.
template <typename AppendPoint>
void AppendPointsInListOrder(const Options& options, const Session& session, TextOutlet* exportOutlet, std::string& out, std::size_t bytesPerPoint,
                             AppendPoint appendPoint) {
    const PointList& list = session.SourcePoints;
    const std::size_t count = static_cast<std::size_t>(list.Count());
    const auto makeText = [&](std::size_t i, std::string& text) {
        const PointRecord& point = list.Records[i + 1];
        if (IsExported(options, point)) appendPoint(point, text);
    };
    if (InRecordOrder(list)) {
        if (!exportOutlet) ReserveExportText(out, count * bytesPerPoint);
        MakeTextsInOrder(count, makeText, [&](std::size_t, std::string_view text) {
            out.append(text);
            PassOnWhenFull(out, exportOutlet);
        });
        return;
    }
    PointTexts texts;
    ReserveExportText(texts.Text, count * bytesPerPoint);
    texts.Start.resize(count + 2);
    texts.Next.resize(count + 1);
    for (std::size_t i = 0; i <= count; ++i) texts.Next[i] = list.Records[i].Next;
    MakeTextsInOrder(count, makeText, [&](std::size_t i, std::string_view text) {
        texts.Text.append(text);
        texts.Start[i + 2] = texts.Text.size();
    });
    AppendInListOrder(texts, out, exportOutlet);
}

}  // namespace qv
