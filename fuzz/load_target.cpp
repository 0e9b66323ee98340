// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/app_state.h"
#include "core/memory_file.h"
#include "core/text.h"
#include "targets.h"

namespace qv::fuzz {
namespace {

// Answers taken two bits at a time from a header byte, lowest bits first,
// and from the start again after the fourth.
class TwoBitAnswers {
public:
    explicit TwoBitAnswers(std::uint8_t bits) : bits_(bits) {}
    int Next() {
        // The shift binds tighter than the mask. Bits 11100100 give 0, 1, 2, 3 and then 0 again.
        const int answer = bits_ >> shift_ & 3;
        shift_ = (shift_ + 2) % 8;
        return answer;
    }

private:
    std::uint8_t bits_;
    int shift_ = 0;
};

std::string Joined(const std::vector<std::string>& prefixes) {
    std::string text;
    for (const std::string& prefix : prefixes) text += (text.empty() ? "" : ", ") + prefix;
    return text;
}

// The user of the load target: answers the unit and prefix questions as the
// header bytes say; the loader asks nothing else.
class HeaderAnswers final : public Interaction {
public:
    HeaderAnswers(std::uint8_t unitAnswers, std::uint8_t prefixAnswers)
        : unitAnswers_(unitAnswers), prefixAnswers_(prefixAnswers) {}

    void ShowError(const std::string&) override {}

    UnitAnswer AskUnits(const std::string&) override {
        // A two-bit answer can be 0 to 3, so the table needs four entries; Yes fills the spare
        // one.
        constexpr UnitAnswer answers[] = {UnitAnswer::Yes, UnitAnswer::No, UnitAnswer::Cancel, UnitAnswer::Yes};
        return answers[unitAnswers_.Next()];
    }

    // The four answers are no reply, the whole offered list, its first prefix alone, and an empty
    // text. The third needs at least one offered prefix, because front() on an empty vector is
    // undefined.
    std::optional<std::string> AskPrefixes(const std::string&, const std::vector<std::string>& prefixes) override {
        switch (prefixAnswers_.Next()) {
        case 0:
            return std::nullopt;
        case 1:
            return Joined(prefixes);
        case 2:
            return prefixes.front();
        default:
            return std::string();
        }
    }

