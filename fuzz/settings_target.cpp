// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <cstdlib>
#include <string>

#include "core/file_format.h"
#include "core/memory_file.h"
#include "core/settings.h"
#include "core/text.h"
#include "scratch_folder.h"
#include "targets.h"

namespace qv::fuzz {
namespace {

// A header text as the settings file keeps it: on one line, without blanks
// around it.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    return std::string(TrimBlanks(text));
}

std::string RangeFault(const AppState& state) {
    if (state.HDecimal < 0 || state.HDecimal > 255 || state.VDecimal < 0 || state.VDecimal > 255)
        return "decimal places outside 0 to 255";
    if (state.ExpFType < -1 || state.ExpFType >= ExportFormatCount) return "an export format that is not in the list";
    return {};
}

}  // namespace

// Whatever the file holds, the values read stay in their ranges, and writing
// them and reading the file written gives them back.
std::string SettingsFault(std::string_view input) {
    static MemoryFile file;
    if (!file.Fill(input)) std::abort();  // the fuzzing itself failed, not the program
    AppState read;
    ReadSettings(read, file.Name());
    if (std::string fault = RangeFault(read); !fault.empty()) return fault;

    // The export format is saved by its code, as the main window selects it
    // at start-up: none selected is saved as 0, which reads back as the first.
    read.ExportFormatCode = ExportFormatCodeOfIndex(read.ExpFType);
    const std::string written = ScratchFolder() + "/Quorvel.ini";
    if (!WriteSettings(read, HeaderValuesOf(read), read.FileList, written)) return "the settings could not be written";
    AppState again;
    ReadSettings(again, written);

    if (again.SrcUnits != read.SrcUnits || again.TgtUnits != read.TgtUnits || again.SortByPN != read.SortByPN ||
        again.UnitConv != read.UnitConv || again.ModifyDP != read.ModifyDP || again.HDecimal != read.HDecimal ||
        again.VDecimal != read.VDecimal || again.AppendTo != read.AppendTo || again.FileList != read.FileList ||
        again.ExpCntrl != read.ExpCntrl || again.ExpFType != (read.ExpFType < 0 ? 0 : read.ExpFType))
        return "an option read back differently";
    const HeaderValues before = HeaderValuesOf(read);
    const HeaderValues after = HeaderValuesOf(again);
    const std::string HeaderValues::*texts[] = {&HeaderValues::THNumber, &HeaderValues::SPNumber,
                                                &HeaderValues::Comments, &HeaderValues::SrcHzDat,
                                                &HeaderValues::SrcVtDat, &HeaderValues::SrcCoord,
                                                &HeaderValues::TgtHzDat, &HeaderValues::TgtVtDat,
                                                &HeaderValues::TgtCoord};
    for (const auto text : texts)
        if (after.*text != OneLine(before.*text)) return "a header text read back differently";
    return {};
}

}  // namespace qv::fuzz
