// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "export/column80_export.h"

#include <algorithm>

#include "core/aligned_fields.h"
#include "core/file_format.h"
#include "core/number_format.h"
#include "export/export_lines.h"

namespace qv {
namespace {

constexpr std::size_t RecordWidth = 80;
constexpr int MostDecimals = 3;

// Columns (counted from 0) where the record's parts begin.
constexpr std::size_t XStart = 34;
constexpr std::size_t ZEnd = 66;

constexpr std::size_t NumberWidth = 4;
constexpr std::size_t DescriptionWidth = 30;
constexpr std::size_t XWidth = 11;
constexpr std::size_t YValueWidth = 10;  // then two blanks
constexpr std::size_t ZValueWidth = 8;   // then one blank
constexpr std::size_t FeatureWidth = 3;
constexpr std::string_view RecordTail = "       XXXX";

// Blanks enough to right-align any of the coordinate fields.
constexpr std::string_view Blanks = "            ";

// Columns 35 to 66: X right-aligned in 11; Y right-aligned in 10 and two
// blanks, or, when its text is longer (above 999999.995 with three decimals),
// the text and one blank; Z right-aligned in 8 and one blank.
// A longer value is written whole, so that no digit is lost and what follows moves right.
void AppendCoordinateFields(const PointRecord& point, int decimals, std::string& out) {
    CoordinateBuffer buffer;
    AppendRightAligned(out, Blanks, FormatCoordinate(buffer, point.X[0], decimals, false), XWidth);
    const std::string_view y = FormatCoordinate(buffer, point.Y[0], decimals, false);
    AppendRightAligned(out, Blanks, y, YValueWidth);
    out.append(y.size() > YValueWidth ? 1 : 2, ' ');
    AppendRightAligned(out, Blanks, FormatCoordinate(buffer, point.Elevation[0], decimals, false), ZValueWidth);
    out.append(1, ' ');
}

// The record as read, blank-filled to column 66 when shorter, with columns 35
// to 66 rewritten.
void AppendKeptRecord(const PointRecord& point, int decimals, std::string& out) {
    const std::string_view record = point.RawText;
    AppendLeftAligned(out, record.substr(0, XStart), XStart);
    AppendCoordinateFields(point, decimals, out);
    if (record.size() > ZEnd) out.append(record.substr(ZEnd));
    out.append(CrLf);
}

// Point number zero-filled in 4 (its last four characters when longer),
// description, coordinates, feature code and the closing "XXXX".
void AppendNewRecord(const PointRecord& point, int decimals, std::string& out) {
    const std::string_view number = point.PointNumber;
    if (number.size() < NumberWidth) out.append(NumberWidth - number.size(), '0');
    out.append(number.substr(number.size() - std::min(number.size(), NumberWidth)));
    AppendLeftAligned(out, point.Description, DescriptionWidth);
    AppendCoordinateFields(point, decimals, out);
    AppendLeftAligned(out, point.Feature, FeatureWidth);
    out.append(RecordTail).append(CrLf);
}

}  // namespace

void Write80Column(const Options& options, const Session& session, const Outputs& outputs, TextOutlet* exportOutlet, std::string& out) {
    const std::string_view header = session.SourcePoints[0].RawText;
    if (session.FirstSourceFormat == InputFormat::Column80 && !header.empty()) AppendLine(out, header);
    // Decimals that are not fixed (FreeDecimals) give three as well.
    const int decimals = std::min(outputs.ExportDecimals, MostDecimals);
    AppendPointsInListOrder(options, session, exportOutlet, out, RecordWidth + CrLf.size(), [&](const PointRecord& point, std::string& text) {
        if (point.InputFormat == InputFormat::Column80)
            AppendKeptRecord(point, decimals, text);
        else
            AppendNewRecord(point, decimals, text);
    });
}

}  // namespace qv
