// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "ui/transform_window.h"
#include "core/app_state.h"

#include <algorithm>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "report/apply_transformation.h"
#include "transform/coverage.h"
#include "transform/solver.h"
#include "ui/closure_plot_panel.h"
#include "ui/qt_text.h"
#include "ui/residual_table_model.h"
#include "ui/twips.h"
#include "ui/widget_factory.h"
#include "view/closure_plot.h"
#include "view/transform_dialog_texts.h"

namespace qv::ui {
namespace {

// The closure plot's side, in twips: the designed dialog's height less its margins.
constexpr int PlotSide = 5880;
// The designed dialog and the plot beside it; the residual frame lies below both.
constexpr int DesignedWidth = 7200 + PlotSide + 120;
constexpr int DesignedHeight = 6135;
constexpr int ResidualFrameHeight = 4770;
// The whole dialog's least height; it may grow taller to show more rows of the residual table.
constexpr int LeastHeight = DesignedHeight + ResidualFrameHeight + 120;
// The Vertical choice's row under the warnings, two lines high; the residual
// table's place in its frame below it, and the quality appendix box's top below that.
constexpr int VerticalTop = 1215;
constexpr int TableTop = 1710;
constexpr int TableHeight = 2610;
constexpr int AppendixBoxTop = 4395;
constexpr int PointErrorsBoxLeft = 6840;  // beside the appendix's box
// The residual table's columns in twips, left to right; the last takes what is left.
constexpr int ResidualColumnWidths[] = {1080, 840, 960, 1080, 1080, 1080, 1080, 1080, 840, 840};
// With a vertical model, seventeen narrower columns, the heights' after the
// positions', so that all of them fit; the vertical use is a check box alone.
constexpr int VerticalModelColumnWidths[] = {630, 660, 630, 630, 630, 630, 960, 840, 600, 630,
                                             900, 480, 660, 660, 840, 780};
const QColor WarningColour(190, 60, 0);

// A plain-text label (point names may hold '<' or '&') at a designed place.
QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width,
                 Qt::Alignment alignment = Qt::AlignLeft) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignVCenter);
    PlaceTwips(label, left, top, width, 255);
    return label;
}

// A plain-text label two lines high that wraps its text.
QLabel* AddTwoLineLabel(QWidget* parent, const char* name, int left, int top, int width,
                        Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | alignment);
    label->setWordWrap(true);
    PlaceTwips(label, left, top, width, 450);
    return label;
}

// As many of the warnings as the label's lines hold, as running text, and
// how many more there are; the tool tip holds them all, one a line.
void ShowWarnings(QLabel* label, const std::vector<std::string>& warnings) {
    const QFontMetrics metrics(label->font());
    const auto fits = [label, &metrics](const QString& text) {
        return metrics.boundingRect(QRect(0, 0, label->width(), 0), Qt::TextWordWrap, text).height() <= label->height();
    };
    QString all, shown;
    for (std::size_t n = 0; n < warnings.size(); ++n) {
        const QString warning = FromLatin1(warnings[n]);
        all += (n == 0 ? "" : "\n") + warning;
        const std::size_t more = warnings.size() - n - 1;
        const QString tail = more == 0 ? QString() : QString(" (%1 more: hold the pointer here)").arg(more);
        const QString candidate = shown + (n == 0 ? "" : " ") + warning;
        if (n > 0 && !fits(candidate + tail)) {
            shown += QString(" (%1 more: hold the pointer here)").arg(warnings.size() - n);
            break;
        }
        shown = candidate;
    }
    label->setText(shown);
    label->setToolTip(all);
}

QRadioButton* AddOption(QWidget* parent, const char* name, const char* caption, const char* toolTip, int left,
                        int top, int width) {
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    option->setToolTip(toolTip);
    PlaceTwips(option, left, top, width, 285);
    return option;
}

