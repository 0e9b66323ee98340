// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTimer>

#include "core/app_state.h"
#include "core/file_io.h"
#include "support/temp_dir.h"
#include "ui/find_control.h"
#include "ui/report_printer.h"
#include "ui/report_view.h"
#include "ui/report_window.h"
#include "ui/scripted_prompts.h"

namespace qv {
namespace {

using test::Child;

// A report of pages of 57 lines, "Page p line l" padded to 80 columns, the
// pages separated as the report separates them.
std::string PagedReport(int pages) {
    // The form feed follows the 57th line of a page directly, with no line end before it, and
    // nothing follows the last line of the report. Two pages thus hold 2 x 56 line ends within the
    // pages and one after the form feed.
    std::string report;
    for (int page = 1; page <= pages; ++page) {
        if (page > 1) report += "\f\r\n";
        for (int line = 1; line <= 57; ++line) {
            std::string text = "Page " + std::to_string(page) + " line " + std::to_string(line);
            // The padding fixes every line at 80 characters, so a line and a one-character line
            // end take 81. The offsets in the view tests are built on that number.
            text.resize(80, ' ');
            report += (line > 1 ? "\r\n" : "") + text;
        }
    }
    return report;
}

// Twips of a length in pixels, and pixels of twips rounded to the nearest.
int Twips(int pixels) { return pixels * 15; }
// Designed positions need not fall on whole pixels: 5500 twips are 366.67 pixels and become 367,
// while 1215 twips are exactly 81.
int Pixels(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

// Handling one event can post others, such as a layout or a paint after a resize, so a single pass
// might stop too early.
void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// The press goes straight to the widget and is handled before the call returns, so no keyboard
// focus is needed. No release is sent.
void Key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(widget, &press);
}

// The buttons are those held once the event has happened: the left one for a press or a drag, none
// for a release.
void Mouse(QWidget* viewport, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

// The window is declared last because it is built from the state, the prompts and a callback that
// reads chosenNames. It is therefore constructed after them and destroyed before them.
class ReportWindowTest : public ::testing::Test {
protected:
    test::TempDir dir;
    AppState state;
    test::ScriptedPrompts prompts;
    // Each request takes one answer off the front, and nullopt stands for a cancelled choice. A
    // test must queue as many answers as it causes requests, since front() on an empty queue is
    // undefined.
    std::deque<std::optional<std::string>> chosenNames;  // the report file name command's answers
    ui::ReportWindow window{state, prompts, [this] {
                                std::optional<std::string> name = chosenNames.front();
                                chosenNames.pop_front();
                                return name;
                            }};

    // Shows the report; inside, the user does what the script says and closes the window.
    void ShowReport(const std::function<void(QDialog&)>& user) {
        // The script holds the user's function by reference, so it is good only for the duration
        // of this call. Close is clicked after the user's steps, so those steps should leave the
        // window open.
        prompts.Dialog = [&](QDialog& dialog) {
            user(dialog);
            Child<QPushButton>(dialog, "btnClose")->click();
        };
        window.ShowReport();
    }
};

TEST_F(ReportWindowTest, ShowsTheReportModallyWithItsButtonsAndHidesWhenClosed) {
    EXPECT_EQ(window.objectName(), "frmQvlOutput");
    EXPECT_EQ(window.windowTitle(), " Quorvel Report ");
    struct Control {
        const char* name;
        const char* text;
        const char* toolTip;
        int left, top, width, height;  // twips
    } const controls[] = {
        {"btnPrint", "Send to Printer", "Open the Windows Print Dialog.", 1890, 5500, 1215, 360},
        {"btnSave", "Save To File", "Save this report to a text file.", 3810, 5500, 1215, 360},
        {"btnClose", "Close Report", "Close the report dialog.  It can be reopened.", 5730, 5500, 1215, 360},
    };
    for (const Control& c : controls) {
        auto* button = Child<QPushButton>(window, c.name);
        EXPECT_EQ(button->text(), c.text);
        EXPECT_EQ(button->toolTip(), c.toolTip);
        // Both sides are in pixels after rounding: the Print button is expected at 126, 367 with a
        // size of 81 x 24.
        EXPECT_EQ(button->geometry(), QRect(Pixels(c.left), Pixels(c.top), Pixels(c.width), Pixels(c.height))) << c.name;
    }
    EXPECT_EQ(Child<ui::ReportView>(window, "txtReport")->geometry(), QRect(0, 0, Pixels(8740), Pixels(5400)));
    // The text has no caption: a screen reader names it so.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Child<ui::ReportView>(window, "txtReport"))->text(QAccessible::Name),
              "Report");

    state.report.Text = PagedReport(2);
    for (int showing = 0; showing < 2; ++showing) {  // the same window each time
        ShowReport([&](QDialog& dialog) {
            EXPECT_TRUE(dialog.isVisible());
            // The form feed between two pages counts as a line of its own, which makes 115 lines
            // for two pages.
            EXPECT_EQ(Child<ui::ReportView>(dialog, "txtReport")->LineCount(), 2 * 57 + 1u);
        });
        EXPECT_FALSE(window.isVisible());
    }
    EXPECT_EQ(prompts.DialogsShown, (std::vector<QString>{"frmQvlOutput", "frmQvlOutput"}));
}

// Heights of the window with its frame of 120 x 405 twips, as designed.
class ReportWindowSizeTest : public ReportWindowTest {
protected:
    // The client area alone is measured and resized, and this height is added or taken off to
    // speak of outer heights: 5955 twips of client area give 6360.
    static constexpr int FrameHeight = 405;
    // Looked up once, when the window of the base class already exists.
    QWidget* text = Child<QWidget>(window, "txtReport");

