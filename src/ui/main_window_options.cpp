// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

// The main window's options: each lives in AppState, a control shows it and
// a menu item mirrors it with a check mark.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/app_state.h"
#include "core/report_decimals.h"
#include "core/settings.h"
#include "core/text.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"
#include "ui/save_settings.h"
#include "view/main_window_view.h"

namespace qv::ui {

namespace {

// A menu item never keeps a check mark of its own: the triggered item is put
// back as it was, and its control's handler sets the mark. operate gets
// whether the item was checked.
void ConnectMenuItem(QAction* item, std::function<void(bool wasChecked)> operate) {
    // Qt emits triggered only when the user or code activates the item, not when setChecked
    // changes its mark, so putting the mark back here cannot start this handler again.
    QObject::connect(item, &QAction::triggered, item, [item, operate = std::move(operate)](bool checked) {
        // Qt flips a checkable item before it emits triggered, so the old state is the opposite of
        // checked: clicking an unmarked item arrives as true and gives wasChecked false. An item
        // that is not checkable counts as unchecked.
        const bool wasChecked = item->isCheckable() ? !checked : false;
        // Put back before operate runs, because the control may have nothing to change. Clicking
        // the marked mnuSrcEngU_ makes Qt clear its mark, yet btnSrcEngU_ is already selected and
        // emits no toggled, so without this line the mark would stay off.
        item->setChecked(wasChecked);
        operate(wasChecked);
    });
}

// An option button's handler, run when it becomes selected.
void OnSelected(QRadioButton* option, std::function<void()> handler) {
    // A change of selection emits toggled twice, false from the button left and true from the
    // button chosen. Passing on only true runs one handler for each change, and selecting a button
    // that is already selected runs none.
    QObject::connect(option, &QRadioButton::toggled, option, [handler = std::move(handler)](bool checked) {
        if (checked) handler();
    });
}

}  // namespace

// Needs every control and menu item used here to exist already. For most options, a menu item only
// operates its control, and the control's handler then writes the state and sets the mark, so a
// click on either takes the same path. The handlers react to changes alone; connecting them brings
// no control into line with the state.
void MainWindow::ConnectOptions() {
    OnSelected(btnSrcEngU_, [this] { SetSourceUnits(true); });
    OnSelected(btnSrcMetU_, [this] { SetSourceUnits(false); });
    OnSelected(btnTgtEngU_, [this] { SetTargetUnits(true); });
    OnSelected(btnTgtMetU_, [this] { SetTargetUnits(false); });
    ConnectMenuItem(mnuSrcEngU_, [this](bool) { btnSrcEngU_->setChecked(true); });
    ConnectMenuItem(mnuSrcMetU_, [this](bool) { btnSrcMetU_->setChecked(true); });
    ConnectMenuItem(mnuTgtEngU_, [this](bool) { btnTgtEngU_->setChecked(true); });
    ConnectMenuItem(mnuTgtMetU_, [this](bool) { btnTgtMetU_->setChecked(true); });

    connect(chkDoSort_, &QCheckBox::toggled, this, [this](bool checked) {
        state_.options.SortByPN = checked;
        mnuDoSort_->setChecked(state_.options.SortByPN);
    });
    // An unmarked item gives wasChecked false, so the box is set to true, and the box's handler
    // above stores SortByPN and marks the item.
    ConnectMenuItem(mnuDoSort_, [this](bool wasChecked) { chkDoSort_->setChecked(!wasChecked); });

    OnSelected(btnConvert_, [this] { SetUnitConversion(UnitConversion::Always); });
    OnSelected(btnConfirm_, [this] { SetUnitConversion(UnitConversion::Ask); });
    OnSelected(btnIgnore_, [this] { SetUnitConversion(UnitConversion::Never); });
    ConnectMenuItem(mnuConvert_, [this](bool) { btnConvert_->setChecked(true); });
    ConnectMenuItem(mnuConfirm_, [this](bool) { btnConfirm_->setChecked(true); });
    ConnectMenuItem(mnuIgnore_, [this](bool) { btnIgnore_->setChecked(true); });
    ConnectMenuItem(mnuCommaNE_, [this](bool wasChecked) { SetCommaNorthingFirst(!wasChecked); });

    connect(chkModDec_, &QCheckBox::toggled, this, &MainWindow::SwitchModifiedDecimals);
    // textChanged, unlike textEdited, also fires when code calls setText, so the defaults and
    // stored decimals that this window puts in the boxes pass through HoldDecimalBox too.
    connect(txtHDec_, &QLineEdit::textChanged, this, [this] { HoldDecimalBox(txtHDec_, state_.options.HDecimal); });
    connect(txtVDec_, &QLineEdit::textChanged, this, [this] { HoldDecimalBox(txtVDec_, state_.options.VDecimal); });

    OnSelected(btnRptAppend_, [this] { SetAppendReport(true); });
    OnSelected(btnRptWrite_, [this] { SetAppendReport(false); });
    // One item stands for two option buttons. When it was marked, the click selects btnRptWrite_,
    // whose handler stores false and clears the mark; otherwise it selects btnRptAppend_.
    ConnectMenuItem(mnuRptAppend_, [this](bool wasChecked) {
        (wasChecked ? btnRptWrite_ : btnRptAppend_)->setChecked(true);
    });
    connect(btnGetRName_, &QPushButton::clicked, this, &MainWindow::ChooseReportFileName);
    ConnectMenuItem(mnuRptFil_, [this](bool) { btnGetRName_->click(); });
    ConnectMenuItem(mnuRptNone_, [this](bool) { rFileName_->clear(); });
    connect(btnSaveAll_, &QPushButton::clicked, this, &MainWindow::SaveAllSettings);
    ConnectMenuItem(mnuSaveAll_, [this](bool) { SaveAllSettings(); });

    connect(cbxFileFmt_, &QComboBox::currentIndexChanged, this, [this](int index) { updateExpFrame(index); });
    cbxFileFmt_->installEventFilter(this);
    frameExport_->installEventFilter(this);
    connect(xFileName_, &QLineEdit::textChanged, this, [this] { updateExpFrame(cbxFileFmt_->currentIndex()); });
    for (int i = 0; i < static_cast<int>(mnuFileFmt_.size()); ++i)
        ConnectMenuItem(mnuFileFmt_[i], [this, i](bool) {
            // The combo box emits currentIndexChanged only when the index differs, so the call
            // below refreshes the frame when the current format is picked again. For a new format
            // the refresh runs twice with the same index, i.
            cbxFileFmt_->setCurrentIndex(i);
            updateExpFrame(i);
        });
    connect(chkIncCtrl_, &QCheckBox::toggled, this, &MainWindow::SetExportControlPoints);
    ConnectMenuItem(mnuIncCtrlPts_, [this](bool wasChecked) { chkIncCtrl_->setChecked(!wasChecked); });
    connect(chkModDecX_, &QCheckBox::toggled, this, &MainWindow::SwitchFixedExportDecimals);
    // Replacing the text emits textChanged again, and the chain ends once HeldDecimalText has no
    // replacement to give. The limits here are 0 and 9, against 1 and 4 for the report boxes, and
    // nothing is stored in the state.
    connect(txtExpDec_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (const auto held = HeldDecimalText(ToLatin1(text), 0, 9)) txtExpDec_->setText(QString::fromStdString(*held));
    });
    for (QLineEdit* box : {txtHDec_, txtVDec_, txtExpDec_}) box->installEventFilter(this);
}