QCheckBox* AddCheckBox(QWidget* parent, const char* name, const char* caption, const char* toolTip, int top) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setToolTip(toolTip);
    PlaceTwips(box, 240, top, 6480, 285);
    return box;
}

QPushButton* AddButton(QWidget* parent, const char* name, const char* caption, const char* toolTip, int left,
                       int top) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    if (*toolTip != '\0') button->setToolTip(toolTip);
    PlaceTwips(button, left, top, 1215, 375);
    return button;
}

}  // namespace

TransformWindow::TransformWindow(AppState& state, std::function<void()> showReport, Prompts& prompts,
                                 QWidget* parent)
    : QDialog(parent), state_(state), showReport_(std::move(showReport)), prompts_(prompts) {
    // The designed dialog, 7200 twips wide, to its right the square closure
    // plot and below both the residual table.
    // Its width is fixed; its height may grow.
    MakeFixedDialog(this, "frmQvlTransform", "Quorvel - Preliminary Transformation Summary", DesignedWidth,
                    LeastHeight);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
    setMaximumHeight(QWIDGETSIZE_MAX);

    closurePlot_ = new ClosurePlotPanel(this);
    PlaceTwips(closurePlot_, 7200, 120, PlotSide, PlotSide);
    connect(closurePlot_, &ClosurePlotPanel::PointPicked, this, [this](int n) {
        ShowPoint(dialog_, state_.session, n);
        ShowControlPoint();
    });
    BuildPointFrame();
    BuildSettingsFrame();
    BuildResidualFrame();

    auto* transform = AddButton(this, "btnTransform", "Transform",
                                "Calculate the transformation using the settings above.", 2280, 5580);
    transform->setDefault(true);
    connect(transform, &QPushButton::clicked, this, &TransformWindow::Transform);
    auto* cancel = AddButton(this, "btnCancel", "Cancel", "Do not calculate.  Return to the main screen.", 3705, 5580);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The upper frame: one control point, row by row.
void TransformWindow::BuildPointFrame() {
    frameCtrlPts_ = new QGroupBox(" Control Point n of N ", this);
    frameCtrlPts_->setObjectName("frameCtrlPts");
    PlaceTwips(frameCtrlPts_, 120, 120, 6960, 2640);
    QWidget* frame = frameCtrlPts_;

    lblPtNum_ = AddLabel(frame, "lblPtNum", "Number : ", 240, 360, 2520);
    lblPtName_ = AddLabel(frame, "lblPtName", "Name : ", 2880, 360, 3840);

    lblCtlX_ = AddLabel(frame, "lblCtlX", "Control X - Transformed X = ", 240, 720, 2520);
    lblX4P_ = AddLabel(frame, "lblX4P", "0.1234 (4-P)", 2760, 720, 1920, Qt::AlignRight);
    lblX6P_ = AddLabel(frame, "lblX6P", "0.1234 (6-P)", 4800, 720, 1920, Qt::AlignRight);
    lblCtlY_ = AddLabel(frame, "lblCtlY", "Control Y - Transformed Y = ", 240, 1020, 2520);
    lblY4P_ = AddLabel(frame, "lblY4P", "0.1234 (4-P)", 2760, 1020, 1920, Qt::AlignRight);
    lblY6P_ = AddLabel(frame, "lblY6P", "0.1234 (6-P)", 4800, 1020, 1920, Qt::AlignRight);

    QLabel* thisPoint = AddLabel(frame, "Label6", "This Point :", 240, 1500, 1080);
    QFont bold;
    bold.setBold(true);
    thisPoint->setFont(bold);
    btnEnable_ = AddOption(frame, "btnEnable", "Enable", "Use this control point in the transformation calculation.",
                           1380, 1485, 1020);
    btnDisable_ = AddOption(frame, "btnDisable", "Disable",
                            "Do not use this control point in the transformation calculation.", 2460, 1485, 1020);
    // Selecting the option of the pair's own state finds nothing to change, so showing a pair solves nothing.
    connect(btnEnable_, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked && EnableCurrentPoint(state_.session, state_.setup, state_.analysis, dialog_)) ShowSolutionSummary();
    });
    connect(btnDisable_, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked && DisableCurrentPoint(state_.session, state_.setup, state_.analysis, dialog_)) ShowSolutionSummary();
    });

    AddLabel(frame, "Label3", "Weight =", 4320, 1500, 840);
    txtWeight_ = new QLineEdit("0.9999999", frame);
    txtWeight_->setObjectName("txtWeight");
    txtWeight_->setToolTip(
        "Change the relative effect of this point in the transformation by entering a weight.");
    PlaceTwips(txtWeight_, 5280, 1470, 1440, 315);
    txtWeight_->hide();
    txtWeight_->installEventFilter(this);
    // Enter presses Transform; the weight typed counts for it.
    lblNoWt_ = AddLabel(frame, "lblNoWt", "1", 5340, 1500, 1380);

    auto* previous = AddButton(frame, "btnPrevPt", "Previous", "", 240, 2040);
    connect(previous, &QPushButton::clicked, this, [this] {
        ShowPreviousPoint(dialog_);
        ShowControlPoint();
    });
    auto* next = AddButton(frame, "btnNextPt", "Next", "", 1575, 2040);
    connect(next, &QPushButton::clicked, this, [this] {
        ShowNextPoint(dialog_, state_.session);
        ShowControlPoint();
    });
    auto* refresh = AddButton(frame, "btnRefresh", "Refresh",
                              "Recalculate the transformation parameters based on the current settings.", 5505, 2040);
    connect(refresh, &QPushButton::clicked, this, &TransformWindow::Refresh);
}