    int OuterHeight() const { return Twips(window.height()) + FrameHeight; }
    void ResizeTo(int outerWidth, int outerHeight) {
        window.resize(Pixels(outerWidth - 120), Pixels(outerHeight - FrameHeight));
        Settle();
    }
    // The activation is sent by hand, so the test does not depend on a window manager giving the
    // window the focus.
    void Activate() {
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&window, &activate);
        Settle();
    }
    // The tops come in the order Print, Save, Close, and a caller can compare all three with one
    // vector.
    std::vector<int> ButtonTops() const {
        std::vector<int> tops;
        for (const char* name : {"btnPrint", "btnSave", "btnClose"}) tops.push_back(window.findChild<QWidget*>(name)->y());
        return tops;
    }
};

TEST_F(ReportWindowSizeTest, TheTextFollowsTheHeightTheButtonsMoveAndTheWidthSpringsBack) {
    window.show();
    Settle();
    // Any size other than the designed one will do here. The activation that follows has to undo
    // it.
    ResizeTo(7000, 5000);
    Activate();  // the designed size again: the client area 8745 x 5955 twips
    EXPECT_EQ(window.size(), QSize(Pixels(8745), Pixels(5955)));
    EXPECT_EQ(OuterHeight(), 6360);

    struct Case {
        // The cases run one after another on the same window, so each starts from what the last
        // one left. A part that does not follow is compared with its place after the previous
        // case.
        int outerHeight;  // twips, a whole number of pixels inside the frame
        bool textFollows, buttonsFollow;
    } const cases[] = {
        {7905, true, true},   // taller
        {3000, true, true},   // shorter
        {1305, true, false},  // the buttons would go above 445 twips: they stay
        {900, false, false},  // the text would be nothing: both stay
        {6360, true, true},
    };
    for (const Case& c : cases) {
        const int textBefore = text->height();
        const std::vector<int> buttonsBefore = ButtonTops();
        ResizeTo(12000, c.outerHeight);  // wider too
        // Guards the arithmetic below: a height that is no whole number of pixels would come back
        // changed by the rounding. For 3000 the client area is 2595 twips, exactly 173 pixels.
        ASSERT_EQ(OuterHeight(), c.outerHeight);
        EXPECT_EQ(window.width(), Pixels(8745)) << c.outerHeight;
        // The text ends 960 twips short of the outer height, which is 5400 at the designed 6360.
        // At 1305 it still gets 345 twips, or 23 pixels; at 900 the result would be -60, so it
        // keeps its former height.
        EXPECT_EQ(text->height(), c.textFollows ? Pixels(c.outerHeight - 960) : textBefore) << c.outerHeight;
        EXPECT_EQ(text->width(), Pixels(8740));
        // The button tops lie 860 twips above the outer bottom: 5500 at the designed 6360 and 2140
        // at 3000. At 1305 that gives 445, where they no longer follow.
        EXPECT_EQ(ButtonTops(), c.buttonsFollow ? std::vector<int>(3, Pixels(c.outerHeight - 860)) : buttonsBefore)
            << c.outerHeight;
    }
}

// Maximizing is the exception to the fixed width: the window may be wider than designed, but the
// text keeps its own width and only its height follows.
TEST_F(ReportWindowSizeTest, AMaximizedWindowKeepsItsWidthAndCloseMakesItNormal) {
    window.show();
    Settle();
    window.setWindowState(Qt::WindowMaximized);
    Settle();
    // The test means something only on a screen wider than the designed 583 pixels.
    ASSERT_GT(window.width(), Pixels(8745));  // the screen's width
    const QSize maximized = window.size();
    EXPECT_EQ(text->height(), Pixels(OuterHeight() - 960));
    EXPECT_EQ(text->width(), Pixels(8740));
    // For a normal window an activation brings back the designed size; a maximized one has to stay
    // as it is.
    Activate();
    EXPECT_EQ(window.size(), maximized);

    Child<QPushButton>(window, "btnClose")->click();
    Settle();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.windowState(), Qt::WindowNoState);
}

