// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string_view>

namespace qv {

// The leading number of a text: blanks, tabs and line feeds anywhere are
// ignored; an optional sign, digits with "." as the decimal point and an
// optional exponent after E or D are read up to the first other character;
// "&H" and "&O" introduce hexadecimal and octal whole numbers. Text without
// a leading number, or a number beyond the range of a double, gives 0.
double LeadingNumber(std::string_view text);

// The number in a field of a coordinate file. Text holding a comma is read
// whole by the user's locale rules (the comma is the decimal point when the
// locale's separator is a comma, a group separator otherwise) and gives 0
// when it is not a number; other text gives its leading number.
double ParseNumber(std::string_view text, char localeDecimalSeparator);

// The finite number that the whole text denotes, blanks and tabs around it
// allowed: an optional sign, digits with an optional decimal point ("." or
// decimalSeparator) and an optional exponent. False for anything else.
bool ReadWholeNumber(std::string_view text, char decimalSeparator, double& value);

}  // namespace qv
