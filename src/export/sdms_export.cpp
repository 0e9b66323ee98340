// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "export/sdms_export.h"

#include "core/file_format.h"
#include "core/text.h"
#include "export/export_lines.h"

namespace qv {
namespace {

constexpr std::size_t BytesPerRecord = 96;
constexpr char RecordEnd = '`';

// Calls take(record) for each record of a text of records that each end with
// a backquote; a last record without one counts too.
template <typename Take>
void ForEachRecord(std::string_view text, Take take) {
    while (!text.empty()) {
        const auto end = text.find(RecordEnd);
        take(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
}

// The texts of a point's new coordinates.
struct Values {
    Values(const PointRecord& point, int decimals)
        : x(CoordinateText(xBuffer, point.X[0], decimals)),
          y(CoordinateText(yBuffer, point.Y[0], decimals)),
          z(ElevationText(zBuffer, point.Elevation[0], decimals)) {}
    Values(const Values&) = delete;
    Values& operator=(const Values&) = delete;

    CoordinateBuffer xBuffer, yBuffer, zBuffer;
    std::string_view x, y, z;
};

// A coordinate record gets the new value after its code; the records of an
// elevation that is now 0 are left out; other records stay as they were.
void AppendKeptRecord(std::string_view record, const Values& values, std::string& out) {
    const std::string_view code = record.substr(0, 3);
    const std::string_view* value = nullptr;
    if (code == "XC:" || code == "XX:") value = &values.x;
    else if (code == "YC:" || code == "YY:") value = &values.y;
    else if (code == "ZC:" || code == "ZZ:") value = &values.z;
    if (value == nullptr) {
        AppendLine(out, record);
    } else if (value != &values.z || !value->empty()) {
        out.append(code);
        AppendLine(out, *value);
    }
}

void AppendNewGroup(const PointRecord& point, const Values& values, std::string& out) {
    AppendLine(out, "AC:SS");
    out.append("PN:");
    AppendLine(out, point.PointNumber);
    out.append("XC:");
    AppendLine(out, values.x);
    out.append("YC:");
    AppendLine(out, values.y);
    out.append(point.VerticalShotCount > 1 ? "ZZ:" : "ZC:");
    AppendLine(out, values.z);
    if (!point.Feature.empty()) {
        out.append("FE:");
        AppendLine(out, TrimBlanks(point.Feature));
    }
    if (!point.Description.empty()) {
        out.append("PD:");
        AppendLine(out, TrimBlanks(point.Description));
    }
}

}  // namespace

void WriteSdmsPoints(const Options& options, const Session& session, const Outputs& outputs, TextOutlet* exportOutlet, std::string& out) {
    if (session.FirstSourceFormat == InputFormat::SdmsPoints)
        ForEachRecord(session.SourcePoints[0].RawText, [&](std::string_view line) { AppendLine(out, line); });
    const int decimals = outputs.ExportDecimals;
    AppendPointsInListOrder(options, session, exportOutlet, out, BytesPerRecord, [&](const PointRecord& point, std::string& text) {
        const Values values(point, decimals);
        if (point.InputFormat == InputFormat::SdmsPoints)
            ForEachRecord(point.RawText, [&](std::string_view record) { AppendKeptRecord(record, values, text); });
        else
            AppendNewGroup(point, values, text);
    });
}

}  // namespace qv