// The file saved is written once: the report file stays the one named before.
TEST_F(ReportWindowTest, SaveToFileWritesOrAppendsUnderTheChosenNameAndStaysOpen) {
    state.report.Text = "Page one\f\r\nPage two";
    state.options.AppendTo = true;
    state.outputs.ReportFileName = "earlier.rpt";
    const std::string name = dir.Path() + "/job.rpt";
    // One answer for each of the three clicks: a cancelled choice, then the same name twice, so
    // that the third click finds a file to append to.
    chosenNames = {std::nullopt, name, name};
    ShowReport([&](QDialog& dialog) {
        auto* save = Child<QPushButton>(dialog, "btnSave");
        save->click();  // cancelled
        EXPECT_EQ(state.outputs.ReportFileName, "earlier.rpt");
        EXPECT_FALSE(ReadFileBytes(name).has_value());
        save->click();
        save->click();
        EXPECT_TRUE(dialog.isVisible());
    });
    EXPECT_EQ(state.outputs.ReportFileName, "earlier.rpt");
    // The file gets a line end after the last line that the report text in memory does not have.
    const std::string report = "Page one\f\r\nPage two\r\n";
    // With AppendTo set, even the first report in a new file is preceded by an empty line, and the
    // next one by a form feed line. The whole is an empty line, the report, a form feed line and
    // the report again.
    EXPECT_EQ(ReadFileBytes(name).value_or(""), "\r\n" + report + "\f\r\n" + report);
    EXPECT_TRUE(prompts.Messages.empty());
    EXPECT_EQ(state.report.Text, "Page one\f\r\nPage two");
}

TEST_F(ReportWindowTest, AFileThatCannotBeWrittenIsReported) {
    state.report.Text = "Page one";
    const std::string name = dir.Path() + "/no such folder/job.rpt";
    chosenNames = {name};
    ShowReport([](QDialog& dialog) { Child<QPushButton>(dialog, "btnSave")->click(); });
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Icon, QMessageBox::Critical);
    EXPECT_EQ(prompts.Messages[0].Title, "Quorvel Error");
    // Only the path is looked for here, so the rest of the wording can change without breaking
    // this test.
    EXPECT_TRUE(prompts.Messages[0].Text.contains(QString::fromStdString(name))) << prompts.Messages[0].Text.toStdString();
}

// The pages of a PDF file: its page objects, not the page tree (/Type /Pages).
int PdfPageCount(const std::string& path) {
    // A missing file reads as empty and counts as 0 pages, which the tests of cancelled prints
    // use.
    const std::string pdf = ReadFileBytes(path).value_or("");
    const std::string page = "/Type /Page";
    int count = 0;
    // The search restarts one character after each hit. "/Type /Pages" is also a hit, but the
    // letter after it rules it out, while a hit followed by a line end or a slash is counted.
    for (auto at = pdf.find(page); at != std::string::npos; at = pdf.find(page, at + 1))
        if (pdf.compare(at + page.size(), 1, "s") != 0) ++count;
    return count;
}

// The words of one page of a PDF file with their tops (points from the top of
// the paper), when pdftotext is installed.
std::optional<std::vector<std::pair<QString, double>>> PdfPageWords(const std::string& path, int page) {
    // An empty optional means that the tool is not there and the caller should skip the check. A
    // tool that yields no words gives an empty list instead, which fails the caller's count.
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) return std::nullopt;
    QProcess process;
    const QString number = QString::number(page);
    // The same number as first and last page limits the output to one page, and the final "-"
    // sends it to standard output rather than to a file.
    process.start(pdftotext, {"-bbox", "-f", number, "-l", number, QString::fromStdString(path), "-"});
    process.waitForFinished();
    const QString html = QString::fromLatin1(process.readAllStandardOutput());
    // The first group takes the top of the word and the second its text, so they are swapped when
    // the pairs are built below.
    static const QRegularExpression word(R"re(<word [^>]*yMin="([0-9.]+)"[^>]*>([^<]*)</word>)re");
    std::vector<std::pair<QString, double>> words;
    for (const auto& match : word.globalMatch(html)) words.emplace_back(match.captured(2), match.captured(1).toDouble());
    return words;
}

