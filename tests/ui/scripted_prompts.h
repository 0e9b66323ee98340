// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>
#include <QPrinter>

#include "ui/prompts.h"
#include "view/job_texts.h"

namespace qv::test {

// The dialogs a test cannot click, scripted: message boxes answer from a
// queue and are recorded, file dialogs answer from queues, and a modal
// dialog is handed to a script that plays the user (it may click the
// dialog's buttons; with no script the dialog is rejected).
class ScriptedPrompts : public ui::Prompts {
public:
    struct ShownMessage {
        QMessageBox::Icon Icon;
        QString Title;
        QString Text;
        QMessageBox::StandardButtons Buttons;
    };
    std::vector<ShownMessage> Messages;
    std::deque<QMessageBox::StandardButton> MessageAnswers;  // empty: the first button offered

    // The job's questions (save the changes, restore the last run's job) are
    // kept apart from the other messages, so that a test of anything else
    // sees only its own. None left to answer: Don't Save, and No.
    std::vector<ShownMessage> JobQuestions;
    std::deque<QMessageBox::StandardButton> JobAnswers;

    struct FileQuestion {
        QString Title;
        QString Proposed;
        QString Folder;
    };
    std::vector<FileQuestion> OpenQuestions, SaveQuestions;
    std::deque<QString> OpenAnswers, SaveAnswers;  // an empty name, or none left: cancelled

    // Plays the user in each modal dialog, by the dialog's object name.
    std::function<void(QDialog&)> Dialog;
    std::vector<QString> DialogsShown;

    // The print dialog: set up the printer (for example to a PDF file) and return true, or cancel.
    std::function<bool(QPrinter&)> PrintDialog;

    QMessageBox::StandardButton Message(QWidget*, QMessageBox::Icon icon, const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons) override {
        if (text == SaveChangesQuestion || text == RestoreJobQuestion) {
            JobQuestions.push_back({icon, title, text, buttons});
            if (JobAnswers.empty()) return text == SaveChangesQuestion ? QMessageBox::Discard : QMessageBox::No;
            const auto answer = JobAnswers.front();
            JobAnswers.pop_front();
            return answer;
        }
        Messages.push_back({icon, title, text, buttons});
        if (!MessageAnswers.empty()) {
            const auto answer = MessageAnswers.front();
            MessageAnswers.pop_front();
            return answer;
        }
        for (int bit = 0; bit < 32; ++bit)
            if (buttons.testFlag(static_cast<QMessageBox::StandardButton>(1u << bit)))
                return static_cast<QMessageBox::StandardButton>(1u << bit);
        return QMessageBox::NoButton;
    }

    std::optional<QString> OpenFileName(QWidget*, const QString& title, const QString& proposed,
                                        const QString& folder) override {
        OpenQuestions.push_back({title, proposed, folder});
        return Next(OpenAnswers);
    }

    std::optional<QString> SaveFileName(QWidget*, const QString& title, const QString& proposed,
                                        const QString& folder) override {
        SaveQuestions.push_back({title, proposed, folder});
        return Next(SaveAnswers);
    }

    int Exec(QDialog& dialog) override {
        DialogsShown.push_back(dialog.objectName());
        dialog.setResult(QDialog::Rejected);
        dialog.show();
        if (Dialog) Dialog(dialog);
        const int result = dialog.result();
        dialog.hide();
        return result;
    }

    bool ChoosePrinter(QWidget*, QPrinter& printer) override { return PrintDialog && PrintDialog(printer); }

private:
    static std::optional<QString> Next(std::deque<QString>& answers) {
        if (answers.empty()) return std::nullopt;
        const QString answer = answers.front();
        answers.pop_front();
        if (answer.isEmpty()) return std::nullopt;
        return answer;
    }
};

}  // namespace qv::test
