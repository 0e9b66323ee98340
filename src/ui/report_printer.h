// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string_view>

#include <QString>

class QPrinter;

namespace qv::ui {

// Prints the report in as many print jobs as the printer has copies, one copy
// a job (the printer is set to one copy): each page of the report on a page of
// its own, beginning with four empty lines, in "Courier New" 11 point. A page
// longer than the paper goes on on the next sheet. When the printer writes to
// a file, each copy gets a file of its own (CopyFileName). False when the
// printer fails; the copies after the failing one are not printed.
bool PrintReport(QPrinter& printer, std::string_view report);

// The file of a copy printed to a file: the first copy the chosen name, copy
// n from 2 on the name with "-n" before its extension ("report.pdf" gives
// "report-2.pdf"), so that no copy overwrites another.
QString CopyFileName(const QString& fileName, int copy);

}  // namespace qv::ui