// The lower frame: the two check boxes and the two methods.
void TransformWindow::BuildSettingsFrame() {
    auto* frame = new QGroupBox(" Transformation Settings ", this);
    frame->setObjectName("frameOverSettings");
    PlaceTwips(frame, 120, 2880, 6960, 2520);

    chkEnableWeights_ = AddCheckBox(frame, "chkEnableWeights", "Enable Weighted Control Points in the Transformation",
                                    "Allow entry of unique weights for each control point.", 360);
    connect(chkEnableWeights_, &QCheckBox::toggled, this, &TransformWindow::UseWeightsToggled);
    chkTransformAll_ =
        AddCheckBox(frame, "chkTransformAll", "Include Enabled Control Point Coordinates in theTransformation",
                    "Apply the transformation to the control points as well as all non-control points.", 690);
    connect(chkTransformAll_, &QCheckBox::toggled, this,
            [this](bool checked) { SetTransformControlPoints(state_.setup, checked); });

    btnFourParm_ = AddOption(frame, "btnFourParm", "4-Parameter Transformation : Standard Deviation = ",
                             "Perform the transformation using the four-parameter method.", 240, 1110, 6480);
    AddLabel(frame, "Label4", "(Translate X and Y      Scale Factor      Rotation Angle)", 540, 1395, 6180);
    btnSixParm_ = AddOption(frame, "btnSixParm", "6-Parameter Transformation : Standard Deviation = ",
                            "Perform the transformation using the six-parameter method.", 240, 1770, 6480);
    AddLabel(frame, "Label5", "(Translate X and Y      Scale X and Y      Rotate X and Y)", 540, 2055, 6180);
    connect(btnFourParm_, &QRadioButton::toggled, this,
            [this](bool checked) { MethodToggled(TransformKind::Four, checked); });
    connect(btnSixParm_, &QRadioButton::toggled, this,
            [this](bool checked) { MethodToggled(TransformKind::Six, checked); });
}

