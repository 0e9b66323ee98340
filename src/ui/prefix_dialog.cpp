// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "ui/prefix_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/help.h"
#include "ui/prompts.h"
#include "ui/qt_text.h"
#include "ui/twips.h"
#include "ui/widget_factory.h"

namespace qv::ui {

// Builds the controls once and leaves them without data; Ask fills them for each file before it
// runs the dialog. The two buttons only accept or reject, and Ask turns that result into its
// answer. The user can type prefixes into txtSkip_ or pick them from the list, which appends to
// the same box, so that box alone holds what will be discarded.
PrefixDialog::PrefixDialog(QWidget* parent) : QDialog(parent) {
    MakeFixedDialog(this, "frmQvlPrefix", " Quorvel - Point Number Prefixes", 5295, 2640);
    SetHelpContext(this, HelpContext::PrefixDialog);

    inFName_ = new QLabel(this);
    inFName_->setObjectName("inFName");
    inFName_->setWordWrap(true);
    inFName_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceTwips(inFName_, 120, 120, 5055, 375);

    auto* explanation = new QLabel(
        "This file contains one or more point numbers with non-numeric prefixes. To facilitate comparisons, the "
        "user may choose to discard any of these prefixes by entering it in the box below or by selecting it from "
        "the list of those found in the file.  Use commas to separate multiple prefixes.",
        this);
    explanation->setObjectName("txtGpkSkip");
    explanation->setWordWrap(true);
    explanation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceTwips(explanation, 120, 720, 5055, 855);

    txtSkip_ = new QLineEdit(this);
    txtSkip_->setObjectName("txtSkip");
    txtSkip_->setToolTip("Enter one or more point number prefixes to be discarded.");
    PlaceTwips(txtSkip_, 120, 1680, 4215, 285);

    prefixList_ = new QComboBox(this);
    prefixList_->setObjectName("PrefixList");
    // Editable so that the box can read "Select", which is not one of its items. NoInsert keeps
    // typed text from joining the list when Enter is pressed.
    prefixList_->setEditable(true);
    prefixList_->setInsertPolicy(QComboBox::NoInsert);
    prefixList_->setToolTip("Select from this list of prefixes from the current file.");
    PlaceTwips(prefixList_, 4320, 1680, 855, 315);
    // Only an item chosen from the list is added; typing adds nothing.
    connect(prefixList_, &QComboBox::activated, this, &PrefixDialog::AddChosenPrefix);

    auto* discard = new QPushButton("Discard Selected Prefixes", this);
    discard->setObjectName("btnContinue");
    discard->setToolTip("This will allow points such as 'A4001' to match '4001' for example.");
    discard->setDefault(true);
    PlaceTwips(discard, 360, 2160, 2115, 375);
    connect(discard, &QPushButton::clicked, this, &QDialog::accept);

    auto* keep = new QPushButton("Keep All Prefixes", this);
    keep->setObjectName("btnCancel");
    keep->setToolTip("Use all point numbers as found.  'A4001' will not match '4001' for example.");
    PlaceTwips(keep, 2820, 2160, 2115, 375);
    connect(keep, &QPushButton::clicked, this, &QDialog::reject);

    // Each call places its second widget right after its first, so the calls must follow the chain
    // in order. Tab goes from the buttons to the text box and then the list, although the buttons
    // were created last.
    setTabOrder(discard, keep);
    setTabOrder(keep, txtSkip_);
    setTabOrder(txtSkip_, prefixList_);
}

// Runs on activated, which fires on a user's choice even if the item is already current, and not
// when Ask refills the list. With "A" in the box, choosing "B" gives "A,B"; an empty box gets no
// comma. Choosing a prefix twice adds it twice.
void PrefixDialog::AddChosenPrefix(int index) {
    QString text = txtSkip_->text();
    if (!text.isEmpty()) text += ",";
    txtSkip_->setText(text + prefixList_->itemText(index));
    prefixList_->setEditText("Select");
}

std::optional<std::string> PrefixDialog::Ask(Prompts& prompts, const std::string& fileName,
                                             const std::vector<std::string>& prefixes) {
    prefixList_->clear();
    for (const std::string& prefix : prefixes) prefixList_->addItem(FromLatin1(prefix));
    // Must follow the filling, because the first item added to an empty combo box becomes current
    // and its text would show instead.
    prefixList_->setEditText("Select");
    inFName_->setText(FromPath(fileName));
    txtSkip_->clear();
    // Closing the dialog or pressing Escape also rejects, and so keeps all prefixes. Accepting
    // with an empty box returns an empty string, which callers can tell apart from nullopt.
    if (prompts.Exec(*this) != QDialog::Accepted) return std::nullopt;
    return ToLatin1(txtSkip_->text());
}

}  // namespace qv::ui
