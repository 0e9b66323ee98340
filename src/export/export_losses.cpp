// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "export/export_losses.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "core/file_format.h"
#include "core/number_format.h"
#include "core/text.h"

namespace qv {
namespace {

// How many point numbers a warning names.
constexpr std::size_t NamedPoints = 5;

// The points that suffer one kind of loss, and the warning that tells it.
struct Loss {
    Loss(std::string what, std::function<bool(const PointRecord&)> suffers)
        : What(std::move(what)), Suffers(std::move(suffers)) {}

    std::string What;  // ends where the count and the point numbers follow
    std::function<bool(const PointRecord&)> Suffers;
    // Goes on counting after Numbers has stopped growing.
    std::size_t Count = 0;
    std::string Numbers;
};

// With six suffering points the first five numbers are joined by commas; the sixth raises Count to
// 6 but is not named.
void Count(Loss& loss, const PointRecord& point) {
    if (!loss.Suffers(point)) return;
    if (++loss.Count <= NamedPoints) loss.Numbers += (loss.Count > 1 ? ", " : "") + point.PointNumber.str();
}

// Seven points numbered 1 to 7 give "7 points (1, 2, 3, 4, 5, ...).", while a single one gives "1
// point (1).".
std::string Warning(const Loss& loss) {
    return "Warning: " + loss.What + std::to_string(loss.Count) + " point" + (loss.Count == 1 ? "" : "s") + " (" +
           loss.Numbers + (loss.Count > NamedPoints ? ", ..." : "") + ").";
}

// Whether the coordinate's text is wider than its 80-column field.
bool Wider(double value, int decimals, std::size_t width) {
    CoordinateBuffer buffer;
    return FormatCoordinate(buffer, value, decimals, false).size() > width;
}

// The tests capture by value because they are called after this function has returned; a capture
// by reference would leave decimals and created dangling. The three losses are independent, so one
// point can be counted in several warnings.
std::vector<Loss> Column80Losses(const Outputs& outputs) {
    // At most three decimals are used for the width test: a setting of 5 is tested as 3, a setting
    // of 2 stays 2.
    const int decimals = std::min(outputs.ExportDecimals, 3);
    // Points read from an 80-column file are exempt from the warnings on cut texts, but not from
    // the one on coordinate widths.
    const auto created = [](const PointRecord& p) { return p.InputFormat != InputFormat::Column80; };
    return {
        {"the 80-column export keeps the last four characters of the point numbers of ",
         [=](const PointRecord& p) { return created(p) && p.PointNumber.size() > 4; }},
        {"the 80-column export cuts the description (30 characters) or feature code (3) of ",
         [=](const PointRecord& p) { return created(p) && (p.Description.size() > 30 || p.Feature.size() > 3); }},
        // X in 11 columns, Y in 10 and its two blanks less one, Z in 8.
        {"the 80-column export moves the columns after a coordinate too wide for its field in ",
         [=](const PointRecord& p) {
             // A text that fills its field exactly still fits: 11 characters pass for X, 12 do
             // not.
             return Wider(p.X[0], decimals, 11) || Wider(p.Y[0], decimals, 11) || Wider(p.Elevation[0], decimals, 8);
         }},
    };
}

std::vector<Loss> GeopakSlashLosses() {
    return {{"read back, a Geopak \"/\" description holding \"/\" loses the text before it in ",
             [](const PointRecord& p) { return TrimBlanks(p.Description).find('/') != std::string_view::npos; }}};
}

// The description 5/8" pipe would be written as DES "5/8" pipe", where the quoted text already
// ends after 5/8.
std::vector<Loss> GeopakInputLosses() {
    return {{"a Geopak input description holding a double quote breaks its record (the format has no escape) in ",
             [](const PointRecord& p) { return TrimBlanks(p.Description).find('"') != std::string_view::npos; }}};
}

}  // namespace

// The format codes exclude each other, so at most one set of losses is chosen. A format without a
// set returns before any point is visited.
std::vector<std::string> ExportLossWarnings(const Options& options, const Session& session, const Outputs& outputs) {
    std::vector<Loss> losses;
    if (outputs.ExportFormatCode == ExportCode::Column80) losses = Column80Losses(outputs);
    if (outputs.ExportFormatCode == ExportCode::GeopakDelimitedSlash) losses = GeopakSlashLosses();
    if (outputs.ExportFormatCode == ExportCode::GeopakInputNE || outputs.ExportFormatCode == ExportCode::GeopakInputXY)
        losses = GeopakInputLosses();
    if (losses.empty()) return {};
    for (int i : Walk(session.SourcePoints)) {
        const PointRecord& point = session.SourcePoints[i];
        // This is the reverse of IsExported and has to stay in step with it, or the warnings would
        // count points the file does not contain.
        if (!options.ExpCntrl && point.IsControl) continue;
        for (Loss& loss : losses) Count(loss, point);
    }
    std::vector<std::string> warnings;
    // The warnings keep the order in which the losses were listed, and a kind that no point
    // suffers is left out.
    for (const Loss& loss : losses)
        if (loss.Count > 0) warnings.push_back(Warning(loss));
    return warnings;
}

}  // namespace qv