// Below the designed dialog: the sentence on the point tests with Disable
// Suggested, the fit's warnings, the residual table and the report appendix.
void TransformWindow::BuildResidualFrame() {
    auto* frame = new QGroupBox(" Residuals and Point Tests ", this);
    frameResiduals_ = frame;
    frame->setObjectName("frameResiduals");
    PlaceTwips(frame, 120, DesignedHeight, DesignedWidth - 240, ResidualFrameHeight);

    // The sentence's middle level with the button's.
    lblFitSentence_ = AddTwoLineLabel(frame, "lblFitSentence", 240, 262, 10200, Qt::AlignVCenter);
    btnDisableSuggested_ = new QPushButton("Disable Suggested", frame);
    btnDisableSuggested_->setObjectName("btnDisableSuggested");
    btnDisableSuggested_->setToolTip("Disable the likely blunder and calculate the transformation again.");
    PlaceTwips(btnDisableSuggested_, 10560, 300, 2160, 375);
    connect(btnDisableSuggested_, &QPushButton::clicked, this, &TransformWindow::DisableSuggested);

    lblFitWarnings_ = AddTwoLineLabel(frame, "lblFitWarnings", 240, 735, 12480, Qt::AlignTop);
    QPalette warning = lblFitWarnings_->palette();
    warning.setColor(QPalette::WindowText, WarningColour);
    lblFitWarnings_->setPalette(warning);

    BuildVerticalRow(frame);
    BuildResidualTable(frame);

    chkQualityAppendix_ = AddCheckBox(frame, "chkQualityAppendix", "Add the Quality Appendix to the Report",
                                      "Add pages on the quality of the fit (the residual table, the tests and the "
                                      "warnings) after the summary of the report.",
                                      AppendixBoxTop);
    connect(chkQualityAppendix_, &QCheckBox::toggled, this,
            [this](bool checked) { SetQualityAppendix(state_.setup, checked); });
    chkPointErrors_ = AddCheckBox(frame, "chkPointErrors", "Add the Standard Errors of the Points to the Report",
                                  "Add pages with the standard error of each transformed point and whether it lies "
                                  "outside the area of the enabled control points.",
                                  AppendixBoxTop);
    PlaceTwips(chkPointErrors_, PointErrorsBoxLeft, AppendixBoxTop, 5880, 285);
    connect(chkPointErrors_, &QCheckBox::toggled, this, [this](bool checked) { SetPointErrors(state_.setup, checked); });
}

// The Vertical choice and, beside it, the vertical fit of the last solve.
void TransformWindow::BuildVerticalRow(QWidget* frame) {
    QLabel* caption = AddLabel(frame, "Label7", "Vertical :", 240, VerticalTop + 97, 900);
    QFont bold;
    bold.setBold(true);
    caption->setFont(bold);
    struct Choice {
        VerticalModel model;
        const char* name;
        const char* caption;
        const char* toolTip;
        int left;
    } const choices[] = {
        {VerticalModel::None, "btnVertNone", "None", "Carry the elevations as read.", 1140},
        {VerticalModel::Shift, "btnVertShift", "Shift",
         "Adjust the elevations by one vertical shift fitted to the heights of the vertical control points.", 2040},
        {VerticalModel::Plane, "btnVertPlane", "Plane",
         "Adjust the elevations by an inclined plane (a shift with slopes to the north and east) fitted to the "
         "heights of the vertical control points.",
         2940},
    };
    for (const Choice& c : choices) {
        QRadioButton* option = AddOption(frame, c.name, c.caption, c.toolTip, c.left, VerticalTop + 82, 840);
        connect(option, &QRadioButton::toggled, this,
                [this, model = c.model](bool checked) { VerticalToggled(model, checked); });
        verticalOptions_.push_back({c.model, option});
    }
    lblVerticalFit_ = AddTwoLineLabel(frame, "lblVerticalFit", 3960, VerticalTop, 8760, Qt::AlignVCenter);
}

