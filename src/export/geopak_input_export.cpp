// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "export/geopak_input_export.h"

#include "core/aligned_fields.h"
#include "core/text.h"
#include "export/export_lines.h"

namespace qv {
namespace {

// Writes the exported points as Geopak input commands, one line for each point and a closing line
// at the end. Both public functions go through WriteGeopakInput and differ only in the Axes value,
// which selects the coordinate labels, their order and the treatment of a blank feature.
// AppendPointsInListOrder picks the points and calls AppendStorePoint for each one.
constexpr std::size_t BytesPerRecord = 100;

enum class Axes { NorthEast, XY };

void AppendStorePoint(const PointRecord& point, Axes axes, int decimals, std::string& out) {
    // This buffer is used again for the elevation, so the text of x has to be appended to out
    // before that.
    CoordinateBuffer xBuffer;
    CoordinateBuffer yBuffer;
    const std::string_view x = CoordinateText(xBuffer, point.X[0], decimals);
    const std::string_view y = CoordinateText(yBuffer, point.Y[0], decimals);
    out.append("STO POI ").append(point.PointNumber);
    if (axes == Axes::NorthEast)
        out.append("  N ").append(y).append("  E ").append(x);
    else
        out.append("  X ").append(x).append("  Y ").append(y);
    // Every elevation but 0 is written, those below the datum too.
    if (point.Elevation[0] != 0) out.append("  EL ").append(CoordinateText(xBuffer, point.Elevation[0], decimals));
    // A feature of three blanks is trimmed to nothing: the N/E form then writes "  FEA " with no
    // text after it, the X/Y form writes no feature part.
    const std::string_view feature = TrimBlanks(point.Feature);
    // The N/E command keeps a feature of blanks as an empty feature part.
    if (axes == Axes::NorthEast ? !point.Feature.empty() : !feature.empty()) out.append("  FEA ").append(feature);
    const std::string_view description = TrimBlanks(point.Description);
    if (!description.empty()) out.append("  DES \"").append(description).append(1, '"');
    out.append(CrLf);
}

void WriteGeopakInput(const Options& options, const Session& session, const Outputs& outputs, TextOutlet* exportOutlet, Axes axes, std::string& out) {
    // The callback may run on two threads at once, so it must write to nothing but the text it is
    // given.
    AppendPointsInListOrder(options, session, exportOutlet, out, BytesPerRecord, [&](const PointRecord& point, std::string& text) {
        AppendStorePoint(point, axes, outputs.ExportDecimals, text);
    });
    // The closing line is written even when no point is exported. It goes to out after the last
    // hand-over, so it reaches the file with the text returned to the caller.
    AppendLine(out, "$ END");
}

}  // namespace

void WriteGeopakInputNE(const Options& options, const Session& session, const Outputs& outputs, TextOutlet* exportOutlet, std::string& out) { WriteGeopakInput(options, session, outputs, exportOutlet, Axes::NorthEast, out); }

void WriteGeopakInputXY(const Options& options, const Session& session, const Outputs& outputs, TextOutlet* exportOutlet, std::string& out) { WriteGeopakInput(options, session, outputs, exportOutlet, Axes::XY, out); }

}  // namespace qv
