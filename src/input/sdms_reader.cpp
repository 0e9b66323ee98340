// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "input/sdms_reader.h"

#include <algorithm>
#include <string_view>

#include "core/text.h"

namespace qv {

namespace {

// A record line: the code in the first two characters, a separator, the value.
std::string_view CodeOf(std::string_view line) { return line.substr(0, 2); }
std::string_view ValueOf(std::string_view line) { return line.substr(std::min<std::size_t>(3, line.size())); }

void AppendRaw(std::string& rawText, std::string_view line) {
    rawText.append(line).push_back('`');
}

// XC, YC and ZC always set their coordinate; XX, YY and ZZ only while it is still 0.
void ApplyCoordinate(std::string_view code, std::string_view value, Reading& reading, const ReadPass& pass) {
    if (code.size() != 2) return;
    double* coordinate = code[0] == 'X' ? &reading.X : code[0] == 'Y' ? &reading.Y : code[0] == 'Z' ? &reading.Z : nullptr;
    if (coordinate == nullptr || (code[1] != 'C' && code[1] != code[0])) return;
    if (code[1] == 'C' || *coordinate == 0.0) *coordinate = pass.Number(value);
}

// Codes not known here are left to the raw text.
void ApplyCode(std::string_view line, Reading& reading, const ReadPass& pass) {
    const std::string_view code = CodeOf(line);
    const std::string_view value = ValueOf(line);
    if (code == "PN") {
        reading.PointNumber = TrimBlanks(value);
    } else if (code == "FE") {
        reading.Feature = TrimBlanks(value);
    } else if (code == "PD") {
        reading.Description = TrimBlanks(value);
    } else {
        ApplyCoordinate(code, value, reading, pass);
    }
}

// Reads the lines of one record up to the AC line of the next, which it hands
// back in acLine; false when the file ends first.
bool ReadRecordLines(LineReader& lines, Reading& reading, std::string& acLine, const ReadPass& pass) {
    std::string_view line;
    while (lines.Next(line)) {
        const std::string_view trimmed = TrimBlanks(line);
        if (trimmed.empty()) continue;
        if (trimmed.starts_with("AC")) {
            acLine = trimmed;
            return true;
        }
        ApplyCode(trimmed, reading, pass);
        AppendRaw(reading.RawText, trimmed);
    }
    return false;
}

void ReadRecords(LineReader& lines, std::string acLine, ReadPass& pass) {
    bool more = true;
    while (more) {
        Reading reading;
        AppendRaw(reading.RawText, TrimBlanks(acLine));
        more = ReadRecordLines(lines, reading, acLine, pass);
        pass.Take(reading);
    }
}

// Only the elevation lines and the point number before each are examined;
// lines are trimmed so that indented records are examined as they are read.
void ScanElevations(LineReader& lines, ReadPass& pass) {
    std::string pointNumber = "1";
    std::string_view line;
    while (lines.Next(line)) {
        const std::string_view trimmed = TrimBlanks(line);
        const std::string_view tag = trimmed.substr(0, 3);
        if (tag == "PN:") {
            pointNumber = TrimBlanks(ValueOf(trimmed));
        } else if (tag == "ZC:" || tag == "ZZ:") {
            pass.ScanElevation(pointNumber, pass.Number(ValueOf(trimmed)));
        }
    }
}

}  // namespace

bool FindFirstSdmsRecord(LineReader& lines, ReadPass& pass, std::string& acLine) {
    std::string_view line;
    while (lines.Next(line)) {
        if (line.starts_with("AC:")) {
            acLine = line;
            return !lines.AtEnd();
        }
        pass.AppendHeaderLine(line);
    }
    return false;
}

void ReadSdmsPoints(LineReader& lines, std::string acLine, ReadPass& pass) {
    if (pass.ScanOnly()) {
        ScanElevations(lines, pass);
    } else {
        ReadRecords(lines, std::move(acLine), pass);
    }
}

}  // namespace qv
