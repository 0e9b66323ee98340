// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/settings.h"

#include <cmath>
#include <string_view>

#include "core/file_format.h"
#include "core/file_io.h"
#include "core/line_reader.h"
#include "core/parse_number.h"
#include "core/text.h"

namespace qv {
namespace {

// Carries the job's settings between a text file of key=value lines and the Options and FitSetup
// objects. ReadSettings splits each line and hands it to ApplySetting, which looks the key up in
// two tables and then among the keys that need a conversion. WriteSettings builds the whole text
// in memory and passes it to ReplaceFile. The words and keys written must match those compared on
// reading, or a saved setting would not come back.
struct TextKey {
    std::string_view Key;
    std::string Options::*Field;
};

// The keys here end in "=" because ReadSettings passes them with it; AddEntry takes them without.
constexpr TextKey TextKeys[] = {
    {"THNumber=", &Options::THNumber}, {"SPNumber=", &Options::SPNumber}, {"Comments=", &Options::Comments},
    {"SrcHzDat=", &Options::SrcHzDat}, {"SrcVtDat=", &Options::SrcVtDat}, {"SrcCoord=", &Options::SrcCoord},
    {"TgtHzDat=", &Options::TgtHzDat}, {"TgtVtDat=", &Options::TgtVtDat}, {"TgtCoord=", &Options::TgtCoord},
};

// A yes/no setting: the field takes WordMeans when the value is exactly Word,
// the opposite for any other value.
struct FlagKey {
    std::string_view Key;
    bool Options::*Field;
    std::string_view Word;
    bool WordMeans;
};

// Word also settles what an unknown or empty value gives: "SortByPN=maybe" turns sorting on, while
// "ModifyDP=maybe" leaves the user's decimals off. The comparison is by exact case, so "metric"
// counts as English.
constexpr FlagKey FlagKeys[] = {
    {"FileList=", &Options::FileList, "NO", false},     {"SrcUnits=", &Options::SrcUnits, "METRIC", false},
    {"TgtUnits=", &Options::TgtUnits, "METRIC", false}, {"SortByPN=", &Options::SortByPN, "NO", false},
    {"ModifyDP=", &Options::ModifyDP, "YES", true},     {"AppendTo=", &Options::AppendTo, "YES", true},
    {"ExpCntrl=", &Options::ExpCntrl, "NO", false},     
    {"CommaOrd=", &Options::CommaNorthingFirst, "NE", true},
};

// The leading number of a value rounded to a whole number, halves to even.
double WholeNumber(std::string_view value) { return std::nearbyint(LeadingNumber(value)); }

// Decimal places are a byte: values outside 0..MostDecimalPlaces are held to that range.
constexpr int MostDecimalPlaces = 255;
int DecimalPlaces(std::string_view value) {
    const double n = WholeNumber(value);
    // The negated test also turns a NaN into 0, so the cast below gets only values it can hold. By
    // halves to even, 2.5 gives 2 and 3.5 gives 4.
    if (!(n > 0.0)) return 0;
    return n > MostDecimalPlaces ? MostDecimalPlaces : static_cast<int>(n);
}

void ApplySetting(Options& options, FitSetup& setup, std::string_view key, std::string_view value) {
    for (const TextKey& k : TextKeys)
        if (key == k.Key) options.*k.Field = std::string(value);
    for (const FlagKey& k : FlagKeys)
        if (key == k.Key) options.*k.Field = value == k.Word ? k.WordMeans : !k.WordMeans;
    // This switch belongs to FitSetup, so it cannot stand in FlagKeys, whose fields are members of
    // Options.
    if (key == "QualAppx=") setup.QualityAppendix = value == "YES";
    if (key == "UnitConv=") options.UnitConv = UnitConversionOfWord(value);
    if (key == "HDecimal=") options.HDecimal = DecimalPlaces(value);
    if (key == "VDecimal=") options.VDecimal = DecimalPlaces(value);
    // The file holds a format code while the option holds an index, hence the conversion.
    // WriteSettings is given the code by its caller.
    if (key == "ExpFType=") options.ExpFType = ExportFormatIndexOfCode(WholeNumber(value));
}

// A header text as saved: one line, without leading and trailing blanks.
std::string SavedText(std::string_view text) {
    std::string oneLine(text);
    // A line break inside a text would end its entry early, and the rest would be read as a line
    // of its own. CR LF becomes two blanks.
    for (char& c : oneLine)
        if (c == '\r' || c == '\n') c = ' ';
    return std::string(TrimBlanks(oneLine));
}

std::string_view YesNo(bool flag) { return flag ? "YES" : "NO"; }

void AddLine(std::string& file, std::string_view line) {
    file += line;
    file += "\r\n";
}

void AddEntry(std::string& file, std::string_view key, std::string_view value) {
    // The two-blank indent is trimmed again on reading.
    AddLine(file, "  " + std::string(key) + "=" + std::string(value));
}

}  // namespace

// The values are matched to the fields by position, so this order must follow the declaration of
// HeaderValues.
HeaderValues HeaderValuesOf(const Options& options) {
    return {options.THNumber, options.SPNumber, options.Comments, options.SrcHzDat, options.SrcVtDat,
            options.SrcCoord,   options.TgtHzDat, options.TgtVtDat, options.TgtCoord};
}

void ReadSettings(Options& options, FitSetup& setup, const std::string& path) {
    // Set before the read, so the path is kept even when the file cannot be read.
    options.SettingsFileName = path;
    auto bytes = ReadFileBytes(path);
    if (!bytes) return;
    LineReader reader(std::move(*bytes));
    std::string_view line;
    while (reader.Next(line)) {
        // Only the first "=" divides the line, so "Comments=a=b" gives the value "a=b". A blank
        // before it stays inside the key, and "Comments =" matches nothing.
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        // Each line is applied at once, so the last of several lines with the same key wins.
        ApplySetting(options, setup, TrimBlanks(line.substr(0, equals + 1)), TrimBlanks(line.substr(equals + 1)));
    }
}

// The header texts, the file-list flag and the format code come from the arguments and not from
// the options, so a caller can save dialog fields it has not stored there.
bool WriteSettings(const Options& options, const FitSetup& setup, std::uint8_t exportFormatCode, const HeaderValues& header, bool fileList, const std::string& path,
                   const WriteSteps& steps) {
    std::string file;
    AddLine(file, "[HEADER]");
    AddEntry(file, "THNumber", SavedText(header.THNumber));
    AddEntry(file, "SPNumber", SavedText(header.SPNumber));
    AddEntry(file, "FileList", YesNo(fileList));
    AddEntry(file, "Comments", SavedText(header.Comments));
    AddEntry(file, "SrcHzDat", SavedText(header.SrcHzDat));
    AddEntry(file, "SrcVtDat", SavedText(header.SrcVtDat));
    AddEntry(file, "SrcCoord", SavedText(header.SrcCoord));
    AddEntry(file, "TgtHzDat", SavedText(header.TgtHzDat));
    AddEntry(file, "TgtVtDat", SavedText(header.TgtVtDat));
    AddEntry(file, "TgtCoord", SavedText(header.TgtCoord));
    AddLine(file, "[OPTION]");
    AddEntry(file, "SrcUnits", options.SrcUnits ? "ENGLISH" : "METRIC");
    AddEntry(file, "TgtUnits", options.TgtUnits ? "ENGLISH" : "METRIC");
    AddEntry(file, "SortByPN", YesNo(options.SortByPN));
    AddEntry(file, "UnitConv", UnitConversionWord(options.UnitConv));
    // Easting first, the order of files saved before the choice existed, goes without saying.
    if (options.CommaNorthingFirst) AddEntry(file, "CommaOrd", "NE");
    AddLine(file, "[REPORT]");
    AddEntry(file, "ModifyDP", YesNo(options.ModifyDP));
    // Written as stored, without the 1 to 4 limit that the report applies.
    AddEntry(file, "HDecimal", std::to_string(options.HDecimal));
    AddEntry(file, "VDecimal", std::to_string(options.VDecimal));
    AddEntry(file, "AppendTo", YesNo(options.AppendTo));
    AddEntry(file, "QualAppx", YesNo(setup.QualityAppendix));
    AddLine(file, "[EXPORT]");
    AddEntry(file, "ExpCntrl", YesNo(options.ExpCntrl));
    // The byte is promoted to int here, so code 7 is written as the digit 7.
    AddEntry(file, "ExpFType", std::to_string(exportFormatCode));
    return ReplaceFile(path, {file}, steps);
}

}  // namespace qv
