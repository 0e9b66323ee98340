// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "ui/file_type_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "ui/prompts.h"
#include "ui/qt_text.h"
#include "ui/twips.h"
#include "ui/widget_factory.h"

namespace qv::ui {

FileTypeDialog::FileTypeDialog(QWidget* parent) : QDialog(parent) {
    MakeFixedDialog(this, "frmQvlFtype", "Quorvel - Input File Type", 8325, 1860);

    lblInFile_ = new QLabel(this);
    lblInFile_->setObjectName("lblInFile");
    lblInFile_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblInFile_->setWordWrap(true);
    PlaceTwips(lblInFile_, 105, 240, 8070, 255);

    auto* question = new QLabel("Does this file contain SOURCE or TARGET coordinates?", this);
    question->setObjectName("Label1");
    question->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    PlaceTwips(question, 120, 840, 8055, 255);

    struct Choice {
        const char* name;
        const char* caption;
        FileKind kind;
        int left;
    };
    for (const Choice& choice : {Choice{"btnSource", "Source", FileKind::Source, 2595},
                                 Choice{"btnTarget", "Target", FileKind::Target, 3795},
                                 Choice{"btnSkip", "Skip", FileKind::Skip, 4995}}) {
        auto* button = new QPushButton(choice.caption, this);
        button->setObjectName(choice.name);
        button->setAutoDefault(false);
        PlaceTwips(button, choice.left, 1200, 735, 375);
        connect(button, &QPushButton::clicked, this, [this, kind = choice.kind] {
            kind_ = kind;
            accept();
        });
    }
}

FileKind FileTypeDialog::Ask(Prompts& prompts, const std::string& fileName) {
    lblInFile_->setText(FromPath(fileName));
    kind_ = FileKind::Skip;
    prompts.Exec(*this);
    return kind_;
}

}  // namespace qv::ui
