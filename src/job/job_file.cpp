// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "job/job_file.h"

#include <cerrno>
#include <cmath>

#include <nlohmann/json.hpp>

#include "core/file_format.h"
#include "core/file_io.h"
#include "core/latin1_utf8.h"
#include "job/job_paths.h"
#include "transform/vertical_fit.h"

namespace qv {
namespace {

// Keeps the keys in the order they are set.
using Json = nlohmann::ordered_json;

// Turns a job into JSON text and back, and reads and writes that text as a file. Writing starts
// from the document the job was read from, so keys unknown here survive: objects are updated in
// place, and array entries are rebuilt from the old entry with the same path or number. Reading
// checks the format and version, then passes one StrictReader through the Read functions; it keeps
// the first refusal, after which its lookups find nothing, and ReadJobDocument returns that
// refusal instead of a job. Most texts are Latin-1 in memory and UTF-8 in the document, while file
// names are passed through unconverted.
const char* UnitsWord(bool english) { return english ? "english" : "metric"; }
const char* OrderWord(bool northingFirst) { return northingFirst ? "ne" : "en"; }
const char* KindWord(FileKind kind) { return kind == FileKind::Target ? "target" : "source"; }

// ReadFit compares with these same words, so a new kind needs its word in both places; until then
// it would be written as "none".
const char* MethodWord(TransformKind method) {
    if (method == TransformKind::Four) return "four_parameter";
    if (method == TransformKind::Six) return "six_parameter";
    return "none";
}

// The counterpart is the chain of comparisons in ReadOptions; a value not named here is written as
// "ask".
const char* ConversionWord(UnitConversion conversion) {
    if (conversion == UnitConversion::Always) return "always";
    if (conversion == UnitConversion::Never) return "never";
    return "ask";
}

// JSON has no way to write infinity or NaN, so such a value becomes null.
Json Number(double value) { return std::isfinite(value) ? Json(value) : Json(nullptr); }

// The object at key of parent, made when missing or not an object, so that
// the keys of a document read that this version does not know stay.
Json& ObjectAt(Json& parent, const char* key) {
    // The [] adds a null member when the key is missing, which the next test turns into an object.
    // An ordered_json keeps its members in a vector, so adding another key to parent may move this
    // object: the reference must be used up before that.
    Json& object = parent[key];
    if (!object.is_object()) object = Json::object();
    return object;
}

// ReadSystemTexts reads these three keys back; a key renamed in one must be renamed in the other.
void PutSystemTexts(Json& system, const std::string& hzDat, const std::string& vtDat, const std::string& coord) {
    system["horizontal_datum"] = Utf8OfLatin1(hzDat);
    system["vertical_datum"] = Utf8OfLatin1(vtDat);
    system["coordinate_system"] = Utf8OfLatin1(coord);
}

void PutOptions(Json& json, const Options& o) {
    json["source_units"] = UnitsWord(o.SrcUnits);
    json["target_units"] = UnitsWord(o.TgtUnits);
    json["unit_conversion"] = ConversionWord(o.UnitConv);
    json["sort_by_point_number"] = o.SortByPN;
    json["comma_order"] = OrderWord(o.CommaNorthingFirst);
    json["modify_decimals"] = o.ModifyDP;
    json["horizontal_decimals"] = o.HDecimal;
    json["vertical_decimals"] = o.VDecimal;
    json["default_decimals_units"] = UnitsWord(o.DecimalsEnglish);
    json["append_report"] = o.AppendTo;
    json["list_input_files"] = o.FileList;
    json["export_control_points"] = o.ExpCntrl;
    // Fetched after the last plain key of json is set, since adding a key to json afterwards could
    // leave this reference dangling. Keys added to header itself do not move header.
    Json& header = ObjectAt(json, "header");
    header["th_number"] = Utf8OfLatin1(o.THNumber);
    header["sp_number"] = Utf8OfLatin1(o.SPNumber);
    header["description"] = Utf8OfLatin1(o.Comments);
    PutSystemTexts(ObjectAt(header, "source"), o.SrcHzDat, o.SrcVtDat, o.SrcCoord);
    PutSystemTexts(ObjectAt(header, "target"), o.TgtHzDat, o.TgtVtDat, o.TgtCoord);
}

void PutFit(Json& json, const FitSetup& s) {
    json["method"] = MethodWord(s.TransformMethod);
    json["use_weights"] = s.UseWeights;
    json["transform_control_points"] = s.TransformControlPoints;
    // An unset sigma is written as null, which ReadFit takes as unset again, so the absence
    // survives a round trip.
    json["sigma"] = s.FitTests.Sigma ? Number(*s.FitTests.Sigma) : Json(nullptr);
    json["alpha"] = Number(s.FitTests.Alpha);
    json["quality_appendix"] = s.QualityAppendix;
    json["point_errors"] = s.PointErrors;
    json["vertical"] = std::string(VerticalModelName(s.Vertical));
    json["vertical_sigma"] = s.VerticalSigma ? Number(*s.VerticalSigma) : Json(nullptr);
}

void PutOutputs(Json& json, const JobFile& job) {
    const Outputs& o = job.outputs;
    json["report"] = o.ReportFileName;
    json["export"] = o.ExportFileName;
    const int index = ExportFormatIndexOfCode(o.ExportFormatCode);
    // Code 0 means that no format is chosen; it is written as null, as is a code without an index.
    // ReadOutputs leaves the format as it is when it meets null.
    json["export_format"] = index >= 0 && o.ExportFormatCode != 0 ? Json(std::string(ExportFormatName(index))) : Json(nullptr);
    // The number is written only when it is fixed. On reading, the presence of a number is what
    // sets ExportDecimalsFixed again.
    json["export_decimals"] = o.ExportDecimalsFixed ? Json(o.ExportDecimals) : Json(nullptr);
    json["results"] = o.ResultsFileName;
}

// An entry of an array read whose key matches, to keep its unknown keys.
Json EntryLike(const Json& read, const char* key, const std::string& value) {
    // The callers pass a null value when the document read had no such array; the entry then
    // starts out empty.
    if (!read.is_array()) return Json::object();
    // The first match wins and is returned as a copy, so the caller can change it without touching
    // the document read. The contains test must come before the [], which on a const object
    // requires the key to exist.
    for (const Json& entry : read)
        if (entry.is_object() && entry.contains(key) && entry[key] == value) return entry;
    return Json::object();
}

Json FilesJson(const std::vector<JobInput>& inputs, const Json& read) {
    Json files = Json::array();
    // The array follows the order of the job's inputs, and an entry read whose path is no longer
    // among them is dropped with its unknown keys.
    for (const JobInput& input : inputs) {
        Json entry = EntryLike(read, "path", input.Path);
        entry["kind"] = KindWord(input.Kind);
        entry["path"] = input.Path;
        // The entry may carry an answer from the document read. When the job has none now, the key
        // is erased; otherwise the old answer would return at the next reading.
        if (input.Answers.CommaNorthingFirst) entry["comma_order"] = OrderWord(*input.Answers.CommaNorthingFirst);
        else entry.erase("comma_order");
        // The prefixes are replaced as a whole, not added to those read, and an empty list is
        // written as [].
        Json prefixes = Json::array();
        for (const std::string& prefix : input.Answers.DiscardPrefixes) prefixes.push_back(Utf8OfLatin1(prefix));
        entry["discard_prefixes"] = prefixes;
        if (input.Answers.ConvertUnits) entry["convert_units"] = *input.Answers.ConvertUnits;
        else entry.erase("convert_units");
        if (input.Size) entry["size"] = *input.Size;
        if (!input.Sha256.empty()) entry["sha256"] = input.Sha256;
        files.push_back(std::move(entry));
    }
    return files;
}

Json PairsJson(const std::vector<JobPair>& pairs, const Json& read) {
    Json list = Json::array();
    for (const JobPair& pair : pairs) {
        // Converted before the search, because the numbers in the document read are UTF-8 and a
        // Latin-1 number with an accented letter would not match its own entry.
        const std::string number = Utf8OfLatin1(pair.Number);
        Json entry = EntryLike(read, "number", number);
        entry["number"] = number;
        entry["enabled"] = pair.Enabled;
        entry["weight"] = Number(pair.Weight);
        list.push_back(std::move(entry));
    }
    return list;
}

// Reads a document strictly: the first key of a wrong type, or a value out
// of its range, ends the reading with a message that names it.
class StrictReader {
public:
    explicit StrictReader(std::string fileName) : fileName_(std::move(fileName)) {}

