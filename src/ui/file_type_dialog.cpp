// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "ui/file_type_dialog.h"

#include <initializer_list>

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "ui/prompts.h"
#include "ui/qt_text.h"
#include "ui/twips.h"
#include "ui/widget_factory.h"

namespace qv::ui {

namespace {

// The client height and the buttons' top without and with the order row.
constexpr int PlainHeight = 1860;
constexpr int ButtonTop = 1200;
// Added to both the buttons' top and the client height, so the space below the buttons stays the
// same: 1200 becomes 1620 and 1860 becomes 2280.
constexpr int OrderRowHeight = 420;

}  // namespace

FileTypeDialog::FileTypeDialog(QWidget* parent) : QDialog(parent) {
    MakeFixedDialog(this, "frmQvlFtype", "Quorvel - Input File Type", 8325, PlainHeight);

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
        // Keeps Enter from pressing whichever button QDialog would otherwise take as its default.
        button->setAutoDefault(false);
        PlaceTwips(button, choice.left, ButtonTop, 735, 375);
        // kind is copied into the handler, since choice is gone once the loop ends. It is stored
        // before accept, which closes the dialog and lets Ask return it.
        connect(button, &QPushButton::clicked, this, [this, kind = choice.kind] {
            kind_ = kind;
            accept();
        });
        choices_.push_back(button);
    }

    lblCommaOrder_ = MakeLabel(this, "lblCommaOrder", "Comma-delimited:", 600, ButtonTop + 30, 1500, 255);
    btnCommaEN_ = MakeOption(this, "btnCommaEN", "Point, Easting, Northing", 2160, ButtonTop, 2700, 315);
    btnCommaNE_ = MakeOption(this, "btnCommaNE", "Point, Northing, Easting", 4920, ButtonTop, 2700, 315);
    auto* order = new QButtonGroup(this);
    order->addButton(btnCommaEN_);
    order->addButton(btnCommaNE_);
    // The option buttons take the place of the choice buttons on screen but follow Skip in the tab
    // order.
    setTabOrder(choices_.back(), btnCommaEN_);
    setTabOrder(btnCommaEN_, btnCommaNE_);
    // Comes last because it moves and hides controls that must all exist by now.
    ShowCommaOrder(false);
}

void FileTypeDialog::ShowCommaOrder(bool shown) {
    for (QWidget* control : std::initializer_list<QWidget*>{lblCommaOrder_, btnCommaEN_, btnCommaNE_})
        control->setVisible(shown);
    const int room = shown ? OrderRowHeight : 0;
    // The top is worked out afresh from ButtonTop and not from the present position, so repeated
    // calls do not push the buttons further down.
    for (QPushButton* button : choices_) button->move(button->x(), Px(ButtonTop + room));
    setFixedSize(width(), Px(PlainHeight + room));
}

FileKind FileTypeDialog::Ask(Prompts& prompts, const std::string& fileName, std::optional<bool>& commaNorthingFirst) {
    lblInFile_->setText(FromPath(fileName));
    // An empty optional means the file is not comma-delimited, and the order row stays hidden.
    ShowCommaOrder(commaNorthingFirst.has_value());
    (commaNorthingFirst.value_or(false) ? btnCommaNE_ : btnCommaEN_)->setChecked(true);
    // Closing by the close box runs no button handler, so without this the answer for the previous
    // file would be returned again.
    kind_ = FileKind::Skip;
    prompts.Exec(*this);
    // Read back however the dialog was closed, so a skipped file also returns the order left
    // checked; an empty optional stays empty.
    if (commaNorthingFirst) commaNorthingFirst = btnCommaNE_->isChecked();
    return kind_;
}

}  // namespace qv::ui