TEST_F(ReportWindowTest, EachCopyIsAPrintJobOfOnePrintedPageAReportPage) {
    state.report.Text = PagedReport(3);
    const std::string pdf = dir.Path() + "/report.pdf";
    double topMargin = 0;
    prompts.PrintDialog = [&](QPrinter& printer) {
        // These are the settings the dialog is offered: one copy, upright. The script then changes
        // them as a user would.
        EXPECT_EQ(printer.copyCount(), 1);
        EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
        printer.setCopyCount(2);
        // Taken in points, the unit of the word positions that are read back from the PDF.
        topMargin = printer.pageLayout().paintRect(QPageLayout::Point).top();
        return true;
    };
    ShowReport([](QDialog& dialog) { Child<QPushButton>(dialog, "btnPrint")->click(); });
    EXPECT_TRUE(prompts.Messages.empty());

    // The second copy goes to a file of its own.
    for (const std::string& copy : {pdf, dir.Path() + "/report-2.pdf"}) {
        EXPECT_EQ(PdfPageCount(copy), 3) << copy;
        for (int page = 1; page <= 3; ++page) {
            const auto words = PdfPageWords(copy, page);
            // Without the tool only the page counts are checked; the test still passes.
            if (!words) continue;
            // "Page p line l" for every line of the page, in order, and nothing else.
            ASSERT_EQ(words->size(), 4u * 57) << copy << " page " << page;
            for (int line = 1; line <= 57; ++line) {
                QStringList text;
                for (int word = 0; word < 4; ++word) text << (*words)[4 * (line - 1) + word].first;
                EXPECT_EQ(text.join(' '), QString("Page %1 line %2").arg(page).arg(line));
            }
            // Four empty lines above the first line of the page, below the printer's margin.
            const double pitch = (*words)[4].second - (*words)[0].second;
            // The distance between the first two lines serves as the unit, so the check holds for
            // whatever font size the printer gets. Half a line of tolerance is too little to let
            // three or five empty lines through.
            EXPECT_NEAR((*words)[0].second - topMargin, 4 * pitch, pitch / 2) << copy << " page " << page;
        }
    }
    // Two copies were asked for, so the numbering must stop at 2.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(dir.Path() + "/report-3.pdf")));
}

TEST_F(ReportWindowTest, ACancelledPrintDialogPrintsNothingAndAFailingPrinterIsReported) {
    state.report.Text = PagedReport(1);
    const std::string unwritable = dir.Path() + "/no such folder/report.pdf";
    // Both rounds use a path that cannot be written. The cancelled one must not try it, so a
    // single message remains after the two rounds.
    for (const bool cancel : {true, false}) {
        prompts.PrintDialog = [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(unwritable));
            // True stands for a dialog that was accepted.
            return !cancel;
        };
        ShowReport([](QDialog& dialog) { Child<QPushButton>(dialog, "btnPrint")->click(); });
    }
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Icon, QMessageBox::Critical);
    EXPECT_EQ(prompts.Messages[0].Title, "Quorvel Error");
    EXPECT_EQ(prompts.Messages[0].Text, "Unable To Print The Report.");
}

// The view is given a pointer to the report, so the report is declared first and outlives it. The
// size is set and the events are handled before a test starts, because the number of visible rows
// depends on the final viewport.
class ReportViewTest : public ::testing::Test {
protected:
    std::string report = PagedReport(3);
    ui::ReportView view;

    ReportViewTest() {
        view.resize(400, 300);
        view.SetReport(&report);
        view.show();
        Settle();
    }

    // The rows wholly in sight.
    std::size_t Rows() const {
        // The division drops a row that is cut off at the bottom, so a line showing only in part
        // does not count as in sight.
        return static_cast<std::size_t>(view.viewport()->height() / QFontMetrics(view.font()).lineSpacing());
    }
    bool InSight(std::size_t line) const {
        return line >= view.FirstVisibleLine() && line < view.FirstVisibleLine() + Rows();
    }
};

