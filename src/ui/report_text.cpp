// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "ui/report_text.h"

namespace qv::ui {

QFont ReportFont(qreal pointSize) {
    QFont font("Courier New");
    font.setPointSizeF(pointSize);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

// Latin-1 text with its control characters as blanks, line feeds kept or not.
static QString WithBlanks(std::string_view bytes, bool keepLineFeeds) {
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = QChar(byte < 0x20 && !(keepLineFeeds && c == '\n') ? u' ' : char16_t(byte));
    }
    return text;
}

QString ReportLineText(std::string_view line) {
    return WithBlanks(line, false);
}

QString ReportLinesText(std::string_view lines) {
    return WithBlanks(lines, true);
}

}  // namespace qv::ui