// One row a control point (and one a point of vertical control only),
// sorted by the column clicked; the row made current shows its pair; the
// vertical use and weight are changed in their cells.
void TransformWindow::BuildResidualTable(QWidget* frame) {
    residuals_ = new ResidualTableModel(this);
    residuals_->Show(state_.session, state_.setup, state_.analysis);
    tblResiduals_ = new QTableView(frame);
    tblResiduals_->setObjectName("tblResiduals");
    PlaceTwips(tblResiduals_, 240, TableTop, 12480, TableHeight);
    tblResiduals_->setModel(residuals_);
    tblResiduals_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblResiduals_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Only the vertical weights can be edited.
    tblResiduals_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    tblResiduals_->setWordWrap(false);
    QHeaderView* rows = tblResiduals_->verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(tblResiduals_->fontMetrics().height() + 4);
    QHeaderView* columns = tblResiduals_->horizontalHeader();
    // The last column takes what is left, however narrow the style would have a column.
    columns->setMinimumSectionSize(Px(VerticalModelColumnWidths[static_cast<int>(ResidualColumn::VerticalUse)]));
    SizeColumns();
    columns->setStretchLastSection(true);
    // No column chosen yet: the order of the control points.
    columns->setSortIndicator(-1, Qt::AscendingOrder);
    tblResiduals_->setSortingEnabled(true);
    connect(residuals_, &QAbstractItemModel::modelReset, this, &TransformWindow::SizeColumns);
    connect(residuals_, &QAbstractItemModel::modelReset, this, &TransformWindow::SelectCurrentRow);
    // Queued: the table solves again once the view has finished with the cell.
    connect(residuals_, &ResidualTableModel::VerticalUseSwitched, this, &TransformWindow::VerticalUseSwitched,
            Qt::QueuedConnection);
    connect(residuals_, &ResidualTableModel::VerticalWeightTyped, this, &TransformWindow::VerticalWeightTyped,
            Qt::QueuedConnection);
    connect(tblResiduals_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { ShowRow(current.row()); });
    connect(tblResiduals_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid()) currentColumn_ = current.column();
            });
}

// The widths of the columns shown; kept while the columns stay the same, so
// that widths the user dragged survive a solve.
void TransformWindow::SizeColumns() {
    const int count = residuals_->columnCount();
    if (count == sizedColumns_) return;
    sizedColumns_ = count;
    QHeaderView* columns = tblResiduals_->horizontalHeader();
    const bool heights = count > ResidualColumnCount;
    for (int c = 0; c + 1 < count; ++c)
        columns->resizeSection(c, Px(heights ? VerticalModelColumnWidths[c] : ResidualColumnWidths[c]));
    // The last column stretches from its least width, not from the style's default.
    if (count > 0) columns->resizeSection(count - 1, columns->minimumSectionSize());
}

void TransformWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int gained = std::max(0, height() - Px(LeastHeight));
    frameResiduals_->resize(frameResiduals_->width(), Px(ResidualFrameHeight) + gained);
    tblResiduals_->resize(tblResiduals_->width(), Px(TableHeight) + gained);
    chkQualityAppendix_->move(chkQualityAppendix_->x(), Px(AppendixBoxTop) + gained);
    chkPointErrors_->move(chkPointErrors_->x(), Px(AppendixBoxTop) + gained);
}

void TransformWindow::Run() {
    OpenTransformDialog(dialog_);
    ShowSolutionSummary();
    prompts_.Exec(*this);
}

