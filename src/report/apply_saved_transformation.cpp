// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "report/apply_saved_transformation.h"

#include <optional>

#include "core/source_positions.h"
#include "report/coordinate_lists.h"
#include "report/report_header.h"
#include "transform/inverse_transformation.h"
#include "transform/vertical_solve.h"

namespace qv {
namespace {

// Whether the points, in the units they have, may be converted into the
// units the transformation takes; asks when the choice is the user's.
bool ConversionAccepted(const Options& options, const std::string& fileName, bool takesEnglish, Interaction& ui) {
    // Always and Never decide without a question; only Ask goes on to the dialog below.
    switch (options.UnitConv) {
    case UnitConversion::Always:
        return true;
    case UnitConversion::Never:
        return false;
    case UnitConversion::Ask:
        break;
    }
    // The caller asks only when the units differ, so the points' units are the opposite of
    // takesEnglish and need no parameter of their own.
    const std::string question = std::string("The transformation in ") + fileName + "\ntakes points in " +
                                 UnitsName(takesEnglish) + "; the points are in " + UnitsName(!takesEnglish) +
                                 ".\n\nConvert the points from " + UnitsName(!takesEnglish) + " to " +
                                 UnitsName(takesEnglish) + "?\n(Yes = convert. No or Cancel = do not transform.)";
    return ui.AskUnits(question) == UnitAnswer::Yes;
}

std::string UnitsRefusal(const std::string& fileName, bool takesEnglish) {
    return std::string("The transformation in ") + fileName + "\ntakes points in " + UnitsName(takesEnglish) +
           "; the points are in " + UnitsName(!takesEnglish) + " and were not converted.";
}

// Every reading and the point's value, in the other units.
void ConvertPoints(PointList& points, double factor) {
    // Points are numbered from 1, so Count() itself is a valid index.
    for (int i = 1; i <= points.Count(); ++i) {
        PointRecord& point = points[i];
        // Scaling every slot keeps the value in slot 0 in step with the single readings behind it;
        // scaling slot 0 alone would leave them in different units.
        for (ShotSlots* slots : {&point.X, &point.Y, &point.Elevation})
            for (double& value : *slots) value *= factor;
    }
}

// A point without a position keeps X and Y of 0: it has no place to carry.
template <class Carry>
void CarryPoints(PointList& points, Carry carry) {
    for (int i = 1; i <= points.Count(); ++i) {
        PointRecord& point = points[i];
        if (!HasPosition(point)) continue;
        // Both results are computed before either coordinate is overwritten, since each may depend
        // on X and Y together. Only slot 0 is carried; the other slots keep their readings as they
        // were.
        const PlanePoint carried = carry(point.X[0], point.Y[0]);
        point.X[0] = carried.X;
        point.Y[0] = carried.Y;
    }
}

void TransformSourcePoints(Session& session, const AppliedTransformation& applied,
                           const std::optional<InverseTransformation>& inverse) {
    // The positions must be kept before anything moves, as the points are transformed in place.
    // ApplySavedTransformation has converted the units by then, so the kept values are in the
    // units the transformation takes.
    KeepSourcePositionsAsRead(session);
    if (applied.Direction == ApplyDirection::Forward) {
        CarryPoints(session.SourcePoints,
                    [&saved = applied.Saved](double x, double y) { return ApplyForward(saved, x, y); });
        AdjustElevations(session, applied.Saved.Vertical);
    } else {
        // The inverse undoes the forward steps in reverse order. Forward adjusts the elevations
        // when the points already stand at their target positions, so the adjustment is removed
        // while they still stand there, before the positions are carried back.
        RemoveElevationAdjustment(session, applied.Saved.Vertical);
        // The inverse is present here, because ApplySavedTransformation refuses this direction
        // without one.
        CarryPoints(session.SourcePoints, [&inverse](double x, double y) { return ApplyInverse(*inverse, x, y); });
    }
}

}  // namespace

std::string ApplySavedTransformation(const Surroundings& surroundings, Options& options, Session& session, const FitSetup& setup, ReportBuild& report, const AppliedTransformation& applied, Interaction& ui) {
    // All refusals are returned before ConvertPoints, the first step that changes points or
    // options, so a refused job stays as it was.
    if (std::string refusal = SavedTransformationRefusal(session); !refusal.empty()) return refusal;
    const std::optional<InverseTransformation> inverse = InverseOf(applied.Saved);
    // A singular transformation is refused only when applied inversely; forward does not need the
    // inverse.
    if (applied.Direction == ApplyDirection::Inverse && !inverse)
        return "The transformation in " + applied.FileName + "\nis singular and has no inverse.";
    const bool takesEnglish = TakesEnglishUnits(applied.Saved, applied.Direction);
    std::optional<bool> convertedFrom;
    if (options.SrcUnits != takesEnglish) {
        if (!ConversionAccepted(options, applied.FileName, takesEnglish, ui))
            return UnitsRefusal(applied.FileName, takesEnglish);
        ConvertPoints(session.SourcePoints, UnitFactorInto(takesEnglish));
        // The old units are noted before SrcUnits is overwritten. For English points and a
        // transformation that takes metric ones, takesEnglish is false, convertedFrom becomes true
        // and SrcUnits becomes false.
        convertedFrom = options.SrcUnits;
        options.SrcUnits = takesEnglish;
    }
    // Both units are final before the header is built from the options.
    options.TgtUnits = GivesEnglishUnits(applied.Saved, applied.Direction);
    if (report.Pages.Wanted) {
        BuildReportHeader(surroundings, options, session, report);
        report.Text.clear();
        report.Pages.PageNumber = 0;
        WriteAppliedTransformation(setup, report, applied, convertedFrom);
        report.Pages.SectionUnits = options.SrcUnits;
        // The same list is written twice and transformed in place in between, so the points as
        // read must be written before TransformSourcePoints runs. SectionUnits changes with them,
        // from the units taken to the units given.
        WritePointList(setup, report, session.SourcePoints, ReadListHeading(applied.Direction));
        TransformSourcePoints(session, applied, inverse);
        report.Pages.SectionUnits = options.TgtUnits;
        WritePointList(setup, report, session.SourcePoints, TransformedListHeading(applied.Direction));
    } else {
        TransformSourcePoints(session, applied, inverse);
    }
    // With this set, a later BeginCompute returns at once and does not replace this report by a
    // solve.
    report.Computed = true;
    session.PointsTransformed = true;
    session.SavedTransformationApplied = true;
    return {};
}

}  // namespace qv