TEST_F(ReportViewTest, CountsTheLinesWithAPageBreakLineAndScrollsToTheEnd) {
    // Three pages of 57 lines and the two page break lines between them make 173.
    EXPECT_EQ(view.LineCount(), 3 * 57 + 2u);
    EXPECT_EQ(view.FirstVisibleLine(), 0u);
    Key(&view, Qt::Key_End, Qt::ControlModifier);
    EXPECT_TRUE(InSight(view.LineCount() - 1));
    // At the end the last line sits in the last whole row, with no empty space scrolled in below
    // it.
    EXPECT_EQ(view.FirstVisibleLine(), view.LineCount() - Rows());
    Key(&view, Qt::Key_PageUp);
    // A page up moves by exactly the number of whole rows, with no line kept as overlap.
    EXPECT_EQ(view.FirstVisibleLine(), view.LineCount() - 2 * Rows());
    Key(&view, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(view.FirstVisibleLine(), 0u);

    // Everything, selected backwards from the end, with its line ends as "\n".
    Key(&view, Qt::Key_End, Qt::ControlModifier);
    Key(&view, Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
    QString expected = QString::fromLatin1(report);
    expected.replace("\r\n", "\n");
    EXPECT_EQ(view.SelectedText(), expected);
}

TEST_F(ReportViewTest, SelectsWithShiftAndTheKeysOrTheMouseAndCopies) {
    const QString line1 = QString("Page 1 line 1").leftJustified(80), line2 = QString("Page 1 line 2").leftJustified(80);
    Key(&view, Qt::Key_Down, Qt::ShiftModifier);
    Key(&view, Qt::Key_Right, Qt::ShiftModifier);
    Key(&view, Qt::Key_Right, Qt::ShiftModifier);
    // Down goes to the start of the second line, two steps right reach column 2 and one left
    // returns to column 1. The selection from the start thus ends after the "P".
    Key(&view, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(view.SelectedText(), line1 + "\nP");
    Key(&view, Qt::Key_End, Qt::ShiftModifier);
    Child<QAction>(view, "actCopy")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), line1 + "\n" + line2);
    Key(&view, Qt::Key_Right);  // without Shift: nothing selected
    EXPECT_EQ(view.SelectedText(), "");

    // A drag from the top left corner to the right of the second line.
    QWidget* viewport = view.viewport();
    const int lineHeight = QFontMetrics(view.font()).lineSpacing();
    Mouse(viewport, QEvent::MouseButtonPress, QPoint(0, 1), Qt::LeftButton);
    // The drag ends on the last pixel column of the second row. How many characters that covers
    // depends on the font, so the test derives the number from the selection.
    Mouse(viewport, QEvent::MouseMove, QPoint(viewport->width() - 1, lineHeight + 1), Qt::LeftButton);
    Mouse(viewport, QEvent::MouseButtonRelease, QPoint(viewport->width() - 1, lineHeight + 1), Qt::NoButton);
    // The first line and its line end take 81 characters, and whatever exceeds that must be the
    // beginning of the second line.
    EXPECT_EQ(view.SelectedText(), line1 + "\n" + line2.left(view.SelectedText().size() - 81));
    // Without this check a selection that ends at the start of the second line would also pass the
    // comparison above.
    EXPECT_GT(view.SelectedText().size(), 81);

    Child<QAction>(view, "actSelectAll")->trigger();
    // Each "\r\n" is selected as one character. There are 56 within each of the three pages and 2
    // after form feeds, 170 in all, which is 3 x 57 - 1.
    EXPECT_EQ(view.SelectedText().size(), static_cast<qsizetype>(report.size()) - (3 * 57 - 1));
}

TEST_F(ReportViewTest, FindsTextForwardIgnoringCaseGoingRoundAtTheEnd) {
    Child<QAction>(view, "actFind")->trigger();
    auto* findBar = Child<QWidget>(view, "findBar");
    EXPECT_TRUE(findBar->isVisible());
    // Capital letters show that case is ignored, since the report has them only in "Page".
    Child<QLineEdit>(view, "txtFind")->setText("LINE 50 ");
    auto* next = Child<QPushButton>(view, "btnFindNext");
    // Each page has one match, so the fourth click has to go round to the first page.
    for (int page : {1, 2, 3, 1}) {
        next->click();
        EXPECT_EQ(view.SelectedText(), "line 50 ");
        const std::size_t line = static_cast<std::size_t>(page - 1) * 58 + 49;
        EXPECT_TRUE(InSight(line)) << page << ": line " << line << " top " << view.FirstVisibleLine();
    }
    EXPECT_EQ(Child<QLabel>(view, "lblNotFound")->text(), "");
    Child<QLineEdit>(view, "txtFind")->setText("line 58");
    next->click();
    EXPECT_EQ(Child<QLabel>(view, "lblNotFound")->text(), "Not found");
    EXPECT_EQ(view.SelectedText(), "line 50 ");  // the selection stays
    EXPECT_TRUE(view.FindNext("pAGE 3 line 1 "));
    EXPECT_EQ(view.SelectedText(), "Page 3 line 1 ");
    Key(Child<QLineEdit>(view, "txtFind"), Qt::Key_Escape);
    EXPECT_FALSE(findBar->isVisible());
}

// Pages enough for a print to run well over half a second.
constexpr int LongPrintPages = 5000;

// A PDF printer of one copy or more to the file.
void PrintToPdf(QPrinter& printer, const std::string& pdf, int copies = 1) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    printer.setCopyCount(copies);
}

