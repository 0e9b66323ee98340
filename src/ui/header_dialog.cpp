// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "ui/header_dialog.h"
#include "core/app_state.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/file_io.h"
#include "core/header_entry.h"
#include "core/projection_list.h"
#include "ui/fit_text.h"
#include "ui/help.h"
#include "ui/qt_text.h"
#include "ui/resources.h"
#include "ui/save_settings.h"
#include "ui/twips.h"
#include "ui/widget_factory.h"

namespace qv::ui {
namespace {

// The first item of each list, two blanks, stands for no value.
const std::vector<std::string> DatumItems{"  ", "NAD83(96)", "NAD83(86)", "NAD27"};
const std::vector<std::string> VerticalDatumItems{"  ", "NAVD88", "NGVD29"};

// The projection items: the program's own list, or the one in the data folder.
std::vector<std::string> ProjectionItems(const std::string& settingsPath) {
    // Called ahead of the open below, whose ":/" path names a resource compiled into the program.
    UseProgramResources();
    QFile programList(":/quorvel/" + QString::fromLatin1(ProjectionListFileName));
    // If the open fails, readAll gives no bytes and ProjectionList receives an empty text as the
    // program's list.
    programList.open(QIODevice::ReadOnly);
    return ProjectionList(ParentFolder(settingsPath), programList.readAll().toStdString());
}

// The captions of the two systems: bold, 9.75 points.
void MakeBold(QLabel* label) {
    // Changes a copy of the label's font, so the family stays. The wider bold text needs the
    // GrowToText pass at the end of the constructor, which has to come after this.
    QFont bold = label->font();
    bold.setPointSizeF(9.75);
    bold.setBold(true);
    label->setFont(bold);
}

// Shows a text in a box from its start, which a narrow box shows rather than its end.
void ShowText(QLineEdit* box, const std::string& text) {
    // setText leaves the cursor at the end of the text, so it is moved to the start afterwards.
    box->setText(FromLatin1(text));
    box->setCursorPosition(0);
}

// Shows a text in an editable list: its item when it is one, as typed otherwise.
void ShowText(QComboBox* box, const std::string& text) {
    const QString shown = FromLatin1(text);
    // findText gives -1 for a text that is no item, and setting that index empties the edit field;
    // the text is therefore put in after the index. With "nad27", which differs in case from the
    // item "NAD27", no item is selected and the field still shows "nad27".
    box->setCurrentIndex(box->findText(shown));
    box->setEditText(shown);
    box->lineEdit()->setCursorPosition(0);
}

// The description keeps its line breaks as CR LF, the line end of the program's texts.
QString CommentsShown(const std::string& comments) { return FromLatin1(comments).replace("\r\n", "\n"); }
// Takes its text by value because replace works in place. The text must hold bare line feeds, as
// toPlainText gives them: a CR LF already there would become CR CR LF.
std::string CommentsEntered(QString text) { return ToLatin1(text.replace('\n', "\r\n")); }

}  // namespace

// Builds the widgets as children of the dialog, which deletes them with itself. No header text is
// filled in here: ShowState does that when the dialog is activated. The widget pointers have no
// value until their line here has run.
HeaderDialog::HeaderDialog(AppState& state, Prompts& prompts, std::string settingsPath)
    : state_(state), prompts_(prompts), settingsPath_(std::move(settingsPath)) {
    MakeFixedDialog(this, "frmQvlHeader", " Quorvel Header Information", 4710, 5850);
    // An open header dialog does not keep the program running after the main window has gone.
    setAttribute(Qt::WA_QuitOnClose, false);
    SetHelpContext(this, HelpContext::HeaderDialog);

    QLabel* intro = AddLabel("Label4",
                             "Enter additional information to be included in the report header. Only those items "
                             "that contain data will appear in the report.",
                             120, 120, 4455, 495);
    // Set before GrowToText runs, which then keeps the designed width and adds height for the
    // wrapped lines.
    intro->setWordWrap(true);

    AddLabel("Label1", "T.H. #", 120, 720, 495, 255);
    txtTH_ = new QLineEdit(this);
    txtTH_->setObjectName("txtTH");
    PlaceTwips(txtTH_, 120, 960, 495, 285);

    AddLabel("Label2", "S.P. Number", 840, 720, 975, 255);
    txtSP_ = new QLineEdit(this);
    txtSP_->setObjectName("txtSP");
    PlaceTwips(txtSP_, 840, 960, 975, 285);

    chkShowInputFiles_ = new QCheckBox("Include Input File Name List", this);
    chkShowInputFiles_->setObjectName("chkShowInputFiles");
    chkShowInputFiles_->setToolTip("Add a list of all input file names to the header.");
    PlaceTwips(chkShowInputFiles_, 2160, 1000, 2295, 195);
    // The tick goes into the state at once, while the texts wait for Continue; Cancel therefore
    // does not take it back. A change made by ShowState passes through here too and writes the
    // value it was just given.
    connect(chkShowInputFiles_, &QCheckBox::toggled, this, [this](bool checked) { state_.options.FileList = checked; });

    AddLabel("Label3", "General Description / Job Limits / Etc.", 120, 1440, 4335, 255);
    txtCM_ = new QPlainTextEdit(this);
    txtCM_->setObjectName("txtCM");
    // Tab moves to the next widget instead of entering a tab character in the description.
    txtCM_->setTabChangesFocus(true);
    // The text box would take Enter as a line break itself, so the dialog has to see its keys
    // first.
    txtCM_->installEventFilter(this);
    PlaceTwips(txtCM_, 120, 1680, 4455, 495);

    AddRule(0, 2400);

    // Uses the member, since the initializer list has moved the text out of the parameter. The
    // list is read once and serves both systems.
    const std::vector<std::string> projections = ProjectionItems(settingsPath_);

    // The names go by position into SystemBlockNames: the title pair first, then a label and its
    // list in turn. The last three arguments are members that the call sets.
    AddSystemBlock({"Label8", "Source System", "Label5", "txtSrcHD", "Label7", "txtSrcVD", "Label6", "txtSrcPR"}, 2760,
                   projections, txtSrcHD_, txtSrcVD_, txtSrcPR_);

    AddRule(2, 3720);

    AddSystemBlock({"Label12", "Target System", "Label11", "txtTgtHD", "Label9", "txtTgtVD", "Label10", "txtTgtPR"},
                   4080, projections, txtTgtHD_, txtTgtVD_, txtTgtPR_);

    AddRule(4, 5040);

    QPushButton* btnSave = AddButton(
        "btnSave", "Save All ", "Save the current program options, report settings, and header info as defaults.", 120);
    connect(btnSave, &QPushButton::clicked, this, &HeaderDialog::SaveAll);
    QPushButton* btnClear = AddButton("btnClear", "Clear", "Clear all the input boxes.", 1320);
    connect(btnClear, &QPushButton::clicked, this, &HeaderDialog::Clear);
    btnContinue_ = AddButton("btnContinue", "Continue", "Set the header information as displayed and close the dialog.",
                             2520);
    connect(btnContinue_, &QPushButton::clicked, this, &HeaderDialog::Continue);
    QPushButton* btnCancel =
        AddButton("btnCancel", "Cancel", "Close the dialog without changing header information.", 3720);
    connect(btnCancel, &QPushButton::clicked, this, &HeaderDialog::reject);
    // The other buttons have auto default off, so focus does not make them the default: Enter on a
    // focused Cancel still presses Continue, while Space presses Cancel.
    btnContinue_->setDefault(true);

    QWidget* const tabOrder[] = {txtTH_,    txtSP_,   txtCM_,    btnClear,  btnContinue_,
                                 btnCancel, txtSrcHD_, txtSrcPR_, chkShowInputFiles_, btnSave,
                                 txtSrcVD_, txtTgtVD_, txtTgtPR_, txtTgtHD_};
    // Each call puts the second widget right after the first, so the pairs are linked from front
    // to back; 14 widgets take 13 calls.
    for (std::size_t k = 1; k < std::size(tabOrder); ++k) setTabOrder(tabOrder[k - 1], tabOrder[k]);

    // Comes last, when captions, bold fonts and word wrap are settled, because the needed size is
    // measured from them.
    for (QLabel* label : findChildren<QLabel*>()) GrowToText(label);
    GrowToText(chkShowInputFiles_);
}

// Places the block relative to top and hands the three lists back through the pointer references.
// With top 2760 the datum captions stand at 2520, the title and datum lists at 2760, the
// projection list at 3240 and its caption at 3300, a little lower to line up with the list's text.
void HeaderDialog::AddSystemBlock(const SystemBlockNames& names, int top, const std::vector<std::string>& projections,
                                  QComboBox*& datum, QComboBox*& verticalDatum, QComboBox*& projection) {
    MakeBold(AddLabel(names.titleLabel, names.title, 120, top, 1575, 255));
    AddLabel(names.datumLabel, "Datum/Adjustment", 2040, top - 240, 1335, 255);
    datum = AddList(names.datumList, DatumItems, 2040, top, 1335);
    AddLabel(names.verticalLabel, "Vert. Datum", 3600, top - 240, 975, 255);
    verticalDatum = AddList(names.verticalList, VerticalDatumItems, 3600, top, 975);
    AddLabel(names.projectionLabel, "Coordinate Projection :", 120, top + 540, 1695, 255);
    projection = AddList(names.projectionList, projections, 1800, top + 480, 2775);
}

QLabel* HeaderDialog::AddLabel(const char* name, const QString& caption, int left, int top, int width, int height) {
    auto* label = new QLabel(caption, this);
    label->setObjectName(name);
    // A label centers its text vertically by default, which would shift a caption down in a box
    // higher than one line.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceTwips(label, left, top, width, height);
    return label;
}

QComboBox* HeaderDialog::AddList(const char* name, const std::vector<std::string>& items, int left, int top,
                                 int width) {
    auto* box = new QComboBox(this);
    box->setObjectName(name);
    // Creates the line edit, so it has to precede setCompleter, which acts on it; ShowText also
    // relies on lineEdit() not being null.
    box->setEditable(true);
    // Without this, Enter would add a typed text to the list as a new item.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);  // what the user types is kept as typed
    for (const std::string& item : items) box->addItem(FromLatin1(item));
    box->setMaxVisibleItems(16);
    PlaceTwips(box, left, top, width, 315);
    return box;
}

// The buttons share one row and differ in left alone: 120, 1320, 2520 and 3720, 1200 apart. The
// last ends at 3720 + 855 = 4575, the right edge of the description box (120 + 4455).
QPushButton* HeaderDialog::AddButton(const char* name, const char* caption, const char* toolTip, int left) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setToolTip(toolTip);
    // Push buttons in a dialog are auto default unless told otherwise, and would take over Enter
    // when focused.
    button->setAutoDefault(false);
    PlaceTwips(button, left, 5280, 855, 375);
    return button;
}

