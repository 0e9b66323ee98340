// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "export/delimited_export.h"

#include <algorithm>
#include <initializer_list>

#include "core/aligned_fields.h"
#include "core/file_format.h"
#include "core/text.h"
#include "export/export_lines.h"

namespace qv {
namespace {

// Room for a typical record, so that a large export grows its text only rarely.
constexpr std::size_t BytesPerRecord = 64;

// The header comment kept from the first source file, when it was of one of
// the given formats.
void AppendHeaderOf(const Session& session, std::initializer_list<InputFormat> formats, std::string& out) {
    const std::string_view header = session.SourcePoints[0].RawText;
    if (std::ranges::find(formats, session.FirstSourceFormat) != formats.end() && !header.empty())
        AppendLine(out, header);
}

// number,X,Y,Z with the export's decimals; number,Y,X,Z when the northing comes first.
void AppendNumberAndCoordinates(const PointRecord& point, int decimals, std::string& out, bool northingFirst = false) {
    CoordinateBuffer buffer;
    const double first = northingFirst ? point.Y[0] : point.X[0];
    const double second = northingFirst ? point.X[0] : point.Y[0];
    out.append(point.PointNumber).append(1, ',').append(CoordinateText(buffer, first, decimals));
    out.append(1, ',').append(CoordinateText(buffer, second, decimals));
    out.append(1, ',').append(ElevationText(buffer, point.Elevation[0], decimals));
}

// A comma and the text, in double quotes when it holds a comma (and no
// double quote), so that the comma reader reads it back as one field.
void AppendCommaField(std::string& out, std::string_view text) {
    const bool quoted = text.find(',') != std::string_view::npos && text.find('"') == std::string_view::npos;
    out.append(1, ',');
    if (quoted) out.append(1, '"');
    out.append(text);
    if (quoted) out.append(1, '"');
}

}  // namespace

void WriteCommaDelimited(const Options& options, const Session& session, const Outputs& outputs, TextOutlet* exportOutlet, std::string& out) {
    AppendHeaderOf(session, {InputFormat::CommaDelimited}, out);
    const bool keepFields = session.FirstSourceFormat == InputFormat::CommaDelimited;
    AppendPointsInListOrder(options, session, exportOutlet, out, BytesPerRecord, [&](const PointRecord& point, std::string& text) {
        const std::size_t start = text.size();
        AppendNumberAndCoordinates(point, outputs.ExportDecimals, text, options.CommaNorthingFirst);
        AppendCommaField(text, TrimBlanks(point.Description));
        AppendCommaField(text, TrimBlanks(point.Feature));
        if (keepFields && point.InputFormat == InputFormat::CommaDelimited && !point.RawText.empty())
            text.append(1, ',').append(point.RawText);
        while (text.size() > start && text.back() == ',') text.pop_back();
        text.append(CrLf);
    });
}

void WriteGeopakDelimited(const Options& options, const Session& session, const Outputs& outputs, TextOutlet* exportOutlet, char delimiter, std::string& out) {
    // A header comment is a "$" line in either delimiter's files.
    AppendHeaderOf(session, {InputFormat::GeopakDelimitedSemicolon, InputFormat::GeopakDelimitedSlash}, out);
    AppendPointsInListOrder(options, session, exportOutlet, out, BytesPerRecord, [&](const PointRecord& point, std::string& text) {
        AppendNumberAndCoordinates(point, outputs.ExportDecimals, text);
        const std::string_view description = TrimBlanks(point.Description);
        if (!point.Feature.empty()) text.append(1, ',').append(TrimBlanks(point.Feature));
        if (!description.empty())
            text.append(1, delimiter).append(description);
        else if (point.Feature.empty())
            text.append(1, ',').append(1, delimiter);
        text.append(CrLf);
    });
}

}  // namespace qv
