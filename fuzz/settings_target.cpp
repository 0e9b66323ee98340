// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <cstdlib>
#include <string>

#include "core/app_state.h"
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
    if (state.options.HDecimal < 0 || state.options.HDecimal > 255 || state.options.VDecimal < 0 || state.options.VDecimal > 255)
        return "decimal places outside 0 to 255";
    if (state.options.ExpFType < -1 || state.options.ExpFType >= ExportFormatCount) return "an export format that is not in the list";
    return {};
}

}  // namespace

// Whatever the file holds, the values read stay in their ranges, and writing
// them and reading the file written gives them back.
std::string SettingsFault(std::string_view input) {
    static MemoryFile file;
    if (!file.Fill(input)) std::abort();  // the fuzzing itself failed, not the program
    AppState read;
    ReadSettings(read.options, read.setup, file.Name());
    if (std::string fault = RangeFault(read); !fault.empty()) return fault;

    // The export format is saved by its code, as the main window selects it
    // at start-up: none selected is saved as 0, which reads back as the first.
    read.outputs.ExportFormatCode = ExportFormatCodeOfIndex(read.options.ExpFType);
    const std::string written = ScratchFolder() + "/Quorvel.ini";
    if (!WriteSettings(read.options, read.setup, read.outputs.ExportFormatCode, HeaderValuesOf(read.options), read.options.FileList, written)) return "the settings could not be written";
    AppState again;
    ReadSettings(again.options, again.setup, written);

    if (again.options.SrcUnits != read.options.SrcUnits || again.options.TgtUnits != read.options.TgtUnits || again.options.SortByPN != read.options.SortByPN ||
        again.options.UnitConv != read.options.UnitConv || again.options.ModifyDP != read.options.ModifyDP || again.options.HDecimal != read.options.HDecimal ||
        again.options.VDecimal != read.options.VDecimal || again.options.AppendTo != read.options.AppendTo || again.options.FileList != read.options.FileList ||
        again.options.ExpCntrl != read.options.ExpCntrl || again.options.ExpFType != (read.options.ExpFType < 0 ? 0 : read.options.ExpFType))
        return "an option read back differently";
    const HeaderValues before = HeaderValuesOf(read.options);
    const HeaderValues after = HeaderValuesOf(again.options);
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