// An etched rule across the dialog: a grey line (firstIndex) over a white one.
void HeaderDialog::AddRule(int firstIndex, int top) {
    for (int k = 0; k < 2; ++k) {
        auto* line = new QFrame(this);
        line->setObjectName(QString("Line1_%1").arg(firstIndex + k));
        // A plain child widget paints its background role only with this on; without it the line
        // would not show.
        line->setAutoFillBackground(true);
        line->setBackgroundRole(k == 0 ? QPalette::Dark : QPalette::Light);
        // k is added after the conversion to pixels, so the second line lies directly under the
        // first at any scale.
        line->setGeometry(0, Px(top) + k, Px(5295), 1);
    }
}

// Returns at once, as the dialog is modeless. The window has to be visible before it can be
// activated, and the activation fills in the texts through event().
void HeaderDialog::Open() {
    show();
    raise();
    activateWindow();
}

bool HeaderDialog::event(QEvent* event) {
    // Entries not yet stored by Continue are replaced when the user leaves the dialog for another
    // window and comes back.
    if (event->type() == QEvent::WindowActivate) ShowState();
    return QDialog::event(event);
}

// Enter in the description presses the default button; Ctrl+Enter starts a new line.
bool HeaderDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtCM_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Key_Return is the main key and Key_Enter the one on the keypad. Only Ctrl is tested, so
        // Shift+Enter continues as plain Enter does.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (key->modifiers() & Qt::ControlModifier) txtCM_->insertPlainText("\n");
            else btnContinue_->click();
            // Taking the key keeps the text box from adding a line break of its own.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void HeaderDialog::ShowState() {
    ShowText(txtTH_, state_.options.THNumber);
    ShowText(txtSP_, state_.options.SPNumber);
    txtCM_->setPlainText(CommentsShown(state_.options.Comments));
    ShowText(txtSrcHD_, state_.options.SrcHzDat);
    ShowText(txtSrcVD_, state_.options.SrcVtDat);
    ShowText(txtSrcPR_, state_.options.SrcCoord);
    ShowText(txtTgtHD_, state_.options.TgtHzDat);
    ShowText(txtTgtVD_, state_.options.TgtVtDat);
    ShowText(txtTgtPR_, state_.options.TgtCoord);
    chkShowInputFiles_->setChecked(state_.options.FileList);
}

