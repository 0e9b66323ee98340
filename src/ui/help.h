// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

class QApplication;
class QUrl;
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
inline constexpr int FileTypeDialog = 10;
inline constexpr int TransformDialog = 11;
inline constexpr int ReportWindow = 12;
}  // namespace HelpContext

// Gives the widget (and the widgets inside it that have none of their own) a help context.
void SetHelpContext(QWidget* widget, int context);

// The context of the widget, or of its nearest container that has one; the
// main window's when none has.
int HelpContextOf(const QWidget* widget);

// The help page of a context; the main window's page for a context without one.
QUrl HelpPageOf(int context);

// Opens the help window at the page of the context. The run has one help
// window: an open one shows the page and comes to the front. Opened while a
// modal dialog runs, it belongs to that dialog, so that both stay usable.
void ShowHelp(int context);

// Makes F1 open the help at the context of the widget that has the focus,
// in every window of the program but the help window itself.
void InstallHelpKey(QApplication& app);

}  // namespace qv::ui