TEST(ReportPrinter, ToldOfEveryPageOfEveryCopyAStopEndsTheJobAndRemovesItsFile) {
    test::TempDir dir;
    const std::string report = PagedReport(10);
    const std::string first = dir.Path() + "/report.pdf", second = dir.Path() + "/report-2.pdf";
    struct Case {
        // Two copies of ten pages are counted as one run of 20, so 13 means three pages into the
        // second copy.
        std::size_t stopAt;  // the pages printed when the progress says stop; past 20: never
        ui::PrintOutcome outcome;
        int firstPages, secondPages;  // the pages of each copy's file; 0: no file
    } const cases[] = {
        {21, ui::PrintOutcome::Printed, 10, 10},
        {0, ui::PrintOutcome::Cancelled, 0, 0},
        {4, ui::PrintOutcome::Cancelled, 0, 0},     // in the first copy: its file goes
        {10, ui::PrintOutcome::Cancelled, 10, 0},   // after the first copy: it stays
        {13, ui::PrintOutcome::Cancelled, 10, 0},   // in the second copy
        {20, ui::PrintOutcome::Printed, 10, 10},    // after the last page: nothing left to stop
    };
    for (const Case& c : cases) {
        // Files left by the previous case would make the checks for existence meaningless.
        QFile::remove(QString::fromStdString(first));
        QFile::remove(QString::fromStdString(second));
        QPrinter printer(QPrinter::HighResolution);
        PrintToPdf(printer, first, 2);
        std::vector<std::pair<std::size_t, std::size_t>> told;
        const ui::PrintOutcome outcome = ui::PrintReport(printer, report, [&](std::size_t done, std::size_t total) {
            told.emplace_back(done, total);
            // False asks for a stop. At 20 the answer is false as well, yet the outcome is Printed
            // because all the pages are done.
            return done != c.stopAt;
        });
        EXPECT_EQ(outcome, c.outcome) << c.stopAt;
        std::vector<std::pair<std::size_t, std::size_t>> expected;
        // The progress is told once before the first page and then after each page, up to and
        // including the call that says stop. Stopping at 4 gives five calls, from 0 of 20 to 4 of
        // 20.
        for (std::size_t done = 0; done <= std::min<std::size_t>(c.stopAt, 20); ++done) expected.emplace_back(done, 20);
        EXPECT_EQ(told, expected) << c.stopAt;
        EXPECT_EQ(QFile::exists(QString::fromStdString(first)), c.firstPages > 0) << c.stopAt;
        EXPECT_EQ(PdfPageCount(first), c.firstPages) << c.stopAt;
        EXPECT_EQ(QFile::exists(QString::fromStdString(second)), c.secondPages > 0) << c.stopAt;
        EXPECT_EQ(PdfPageCount(second), c.secondPages) << c.stopAt;
    }
}

// A print to a file that is there already replaces it only when its copy is
// complete: a stopped or failed print leaves the old file, and no other file.
TEST(ReportPrinter, AStoppedPrintLeavesTheFileThatWasThere) {
    test::TempDir dir;
    const std::string old = "an earlier print";
    const std::string pdf = dir.Write("report.pdf", old);
    // Stops once before any page and once in the middle of the copy.
    for (const std::size_t stopAt : {std::size_t{0}, std::size_t{4}}) {
        QPrinter printer(QPrinter::HighResolution);
        PrintToPdf(printer, pdf);
        EXPECT_EQ(ui::PrintReport(printer, PagedReport(10), [&](std::size_t done, std::size_t) { return done != stopAt; }),
                  ui::PrintOutcome::Cancelled);
        EXPECT_EQ(ReadFileBytes(pdf), old) << stopAt;
        // Listing the whole folder also catches a partial file left under some other name.
        EXPECT_EQ(QDir(QString::fromStdString(dir.Path())).entryList(QDir::Files), QStringList{"report.pdf"});
    }
    QPrinter printer(QPrinter::HighResolution);
    PrintToPdf(printer, pdf);
    // An empty progress function is allowed and lets the print run to its end.
    EXPECT_EQ(ui::PrintReport(printer, PagedReport(10), {}), ui::PrintOutcome::Printed);
    EXPECT_EQ(PdfPageCount(pdf), 10);
    EXPECT_EQ(QDir(QString::fromStdString(dir.Path())).entryList(QDir::Files), QStringList{"report.pdf"});
}

TEST_F(ReportWindowTest, ALongPrintShowsItsProgressAndCancelStopsItWithoutAFileOrAMessage) {
    state.report.Text = PagedReport(LongPrintPages);
    const std::string pdf = dir.Path() + "/long.pdf";
    prompts.PrintDialog = [&](QPrinter& printer) {
        PrintToPdf(printer, pdf);
        return true;
    };
    // Plays the user while the printing goes on: Cancel as soon as the progress shows.
    QString shownTitle, shownLabel;
    QTimer user;
    // The timer can fire only because events are handled while the printing goes on, so the test
    // also shows that the window stays responsive.
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* progress = window.findChild<QProgressDialog*>("dlgPrintProgress");
        // The stored title doubles as the mark that Cancel has been clicked, so later ticks do
        // nothing.
        if (!progress || !progress->isVisible() || !shownTitle.isEmpty()) return;
        shownTitle = progress->windowTitle();
        shownLabel = progress->labelText();
        // Takes the dialog's push button without a name, as its default cancel button has none set
        // here.
        progress->findChild<QPushButton*>()->click();
    });
    user.start(10);
    ShowReport([](QDialog& dialog) { Child<QPushButton>(dialog, "btnPrint")->click(); });
    EXPECT_EQ(shownTitle, "Quorvel");
    EXPECT_EQ(shownLabel, "Printing the report");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf)));
    EXPECT_TRUE(prompts.Messages.empty());
    // A dialog that was merely hidden would still be found as a child of the window.
    EXPECT_EQ(window.findChild<QProgressDialog*>("dlgPrintProgress"), nullptr);  // gone with the print
}