    FileKind AskFileKind(const std::string&, std::optional<bool>&) override { return FileKind::Skip; }

private:
    // Each kind of question draws on its own byte, so an extra unit question does not shift the
    // prefix answers that follow.
    TwoBitAnswers unitAnswers_;
    TwoBitAnswers prefixAnswers_;
};

// Gives a lead-in such as: source point 3 "12": with a trailing space, to which the caller appends
// the fault.
std::string PointName(const char* list, int index, const PointRecord& point) {
    return std::string(list) + " point " + std::to_string(index) + " \"" + point.PointNumber.str() + "\": ";
}

// Slot 0 of a coordinate lies between the smallest and the largest value of
// the shots that carry it (give or take the rounding of the mean), and is 0
// when no shot carries it.
template <typename Carries>
bool MeanWithinShots(const ShotSlots& values, Carries carries) {
    bool any = false;
    double low = 0.0;
    double high = 0.0;
    // Starts at 1 because slot 0 holds the mean under test and must not widen its own range.
    for (std::size_t k = 1; k < values.size(); ++k) {
        if (!carries(k)) continue;
        // The first shot that counts sets both bounds. Starting from the initial 0 instead would
        // stretch the range to 0 and let a wrong mean pass.
        low = any ? std::min(low, values[k]) : values[k];
        high = any ? std::max(high, values[k]) : values[k];
        any = true;
    }
    if (!any) return values[0] == 0.0;
    // The slack grows with the coordinates: for values near 2000000 it is 0.002.
    const double slack = 1e-9 * std::max(std::fabs(low), std::fabs(high));
    return values[0] >= low - slack && values[0] <= high + slack;
}

// The rules every point of a list keeps; null when it keeps them.
const char* PointFault(const PointRecord& point) {
    if (point.ShotCount < 1) return "no shot";
    if (point.HorizontalShotCount > point.ShotCount || point.VerticalShotCount > point.ShotCount)
        return "more horizontal or vertical shots than shots";
    // A shot may carry a position, an elevation or both, so the two counts together must cover all
    // shots. Three shots with two positions and one elevation pass; with one of each, some shot
    // would be empty.
    if (point.ShotCount > point.HorizontalShotCount + point.VerticalShotCount)
        return "a shot with neither a position nor an elevation";
    // One slot per shot plus slot 0 for the mean. The loops below index all three arrays by this
    // number, so the sizes have to be settled first.
    const std::size_t slots = static_cast<std::size_t>(point.ShotCount) + 1;
    if (point.X.size() != slots || point.Y.size() != slots || point.Elevation.size() != slots)
        return "slots that do not match the shot count";
    // Comes before the mean test, where an infinite shot could make the slack infinite and let any
    // finite mean through.
    for (const ShotSlots* values : {&point.X, &point.Y, &point.Elevation})
        for (double value : *values)
            if (!std::isfinite(value)) return "a coordinate that is not finite";
    int horizontal = 0;
    int vertical = 0;
    for (std::size_t k = 1; k < slots; ++k) {
        // A coordinate of exactly 0 stands for one that is absent. Since X and Y must be present
        // together, hasPosition below needs to look at X alone.
        if ((point.X[k] != 0.0) != (point.Y[k] != 0.0)) return "a shot with only one of X and Y";
        horizontal += point.X[k] != 0.0;
        vertical += point.Elevation[k] != 0.0;
    }
    if (horizontal != point.HorizontalShotCount) return "a horizontal shot count that the shots do not show";
    if (vertical != point.VerticalShotCount) return "a vertical shot count that the shots do not show";
    const auto hasPosition = [&](std::size_t k) { return point.X[k] != 0.0; };
    const auto hasElevation = [&](std::size_t k) { return point.Elevation[k] != 0.0; };
    if (!MeanWithinShots(point.X, hasPosition) || !MeanWithinShots(point.Y, hasPosition) ||
        !MeanWithinShots(point.Elevation, hasElevation))
        return "a mean outside its shots";
    // An empty number is accepted, and testing for it first keeps the index valid. The number 0 by
    // itself counts as a leading zero too.
    if (!point.PointNumber.empty() && point.PointNumber.view()[0] == '0') return "a number with a leading zero";
    return nullptr;
}

// The text a point number sorts by: its last nine characters, padded on the
// left with zeros and in upper case; compared byte by byte.
std::string SortText(std::string_view number) {
    // Nine zeros in front guarantee at least nine characters to cut from: 12 becomes 000000012 and
    // so sorts after 2, while 1234567890 becomes 234567890. Different long numbers can therefore
    // share a key.
    std::string text = std::string(9, '0') + std::string(number);
    text.erase(0, text.size() - 9);
    for (char& c : text) c = static_cast<char>(FoldCase(static_cast<unsigned char>(c)));
    return text;
}

// Folds the whole number, unlike SortText, so two numbers that agree only in their last nine
// characters remain distinct.
std::string FoldedNumber(std::string_view number) {
    std::string folded(number);
    for (char& c : folded) c = static_cast<char>(FoldCase(static_cast<unsigned char>(c)));
    return folded;
}

// The list's chain followed from the header, or nothing when it leaves the
// points, visits one twice or misses one.
std::optional<std::vector<int>> Chain(const PointList& list) {
    std::vector<int> order;
    std::vector<bool> seen(list.Records.size(), false);
    // Index 0 is the header, and a Next of 0 ends the chain. An empty list gives an empty order,
    // which is not the same as no result.
    for (int i = list[0].Next; i != 0; i = list[i].Next) {
        // The range is tested before the index is used. The seen flag also ends the walk on a
        // chain that loops back on itself.
        if (i < 0 || i > list.Count() || seen[static_cast<std::size_t>(i)]) return std::nullopt;
        seen[static_cast<std::size_t>(i)] = true;
        order.push_back(i);
    }
    // Catches a chain that ends too soon: with three points, header to 1 to 3 and back to 0 visits
    // only two.
    if (static_cast<int>(order.size()) != list.Count()) return std::nullopt;
    return order;
}

// Returns the first fault found, or an empty text. The checks build on each other: the header must
// exist before the chain can start from it, and the chain must be whole before numbers and order
// are compared along it.
std::string ListFault(const PointList& list, const char* name, bool sortedByNumber) {
    if (list.Records.empty()) return std::string(name) + ": no header";
    const PointRecord& header = list[0];
    if (!header.PointNumber.empty() || header.ShotCount != 0) return std::string(name) + ": a header that holds a point";
    for (int i = 1; i <= list.Count(); ++i)
        if (const char* fault = PointFault(list[i])) return PointName(name, i, list[i]) + fault;
    const auto chain = Chain(list);
    if (!chain) return std::string(name) + ": a chain that does not visit every point once";
    std::set<std::string> numbers;
    for (std::size_t n = 0; n < chain->size(); ++n) {
        const int i = (*chain)[n];
        const PointRecord& point = list[i];
        // Letter case is ignored only in point-number order: a1 and A1 are the same number there,
        // but two separate points in input order.
        if (!numbers.insert(sortedByNumber ? FoldedNumber(point.PointNumber) : point.PointNumber.str()).second)
            return PointName(name, i, point) + "a number that another point has";
        if (!sortedByNumber) {
            // In input order the chain simply runs through the records, so place n, counted from
            // 0, must hold record n + 1.
            if (i != static_cast<int>(n) + 1) return PointName(name, i, point) + "out of input order";
            continue;
        }
        if (n == 0) continue;
        // Equal keys stay in the order their points were created.
        const int before = (*chain)[n - 1];
        // Comparing each point with the one before it is enough, since a list whose neighbours are
        // all in order is in order throughout.
        const std::string key = SortText(point.PointNumber);
        const std::string keyBefore = SortText(list[before].PointNumber);
        if (key < keyBefore || (key == keyBefore && i < before))
            return PointName(name, i, point) + "out of point-number order";
    }
    return {};
}

// Counts positions and elevations separately. A point with two shots, one giving only its position
// and the other only its elevation, is not multi-shot.
bool HasMultiShot(const PointList& list) {
    for (int i = 1; i <= list.Count(); ++i)
        if (list[i].HorizontalShotCount > 1 || list[i].VerticalShotCount > 1) return true;
    return false;
}

// The control points a load leaves: every target point, in the target list's
// order, paired with the first source point of the same number (exactly as
// written) when both carry a position; all enabled with weight 1, and
// exactly their records flagged. The common numbers without a position in
// one system or both are the points left out, in the same order.
std::string ControlFault(const AppState& state) {
    const PointList& sources = state.session.SourcePoints;
    const PointList& targets = state.session.TargetPoints;
    std::unordered_map<std::string_view, int> firstSource;
    // emplace leaves an existing entry alone, so the lowest source index wins for a number. The
    // keys are views into the source list, which has to stay unchanged while the map is in use.
    for (int i = 1; i <= sources.Count(); ++i) firstSource.emplace(sources[i].PointNumber.view(), i);
    std::vector<ControlPoint> expected;
    std::vector<std::pair<int, int>> leftOut;
    // Walks the chain, not the record indexes, because pairs are expected in the list's order.
    // LoadedStateFault has already refused a broken chain, so the empty fallback serves only as a
    // guard.
    for (int t : Chain(targets).value_or(std::vector<int>())) {
        const auto s = firstSource.find(targets[t].PointNumber.view());
        if (s == firstSource.end()) continue;
        // A common number that has just an elevation in either system goes to the left-out list
        // instead of becoming a pair.
        if (sources[s->second].HorizontalShotCount > 0 && targets[t].HorizontalShotCount > 0)
            expected.push_back({true, 1.0, s->second, t});
        else
            leftOut.emplace_back(s->second, t);
    }
    // Both sizes are compared first, because the loops below index the state's vectors by the
    // lengths expected here.
    if (state.session.ControlPoints.size() != expected.size()) return "control points: not the pairs of common numbers";
    if (state.session.CommonWithoutPosition.size() != leftOut.size())
        return "common points without a position: not those left out";
    for (std::size_t n = 0; n < leftOut.size(); ++n)
        if (state.session.CommonWithoutPosition[n].SourceIndex != leftOut[n].first ||
            state.session.CommonWithoutPosition[n].TargetIndex != leftOut[n].second)
            return "common point without a position " + std::to_string(n + 1) + ": not the one left out";
    std::vector<bool> sourcePaired(sources.Records.size(), false);
    std::vector<bool> targetPaired(targets.Records.size(), false);
    for (std::size_t n = 0; n < expected.size(); ++n) {
        const ControlPoint& pair = state.session.ControlPoints[n];
        if (!pair.Enabled || pair.Weight != 1.0 || pair.SourceIndex != expected[n].SourceIndex ||
            pair.TargetIndex != expected[n].TargetIndex)
            return "control point " + std::to_string(n + 1) + ": not the pair of its target point";
        // The pair has just been found equal to the expected one, so its indexes are known to lie
        // inside the lists.
        sourcePaired[static_cast<std::size_t>(pair.SourceIndex)] = true;
        targetPaired[static_cast<std::size_t>(pair.TargetIndex)] = true;
    }
    // Tests both directions: a flag without a pair is a fault, and so is a pair without its flag.
    for (int i = 1; i <= sources.Count(); ++i)
        if (sources[i].IsControl != sourcePaired[static_cast<std::size_t>(i)])
            return PointName("source", i, sources[i]) + "a control flag that its pairs do not show";
    for (int i = 1; i <= targets.Count(); ++i)
        if (targets[i].IsControl != targetPaired[static_cast<std::size_t>(i)])
            return PointName("target", i, targets[i]) + "a control flag that its pairs do not show";
    return {};
}

// Coordinates are compared exactly, because an untouched point must keep its very values. Next is
// included, so a relinked chain counts as a change.
bool SamePoint(const PointRecord& a, const PointRecord& b) {
    return a.PointNumber == b.PointNumber && a.RawText == b.RawText && a.Feature == b.Feature &&
           a.Description == b.Description && a.ShotCount == b.ShotCount &&
           a.HorizontalShotCount == b.HorizontalShotCount && a.VerticalShotCount == b.VerticalShotCount &&
           a.Next == b.Next && a.InputFormat == b.InputFormat && a.X == b.X && a.Y == b.Y &&
           a.Elevation == b.Elevation;
}

// The same points with the same chain; control flags aside, which a load of
// the other system sets.
bool SamePoints(const PointList& a, const PointList& b) {
    // Given both ends of both ranges, equal returns false for lists of different length instead of
    // reading past the shorter one.
    return std::equal(a.Records.begin(), a.Records.end(), b.Records.begin(), b.Records.end(), SamePoint);
}

// What a load may change, taken before it.
struct BeforeLoad {
    // Full copies, because the session's lists may be changed in place by the load; for the file
    // names and control points the sizes are enough.
    PointList Source;
    PointList Target;
    std::size_t SourceFiles;
    std::size_t TargetFiles;
    std::size_t ControlPoints;

