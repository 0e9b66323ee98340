// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>
#include <vector>

#include <QDialog>

#include "core/app_state.h"
#include "core/settings.h"
#include "ui/prompts.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qv::ui {

// The header information dialog frmQvlHeader: modeless and without an
// owner, so that it and the main window are both usable. Its buttons hide it;
// each activation shows the header texts of the state again.
class HeaderDialog : public QDialog {
    Q_OBJECT

public:
    // settingsPath: the settings file its Save All button writes; empty when
    // the program keeps no settings (Save All then writes nothing). A
    // projection list file in the folder of settingsPath replaces the
    // program's own.
    HeaderDialog(AppState& state, Prompts& prompts, std::string settingsPath);

    // Shows the dialog, or brings it to the front when it is open.
    void Open();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* AddLabel(const char* name, const QString& caption, int left, int top, int width, int height);
    QComboBox* AddList(const char* name, const std::vector<std::string>& items, int left, int top, int width);

    // The object names of one system's block: its title, datum, vertical datum and projection.
    struct SystemBlockNames {
        const char* titleLabel;
        const char* title;
        const char* datumLabel;
        const char* datumList;
        const char* verticalLabel;
        const char* verticalList;
        const char* projectionLabel;
        const char* projectionList;
    };
    // One system's title and lists, the title and the datum lists at top (twips).
    void AddSystemBlock(const SystemBlockNames& names, int top, const std::vector<std::string>& projections,
                        QComboBox*& datum, QComboBox*& verticalDatum, QComboBox*& projection);
    QPushButton* AddButton(const char* name, const char* caption, const char* toolTip, int left);
    void AddRule(int firstIndex, int top);

    void ShowState();
    HeaderValues Values() const;
    void Continue();
    void Clear();
    void SaveAll();

    AppState& state_;
    Prompts& prompts_;
    std::string settingsPath_;
    QLineEdit* txtTH_;
    QLineEdit* txtSP_;
    QPlainTextEdit* txtCM_;
    QCheckBox* chkShowInputFiles_;
    QComboBox* txtSrcHD_;
    QComboBox* txtSrcVD_;
    QComboBox* txtSrcPR_;
    QComboBox* txtTgtHD_;
    QComboBox* txtTgtVD_;
    QComboBox* txtTgtPR_;
    QPushButton* btnContinue_;
};

}  // namespace qv::ui
