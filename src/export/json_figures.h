// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "core/fit_statistics_state.h"

namespace qv {

// The JSON documents keep their keys in the order they are set.
using OrderedJson = nlohmann::ordered_json;

// A number with the digits that read back to the same double; null for one
// that is not finite or does not exist.
OrderedJson JsonNumber(double value);
OrderedJson JsonNumber(const std::optional<double>& value);

// A tail probability or quantile of a test's distribution, to ten significant
// digits. These come from the C library's pow, exp and log, whose last bits
// differ between systems (glibc and Windows' runtimes); ten digits are the
// same everywhere and more than any test decision needs. Null as JsonNumber.
OrderedJson JsonTailNumber(const std::optional<double>& value);

// A point test's "significant", which exists where the test does (its
// p-value), and "weakly_checked", which exists where the redundancy does.
OrderedJson JsonSignificant(const PointStatistics& test);
OrderedJson JsonWeaklyChecked(const PointStatistics& test);

}  // namespace qv
