// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "ui/report_printer.h"

#include <vector>

#include <QFileInfo>
#include <QPainter>
#include <QPrinter>

#include "report/printed_pages.h"
#include "ui/report_text.h"

namespace qv::ui {

static constexpr qreal PrintPointSize = 11;

QString CopyFileName(const QString& fileName, int copy) {
    if (copy <= 1) return fileName;
    const QString suffix = QFileInfo(fileName).suffix();
    const qsizetype stem = fileName.size() - (suffix.isEmpty() ? 0 : suffix.size() + 1);
    return fileName.left(stem) + "-" + QString::number(copy) + fileName.mid(stem);
}

// Ends a print job that failed part way.
static bool Abandon(QPainter& painter) {
    painter.end();
    return false;
}

// One print job: every page, its lines from the top of the printable area.
static bool PrintCopy(QPrinter& printer, const std::vector<std::string_view>& pages) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    painter.setFont(ReportFont(PrintPointSize));
    const QFontMetrics metrics = painter.fontMetrics();
    const int lineHeight = metrics.lineSpacing();
    const int pageHeight = painter.viewport().height();
    for (std::size_t page = 0; page < pages.size(); ++page) {
        if (page > 0 && !printer.newPage()) return Abandon(painter);
        int top = 0;
        for (const std::string_view line : PrintedPageLines(pages[page])) {
            if (top > 0 && top + lineHeight > pageHeight) {
                if (!printer.newPage()) return Abandon(painter);
                top = 0;
            }
            painter.drawText(0, top + metrics.ascent(), ReportLineText(line));
            top += lineHeight;
        }
    }
    return painter.end();
}

bool PrintReport(QPrinter& printer, std::string_view report) {
    const std::vector<std::string_view> pages = PrintedPages(report);
    // An empty report has no page to print.
    if (pages.empty()) return true;
    const int copies = printer.copyCount();
    const QString fileName = printer.outputFileName();
    printer.setCopyCount(1);
    for (int copy = 1; copy <= copies; ++copy) {
        if (!fileName.isEmpty()) printer.setOutputFileName(CopyFileName(fileName, copy));
        if (!PrintCopy(printer, pages)) return false;
    }
    return true;
}

}  // namespace qv::ui
