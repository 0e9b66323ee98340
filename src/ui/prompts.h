// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <memory>
#include <optional>

#include <QMessageBox>
#include <QString>

class QDialog;
class QPrinter;
class QWidget;

namespace qv::ui {

// Everything a window shows that a test cannot click: message boxes, file
// dialogs, the print dialog and the modal dialogs that run inside a command.
// The program uses DesktopPrompts; tests script their own.
class Prompts {
public:
    virtual ~Prompts() = default;

    // A message box with the icon, title, text and buttons; the button pressed.
    virtual QMessageBox::StandardButton Message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                                const QString& text, QMessageBox::StandardButtons buttons) = 0;

    // The open and save file dialogs: the title, the proposed full name (or
    // empty) and the folder to start in when no name is proposed. Nothing when
    // the user cancels. The save dialog asks nothing before overwriting.
    virtual std::optional<QString> OpenFileName(QWidget* parent, const QString& title, const QString& proposed,
                                                const QString& folder) = 0;
    virtual std::optional<QString> SaveFileName(QWidget* parent, const QString& title, const QString& proposed,
                                                const QString& folder) = 0;

    // Runs a modal dialog inside the command that opens it; its result code.
    virtual int Exec(QDialog& dialog) = 0;

    // The print dialog over the printer; false when the user cancels.
    virtual bool ChoosePrinter(QWidget* parent, QPrinter& printer) = 0;
};

// A critical "Quorvel Error" message with an OK button; line breaks as given.
void ShowErrorMessage(Prompts& prompts, QWidget* parent, const QString& text);

// A "Quorvel Warning" message with the warning icon and an OK button: what
// went through but may not be what the user meant.
void ShowWarningMessage(Prompts& prompts, QWidget* parent, const QString& text);

// The message box that DesktopPrompts shows. The save question's Discard
// button reads "Don't Save" (Save, Don't Save, Cancel), as on every desktop.
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                            const QString& text, QMessageBox::StandardButtons buttons);

// The real dialogs of the desktop.
class DesktopPrompts : public Prompts {
public:
    QMessageBox::StandardButton Message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                        const QString& text, QMessageBox::StandardButtons buttons) override;
    std::optional<QString> OpenFileName(QWidget* parent, const QString& title, const QString& proposed,
                                        const QString& folder) override;
    std::optional<QString> SaveFileName(QWidget* parent, const QString& title, const QString& proposed,
                                        const QString& folder) override;
    int Exec(QDialog& dialog) override;
    bool ChoosePrinter(QWidget* parent, QPrinter& printer) override;
};

}  // namespace qv::ui
