// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>

#include "core/unit_conversion.h"

namespace qv {

// The user's options and report header texts. Written by the settings file,
// the main window's options, the batch program's options and an opened job;
// the steps of a job only read them, except the systems' units, which a first
// command-line file with suspect elevations and an applied saved
// transformation settle.
struct Options {
    bool SrcUnits = true;  // true = English (US survey feet), false = Metric
    bool TgtUnits = true;
    UnitConversion UnitConv = UnitConversion::Ask;
    bool SortByPN = true;
    // Comma files give the northing before the easting, unless their load
    // chooses otherwise, and the comma export writes them so.
    bool CommaNorthingFirst = false;
    bool ModifyDP = false;
    int HDecimal = 3;
    int VDecimal = 3;
    bool DecimalsEnglish = true;  // the units of the default report decimals (report_decimals.h)
    bool AppendTo = false;
    bool FileList = true;
    bool ExpCntrl = false;
    int ExpFType = -1;

    // Report header texts
    std::string THNumber, SPNumber, Comments;
    std::string SrcHzDat, SrcVtDat, SrcCoord;
    std::string TgtHzDat, TgtVtDat, TgtCoord;

    // The settings file read, which counts as an input: no output replaces it
    std::string SettingsFileName;
};

}  // namespace qv