// Qt's own rules of text boundaries over a whole text: what a text box holding
// that text tells a screen reader.
class PlainTextBox : public QAccessibleTextInterface {
public:
    // Only the text and its length carry content; the rest are stubs for the pure virtual members.
    // The searches for characters, words and lines are not overridden, so Qt's own versions run on
    // this text and give the expected answers.
    explicit PlainTextBox(QString text) : text_(std::move(text)) {}
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return text_.mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(text_.size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int*, int*) const override { return {}; }

private:
    QString text_;
};

// The report as a text box holds it: the lines with "\n" between them, the
// page break line's form feed drawn as a blank.
QString ReportAsTextBox(const std::string& report) {
    QString text = QString::fromLatin1(report);
    text.replace("\f\r\n", "\n \n");
    text.replace("\r\n", "\n");
    return text;
}

TEST_F(ReportViewTest, AScreenReaderReadsTheTextCaretAndSelectionOfATextBox) {
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(&view);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->role(), QAccessible::EditableText);
    EXPECT_TRUE(box->state().readOnly);
    EXPECT_TRUE(box->state().multiLine);
    EXPECT_TRUE(box->state().focusable);
    QAccessibleTextInterface* text = box->textInterface();
    ASSERT_NE(text, nullptr);

    const QString expected = ReportAsTextBox(report);
    ASSERT_EQ(text->characterCount(), expected.size());
    EXPECT_EQ(text->text(0, text->characterCount()), expected);
    // An end of -1 stands for the end of the text.
    EXPECT_EQ(text->text(0, -1), expected);
    EXPECT_EQ(text->cursorPosition(), 0);
    EXPECT_EQ(text->selectionCount(), 0);

    // The caret and selection follow the keys: line 2 starts after 2 x 81 characters.
    Key(&view, Qt::Key_Down);
    Key(&view, Qt::Key_End);
    // The second line starts at offset 81, and its 80 characters put the caret at 161, before the
    // line end.
    EXPECT_EQ(text->cursorPosition(), 161);
    // The three steps take in the line end, "P" and "a", and so cross into the next line.
    for (int i = 0; i < 3; ++i) Key(&view, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(text->cursorPosition(), 164);
    ASSERT_EQ(text->selectionCount(), 1);
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(161, 164));
    EXPECT_EQ(text->text(start, end), "\nPa");

    // The screen reader selects, moves the caret and scrolls.
    const int found = static_cast<int>(expected.indexOf("Page 3 line 50 "));
    text->setSelection(0, found, found + 14);
    EXPECT_EQ(view.SelectedText(), "Page 3 line 50");
    EXPECT_TRUE(InSight(2 * 58 + 49));
    // Placing the caret drops the selection and brings the caret's line into view, here from page
    // 3 back to the top.
    text->setCursorPosition(3);
    EXPECT_EQ(text->selectionCount(), 0);
    EXPECT_EQ(text->cursorPosition(), 3);
    EXPECT_EQ(view.FirstVisibleLine(), 0u);
    // Scrolling alone must leave the caret where it was, unlike the call above.
    text->scrollToSubstring(found, found + 14);
    EXPECT_TRUE(InSight(2 * 58 + 49));
    EXPECT_EQ(text->cursorPosition(), 3);
    text->addSelection(0, 4);
    EXPECT_EQ(view.SelectedText(), "Page");
    // Removing the selection leaves the caret at its end, 4, not at its start.
    text->removeSelection(0);
    EXPECT_EQ(view.SelectedText(), "");
    EXPECT_EQ(text->cursorPosition(), 4);
}

TEST_F(ReportViewTest, AScreenReaderFindsCharactersWordsAndLinesAsInATextBox) {
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&view)->textInterface();
    ASSERT_NE(text, nullptr);
    // Holds the same text as the view, so any difference in the answers comes from the view's own
    // search.
    const PlainTextBox box(ReportAsTextBox(report));
    const int count = box.characterCount();
    // The start of the text, a word, a line end, the page break line, a line's
    // start after it, the last character and the end.
    const int offsets[] = {0, 5, 12, 80, 81, 57 * 81 - 1, 57 * 81, 57 * 81 + 2, 57 * 81 + 5, count - 1, count, -1};
    const QAccessible::TextBoundaryType boundaries[] = {QAccessible::CharBoundary, QAccessible::WordBoundary,
                                                        QAccessible::LineBoundary, QAccessible::ParagraphBoundary,
                                                        QAccessible::NoBoundary};
    // Plain calls rather than pointers to the virtual members, which
    // UndefinedBehaviorSanitizer misreads.
    using Finder = QString (*)(const QAccessibleTextInterface&, int, QAccessible::TextBoundaryType, int*, int*);
    const Finder finders[] = {
        [](const QAccessibleTextInterface& t, int o, QAccessible::TextBoundaryType b, int* s, int* e) {
            return t.textBeforeOffset(o, b, s, e);
        },
        [](const QAccessibleTextInterface& t, int o, QAccessible::TextBoundaryType b, int* s, int* e) {
            return t.textAtOffset(o, b, s, e);
        },
        [](const QAccessibleTextInterface& t, int o, QAccessible::TextBoundaryType b, int* s, int* e) {
            return t.textAfterOffset(o, b, s, e);
        }};
    for (const int offset : offsets)
        for (const auto boundary : boundaries)
            for (std::size_t finder = 0; finder < 3; ++finder) {
                // Both pairs start at -2, which is neither an offset nor the -1 used for "none",
                // so a result that only one side fails to set shows up as a difference.
                int start = -2, end = -2, expectedStart = -2, expectedEnd = -2;
                const QString found = finders[finder](*text, offset, boundary, &start, &end);
                const QString expected = finders[finder](box, offset, boundary, &expectedStart, &expectedEnd);
                const auto where = testing::Message() << "offset " << offset << " boundary " << boundary << " finder " << finder;
                EXPECT_EQ(found, expected) << where;
                EXPECT_EQ(std::make_pair(start, end), std::make_pair(expectedStart, expectedEnd)) << where;
            }
}