// The new units go into the options first, because both the adjustment of the default decimals and
// ShowDefaultDecimals work from the options.
void MainWindow::SetSourceUnits(bool english) {
    state_.options.SrcUnits = english;
    DefaultDecimalsFollowSystemUnits(state_.options);
    mnuSrcEngU_->setChecked(english);
    mnuSrcMetU_->setChecked(!english);
    ShowDefaultDecimals();
}

void MainWindow::SetTargetUnits(bool english) {
    state_.options.TgtUnits = english;
    DefaultDecimalsFollowSystemUnits(state_.options);
    mnuTgtEngU_->setChecked(english);
    mnuTgtMetU_->setChecked(!english);
    ShowDefaultDecimals();
}

// While the user's own decimals are not in force, the boxes show the defaults.
void MainWindow::ShowDefaultDecimals() {
    // With ModifyDP set, the boxes hold the user's own numbers, which a change of units must not
    // replace.
    if (state_.options.ModifyDP) return;
    const ReportDecimals defaults = OptionReportDecimals(state_.options);
    // This runs HoldDecimalBox, which stores nothing while ModifyDP is off, so showing a default
    // leaves the user's HDecimal as it was. The same holds for VDecimal below.
    txtHDec_->setText(QString::number(defaults.Horizontal));
    txtVDec_->setText(QString::number(defaults.Vertical));
}

void MainWindow::SwitchModifiedDecimals(bool checked) {
    // Done before the boxes are touched, since ShowDefaultDecimals and HoldDecimalBox both test
    // ModifyDP: filling the boxes first would work under the old mode.
    SetModifyDecimals(state_.options, checked, window_.LastUnitsEnglish);
    if (checked) {
        txtHDec_->setEnabled(true);
        txtVDec_->setEnabled(true);
        txtHDec_->setText(QString::number(state_.options.HDecimal));
        txtVDec_->setText(QString::number(state_.options.VDecimal));
    } else {
        ShowDefaultDecimals();
        txtHDec_->setEnabled(false);
        txtVDec_->setEnabled(false);
    }
}

// The field passed must be the option that belongs to the box, since the box's value is written
// straight into it.
void MainWindow::HoldDecimalBox(QLineEdit* box, int& field) {
    const std::string text = ToLatin1(box->text());
    if (const auto held = HeldDecimalText(text, 1, 4)) {
        box->setText(QString::fromStdString(*held));  // runs this handler again with the held text
        // The nested run has already dealt with the held text, so text is out of date here. Going
        // on would store the value of the rejected entry over the held one.
        return;
    }
    if (state_.options.ModifyDP) field = DecimalBoxValue(text);
}

