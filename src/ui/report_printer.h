// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include <QString>

class QPrinter;

namespace qv::ui {

// Told before the first page and after each page printed: the report pages
// printed so far, over all copies, and the pages of all copies. False stops
// the printing.
using PrintProgress = std::function<bool(std::size_t done, std::size_t total)>;

enum class PrintOutcome { Printed, Failed, Cancelled };

// Prints the report in as many print jobs as the printer has copies, one copy
// a job (the printer is set to one copy): each page of the report on a page of
// its own, beginning with four empty lines, in "Courier New" 11 point. A page
// longer than the paper goes on on the next sheet. When the printer writes to
// a file, each copy gets a file of its own (CopyFileName). Failed when the
// printer fails; the copies after the failing one are not printed. Cancelled
// when the progress said stop: the job under way is aborted, and when it was
// going to a file, its file is removed; the copies printed before it stay.
PrintOutcome PrintReport(QPrinter& printer, std::string_view report, const PrintProgress& progress = {});

// The file of a copy printed to a file: the first copy the chosen name, copy
// n from 2 on the name with "-n" before its extension ("report.pdf" gives
// "report-2.pdf"), so that no copy overwrites another.
QString CopyFileName(const QString& fileName, int copy);

}  // namespace qv::ui