    // An empty refusal means that nothing has failed, so no separate flag is kept.
    bool Failed() const { return !refusal_.empty(); }
    const std::string& Refusal() const { return refusal_; }

    void Fail(const std::string& key, const std::string& reason) {
        // Only the first refusal is kept, so the callers may go on after a failure without hiding
        // its cause. The key is quoted on a line of its own with the reason, such as "fit.alpha"
        // must be a number between 0 and 1.
        if (refusal_.empty()) refusal_ = "Unable To Open Job File:\n" + fileName_ + "\n\"" + key + "\" " + reason;
    }

    // The member, or nothing when it is missing (or null where null is allowed).
    const Json* Member(const Json& object, const char* key) {
        // After a failure each lookup gives nothing, which turns the remaining reads into no-ops
        // and spares the callers a test after every call.
        if (Failed() || !object.is_object()) return nullptr;
        const auto found = object.find(key);
        // A member holding null is still returned, and a caller that accepts null tests for it.
        // The pointer leads into the document, which must outlive its use.
        return found == object.end() ? nullptr : &*found;
    }

    void Bool(const Json& object, const std::string& path, const char* key, bool& out) {
        const Json* value = Member(object, key);
        // A missing key leaves out as it was, so the defaults of the job's structures stand; the
        // other typed reads do the same.
        if (!value) return;
        if (!value->is_boolean()) return Fail(Key(path, key), "must be true or false.");
        out = value->get<bool>();
    }