    explicit BeforeLoad(const AppState& state)
        : Source(state.session.SourcePoints),
          Target(state.session.TargetPoints),
          SourceFiles(state.session.SourceFileNames.size()),
          TargetFiles(state.session.TargetFileNames.size()),
          ControlPoints(state.session.ControlPoints.size()) {}
};

// A load that stores no point changes neither list; one that does adds its
// file to its system only, keeps the points it found there and marks the
// points it creates with the file's format.
std::string OutcomeFault(const BeforeLoad& before, const AppState& state, LoadOutcome outcome) {
    const bool source = state.request.LoadKind == FileKind::Source;
    // Any outcome other than Loaded must leave points, file names and control points as they were,
    // whichever kind was asked for.
    if (outcome != LoadOutcome::Loaded) {
        if (!SamePoints(before.Source, state.session.SourcePoints) || !SamePoints(before.Target, state.session.TargetPoints))
            return "a load that stored nothing changed the points";
        if (state.session.SourceFileNames.size() != before.SourceFiles || state.session.TargetFileNames.size() != before.TargetFiles ||
            state.session.ControlPoints.size() != before.ControlPoints)
            return "a load that stored nothing changed the files or the control points";
        return {};
    }
    // Past this test the kind is Source or Target, so a false source flag can be read as the
    // target system from here on.
    if (state.request.LoadKind == FileKind::Skip) return "a skipped file was loaded";
    const auto& files = source ? state.session.SourceFileNames : state.session.TargetFileNames;
    const std::size_t filesBefore = source ? before.SourceFiles : before.TargetFiles;
    if (files.size() != filesBefore + 1 || files.back() != state.request.LoadFileName) return "the loaded file is not listed";
    if ((source ? state.session.TargetFileNames.size() != before.TargetFiles : state.session.SourceFileNames.size() != before.SourceFiles))
        return "a load changed the other system's files";
    const PointList& other = source ? state.session.TargetPoints : state.session.SourcePoints;
    if (!SamePoints(source ? before.Target : before.Source, other)) return "a load changed the other system's points";
    const PointList& list = source ? state.session.SourcePoints : state.session.TargetPoints;
    const PointList& old = source ? before.Source : before.Target;
    if (list.Count() < old.Count() || list.Count() == 0) return "a load lost points or stored none";
    // Points already stored keep their index, number and format. Their shot count may grow, since
    // a later file can add shots to a known number, but must not shrink.
    for (int i = 1; i <= old.Count(); ++i)
        if (list[i].PointNumber != old[i].PointNumber || list[i].InputFormat != old[i].InputFormat ||
            list[i].ShotCount < old[i].ShotCount)
            return PointName(source ? "source" : "target", i, list[i]) + "changed by a later file";
    // New points are appended after the old ones, so those beyond the old count come from this
    // file.
    for (int i = old.Count() + 1; i <= list.Count(); ++i)
        if (list[i].InputFormat != state.session.LastLoadFormat)
            return PointName(source ? "source" : "target", i, list[i]) + "not marked with its file's format";
    return {};
}

}  // namespace

std::string LoadedStateFault(const AppState& state) {
    // The lists are checked before the control points, because ControlFault relies on a sound
    // chain and valid records.
    for (const auto& [list, name] : {std::pair{&state.session.SourcePoints, "source"}, std::pair{&state.session.TargetPoints, "target"}})
        if (std::string fault = ListFault(*list, name, state.options.SortByPN); !fault.empty()) return fault;
    // Compared for equality, so a flag left set without cause is reported as well as one that is
    // missing.
    if (state.session.SourceHasMultiShot != HasMultiShot(state.session.SourcePoints) ||
        state.session.TargetHasMultiShot != HasMultiShot(state.session.TargetPoints))
        return "a multi-shot flag that the points do not show";
    return ControlFault(state);
}

// Turns one fuzz input into up to three loads on a single state. The first four bytes steer the
// options, the loads and the two kinds of answers; what follows the header is the file content.
// Input shorter than the header gives a run with no outcomes and no fault.
LoadRun RunLoad(std::string_view input) {
    LoadRun run;
    if (input.size() < LoadHeaderSize) return run;
    const auto header = [&](std::size_t i) { return static_cast<std::uint8_t>(input[i]); };
    const std::uint8_t options = header(0);
    const std::uint8_t loads = header(1);
    AppState state;
    // Bits 0 to 2 are switches, bits 3 and 4 pick the unit conversion, bit 5 the decimal comma and
    // bit 6 the command line. A value of 41 (32 + 8 + 1) means sorted, Always and a decimal comma.
    state.options.SortByPN = options & 1;
    state.options.SrcUnits = options & 2;
    state.options.TgtUnits = options & 4;
    constexpr UnitConversion conversions[] = {UnitConversion::Ask, UnitConversion::Always, UnitConversion::Never,
                                              UnitConversion::Ask};
    state.options.UnitConv = conversions[options >> 3 & 3];
    state.surroundings.DecimalSeparator = options & 32 ? ',' : '.';
    const bool fromCommandLine = options & 64;
    HeaderAnswers ui(header(2), header(3));

    // Static, so the files are reused from one input to the next and refilled before each load.
    // Three match the cap on loadCount.
    static MemoryFile files[3];
    constexpr FileKind kinds[] = {FileKind::Source, FileKind::Target, FileKind::Skip, FileKind::Source};
    const std::string_view bytes = input.substr(LoadHeaderSize);
    // The two low bits give 1 to 4, capped at 3, so the values 2 and 3 both mean three loads.
    const int loadCount = std::min(1 + (loads & 3), 3);
    for (int i = 0; i < loadCount; ++i) {
        if (!files[i].Fill(bytes)) std::abort();  // the fuzzing itself failed, not the program
        state.request.LoadFileName = files[i].Name();
        // Each load takes the next two bits above the count. A value of 17 (binary 00010001) means
        // two loads, first Source and then Target; as both read the same bytes, their common
        // numbers can become control points.
        state.request.LoadKind = kinds[loads >> (2 + 2 * i) & 3];
        state.request.FromCommandLine = fromCommandLine;
        state.request.FirstCommandLineFile = fromCommandLine && i == 0;
        // Must be taken after the previous load and before this one, or OutcomeFault would compare
        // against the wrong state.
        const BeforeLoad before(state);
        const LoadOutcome outcome = LoadCoordinateFile(state.surroundings, state.options, state.session, state.report, state.request, ui);
        // Recorded before the checks, so a run that stops on a fault still shows the outcome and
        // format of the failing load.
        run.Outcomes.push_back(outcome);
        run.Formats.push_back(state.session.LastLoadFormat);
        run.Fault = OutcomeFault(before, state, outcome);
        if (run.Fault.empty()) run.Fault = LoadedStateFault(state);
        if (!run.Fault.empty()) {
            // Loads are numbered from 1 in the message. The run stops here because later loads
            // would build on a state already known to be wrong.
            run.Fault = "load " + std::to_string(i + 1) + ": " + run.Fault;
            break;
        }
    }
    return run;
}

}  // namespace qv::fuzz