TEST_F(ReportViewTest, AScreenReaderFindsTheCellsOfTheCharactersInSight) {
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&view)->textInterface();
    ASSERT_NE(text, nullptr);
    const int lineHeight = QFontMetrics(view.font()).lineSpacing();
    // Offset 83 is two characters past the start of the second line, which begins at 81.
    const QRect cell = text->characterRect(81 + 2);  // line 1, column 2
    EXPECT_EQ(cell.height(), lineHeight);
    EXPECT_EQ(cell.top(), view.viewport()->mapToGlobal(QPoint(0, lineHeight)).y());
    EXPECT_GT(cell.width(), 0);
    // The way from an offset to its cell and back must give the same offset; the centre keeps
    // clear of the borders between cells.
    EXPECT_EQ(text->offsetAtPoint(cell.center()), 81 + 2);
    EXPECT_EQ(text->offsetAtPoint(text->characterRect(81 + 3).center()), 81 + 3);
    EXPECT_EQ(text->characterRect(100 * 81), QRect());  // out of sight
    // A point left of the viewport belongs to no character.
    EXPECT_EQ(text->offsetAtPoint(view.viewport()->mapToGlobal(QPoint(-5, 5))), -1);
}

// The events a screen reader is sent while the accessibility is on.
std::vector<std::tuple<QAccessible::Event, int, int, int>> toldEvents;
// Qt takes a plain function as the handler, which cannot capture anything, so the events are
// gathered in a variable outside the test.
void RecordEvent(QAccessibleEvent* event) {
    if (event->type() == QAccessible::TextSelectionChanged) {
        const auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
        toldEvents.emplace_back(event->type(), selection->cursorPosition(), selection->selectionStart(),
                                selection->selectionEnd());
    } else if (event->type() == QAccessible::TextCaretMoved) {
        // A caret event has no selection, and -1 fills the two places to keep one tuple type for
        // both kinds.
        toldEvents.emplace_back(event->type(), static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition(), -1, -1);
    }
}

TEST_F(ReportViewTest, AScreenReaderIsToldWhereTheCaretAndTheSelectionGo) {
    // The list outlives a single test, so events from an earlier run are dropped first.
    toldEvents.clear();
    QAccessible::setActive(true);
    // The offscreen platform has no accessibility to switch on: run under xcb to see this.
    if (!QAccessible::isActive()) GTEST_SKIP() << "no accessibility on this platform";
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(RecordEvent);
    Key(&view, Qt::Key_Right);
    Key(&view, Qt::Key_Right, Qt::ShiftModifier);
    Key(&view, Qt::Key_Down, Qt::ShiftModifier);
    Key(&view, Qt::Key_Left);
    Child<QAction>(view, "actSelectAll")->trigger();
    QAccessible::setActive(false);
    // The handler is global to the program; leaving this one in place would affect the tests that
    // follow.
    QAccessible::installUpdateHandler(previous);
    const int count = static_cast<int>(ReportAsTextBox(report).size());
    // Right puts the caret at 1, Shift and Right select 1 to 2, and Shift and Down add a line of
    // 81 to reach 83. Left then gives up the selection and goes to 82, which is told as an empty
    // selection rather than a caret move.
    const std::vector<std::tuple<QAccessible::Event, int, int, int>> expected = {
        {QAccessible::TextCaretMoved, 1, -1, -1},
        {QAccessible::TextSelectionChanged, 2, 1, 2},
        {QAccessible::TextSelectionChanged, 83, 1, 83},
        {QAccessible::TextSelectionChanged, 82, 82, 82},
        {QAccessible::TextSelectionChanged, count, 0, count},
    };
    EXPECT_EQ(toldEvents, expected);
}

}  // namespace
}  // namespace qv
