// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "transform/transformation_file.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include <nlohmann/json.hpp>

#include "core/file_io.h"
#include "core/latin1_utf8.h"
#include "transform/inverse_transformation.h"
#include "transform/proj_pipeline.h"
#include "transform/vertical_fit.h"

namespace qv {
namespace {

// Keeps the keys in the order they are set.
using Json = nlohmann::ordered_json;

// These words are both written to the file and compared on reading, so changing one makes files
// already saved be refused for their method.
constexpr const char* FourWord = "four_parameter";
constexpr const char* SixWord = "six_parameter";

// The keys of version 1, in the order they are written.
constexpr std::initializer_list<const char*> KnownKeys = {
    "format", "version", "method", "parameters", "units", "created", "header", "control_points",
    "mean_closure_error", "standard_error_of_unit_weight", "degrees_of_freedom", "proj_pipeline", "vertical"};

// The names and values of the method's parameters, in the report's order.
std::vector<std::pair<const char*, double*>> ParameterSlots(TransformKind method, TransformParameters& p) {
    // The slots point into p, so one table serves both writing and reading, and p must outlive the
    // result. Any method but Four gets the six-parameter slots.
    if (method == TransformKind::Four) {
        FourParameterSolution& f = p.FourParameter;
        return {{"a0", &f.a0}, {"a1", &f.a1}, {"b0", &f.b0}, {"b1", &f.b1}};
    }
    SixParameterSolution& s = p.SixParameter;
    return {{"a0", &s.a0}, {"a1", &s.a1}, {"a2", &s.a2}, {"b0", &s.b0}, {"b1", &s.b1}, {"b2", &s.b2}};
}

// JSON has no NaN or infinity, so such a value is written as null. NumberAt reads null as missing:
// a parameter is then refused, while a closure falls back to 0.
Json Number(double value) { return std::isfinite(value) ? Json(value) : Json(nullptr); }

const char* UnitsWord(bool english) { return english ? "english" : "metric"; }

std::string DateText(const std::optional<CalendarDate>& date) {
    // A missing date is written as an empty text, which DateOf turns back into no date.
    if (!date) return {};
    char text[32];
    // The zero padding gives texts such as 2024-03-07, and snprintf cuts off whatever would not
    // fit in the buffer.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date->Year, date->Month, date->Day);
    return text;
}

Json SystemJson(const SavedSystem& system) {
    Json json;
    // The texts are held in Latin-1 while JSON is UTF-8. The conversion is needed because the
    // library's dump throws on a string that is not valid UTF-8.
    json["horizontal_datum"] = Utf8OfLatin1(system.HzDat);
    json["vertical_datum"] = Utf8OfLatin1(system.VtDat);
    json["coordinate_system"] = Utf8OfLatin1(system.Coord);
    return json;
}

Json HeaderJson(const SavedTransformation& saved) {
    Json header;
    header["th_number"] = Utf8OfLatin1(saved.THNumber);
    header["sp_number"] = Utf8OfLatin1(saved.SPNumber);
    header["description"] = Utf8OfLatin1(saved.Comments);
    header["source"] = SystemJson(saved.Source);
    header["target"] = SystemJson(saved.Target);
    return header;
}

Json ControlPointsJson(const SavedTransformation& saved) {
    Json points = Json::array();
    for (const SavedControlPoint& point : saved.ControlPoints) {
        Json entry;
        entry["number"] = Utf8OfLatin1(point.Number);
        entry["weight"] = Number(point.Weight);
        entry["dx"] = Number(point.Closure.dX);
        entry["dy"] = Number(point.Closure.dY);
        entry["length"] = Number(point.Closure.Length);
        // The coordinates are left out altogether when the point has none, and the reader restores
        // a source position only when it finds both.
        if (point.Source) {
            entry["x"] = Number(point.Source->X);
            entry["y"] = Number(point.Source->Y);
        }
        points.push_back(std::move(entry));
    }
    return points;
}

bool IsKnownKey(const std::string& key) {
    // The reader uses this test to pick out the keys to keep, and the writer to leave its own keys
    // alone. A key added to the format must therefore also be added to KnownKeys, or it would be
    // kept as a foreign one.
    for (const char* known : KnownKeys)
        if (key == known) return true;
    return false;
}

// The parts of a document that describe where the transformation came
// from: a value of another kind than written counts as missing.
std::string TextAt(const Json& object, const char* key) {
    if (!object.is_object()) return {};
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string()) return {};
    // A text that cannot be converted to Latin-1 counts as empty and does not stop the reading.
    return Latin1OfUtf8(found->get_ref<const std::string&>()).value_or("");
}

std::optional<double> NumberAt(const Json& object, const char* key) {
    if (!object.is_object()) return std::nullopt;
    const auto found = object.find(key);
    // Whole numbers pass as well as fractions, but a number written as a string, such as "5",
    // counts as missing.
    if (found == object.end() || !found->is_number()) return std::nullopt;
    return found->get<double>();
}

// A whole number of a count; 0 when it is missing or none.
int CountAt(const Json& object, const char* key) {
    const std::optional<double> value = NumberAt(object, key);
    // The limit keeps the cast within the range of int, and the negated form also turns away NaN.
    // So 12.0 gives 12, while 3.5, -1 and 3e9 give 0.
    if (!value || !(*value >= 0.0 && *value <= 1e9) || *value != std::trunc(*value)) return 0;
    return static_cast<int>(*value);
}

// The result refers either into the document or to missing, so both must outlive it. Callers
// therefore pass a named null value and not a temporary. Looking up a key in that null finds
// nothing, which lets lookups be chained without a test at each level.
const Json& MemberOr(const Json& object, const char* key, const Json& missing) {
    if (!object.is_object()) return missing;
    const auto found = object.find(key);
    return found == object.end() ? missing : *found;
}

std::optional<CalendarDate> DateOf(const std::string& text) {
    CalendarDate date;
    char end = 0;
    // The last %c catches anything after the day: "2024-03-07" fills three fields and is accepted,
    // "2024-03-07x" fills four and is not. An empty text fills none.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &date.Year, &date.Month, &date.Day, &end) != 3) return std::nullopt;
    // The day is held to 1 to 31 whatever the month.
    if (date.Month < 1 || date.Month > 12 || date.Day < 1 || date.Day > 31) return std::nullopt;
    return date;
}

SavedSystem SystemOf(const Json& header, const char* key, bool english) {
    const Json none;
    const Json& system = MemberOr(header, key, none);
    // The whole structure is built anew, so the units flag has to be handed through from the
    // caller or it would be lost.
    return {english, TextAt(system, "horizontal_datum"), TextAt(system, "vertical_datum"),
            TextAt(system, "coordinate_system")};
}

std::vector<SavedControlPoint> ControlPointsOf(const Json& document) {
    std::vector<SavedControlPoint> points;
    const Json none;
    const Json& list = MemberOr(document, "control_points", none);
    if (!list.is_array()) return points;
    for (const Json& entry : list) {
        // Reading is lenient here: an entry that is no object is passed over, and a missing number
        // gets a neutral value, 1 for the weight and 0 for the closures.
        if (!entry.is_object()) continue;
        SavedControlPoint point;
        point.Number = TextAt(entry, "number");
        point.Weight = NumberAt(entry, "weight").value_or(1.0);
        point.Closure = {NumberAt(entry, "dx").value_or(0.0), NumberAt(entry, "dy").value_or(0.0),
                         NumberAt(entry, "length").value_or(0.0)};
        const std::optional<double> x = NumberAt(entry, "x");
        const std::optional<double> y = NumberAt(entry, "y");
        // Half a position is of no use, so with only x or only y the point stays without a source.
        if (x && y) point.Source = PlanePoint{*x, *y};
        points.push_back(std::move(point));
    }
    return points;
}

// The origin of the transformation: date, header texts, control points and figures.
void ReadOrigin(const Json& document, SavedTransformation& saved) {
    const Json none;
    const Json& header = MemberOr(document, "header", none);
    saved.THNumber = TextAt(header, "th_number");
    saved.SPNumber = TextAt(header, "sp_number");
    saved.Comments = TextAt(header, "description");
    // The English flags were set by ReadTransformation from the units, so that function has to run
    // before this one.
    saved.Source = SystemOf(header, "source", saved.Source.English);
    saved.Target = SystemOf(header, "target", saved.Target.English);
    saved.Created = DateOf(TextAt(document, "created"));
    saved.ControlPoints = ControlPointsOf(document);
    saved.MeanClosureError = NumberAt(document, "mean_closure_error").value_or(0.0);
    saved.StandardErrorOfUnitWeight = NumberAt(document, "standard_error_of_unit_weight");
    saved.DegreesOfFreedom = CountAt(document, "degrees_of_freedom");
    // The file has no count of its own, so the number of control points just read stands for it.
    // This has to follow the reading of the list.
    saved.Parameters.EnabledCount = static_cast<int>(saved.ControlPoints.size());
}

std::string OtherKeysOf(const Json& document) {
    Json other = Json::object();
    // Unknown top-level keys are kept as one JSON text, so that saving again does not drop what
    // another program added. A document with an extra "note" gives {"note":...}, one without
    // extras the empty text.
    for (const auto& [key, value] : document.items())
        if (!IsKnownKey(key)) other[key] = value;
    return other.empty() ? std::string() : other.dump();
}

// The format and version; the refusal, or "" for a document of this format
// and a version this program reads.
std::string FormatRefusal(const Json& document) {
    if (!document.is_object()) return "It is not a transformation file: the document is not a JSON object.";
    // A format that is missing or not a text comes back empty and gets its own message. The format
    // is tested before the version, so that an unrelated JSON document is not reported as having a
    // wrong version.
    const std::string format = TextAt(document, "format");
    if (format != TransformationFormat)
        return format.empty() ? "It is not a transformation file: it names no format."
                              : "It is not a transformation file: its format is \"" + format + "\".";
    const auto version = document.find("version");
    // The number must be written as an integer: 1.0 is a floating-point value in JSON terms and is
    // refused like 0 or a text.
    if (version == document.end() || !version->is_number_integer() || version->get<long long>() < 1)
        return "Its version is not a whole number above 0.";
    if (version->get<long long>() > TransformationVersion)
        return "It is of version " + std::to_string(version->get<long long>()) + "; this program reads version " +
               std::to_string(TransformationVersion) + ".";
    return {};
}

// The units word of a system; false when it is neither word.
bool ReadUnits(const Json& units, const char* system, bool& english) {
    const std::string word = TextAt(units, system);
    // For a word that is neither unit, english is set to false as well, so only the return value
    // tells metric from an error.
    english = word == UnitsWord(true);
    return english || word == UnitsWord(false);
}

// The method, parameters and units; the refusal, or "" when they are there.
// The heights' model: "model", the shift "c", the slopes "slope_north" and
// "slope_east" (height per distance) and the "origin" {"x": E0, "y": N0}.
Json VerticalPartJson(const VerticalParameters& p) {
    Json vertical;
    vertical["model"] = std::string(VerticalModelName(p.model));
    vertical["c"] = Number(p.shift);
    vertical["slope_north"] = Number(p.slopeNorth);
    vertical["slope_east"] = Number(p.slopeEast);
    // The library makes an object of a braced list whose items are all pairs beginning with a
    // string, so this becomes {"x": ..., "y": ...}.
    vertical["origin"] = {{"x", Number(p.originEasting)}, {"y", Number(p.originNorthing)}};
    return vertical;
}

// The heights' model, when the file has one; a refusal when it is not whole.
std::string ReadVerticalPart(const Json& document, VerticalParameters& p) {
    const auto found = document.find("vertical");
    // A file without heights is complete: p keeps its defaults and nothing is refused.
    if (found == document.end() || found->is_null()) return {};
    const Json& vertical = *found;
    const std::optional<VerticalModel> model = ParseVerticalModel(TextAt(vertical, "model"));
    if (!model) return "Its vertical model is not \"none\", \"shift\" or \"plane\".";
    const Json none;
    const Json& origin = MemberOr(vertical, "origin", none);
    // The order must match the members of VerticalParameters, which are filled by position below:
    // shift, north slope, east slope, easting, northing.
    const std::optional<double> values[] = {NumberAt(vertical, "c"), NumberAt(vertical, "slope_north"),
                                            NumberAt(vertical, "slope_east"), NumberAt(origin, "x"),
                                            NumberAt(origin, "y")};
    // All five numbers are checked before p is assigned, so a refusal leaves p untouched. They are
    // required even when the model named is "none"; the writer leaves out the whole part in that
    // case.
    for (const std::optional<double>& value : values)
        if (!value || !std::isfinite(*value)) return "Its vertical part lacks a number or holds one that is not.";
    p = {*model, *values[0], *values[1], *values[2], *values[3], *values[4]};
    return {};
}

std::string ReadTransformation(const Json& document, SavedTransformation& saved) {
    // The method is read first because it decides which parameters are looked for. A refusal
    // further down can leave saved partly filled, so the caller must drop it then.
    const std::string method = TextAt(document, "method");
    if (method == FourWord) {
        saved.Method = TransformKind::Four;
    } else if (method == SixWord) {
        saved.Method = TransformKind::Six;
    } else {
        return "Its method \"" + method + "\" is neither " + FourWord + " nor " + SixWord + ".";
    }
    const Json none;
    const Json& parameters = MemberOr(document, "parameters", none);
    for (const auto& [name, value] : ParameterSlots(saved.Method, saved.Parameters)) {
        const std::optional<double> read = NumberAt(parameters, name);
        // Unlike the origin data, a parameter has no default: a missing one would give a different
        // transformation, so the file is refused by the parameter's name.
        if (!read || !std::isfinite(*read)) return std::string("Its parameter ") + name + " is missing or not a number.";
        *value = *read;
    }
    // Just the solution read from the file is marked available; the other holds no values from it.
    saved.Parameters.FourParameter.Available = saved.Method == TransformKind::Four;
    saved.Parameters.SixParameter.Available = saved.Method == TransformKind::Six;
    const Json& units = MemberOr(document, "units", none);
    if (!ReadUnits(units, "source", saved.Source.English) || !ReadUnits(units, "target", saved.Target.English))
        return "Its units are not \"english\" or \"metric\" for both systems.";
    // This needs the parameters and the method in place. A four-parameter solution with a1 = b1 =
    // 0, for instance, carries every point to (a0, b0), and there is no way back from that.
    if (!InverseOf(saved)) return "Its parameters give a singular transformation, which has no inverse.";
    return ReadVerticalPart(document, saved.Vertical);
}

// The keys an existing transformation file holds that this version does not
// know; empty when the name is no regular file of this format (a device or
// a pipe is not read).
std::string OtherKeysOfFile(const std::string& path) {
    const std::optional<FileFacts> facts = FactsOf(path);
    if (!facts || !facts->Regular) return {};
    const std::optional<std::string> old = ReadFileBytes(path);
    if (!old) return {};
    // The old file goes through the full reading, so one that is refused for any reason
    // contributes no keys.
    const TransformationRead read = ReadTransformationDocument(*old);
    return read.Saved ? read.Saved->OtherKeys : std::string();
}

}  // namespace

