// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "core/session.h"

namespace qv {

// Pairs every target point (in list order) with the first source point, by
// index, that carries exactly the same point number, when both points carry
// a horizontal position; every pair starts enabled with weight 1 and both
// records are flagged as control points. The points of a number in both
// systems of which one or both carry no position go to CommonWithoutPosition.
void BuildControlPoints(Session& session);


// Switch pair n (1-based) off or on, keeping the IsControl flags of both of
// its records equal to Enabled. True when the pair changed, so the caller
// solves again; false for a pair already in that state or an n out of range.
bool DisableControlPoint(Session& session, int n);
bool EnableControlPoint(Session& session, int n);

// What became of a weight entered for a control point.
enum class WeightEntry {
    Stored,       // the weight is the number the text denotes
    NotANumber,   // the text is not one finite decimal number; the weight is unchanged
    NotPositive,  // the number is 0 or below; the weight is unchanged
    NoSuchPair,   // there is no such control point
};

// A weight refused as such: text that is not a number, or a number of 0 or
// below, which would take the point out of the solution or turn its closure
// against it. WeightRefusal tells the user why.
inline bool WeightRefused(WeightEntry entry) {
    return entry == WeightEntry::NotANumber || entry == WeightEntry::NotPositive;
}
inline constexpr const char* WeightRefusal = "A control point's weight must be a number greater than 0.";

// Reads a weight: one decimal number, blanks around it allowed, with "." or
// decimalSeparator as the decimal point, greater than 0. Stored (and weight
// set) for such a number, else NotANumber or NotPositive and weight unchanged.
WeightEntry ReadWeight(std::string_view text, char decimalSeparator, double& weight);

// Stores the weight that text denotes (ReadWeight, with "." or the user's
// locale decimal separator) in pair n.
WeightEntry SetControlPointWeight(Session& session, char decimalSeparator, int n, std::string_view text);

// The control point (1-based position in ControlPoints) whose source point
// carries the number; 0 when none does.
int ControlPointNumbered(const Session& session, std::string_view number);

// The vertical control point (1-based position in VerticalPairs) whose source
// point carries the number; 0 when none does.
int VerticalPairNumbered(const Session& session, std::string_view number);

// For each vertical control point, by position in VerticalPairs, the
// position in ControlPoints of the pair of the same source and target
// records; none for a point that is vertical control only (a benchmark
// levelled without a target position).
std::vector<std::optional<std::size_t>> ControlPointsOfVerticalPairs(const Session& session);

// Vertical control point n's use switch; false for an n out of range.
bool SetVerticalUse(Session& session, int n, bool used);

// Stores the vertical weight that text denotes (ReadWeight) in vertical control point n.
WeightEntry SetVerticalWeight(Session& session, char decimalSeparator, int n, std::string_view text);

}  // namespace qv
