// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string_view>

#include <QFont>
#include <QString>

namespace qv::ui {

// The report's fixed-pitch font ("Courier New", or Liberation Mono, which has its metrics).
QFont ReportFont(qreal pointSize);

// A line of the report as drawn: Latin-1, with control characters (the form
// feed, a tab, a stray CR) as blanks so that every byte takes one column.
QString ReportLineText(std::string_view line);

// Lines of the report as drawn, their line ends (LF) kept: what a screen reader reads.
QString ReportLinesText(std::string_view lines);

}  // namespace qv::ui
