// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "input/delimited_readers.h"

#include <optional>
#include <utility>

#include "core/text.h"
#include "input/data_lines.h"

namespace qv {
namespace {

// Walks the comma-separated fields of a line from the left. Once no comma is
// left, the remaining text is the last field and every later field is empty.
// A field whose first character after blanks is a double quote is quoted, as
// some total-station software writes every field: its text is what lies
// between that quote and the next one (a doubled quote inside stays as it
// is), commas included, and blanks only may follow the closing quote.
class CommaFields {
public:
    explicit CommaFields(std::string_view line) : rest_(line) {}

    std::string_view Next() {
        if (done_) return {};
        const std::size_t open = rest_.find_first_not_of(' ');
        if (open != std::string_view::npos && rest_[open] == '"')
            if (const std::optional<std::string_view> quoted = NextQuoted(open)) return *quoted;
        const auto comma = rest_.find(',');
        if (comma == std::string_view::npos) {
            done_ = true;
            return std::exchange(rest_, std::string_view());
        }
        const std::string_view field = rest_.substr(0, comma);
        rest_.remove_prefix(comma + 1);
        commaSeen_ = true;
        return field;
    }

    // What follows the last comma taken; empty once no comma is left.
    std::string_view Rest() const { return rest_; }

    // Whether a comma has ended a field so far.
    bool CommaSeen() const { return commaSeen_; }

private:
    // The quoted field that opens at the quote, or nothing when text other
    // than blanks follows its closing quote (as in 6" PIPE), which is then
    // read as a field without quotes.
    std::optional<std::string_view> NextQuoted(std::size_t open) {
        std::size_t close = open + 1;
        while ((close = rest_.find('"', close)) != std::string_view::npos && close + 1 < rest_.size() &&
               rest_[close + 1] == '"')
            close += 2;
        if (close == std::string_view::npos) return std::nullopt;
        const std::size_t after = rest_.find_first_not_of(' ', close + 1);
        if (after != std::string_view::npos && rest_[after] != ',') return std::nullopt;
        const std::string_view field = rest_.substr(open + 1, close - open - 1);
        if (after == std::string_view::npos) {
            done_ = true;
            rest_ = {};
        } else {
            rest_.remove_prefix(after + 1);
            commaSeen_ = true;
        }
        return field;
    }

    std::string_view rest_;
    bool done_ = false;
    bool commaSeen_ = false;
};

void SplitCommaLine(std::string_view line, const ReadPass& pass, Reading& reading) {
    CommaFields fields(line);
    const std::string_view number = fields.Next();
    // A line without any comma is all point number, blanks included.
    reading.PointNumber.assign(fields.CommaSeen() ? TrimBlanks(number) : number);
    std::string_view x = fields.Next();
    std::string_view y = fields.Next();
    if (pass.CommaNorthingFirst()) std::swap(x, y);
    reading.Z = pass.Number(fields.Next());
    if (pass.ScanOnly()) return;  // the scan looks only at the number and the elevation
    reading.X = pass.Number(x);
    reading.Y = pass.Number(y);
    reading.Description.assign(TrimBlanks(fields.Next()));
    reading.Feature.assign(TrimBlanks(fields.Next()));
    reading.RawText.assign(TrimBlanks(fields.Rest()));
}

// The text after the last delimiter, and the text before it (all of it when
// there is no delimiter, the description then being empty).
std::string_view CutDescription(std::string_view text, char delimiter, std::string_view& before) {
    const auto last = text.rfind(delimiter);
    if (last == std::string_view::npos) {
        before = text;
        return {};
    }
    before = text.substr(0, last);
    return text.substr(last + 1);
}

// False when the line has fewer than two commas and so holds no point.
bool SplitGeopakLine(std::string_view line, char delimiter, const ReadPass& pass, Reading& reading) {
    const auto first = line.find(',');
    if (first == std::string_view::npos) return false;
    const auto second = line.find(',', first + 1);
    if (second == std::string_view::npos) return false;

    reading.PointNumber.assign(TrimBlanks(line.substr(0, first)));
    reading.X = pass.Number(line.substr(first + 1, second - first - 1));
    reading.RawText.assign(line);

    const std::string_view afterX = line.substr(second + 1);
    const auto third = afterX.find(',');
    const auto firstDelimiter = afterX.find(delimiter);
    std::string_view commaFields;  // what follows Y up to the description
    if (third < firstDelimiter) {
        reading.Y = pass.Number(afterX.substr(0, third));
        reading.Description.assign(TrimBlanks(CutDescription(afterX.substr(third + 1), delimiter, commaFields)));
    } else {
        // A delimiter before any third comma ends the comma fields: whatever
        // follows it, commas included, belongs to the description.
        reading.Y = pass.Number(afterX.substr(0, firstDelimiter));
        std::string_view beforeDescription;
        reading.Description.assign(TrimBlanks(CutDescription(afterX, delimiter, beforeDescription)));
    }
    // Z is the first field after Y, the feature code the last one (when there are two or more).
    const auto lastComma = commaFields.rfind(',');
    reading.Feature.assign(lastComma == std::string_view::npos ? std::string_view()
                                                               : TrimBlanks(commaFields.substr(lastComma + 1)));
    reading.Z = pass.Number(commaFields.substr(0, commaFields.find(',')));
    return true;
}

}  // namespace

void ReadCommaDelimited(LineReader& lines, ReadPass& pass) {
    Reading reading;  // reused line after line, so that its texts keep their buffers
    std::string_view line;
    while (NextDataLine(lines, pass, CommentText::Trimmed, line)) {
        SplitCommaLine(line, pass, reading);
        pass.Take(reading);
    }
}

void ReadGeopakDelimited(LineReader& lines, char delimiter, ReadPass& pass) {
    Reading reading;
    std::string_view line;
    while (NextDataLine(lines, pass, CommentText::AsRead, line))
        if (SplitGeopakLine(line, delimiter, pass, reading)) pass.Take(reading);
}

}  // namespace qv
