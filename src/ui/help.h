#pragma once

class QWidget;

namespace qv::ui {

// Help contexts: the page of the in-program help that F1 opens.
namespace HelpContext {
inline constexpr int AboutBox = 2;
inline constexpr int MainWindow = 4;
inline constexpr int PrefixDialog = 5;
inline constexpr int HeaderDialog = 6;
inline constexpr int ReportFileBox = 7;
inline constexpr int ExportFrame = 9;
}  // namespace HelpContext

// Gives the widget (and the widgets inside it that have none of their own) a help context.
void SetHelpContext(QWidget* widget, int context);

// The context of the widget, or of its nearest container that has one; the
// main window's when none has.
int HelpContextOf(const QWidget* widget);

// Opens the help window at the page of the context.
void ShowHelp(int context);

}  // namespace qv::ui
