// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include "core/options.h"
#include "core/outputs.h"
#include "core/session.h"
#include "core/text_outlet.h"
#include "export/export_lines.h"

namespace qv {

// Appends the exported points as SDMS records to out: a point read from an
// SDMS file as its own records with the coordinate values replaced, any other
// point as a new group AC, PN, XC, YC, ZC or ZZ, FE, PD; the first SDMS file's
// header lines first.
void WriteSdmsPoints(const Options& options, const Session& session, const Outputs& outputs, TextOutlet* exportOutlet, std::string& out);

}  // namespace qv