    void Int(const Json& object, const std::string& path, const char* key, int& out, int low, int high) {
        const Json* value = Member(object, key);
        if (!value) return;
        // The range is tested on the wide value before it is narrowed to int. With the limits 0
        // and 255, 255 passes, while 256, -1 and 3.0 are refused, the last because it is stored as
        // a floating-point number.
        if (!value->is_number_integer() || value->get<long long>() < low || value->get<long long>() > high)
            return Fail(Key(path, key), "must be a whole number from " + std::to_string(low) + " to " + std::to_string(high) + ".");
        out = static_cast<int>(value->get<long long>());
    }

    void Double(const Json& object, const std::string& path, const char* key, double& out) {
        const Json* value = Member(object, key);
        if (!value) return;
        // Whole numbers are accepted too, so a weight may be written as 1 or as 1.0.
        if (!value->is_number() || !std::isfinite(value->get<double>())) return Fail(Key(path, key), "must be a number.");
        out = value->get<double>();
    }

    // A text in the program's Latin-1.
    void Text(const Json& object, const std::string& path, const char* key, std::string& out) {
        const Json* value = Member(object, key);
        if (!value) return;
        if (!value->is_string()) return Fail(Key(path, key), "must be a text.");
        const std::optional<std::string> text = Latin1OfUtf8(value->get_ref<const std::string&>());
        // A text that cannot be converted is refused instead of being altered, and out keeps its
        // value.
        if (!text) return Fail(Key(path, key), "holds characters the program cannot show.");
        out = *text;
    }

    // A file name: UTF-8 as the program holds it.
    void Path(const Json& object, const std::string& path, const char* key, std::string& out) {
        const Json* value = Member(object, key);
        if (!value) return;
        if (!value->is_string()) return Fail(Key(path, key), "must be a file name.");
        // An empty name is accepted here, unlike the path of an input file, which ReadInputs tests
        // itself.
        out = value->get<std::string>();
    }

    // One of two words.
    void Choice(const Json& object, const std::string& path, const char* key, const char* whenTrue,
                const char* whenFalse, bool& out) {
        const Json* value = Member(object, key);
        if (!value) return;
        if (!value->is_string() || (*value != whenTrue && *value != whenFalse))
            return Fail(Key(path, key), std::string("must be \"") + whenTrue + "\" or \"" + whenFalse + "\".");
        // The first word stands for true, so the order of the two arguments matters: "english"
        // comes before "metric" because true means English units.
        out = *value == whenTrue;
    }