// The entries go by position, so their order has to match the members of HeaderValues. For an
// editable list currentText is what the field shows, whether or not it is an item.
HeaderValues HeaderDialog::Values() const {
    return {ToLatin1(txtTH_->text()),           ToLatin1(txtSP_->text()),
            CommentsEntered(txtCM_->toPlainText()), ToLatin1(txtSrcHD_->currentText()),
            ToLatin1(txtSrcVD_->currentText()), ToLatin1(txtSrcPR_->currentText()),
            ToLatin1(txtTgtHD_->currentText()), ToLatin1(txtTgtVD_->currentText()),
            ToLatin1(txtTgtPR_->currentText())};
}

void HeaderDialog::Continue() {
    // The check box is not among these values; its toggled handler has stored it already.
    StoreHeaderValues(state_.options, Values());
    accept();
}

// Empties the fields on screen; the state keeps its texts until Continue. The lists keep their
// items and the check box its tick.
void HeaderDialog::Clear() {
    txtTH_->clear();
    txtSP_->clear();
    txtCM_->clear();
    for (QComboBox* box : findChildren<QComboBox*>()) box->clearEditText();
}

// Writes the settings file with the header as the dialog shows it; the state keeps its header.
void HeaderDialog::SaveAll() {
    // Values() reads the fields, so texts not yet confirmed with Continue are saved too. The
    // dialog stays open.
    SaveAllSettingsTo(prompts_, this, state_.options, state_.setup, state_.outputs.ExportFormatCode, Values(),
                      chkShowInputFiles_->isChecked(), settingsPath_);
}

}  // namespace qv::ui
