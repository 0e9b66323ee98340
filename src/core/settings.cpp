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

struct TextKey {
    std::string_view Key;
    std::string AppState::*Field;
};

constexpr TextKey TextKeys[] = {
    {"THNumber=", &AppState::THNumber}, {"SPNumber=", &AppState::SPNumber}, {"Comments=", &AppState::Comments},
    {"SrcHzDat=", &AppState::SrcHzDat}, {"SrcVtDat=", &AppState::SrcVtDat}, {"SrcCoord=", &AppState::SrcCoord},
    {"TgtHzDat=", &AppState::TgtHzDat}, {"TgtVtDat=", &AppState::TgtVtDat}, {"TgtCoord=", &AppState::TgtCoord},
};

// A yes/no setting: the field takes WordMeans when the value is exactly Word,
// the opposite for any other value.
struct FlagKey {
    std::string_view Key;
    bool AppState::*Field;
    std::string_view Word;
    bool WordMeans;
};

constexpr FlagKey FlagKeys[] = {
    {"FileList=", &AppState::FileList, "NO", false},     {"SrcUnits=", &AppState::SrcUnits, "METRIC", false},
    {"TgtUnits=", &AppState::TgtUnits, "METRIC", false}, {"SortByPN=", &AppState::SortByPN, "NO", false},
    {"ModifyDP=", &AppState::ModifyDP, "YES", true},     {"AppendTo=", &AppState::AppendTo, "YES", true},
    {"ExpCntrl=", &AppState::ExpCntrl, "NO", false},     {"QualAppx=", &AppState::QualityAppendix, "YES", true},
    {"CommaOrd=", &AppState::CommaNorthingFirst, "NE", true},
};

// The leading number of a value rounded to a whole number, halves to even.
double WholeNumber(std::string_view value) { return std::nearbyint(LeadingNumber(value)); }

// Decimal places are a byte: values outside 0..MostDecimalPlaces are held to that range.
constexpr int MostDecimalPlaces = 255;
int DecimalPlaces(std::string_view value) {
    const double n = WholeNumber(value);
    if (!(n > 0.0)) return 0;
    return n > MostDecimalPlaces ? MostDecimalPlaces : static_cast<int>(n);
}

void ApplySetting(AppState& state, std::string_view key, std::string_view value) {
    for (const TextKey& k : TextKeys)
        if (key == k.Key) state.*k.Field = std::string(value);
    for (const FlagKey& k : FlagKeys)
        if (key == k.Key) state.*k.Field = value == k.Word ? k.WordMeans : !k.WordMeans;
    if (key == "UnitConv=") state.UnitConv = UnitConversionOfWord(value);
    if (key == "HDecimal=") state.HDecimal = DecimalPlaces(value);
    if (key == "VDecimal=") state.VDecimal = DecimalPlaces(value);
    if (key == "ExpFType=") state.ExpFType = ExportFormatIndexOfCode(WholeNumber(value));
}

// A header text as saved: one line, without leading and trailing blanks.
std::string SavedText(std::string_view text) {
    std::string oneLine(text);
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
    AddLine(file, "  " + std::string(key) + "=" + std::string(value));
}

}  // namespace

HeaderValues HeaderValuesOf(const AppState& state) {
    return {state.THNumber, state.SPNumber, state.Comments, state.SrcHzDat, state.SrcVtDat,
            state.SrcCoord, state.TgtHzDat, state.TgtVtDat, state.TgtCoord};
}

void ReadSettings(AppState& state, const std::string& path) {
    state.SettingsFileName = path;
    auto bytes = ReadFileBytes(path);
    if (!bytes) return;
    LineReader reader(std::move(*bytes));
    std::string_view line;
    while (reader.Next(line)) {
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        ApplySetting(state, TrimBlanks(line.substr(0, equals + 1)), TrimBlanks(line.substr(equals + 1)));
    }
}

bool WriteSettings(const AppState& state, const HeaderValues& header, bool fileList, const std::string& path,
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
    AddEntry(file, "SrcUnits", state.SrcUnits ? "ENGLISH" : "METRIC");
    AddEntry(file, "TgtUnits", state.TgtUnits ? "ENGLISH" : "METRIC");
    AddEntry(file, "SortByPN", YesNo(state.SortByPN));
    AddEntry(file, "UnitConv", UnitConversionWord(state.UnitConv));
    // Easting first, the order of files saved before the choice existed, goes without saying.
    if (state.CommaNorthingFirst) AddEntry(file, "CommaOrd", "NE");
    AddLine(file, "[REPORT]");
    AddEntry(file, "ModifyDP", YesNo(state.ModifyDP));
    AddEntry(file, "HDecimal", std::to_string(state.HDecimal));
    AddEntry(file, "VDecimal", std::to_string(state.VDecimal));
    AddEntry(file, "AppendTo", YesNo(state.AppendTo));
    AddEntry(file, "QualAppx", YesNo(state.QualityAppendix));
    AddLine(file, "[EXPORT]");
    AddEntry(file, "ExpCntrl", YesNo(state.ExpCntrl));
    AddEntry(file, "ExpFType", std::to_string(state.ExportFormatCode));
    return ReplaceFile(path, {file}, steps);
}

}  // namespace qv
