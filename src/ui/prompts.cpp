// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "ui/prompts.h"

#include <QDialog>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "core/interaction.h"

namespace qv::ui {

// The button returned is ignored, since OK is the only one offered. Going through Prompts lets a
// scripted implementation answer in place of a real box.
void ShowErrorMessage(Prompts& prompts, QWidget* parent, const QString& text) {
    prompts.Message(parent, QMessageBox::Critical, QString::fromLatin1(ErrorTitle), text, QMessageBox::Ok);
}

void ShowWarningMessage(Prompts& prompts, QWidget* parent, const QString& text) {
    prompts.Message(parent, QMessageBox::Warning, "Quorvel Warning", text, QMessageBox::Ok);
}

// Builds the box without running it, so its buttons and texts can be examined without waiting for
// a user. The caller owns the box, even when it has a parent.
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                            const QString& text, QMessageBox::StandardButtons buttons) {
    auto box = std::make_unique<QMessageBox>(icon, title, text, buttons, parent);
    const QMessageBox::StandardButtons saveQuestion = QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
    // Only this exact set of buttons is relabelled; Save and Discard without Cancel keep Qt's own
    // wording. The match also guarantees that the Discard button exists. Its result value stays
    // Discard.
    if (buttons == saveQuestion) box->button(QMessageBox::Discard)->setText("Don't Save");
    return box;
}

QMessageBox::StandardButton DesktopPrompts::Message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                                    const QString& text, QMessageBox::StandardButtons buttons) {
    const std::unique_ptr<QMessageBox> box = MakeMessageBox(parent, icon, title, text, buttons);
    // For standard buttons, exec returns the StandardButton value as an int, so the cast gives
    // back the button pressed.
    return static_cast<QMessageBox::StandardButton>(box->exec());
}

// A file dialog with the title, starting at the proposed name or in the folder.
static std::optional<QString> RunFileDialog(QWidget* parent, QFileDialog::AcceptMode mode, const QString& title,
                                            const QString& proposed, const QString& folder) {
    QFileDialog dialog(parent, title, proposed.isEmpty() ? folder : proposed);
    dialog.setAcceptMode(mode);
    // This holds for opening too, so a returned name may belong to no file and the caller must
    // handle a failed read.
    dialog.setFileMode(QFileDialog::AnyFile);  // no check that the file exists
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!proposed.isEmpty()) dialog.selectFile(proposed);
    // An accepted dialog with no selection counts as a cancel, which also makes the call to first
    // below valid.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<QString> DesktopPrompts::OpenFileName(QWidget* parent, const QString& title, const QString& proposed,
                                                    const QString& folder) {
    return RunFileDialog(parent, QFileDialog::AcceptOpen, title, proposed, folder);
}

std::optional<QString> DesktopPrompts::SaveFileName(QWidget* parent, const QString& title, const QString& proposed,
                                                    const QString& folder) {
    return RunFileDialog(parent, QFileDialog::AcceptSave, title, proposed, folder);
}

// The dialog stays the caller's and outlives the call, so PrefixDialog::Ask can still read its
// text box afterwards.
int DesktopPrompts::Exec(QDialog& dialog) {
    return dialog.exec();
}

bool DesktopPrompts::ChoosePrinter(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    // With selection, page range and current page switched off, the dialog does not offer to print
    // just part of the document. The user's settings go into the caller's printer.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace qv::ui
