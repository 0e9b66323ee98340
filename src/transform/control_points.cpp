#include "transform/control_points.h"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qv {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Copies the digits at text[pos...] to out; returns how many there were.
std::size_t CopyDigits(std::string_view text, std::size_t& pos, std::string& out) {
    const std::size_t start = pos;
    while (pos < text.size() && IsDigit(text[pos])) out.push_back(text[pos++]);
    return pos - start;
}

bool ValidPair(const AppState& state, int n) {
    return n >= 1 && n <= static_cast<int>(state.ControlPoints.size());
}

// Sets pair n's switch and both of its records' flags; true when it changed.
bool SwitchControlPoint(AppState& state, int n, bool enabled) {
    if (!ValidPair(state, n)) return false;
    ControlPoint& pair = state.ControlPoints[static_cast<std::size_t>(n - 1)];
    if (pair.Enabled == enabled) return false;
    pair.Enabled = enabled;
    state.SourcePoints[pair.SourceIndex].IsControl = enabled;
    state.TargetPoints[pair.TargetIndex].IsControl = enabled;
    return true;
}

}  // namespace

bool ReadWeight(std::string_view text, char localeDecimalSeparator, double& weight) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return false;
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);

    std::string clean;
    std::size_t pos = 0;
    if (text[pos] == '+' || text[pos] == '-') {
        if (text[pos] == '-') clean.push_back('-');
        ++pos;
    }
    std::size_t digits = CopyDigits(text, pos, clean);
    if (pos < text.size() && (text[pos] == '.' || text[pos] == localeDecimalSeparator)) {
        clean.push_back('.');
        ++pos;
        digits += CopyDigits(text, pos, clean);
    }
    if (digits == 0) return false;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        clean.push_back('e');
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) clean.push_back(text[pos++]);
        if (CopyDigits(text, pos, clean) == 0) return false;
    }
    if (pos != text.size()) return false;

    double value = 0.0;
    const auto result = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    if (result.ec != std::errc() || !std::isfinite(value)) return false;
    weight = value;
    return true;
}


void BuildControlPoints(AppState& state) {
    state.ControlPoints.clear();
    if (state.TargetPoints.Count() == 0) return;

    std::unordered_map<std::string_view, int> firstSourceIndex;
    for (int i = 1; i <= state.SourcePoints.Count(); ++i)
        firstSourceIndex.try_emplace(state.SourcePoints[i].PointNumber, i);

    for (int t : Walk(state.TargetPoints)) {
        const auto match = firstSourceIndex.find(state.TargetPoints[t].PointNumber);
        if (match == firstSourceIndex.end()) continue;
        state.ControlPoints.push_back(ControlPoint{true, 1.0, match->second, t});
        state.SourcePoints[match->second].IsControl = true;
        state.TargetPoints[t].IsControl = true;
    }
}

bool ComputeAvailable(const AppState& state) {
    return state.ControlPoints.size() >= 3;
}

bool DisableControlPoint(AppState& state, int n) {
    return SwitchControlPoint(state, n, false);
}

bool EnableControlPoint(AppState& state, int n) {
    return SwitchControlPoint(state, n, true);
}

bool SetControlPointWeight(AppState& state, int n, std::string_view text) {
    if (!ValidPair(state, n)) return false;
    return ReadWeight(text, state.LocaleDecimalSeparator,
                      state.ControlPoints[static_cast<std::size_t>(n - 1)].Weight);
}

}  // namespace qv