std::string WithTransformationSuffix(const std::string& path) {
    // Any dot in the file name counts as a suffix, but one in a folder name does not: "out.txt"
    // stays as it is, while "run.1/out" gets the suffix.
    if (FileNamePart(path).find('.') != std::string::npos) return path;
    return path + TransformationFileSuffix;
}

std::string TransformationDocument(const SavedTransformation& saved) {
    Json document;
    document["format"] = TransformationFormat;
    document["version"] = TransformationVersion;
    document["method"] = saved.Method == TransformKind::Four ? FourWord : SixWord;
    Json parameters;
    // ParameterSlots hands out pointers that can be written through, so it is given a copy of the
    // constant parameters.
    TransformParameters values = saved.Parameters;
    for (const auto& [name, value] : ParameterSlots(saved.Method, values)) parameters[name] = Number(*value);
    document["parameters"] = std::move(parameters);
    document["units"] = {{"source", UnitsWord(saved.Source.English)}, {"target", UnitsWord(saved.Target.English)}};
    document["created"] = DateText(saved.Created);
    document["header"] = HeaderJson(saved);
    document["control_points"] = ControlPointsJson(saved);
    document["mean_closure_error"] = Number(saved.MeanClosureError);
    document["standard_error_of_unit_weight"] =
        saved.StandardErrorOfUnitWeight ? Number(*saved.StandardErrorOfUnitWeight) : Json(nullptr);
    document["degrees_of_freedom"] = saved.DegreesOfFreedom;
    // The pipeline is derived from the saved values at each writing. The reader here does not take
    // it back, so editing it in the file does not change the transformation.
    document["proj_pipeline"] = ProjPipeline(saved);
    if (saved.Vertical.model != VerticalModel::None) document["vertical"] = VerticalPartJson(saved.Vertical);
    if (!saved.OtherKeys.empty()) {
        // Parsing without exceptions gives a discarded value for a broken text. That is no object,
        // so the extra keys are then left out and the document is still written.
        const Json other = Json::parse(saved.OtherKeys, nullptr, false);
        if (other.is_object())
            for (const auto& [key, value] : other.items())
                if (!IsKnownKey(key)) document[key] = value;
    }
    return document.dump(2) + '\n';
}