void TransformWindow::ShowSolutionSummary() {
    const SolutionSummaryTexts texts = MakeSolutionSummaryTexts(state_.setup, state_.analysis);
    chkTransformAll_->setChecked(texts.chkTransformAll);
    chkQualityAppendix_->setChecked(texts.chkQualityAppendix);
    chkPointErrors_->setChecked(texts.chkPointErrors);
    // Weighting switched off leaves the box as it is.
    if (texts.chkEnableWeights) chkEnableWeights_->setChecked(true);
    btnFourParm_->setText(FromLatin1(texts.btnFourParm.Caption));
    btnFourParm_->setEnabled(texts.btnFourParm.Enabled);
    btnSixParm_->setText(FromLatin1(texts.btnSixParm.Caption));
    btnSixParm_->setEnabled(texts.btnSixParm.Enabled);
    // The chosen method stays selected, even when its option is now disabled.
    if (texts.SelectedMethod == TransformKind::Four) btnFourParm_->setChecked(true);
    if (texts.SelectedMethod == TransformKind::Six) btnSixParm_->setChecked(true);
    for (const auto& [model, option] : verticalOptions_)
        if (model == texts.SelectedVertical) option->setChecked(true);
    lblVerticalFit_->setText(FromLatin1(texts.lblVerticalFit));
    ShowResidualTable();
    ShowControlPoint();
}

void TransformWindow::ShowControlPoint() {
    const ControlPointTexts texts = MakeControlPointTexts(state_.session, state_.analysis, dialog_);
    frameCtrlPts_->setTitle(FromLatin1(texts.frameCtrlPts));
    lblPtNum_->setText(FromLatin1(texts.lblPtNum));
    lblPtName_->setText(FromLatin1(texts.lblPtName));
    (texts.btnEnable ? btnEnable_ : btnDisable_)->setChecked(true);
    if (state_.setup.UseWeights) txtWeight_->setText(FromLatin1(texts.txtWeight));
    lblCtlX_->setText(FromLatin1(texts.lblCtlX));
    lblCtlY_->setText(FromLatin1(texts.lblCtlY));
    lblX4P_->setText(FromLatin1(texts.lblX4P));
    lblY4P_->setText(FromLatin1(texts.lblY4P));
    lblX6P_->setText(FromLatin1(texts.lblX6P));
    lblY6P_->setText(FromLatin1(texts.lblY6P));
    ShowClosurePlot();
    SelectCurrentRow();
}

void TransformWindow::ShowClosurePlot() {
    closurePlot_->Show(MakeClosurePlot(state_.options, state_.session, state_.setup, state_.analysis, dialog_, Px(PlotSide)));
}

void TransformWindow::ShowResidualTable() {
    residuals_->Show(state_.session, state_.setup, state_.analysis);
    const ResidualTable& table = residuals_->Table();
    lblFitSentence_->setText(FromLatin1(table.Sentence));
    ShowWarnings(lblFitWarnings_, table.Warnings);
    btnDisableSuggested_->setEnabled(table.Suggested.has_value());
    btnDisableSuggested_->setToolTip(FromLatin1(table.DisableSuggestedToolTip));
}

void TransformWindow::SelectCurrentRow() {
    const std::optional<std::size_t> row =
        RowOfPosition(residuals_->Table(), static_cast<std::size_t>(dialog_.CurrentPoint - 1));
    if (!row) return;
    // The cell of the column last current, so that the keys go on working a vertical switch after a solve.
    const int column = currentColumn_ < residuals_->columnCount() ? currentColumn_ : 0;
    const QModelIndex index = residuals_->index(static_cast<int>(*row), column);
    tblResiduals_->selectionModel()->setCurrentIndex(index,
                                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    tblResiduals_->scrollTo(index);
}

// The pair already shown is left as it is, so selecting its row from the program does nothing.
void TransformWindow::ShowRow(int row) {
    const std::vector<ResidualRow>& rows = residuals_->Table().Rows;
    if (row < 0 || row >= static_cast<int>(rows.size()) || !rows[static_cast<std::size_t>(row)].Horizontal) return;
    const int n = static_cast<int>(rows[static_cast<std::size_t>(row)].Position) + 1;
    if (n == dialog_.CurrentPoint) return;
    ShowPoint(dialog_, state_.session, n);
    ShowControlPoint();
}

void TransformWindow::Refresh() {
    if (!TakeTypedWeight()) return;
    SolveTransformation(state_.session, state_.setup, state_.analysis);
    ShowSolutionSummary();
}

bool TransformWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtWeight_ && event->type() == QEvent::FocusOut) {
        // Another window, a message box or the box's own menu take the focus only for a while.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) StoreWeight();
    }
    if (watched == txtWeight_ && event->type() == QEvent::KeyPress) {
        // Enter stores the weight and goes on to Transform, unless the weight was refused.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && WeightRefused(StoreWeight())) return true;
    }
    return QDialog::eventFilter(watched, event);
}

