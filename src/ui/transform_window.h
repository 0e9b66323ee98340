// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QDialog>

#include "core/app_state.h"
#include "transform/transform_dialog.h"
#include "ui/prompts.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace qv::ui {

class ClosurePlotPanel;
class ResidualTableModel;

// The transformation dialog frmQvlTransform: modal, hidden rather than
// destroyed, so its controls keep their state between showings.
class TransformWindow : public QDialog {
    Q_OBJECT

public:
    // showReport opens the report window after a Transform, once the dialog is hidden.
    TransformWindow(AppState& state, std::function<void()> showReport, Prompts& prompts, QWidget* parent = nullptr);

    // Shows the dialog at control point 1 and returns when it is hidden
    // (after Transform or Cancel).
    void Run();

protected:
    // The weight box is stored when the user leaves it or presses Enter in it.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The height the dialog gains beyond its designed height goes to the residual table.
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildPointFrame();
    void BuildSettingsFrame();
    void BuildResidualFrame();
    void BuildVerticalRow(QWidget* frame);
    void BuildResidualTable(QWidget* frame);
    void SizeColumns();

    // The settings and both methods' figures of the last solve, then the pair shown.
    void ShowSolutionSummary();
    // The pair at CurrentPoint with its closure errors.
    void ShowControlPoint();
    void Refresh();
    // The closure plot of the last solve, the chosen method and the pair shown.
    void ShowClosurePlot();
    // The residual table, its sentence and warnings of the last solve and the chosen method.
    void ShowResidualTable();
    // Selects the pair shown in the residual table.
    void SelectCurrentRow();
    // A row made current in the residual table shows its pair.
    void ShowRow(int row);

    WeightEntry StoreWeight();
    bool TakeTypedWeight();
    void UseWeightsToggled(bool checked);
    void MethodToggled(TransformKind method, bool checked);
    void VerticalToggled(VerticalModel model, bool checked);
    void VerticalUseSwitched(int n, bool used);
    void VerticalWeightTyped(int n, const QString& text);
    void DisableSuggested();
    void Transform();

    AppState& state_;
    std::function<void()> showReport_;
    Prompts& prompts_;
    TransformDialogState dialog_;

    QGroupBox* frameCtrlPts_ = nullptr;
    QLabel* lblPtNum_ = nullptr;
    QLabel* lblPtName_ = nullptr;
    QLabel* lblCtlX_ = nullptr;
    QLabel* lblX4P_ = nullptr;
    QLabel* lblX6P_ = nullptr;
    QLabel* lblCtlY_ = nullptr;
    QLabel* lblY4P_ = nullptr;
    QLabel* lblY6P_ = nullptr;
    QRadioButton* btnEnable_ = nullptr;
    QRadioButton* btnDisable_ = nullptr;
    QLineEdit* txtWeight_ = nullptr;
    QLabel* lblNoWt_ = nullptr;
    QCheckBox* chkEnableWeights_ = nullptr;
    QCheckBox* chkTransformAll_ = nullptr;
    QRadioButton* btnFourParm_ = nullptr;
    QRadioButton* btnSixParm_ = nullptr;
    ClosurePlotPanel* closurePlot_ = nullptr;
    std::vector<std::pair<VerticalModel, QRadioButton*>> verticalOptions_;
    QLabel* lblVerticalFit_ = nullptr;
    QLabel* lblFitSentence_ = nullptr;
    QLabel* lblFitWarnings_ = nullptr;
    QPushButton* btnDisableSuggested_ = nullptr;
    QGroupBox* frameResiduals_ = nullptr;
    QTableView* tblResiduals_ = nullptr;
    ResidualTableModel* residuals_ = nullptr;
    int sizedColumns_ = 0;  // the column count the widths were set for
    int currentColumn_ = 0;  // of the table's current cell
    QCheckBox* chkQualityAppendix_ = nullptr;
    QCheckBox* chkPointErrors_ = nullptr;
};

}  // namespace qv::ui