TransformationRead ReadTransformationDocument(std::string_view bytes) {
    // The false turns exceptions off, so malformed input comes back as a discarded value, tested
    // next, and does not throw.
    const Json document = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (document.is_discarded()) return {std::nullopt, "It is not a JSON document."};
    if (std::string refusal = FormatRefusal(document); !refusal.empty()) return {std::nullopt, std::move(refusal)};
    SavedTransformation saved;
    // The parts that can refuse the file come before ReadOrigin, which only fills in defaults. On
    // a refusal the partly filled result is dropped, so callers get either a whole transformation
    // or a reason.
    if (std::string refusal = ReadTransformation(document, saved); !refusal.empty())
        return {std::nullopt, std::move(refusal)};
    ReadOrigin(document, saved);
    saved.OtherKeys = OtherKeysOf(document);
    return {std::move(saved), {}};
}

TransformationRead LoadTransformationFile(const std::string& path) {
    const std::string failure = "Unable To Read Transformation File:\n" + path + "\n";
    const std::optional<std::string> bytes = ReadFileBytes(path);
    if (!bytes) {
        const std::string reason = ReadFailureReason(path);
        return {std::nullopt, failure + (reason.empty() ? "It cannot be read." : reason)};
    }
    TransformationRead read = ReadTransformationDocument(*bytes);
    // The refusal is placed below the heading and the path, so the caller can show it as it
    // stands.
    if (!read.Saved) read.Refusal = failure + read.Refusal;
    return read;
}

std::string SaveTransformationFile(const std::string& path, const SavedTransformation& saved,
                                   const std::vector<std::string>& inputFiles, const WriteSteps& steps) {
    const std::string failure = "Unable To Write Transformation File:\n" + path;
    // This comes before any writing, because replacing an input file would destroy the data the
    // run was made from. Clearing errno keeps an error code left by an earlier call from being
    // taken for the cause.
    if (IsOneOfFiles(path, inputFiles)) {
        errno = 0;
        return failure + "\nIt is one of the input files.";
    }
    SavedTransformation written = saved;
    // The keys must be fetched before the file is replaced, since they are gone afterwards. Keys
    // that came with the transformation take precedence; the two sets are not merged.
    if (written.OtherKeys.empty()) written.OtherKeys = OtherKeysOfFile(path);
    const std::string document = TransformationDocument(written);
    // The document is complete in memory before the file is touched. An empty result means
    // success.
    if (!ReplaceFile(path, {document}, steps)) return failure;
    return {};
}

}  // namespace qv
