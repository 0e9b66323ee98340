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

QString ReportLineText(std::string_view line) {
    QString text(static_cast<qsizetype>(line.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = QChar(byte < 0x20 ? u' ' : char16_t(byte));
    }
    return text;
}

}  // namespace qv::ui
