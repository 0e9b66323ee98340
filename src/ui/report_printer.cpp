// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "ui/report_printer.h"

#include <vector>

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>

#include "core/write_steps.h"
#include "report/printed_pages.h"
#include "ui/qt_text.h"
#include "ui/report_text.h"

namespace qv::ui {

static constexpr qreal PrintPointSize = 11;

QString CopyFileName(const QString& fileName, int copy) {
    if (copy <= 1) return fileName;
    const QString suffix = QFileInfo(fileName).suffix();
    const qsizetype stem = fileName.size() - (suffix.isEmpty() ? 0 : suffix.size() + 1);
    return fileName.left(stem) + "-" + QString::number(copy) + fileName.mid(stem);
}

namespace {

// The pages of every copy printed so far, told to the progress.
class PageCount {
public:
    PageCount(const PrintProgress& progress, std::size_t total) : progress_(progress), total_(total) {}

    // Whether to go on, asked before the first page and after each page.
    bool GoOn() const { return !progress_ || progress_(done_, total_); }
    bool PagePrinted() {
        ++done_;
        return GoOn();
    }

private:
    const PrintProgress& progress_;
    std::size_t done_ = 0;
    std::size_t total_;
};

}  // namespace

// Ends a print job that failed part way.
static PrintOutcome Abandon(QPainter& painter) {
    painter.end();
    return PrintOutcome::Failed;
}

// Ends a print job that the user stopped: a printer that can drops it, and the
// file it was writing, if any, is removed (a new file: see PrintCopyToFile).
static PrintOutcome Cancel(QPrinter& printer, QPainter& painter) {
    printer.abort();
    if (painter.isActive()) painter.end();
    if (const QString file = printer.outputFileName(); !file.isEmpty()) QFile::remove(file);
    return PrintOutcome::Cancelled;
}

// One print job: every page, its lines from the top of the printable area.
static PrintOutcome PrintCopy(QPrinter& printer, const std::vector<std::string_view>& pages, PageCount& count) {
    QPainter painter;
    if (!painter.begin(&printer)) return PrintOutcome::Failed;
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
        // The last page is done when the job ends.
        if (page + 1 < pages.size() && !count.PagePrinted()) return Cancel(printer, painter);
    }
    return painter.end() ? PrintOutcome::Printed : PrintOutcome::Failed;
}

// A copy printed to a file goes into a new file beside it, with the mode of
// the file it replaces, and the complete copy takes the file's name in one
// rename: a print that fails or is stopped leaves the file that was there.
static PrintOutcome PrintCopyToFile(QPrinter& printer, const QString& fileName, const std::vector<std::string_view>& pages,
                                    PageCount& count) {
    const WriteSteps& steps = SystemWriteSteps();
    QTemporaryFile beside(fileName + ".XXXXXX");
    beside.setAutoRemove(false);
    if (!beside.open()) return PrintOutcome::Failed;
    const QString temporary = beside.fileName();
    const bool moded = steps.KeepMode(beside.handle(), ToPath(fileName)) == 0;
    beside.close();
    PrintOutcome outcome = PrintOutcome::Failed;
    if (moded) {
        printer.setOutputFileName(temporary);
        outcome = PrintCopy(printer, pages, count);
        printer.setOutputFileName(fileName);
    }
    if (outcome == PrintOutcome::Printed && steps.Rename(ToPath(temporary), ToPath(fileName)) == 0) return outcome;
    QFile::remove(temporary);
    return outcome == PrintOutcome::Printed ? PrintOutcome::Failed : outcome;
}

PrintOutcome PrintReport(QPrinter& printer, std::string_view report, const PrintProgress& progress) {
    const std::vector<std::string_view> pages = PrintedPages(report);
    // An empty report has no page to print.
    if (pages.empty()) return PrintOutcome::Printed;
    const int copies = printer.copyCount();
    const QString fileName = printer.outputFileName();
    printer.setCopyCount(1);
    PageCount count(progress, pages.size() * static_cast<std::size_t>(copies));
    if (!count.GoOn()) return PrintOutcome::Cancelled;
    for (int copy = 1; copy <= copies; ++copy) {
        const PrintOutcome outcome = fileName.isEmpty()
                                         ? PrintCopy(printer, pages, count)
                                         : PrintCopyToFile(printer, CopyFileName(fileName, copy), pages, count);
        if (outcome != PrintOutcome::Printed) return outcome;
        // A stop after a copy's last page spares the copies after it.
        if (!count.PagePrinted() && copy < copies) return PrintOutcome::Cancelled;
    }
    return PrintOutcome::Printed;
}

}  // namespace qv::ui