// The three marks are worked out from one value, so Ask, for example, marks mnuConfirm_ and clears
// the other two.
void MainWindow::SetUnitConversion(UnitConversion conversion) {
    state_.options.UnitConv = conversion;
    mnuConvert_->setChecked(conversion == UnitConversion::Always);
    mnuConfirm_->setChecked(conversion == UnitConversion::Ask);
    mnuIgnore_->setChecked(conversion == UnitConversion::Never);
}

// Goes the other way from SetUnitConversion: the state picks the button. If that changes the
// selection, the button's handler writes the same value back and sets the menu marks.
void MainWindow::ShowUnitConversion() {
    switch (state_.options.UnitConv) {
    case UnitConversion::Always: btnConvert_->setChecked(true); break;
    case UnitConversion::Ask: btnConfirm_->setChecked(true); break;
    case UnitConversion::Never: btnIgnore_->setChecked(true); break;
    }
}

// The menu item is the option's only control: the window shows it from the state.
void MainWindow::SetCommaNorthingFirst(bool northingFirst) {
    state_.options.CommaNorthingFirst = northingFirst;
    ShowState();
}

void MainWindow::SetAppendReport(bool append) {
    state_.options.AppendTo = append;
    mnuRptAppend_->setChecked(append);
}

void MainWindow::SetExportControlPoints(bool checked) {
    state_.options.ExpCntrl = checked;
    mnuIncCtrlPts_->setChecked(state_.options.ExpCntrl);
    // The format has not changed, so its current index is passed again to refresh the frame and
    // the Export button.
    updateExpFrame(cbxFileFmt_->currentIndex());
}

void MainWindow::SwitchFixedExportDecimals(bool checked) {
    txtExpDec_->setVisible(checked);
    lblDecPl_->setVisible(checked);
    state_.outputs.ExportDecimalsFixed = checked;
}

void MainWindow::updateExpFrame(int formatIndex) {
    // Must come first, as it is given window_, whose ExportEnabled sets the button below.
    UpdateExportFrame(state_.outputs, window_, formatIndex, ToLatin1(xFileName_->text()));
    // Menu items and combo box entries share their positions: with entry 2 current, only item 2 is
    // marked. A negative formatIndex, which Qt uses for no selection, clears all the marks.
    for (int i = 0; i < static_cast<int>(mnuFileFmt_.size()); ++i)
        mnuFileFmt_[i]->setChecked(formatIndex >= 0 && i == cbxFileFmt_->currentIndex());
    btnExport_->setEnabled(window_.ExportEnabled);
}

// The report file dialog, proposing the name in the box or else the default name.
std::optional<QString> MainWindow::AskReportFileName() {
    const QString proposed = rFileName_->text().isEmpty() ? FromPath(state_.session.DefaultReportFileName) : rFileName_->text();
    // DesktopPrompts uses the folder only when the proposed name is empty.
    return prompts_.SaveFileName(this, "Save The Quorvel Report To", proposed, FromPath(FileDialogFolder(lastFile_)));
}

void MainWindow::ChooseReportFileName() {
    const auto chosen = AskReportFileName();
    // Written on both outcomes, so a later choice clears an earlier cancel. On cancel the name in
    // the box stays.
    state_.outputs.ReportNameCancelled = !chosen;
    if (chosen) rFileName_->setText(*chosen);
}

// The report window's Save To File writes the report once under the name
// chosen; the report file that Compute and Transform write stays as it is.
std::optional<std::string> MainWindow::ChooseReportFileFromReportWindow() {
    const auto chosen = AskReportFileName();
    if (!chosen) return std::nullopt;
    const std::string name(TrimBlanks(ToPath(*chosen)));
    // A name of nothing but blanks is treated like a cancel, and lastFile_ keeps its value, so the
    // next dialog starts from the same folder as before.
    if (name.empty()) return std::nullopt;
    lastFile_ = name;
    return name;
}

void MainWindow::SaveAllSettings() {
    SaveAllSettingsTo(prompts_, this, state_.options, state_.setup, state_.outputs.ExportFormatCode, HeaderValuesOf(state_.options),
                      state_.options.FileList, settingsPath_);
}

// The options' controls set from the state, in this order.
void MainWindow::ShowOptions() {
    (state_.options.SrcUnits ? btnSrcEngU_ : btnSrcMetU_)->setChecked(true);
    (state_.options.TgtUnits ? btnTgtEngU_ : btnTgtMetU_)->setChecked(true);
    // Setting a control to the value it already shows emits nothing. Otherwise its handler runs
    // and writes the same value back to the state while updating the menu mark.
    chkDoSort_->setChecked(state_.options.SortByPN);
    chkModDec_->setChecked(state_.options.ModifyDP);
    cbxFileFmt_->setCurrentIndex(ExportFormatIndexShown(state_.options, state_.outputs));
    (state_.options.AppendTo ? btnRptAppend_ : btnRptWrite_)->setChecked(true);
    // Set after the format, because a change here runs updateExpFrame with the combo box's current
    // index.
    chkIncCtrl_->setChecked(state_.options.ExpCntrl);
    NoteJobChanges();
}

}  // namespace qv::ui