// A text that is no number, or a number of 0 or below, leaves the stored
// weight, which the box shows again; the refusal is told then.
WeightEntry TransformWindow::StoreWeight() {
    const WeightEntry entry = EnterWeight(state_.surroundings, state_.session, state_.setup, state_.analysis, dialog_, ToLatin1(txtWeight_->text()));
    if (entry == WeightEntry::Stored) ShowSolutionSummary();
    else ShowControlPoint();
    if (WeightRefused(entry)) ShowErrorMessage(prompts_, this, WeightRefusal);
    return entry;
}

// A weight typed but not yet stored, as when a button is pressed without the
// box losing the focus (a shortcut, a screen reader), is stored first;
// false when it is refused.
bool TransformWindow::TakeTypedWeight() {
    if (!state_.setup.UseWeights) return true;
    if (txtWeight_->text() == FromLatin1(MakeControlPointTexts(state_.session, state_.analysis, dialog_).txtWeight)) return true;
    return !WeightRefused(StoreWeight());
}

void TransformWindow::UseWeightsToggled(bool checked) {
    SetUseWeights(state_.setup, checked);
    txtWeight_->setVisible(checked);
    lblNoWt_->setVisible(!checked);
    ShowControlPoint();
}

// The table, its sentence and the plot follow the method chosen.
void TransformWindow::MethodToggled(TransformKind method, bool checked) {
    if (!checked) return;
    ChooseMethod(state_.setup, method);
    ShowResidualTable();
    ShowClosurePlot();
}

// The heights follow the model chosen: solved again as by Refresh.
void TransformWindow::VerticalToggled(VerticalModel model, bool checked) {
    if (!checked || state_.setup.Vertical == model) return;
    ChooseVerticalModel(state_.setup, model);
    Refresh();
}

void TransformWindow::VerticalUseSwitched(int n, bool used) {
    if (SwitchVerticalUse(state_.session, state_.setup, state_.analysis, n, used)) ShowSolutionSummary();
}

// A weight refused leaves the stored one, which the table still shows; the refusal is told.
void TransformWindow::VerticalWeightTyped(int n, const QString& text) {
    const WeightEntry entry =
        EnterVerticalWeight(state_.surroundings, state_.session, state_.setup, state_.analysis, n, ToLatin1(text));
    if (entry == WeightEntry::Stored) ShowSolutionSummary();
    if (WeightRefused(entry)) ShowErrorMessage(prompts_, this, WeightRefusal);
}

void TransformWindow::DisableSuggested() {
    if (DisableSuggestedPoint(state_.session, state_.setup, state_.analysis, dialog_)) ShowSolutionSummary();
}

// A refusal is told over the dialog, which stays; otherwise the dialog is
// hidden, the report window opens and the transformed points outside the
// area of the control are warned of.
void TransformWindow::Transform() {
    if (!TakeTypedWeight()) return;
    const std::string refusal = ApplyTransformation(state_.options, state_.session, state_.setup, state_.analysis, state_.search, state_.report);
    if (!refusal.empty()) {
        ShowErrorMessage(prompts_, this, FromPath(refusal));
        return;
    }
    const std::string coverage = CoverageWarning(CoverageOf(state_.session, state_.setup, state_.analysis));
    accept();
    showReport_();
    if (!coverage.empty()) ShowWarningMessage(prompts_, parentWidget(), FromLatin1(coverage));
}

}  // namespace qv::ui