    const Json& Object(const Json& object, const std::string& path, const char* key) {
        // A shared empty object is returned when the member is missing or refused. The callers
        // always get a valid reference, and their reads from it find nothing and keep the
        // defaults.
        static const Json none = Json::object();
        const Json* value = Member(object, key);
        if (!value) return none;
        if (!value->is_object()) {
            Fail(Key(path, key), "must be an object.");
            return none;
        }
        return *value;
    }

    const Json& Array(const Json& object, const std::string& path, const char* key) {
        static const Json none = Json::array();
        const Json* value = Member(object, key);
        if (!value) return none;
        if (!value->is_array()) {
            Fail(Key(path, key), "must be a list.");
            return none;
        }
        return *value;
    }

    static std::string Key(const std::string& path, const std::string& key) {
        // Names a key by its place: "options.header" and "source" give "options.header.source",
        // while a key at the top of the document, with an empty path, is named alone.
        return path.empty() ? key : path + "." + key;
    }

private:
    std::string fileName_;
    std::string refusal_;
};

void ReadSystemTexts(StrictReader& r, const Json& header, const std::string& path, const char* key, std::string& hzDat,
                     std::string& vtDat, std::string& coord) {
    const std::string at = StrictReader::Key(path, key);
    const Json& system = r.Object(header, path, key);
    r.Text(system, at, "horizontal_datum", hzDat);
    r.Text(system, at, "vertical_datum", vtDat);
    r.Text(system, at, "coordinate_system", coord);
}

void ReadOptions(StrictReader& r, const Json& document, Options& o) {
    const Json& json = r.Object(document, "", "options");
    r.Choice(json, "options", "source_units", "english", "metric", o.SrcUnits);
    r.Choice(json, "options", "target_units", "english", "metric", o.TgtUnits);
    // Three words are possible, so Choice does not serve. A value that is not a string equals none
    // of them and ends in the same refusal.
    if (const Json* conversion = r.Member(json, "unit_conversion")) {
        if (*conversion == "ask") o.UnitConv = UnitConversion::Ask;
        else if (*conversion == "always") o.UnitConv = UnitConversion::Always;
        else if (*conversion == "never") o.UnitConv = UnitConversion::Never;
        else r.Fail("options.unit_conversion", "must be \"ask\", \"always\" or \"never\".");
    }
    r.Bool(json, "options", "sort_by_point_number", o.SortByPN);
    r.Choice(json, "options", "comma_order", "ne", "en", o.CommaNorthingFirst);
    r.Bool(json, "options", "modify_decimals", o.ModifyDP);
    // The limits are the range of an unsigned byte, 0 to 255.
    r.Int(json, "options", "horizontal_decimals", o.HDecimal, 0, 255);
    r.Int(json, "options", "vertical_decimals", o.VDecimal, 0, 255);
    r.Choice(json, "options", "default_decimals_units", "english", "metric", o.DecimalsEnglish);
    r.Bool(json, "options", "append_report", o.AppendTo);
    r.Bool(json, "options", "list_input_files", o.FileList);
    r.Bool(json, "options", "export_control_points", o.ExpCntrl);
    const Json& header = r.Object(json, "options", "header");
    r.Text(header, "options.header", "th_number", o.THNumber);
    r.Text(header, "options.header", "sp_number", o.SPNumber);
    r.Text(header, "options.header", "description", o.Comments);
    ReadSystemTexts(r, header, "options.header", "source", o.SrcHzDat, o.SrcVtDat, o.SrcCoord);
    ReadSystemTexts(r, header, "options.header", "target", o.TgtHzDat, o.TgtVtDat, o.TgtCoord);
}

void ReadFit(StrictReader& r, const Json& document, FitSetup& s) {
    const Json& json = r.Object(document, "", "fit");
    // A missing method keeps the default; the word "none" sets it explicitly.
    if (const Json* method = r.Member(json, "method")) {
        if (*method == "four_parameter") s.TransformMethod = TransformKind::Four;
        else if (*method == "six_parameter") s.TransformMethod = TransformKind::Six;
        else if (*method == "none") s.TransformMethod = TransformKind::None;
        else r.Fail("fit.method", "must be \"four_parameter\", \"six_parameter\" or \"none\".");
    }
    r.Bool(json, "fit", "use_weights", s.UseWeights);
    r.Bool(json, "fit", "transform_control_points", s.TransformControlPoints);
    // Null and a missing key both leave sigma unset, which is how PutFit writes an unset one. Only
    // a value that is present goes through the tests below.
    if (const Json* sigma = r.Member(json, "sigma"); sigma && !sigma->is_null()) {
        double value = 0.0;
        r.Double(json, "fit", "sigma", value);
        if (!r.Failed() && !(value > 0.0)) r.Fail("fit.sigma", "must be a number greater than 0.");
        // This is reached after a refusal as well, which does no harm: ReadJobDocument then
        // discards the whole job.
        s.FitTests.Sigma = value;
    }
    r.Double(json, "fit", "alpha", s.FitTests.Alpha);
    // Both ends are excluded: 0.05 passes, 0 and 1 do not. The test runs on the default too when
    // the key is missing.
    if (!r.Failed() && !(s.FitTests.Alpha > 0.0 && s.FitTests.Alpha < 1.0))
        r.Fail("fit.alpha", "must be a number between 0 and 1.");
    r.Bool(json, "fit", "quality_appendix", s.QualityAppendix);
    r.Bool(json, "fit", "point_errors", s.PointErrors);
    if (const Json* vertical = r.Member(json, "vertical")) {
        // A value that is not a string becomes an empty result, so it meets the same refusal as an
        // unknown word.
        const std::optional<VerticalModel> model =
            vertical->is_string() ? ParseVerticalModel(vertical->get<std::string>()) : std::nullopt;
        if (!model) r.Fail("fit.vertical", "must be \"none\", \"shift\" or \"plane\".");
        else s.Vertical = *model;
    }
    if (const Json* sigma = r.Member(json, "vertical_sigma"); sigma && !sigma->is_null()) {
        double value = 0.0;
        r.Double(json, "fit", "vertical_sigma", value);
        if (!r.Failed() && !(value > 0.0)) r.Fail("fit.vertical_sigma", "must be a number greater than 0.");
        s.VerticalSigma = value;
    }
}

void ReadInputs(StrictReader& r, const Json& document, const std::string& jobFolder, std::vector<JobInput>& inputs) {
    const Json& files = r.Array(document, "", "files");
    // Holds the resolved names in the order of the entries, so that an index in it is also the
    // index of an entry in the document.
    std::vector<std::string> resolved;
    for (std::size_t i = 0; i < files.size() && !r.Failed(); ++i) {
        // Messages count from 1: the entry at i = 0 is called files[1].
        const std::string at = "files[" + std::to_string(i + 1) + "]";
        if (!files[i].is_object()) {
            r.Fail(at, "must be an object.");
            break;
        }
        const Json& entry = files[i];
        JobInput input;
        // The path is tested by hand, since Path would let a missing or empty one pass. The order
        // of the tests matters: the key must exist before [] and be a string before get_ref.
        if (!entry.contains("path") || !entry["path"].is_string() || entry["path"].get_ref<const std::string&>().empty()) {
            r.Fail(at + ".path", "must name the file.");
            break;
        }
        input.Path = entry["path"].get<std::string>();
        bool target = false;
        // Choice accepts a missing key silently, so a missing kind has to be refused separately.
        if (!entry.contains("kind")) r.Fail(at + ".kind", "is missing: it must be \"source\" or \"target\".");
        r.Choice(entry, at, "kind", "target", "source", target);
        input.Kind = target ? FileKind::Target : FileKind::Source;
        // The answer is set only when the key is there, which keeps "not answered" apart from an
        // answer of "en", stored as false. The unit conversion below works the same way.
        if (entry.contains("comma_order")) {
            bool northingFirst = false;
            r.Choice(entry, at, "comma_order", "ne", "en", northingFirst);
            input.Answers.CommaNorthingFirst = northingFirst;
        }
        const Json& prefixes = r.Array(entry, at, "discard_prefixes");
        for (std::size_t p = 0; p < prefixes.size() && !r.Failed(); ++p) {
            const std::optional<std::string> prefix =
                prefixes[p].is_string() ? Latin1OfUtf8(prefixes[p].get_ref<const std::string&>()) : std::nullopt;
            if (!prefix) r.Fail(at + ".discard_prefixes[" + std::to_string(p + 1) + "]", "must be a text.");
            else input.Answers.DiscardPrefixes.push_back(*prefix);
        }
        if (entry.contains("convert_units")) {
            bool convert = false;
            r.Bool(entry, at, "convert_units", convert);
            input.Answers.ConvertUnits = convert;
        }
        if (const Json* size = r.Member(entry, "size")) {
            // The JSON parser stores whole numbers without a minus sign as unsigned, so 1024
            // passes and -1 or 2.5 is refused.
            if (!size->is_number_unsigned()) r.Fail(at + ".size", "must be a whole number of bytes.");
            else input.Size = size->get<std::uint64_t>();
        }
        r.Text(entry, at, "sha256", input.Sha256);
        // The resolved name serves only the comparison; input.Path keeps the text of the document,
        // so writing the job does not change it.
        const std::string file = ResolvedPath(jobFolder, input.Path);
        // Each file is compared with those before it, first by text and then by NamesOneFile. If
        // the third entry repeats the first, the refusal names files[3].path and points to
        // files[1].path.
        for (std::size_t j = 0; j < resolved.size() && !r.Failed(); ++j)
            if (resolved[j] == file || NamesOneFile(resolved[j], file))
                r.Fail(at + ".path", "names the same file as \"files[" + std::to_string(j + 1) + "].path\".");
        resolved.push_back(file);
        inputs.push_back(std::move(input));
    }
}

void ReadPairs(StrictReader& r, const Json& document, const char* key, std::vector<JobPair>& pairs) {
    // The key serves both as the name of the array and as the start of the names in messages, so
    // one function reads both lists of control points.
    const Json& list = r.Array(document, "", key);
    for (std::size_t i = 0; i < list.size() && !r.Failed(); ++i) {
        const std::string at = std::string(key) + "[" + std::to_string(i + 1) + "]";
        if (!list[i].is_object()) {
            r.Fail(at, "must be an object.");
            break;
        }
        JobPair pair;
        // The number is the only member that must be there; without enabled or weight, a pair
        // keeps its defaults.
        if (!list[i].contains("number")) r.Fail(at + ".number", "is missing.");
        r.Text(list[i], at, "number", pair.Number);
        r.Bool(list[i], at, "enabled", pair.Enabled);
        r.Double(list[i], at, "weight", pair.Weight);
        // Tested after the read, so it covers a default weight as well as one from the document; 0
        // and negative weights are refused.
        if (!r.Failed() && !(pair.Weight > 0.0)) r.Fail(at + ".weight", "must be a number greater than 0.");
        pairs.push_back(std::move(pair));
    }
}

void ReadOutputs(StrictReader& r, const Json& document, JobFile& job) {
    const Json& json = r.Object(document, "", "outputs");
    Outputs& o = job.outputs;
    r.Path(json, "outputs", "report", o.ReportFileName);
    r.Path(json, "outputs", "export", o.ExportFileName);
    if (const Json* format = r.Member(json, "export_format"); format && !format->is_null()) {
        const std::uint8_t code = format->is_string() ? ExportFormatCodeOfName(format->get<std::string>()) : 0;
        // Code 0 means no format, so it doubles as the sign of a refused value; a document that
        // wants no format says null or leaves the key out.
        if (code == 0) r.Fail("outputs.export_format", "must name an export format.");
        o.ExportFormatCode = code;
    }
    if (const Json* decimals = r.Member(json, "export_decimals"); decimals && !decimals->is_null()) {
        // The value must lie from 0 to 9; fixing the decimals is a separate flag, because 0 is
        // itself a valid number of decimals.
        r.Int(json, "outputs", "export_decimals", o.ExportDecimals, 0, 9);
        o.ExportDecimalsFixed = true;
    }
    r.Path(json, "outputs", "results", o.ResultsFileName);
}

}  // namespace

std::string JobDocument(const JobFile& job) {
    // With exceptions turned off, a text that does not parse gives a discarded value, which is no
    // object, and the next line starts from an empty one.
    Json read = job.Read.empty() ? Json::object() : Json::parse(job.Read, nullptr, false);
    if (!read.is_object()) read = Json::object();
    // A copy, because the old arrays in read are still searched for matching entries while
    // document is being overwritten.
    Json document = read;
    document["format"] = JobFormatName;
    document["version"] = JobFormatVersion;
    // Json() is null, not an empty array; EntryLike accepts it and gives fresh entries.
    document["files"] = FilesJson(job.Inputs, read.contains("files") ? read["files"] : Json());
    PutOptions(ObjectAt(document, "options"), job.options);
    PutFit(ObjectAt(document, "fit"), job.setup);
    document["control_points"] = PairsJson(job.Pairs, read.contains("control_points") ? read["control_points"] : Json());
    document["vertical_control_points"] =
        PairsJson(job.VerticalPairs, read.contains("vertical_control_points") ? read["vertical_control_points"] : Json());
    PutOutputs(ObjectAt(document, "outputs"), job);
    document["computed"] = job.Computed;
    // File names that are no UTF-8 cannot be written as they are.
    return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

JobRead ReadJobDocument(const std::string& text, const std::string& fileName) {
    const std::string cannot = "Unable To Open Job File:\n" + fileName + "\n";
    Json document;
    try {
        // Only the parse is inside the try. The reads further down test the type before they
        // convert, and report a bad value through the reader's refusal.
        document = Json::parse(text);
    } catch (const Json::exception& error) {  // a syntax error, or a number beyond the range of the numbers
        return {std::nullopt, cannot + "It is not JSON: " + error.what()};
    }
    if (!document.is_object()) return {std::nullopt, cannot + "It is not a job file: it holds no JSON object."};
    // The tests go from the general to the particular, so that a stray JSON file is told it is no
    // job file before any single key is complained about.
    if (!document.contains("format")) return {std::nullopt, cannot + "It is not a job file: \"format\" is missing."};
    if (document["format"] != JobFormatName)
        return {std::nullopt, cannot + "It is not a job file: \"format\" is not \"" + JobFormatName + "\"."};
    if (!document.contains("version") || !document["version"].is_number_integer())
        return {std::nullopt, cannot + "\"version\" must be a whole number."};
    const long long version = document["version"].get<long long>();
    // A newer version is refused before its keys are read, so the message speaks of the version
    // and not of some key whose form has changed.
    if (version > JobFormatVersion)
        return {std::nullopt, cannot + "It is a job file of version " + std::to_string(version) +
                                  "; this version of Quorvel reads job files up to version " +
                                  std::to_string(JobFormatVersion) + "."};
    if (version < 1) return {std::nullopt, cannot + "\"version\" must be 1 or more."};

    StrictReader reader(fileName);
    JobFile job;
    // Relative input paths are resolved against the folder of the job file, which is why the file
    // name is needed here beyond the messages.
    ReadInputs(reader, document, ParentFolder(fileName), job.Inputs);
    ReadOptions(reader, document, job.options);
    ReadFit(reader, document, job.setup);
    ReadPairs(reader, document, "control_points", job.Pairs);
    ReadPairs(reader, document, "vertical_control_points", job.VerticalPairs);
    ReadOutputs(reader, document, job);
    reader.Bool(document, "", "computed", job.Computed);
    // One test after all the reads is enough, because the reader keeps the first refusal and the
    // job is handed out only when there is none.
    if (reader.Failed()) return {std::nullopt, reader.Refusal()};
    // The text is kept whole, so that JobDocument can start from it and carry over the keys that
    // were not read.
    job.Read = text;
    return {std::move(job), {}};
}

JobRead ReadJobFile(const std::string& path) {
    const std::optional<std::string> text = ReadFileBytes(path);
    if (!text) return {std::nullopt, WithSystemReason("Unable To Open Job File:\n" + path, errno)};
    return ReadJobDocument(*text, path);
}

std::string WriteJobFile(const std::string& path, const JobFile& job, const std::vector<std::string>& inputFiles,
                         const WriteSteps& steps) {
    const std::string failure = "Unable To Write Job File:\n" + path;
    // Tested before anything is written, since replacing an input file with the job would destroy
    // the user's data.
    if (IsOneOfFiles(path, inputFiles)) {
        errno = 0;  // the refusal is the program's own; the message gives its reason
        return failure + "\nIt is one of the input files.";
    }
    if (!ReplaceFile(path, {JobDocument(job)}, steps)) return WithSystemReason(failure, errno);
    // An empty text means success; any other is the message to show.
    return {};
}

}  // namespace qv
