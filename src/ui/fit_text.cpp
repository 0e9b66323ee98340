// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "ui/fit_text.h"

#include <algorithm>

#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>

namespace qv::ui {

// Fits a widget to its caption, or a text to its box, by measuring with the font in force at the
// call, so caption, font and word wrap have to be set before. A wrapping label keeps its width and
// grows in height; another widget keeps its height and grows in width.
void GrowToText(QWidget* widget) {
    const auto* label = qobject_cast<QLabel*>(widget);
    if (label != nullptr && label->wordWrap()) {
        widget->resize(widget->width(), std::max(widget->height(), label->heightForWidth(widget->width())));
        return;
    }
    widget->resize(std::max(widget->width(), widget->sizeHint().width()), widget->height());
}

void ShrinkToWidth(QPlainTextEdit* box) {
    // The cursor takes a pixel beside the text.
    const int room = box->contentsRect().width() - 2 * static_cast<int>(box->document()->documentMargin()) - 1;
    const QStringList lines = box->toPlainText().split('\n');
    // Starts from the present font, so a later call can shrink it further but not enlarge it. A
    // step from 6.25 gives 6.0 points, where the loop ends even if a line is still too wide.
    QFont font = box->font();
    const auto widest = [&lines](const QFont& f) {
        const QFontMetrics metrics(f);
        int width = 0;
        for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
        return width;
    };
    while (widest(font) > room && font.pointSizeF() > 6.0) font.setPointSizeF(font.pointSizeF() - 0.25);
    box->setFont(font);
}

}  // namespace qv::ui
