// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QMainWindow>

#include "core/app_state.h"
#include "input/loader.h"
#include "job/job_track.h"
#include "job/recent_jobs.h"
#include "report/compute_report.h"
#include "ui/desktop_interaction.h"
#include "ui/prompts.h"
#include "view/main_window_view.h"

class QAction;
class QCheckBox;
class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QComboBox;
class QFrame;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace qv::ui {

class DialogCloseWatch;
class HeaderDialog;

// The main window frmQuorvel: the options, the input files, the export
// settings and the commands. The program state lives in AppState; the
// handlers change it through the engine and the window then shows what the
// state says (ShowState).
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // settingsPath: the settings file that Save All writes; empty when the
    // program keeps no settings.
    MainWindow(AppState& state, Prompts& prompts, std::string settingsPath);
    ~MainWindow() override;

    // The start-up after the state's first values: the option buttons
    // selected, Clear All pressed, the settings file read, the job of a run
    // that did not end normally offered, the first job file named on the
    // command line opened and the other files named there loaded (each after
    // the file type dialog). The caller then shows the window.
    void StartUp(const std::vector<std::string>& commandLineFiles);

    // updateExpFrame: the export format of the list index (-1 none), its menu
    // check mark and the Export button.
    void updateExpFrame(int formatIndex);

    DesktopInteraction& Interaction() { return interaction_; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Building (main_window_layout.cpp)
    void BuildSettingsFrame();
    void BuildComputedFrame();
    void BuildInputFrame();
    void BuildExportFrame();
    void BuildCommandRow();
    void BuildMenus();
    void ConnectOptions();
    void ConnectCommands();
    void SetTabOrder();

    // Options (main_window_options.cpp)
    void SetSourceUnits(bool english);
    void SetTargetUnits(bool english);
    void ShowDefaultDecimals();
    void SwitchModifiedDecimals(bool checked);
    void HoldDecimalBox(QLineEdit* box, int& field);
    void SetUnitConversion(UnitConversion conversion);
    void SetCommaNorthingFirst(bool northingFirst);
    void SetAppendReport(bool append);
    void SetExportControlPoints(bool checked);
    void SwitchFixedExportDecimals(bool checked);
    std::optional<QString> AskReportFileName();
    void ChooseReportFileName();
    void SaveAllSettings();
    void ShowOptions();
    void ShowUnitConversion();
    std::optional<std::string> ChooseReportFileFromReportWindow();

    // Commands (main_window_commands.cpp)
    void AddFileThroughDialog(FileKind kind);
    void LoadFiles(const std::vector<std::string>& names, FileKind kind);
    void LoadFile(const std::string& name, FileKind kind);
    LoadOutcome LoadAndTell();
    LoadOutcome LoadWithProgress();
    void PressCompute();
    void RunCompute();
    void ReopenTransformation();

    // The transformation file (main_window_transformation_file.cpp)
    void SaveTransformation();
    void ApplySavedTransformation();
    void PressExport();
    void ChooseExportFileName();
    void PressClearAll();
    void PressExit();
    void OpenHeaderDialog();
    void OpenAboutBox();
    void ShowState();
    void ShowFileLists();
    void PressClearAllAsked();

    // The job (main_window_job.cpp)
    void ConnectJob();
    void WatchJobChanges();
    std::string DataFolder() const;
    Outputs OutputsShown() const;
    std::string JobDocumentNow() const;
    bool UnsavedChanges() const;
    void NoteJobChanges();
    void KeepRecoveryCopy(bool unsaved);
    void EndNormally();
    bool SettleUnsavedChanges();
    void PressNewJob();
    void PressOpenJob();
    void OpenRecentJob(std::size_t index);
    bool OpenJobAsked(const std::string& path);
    bool OpenJobFile(const std::string& path);
    bool OpenJobInto(const JobFile& job, const std::string& path, bool& located);
    void FinishOpening(const JobFile& job);
    void ShowOpenedJob();
    bool SaveJob();
    bool SaveJobAs();
    bool WriteJob(const std::string& path);
    void RememberRecentJob(const std::string& path, bool keep);
    void ShowRecentJobs();
    void OfferRecovery();
    bool OpenDroppedJob(const std::vector<std::string>& names);
    AppState StartState() const;
    void NoteReportWritten(const std::string& failure, int reason);

    AppState& state_;
    MainWindowState window_;  // the window's own model: its mode and what it enables
    Prompts& prompts_;
    std::string settingsPath_;
    DesktopInteraction interaction_;
    std::unique_ptr<HeaderDialog> headerDialog_;
    TransformationAgain transformationAgain_;
    std::string lastFile_;  // the last file loaded or written, where file dialogs open
    JobTrack job_;          // the job open: its file and its document as last saved or opened
    std::string recoveryWritten_;  // the copy of the job last written to the data folder; empty when none is there
    std::vector<std::string> recentJobs_;  // the last jobs, most recent first
    bool jobNotesHeld_ = false;  // while a job opens or a load runs, the state is not yet the job's
    bool exiting_ = false;       // the program ends: the window closes without asking

    QWidget* client_ = nullptr;
    QGroupBox* frameSettings_ = nullptr;
    QWidget* frame1_ = nullptr;
    QWidget* frame3_ = nullptr;
    QRadioButton *btnSrcEngU_ = nullptr, *btnSrcMetU_ = nullptr, *btnTgtEngU_ = nullptr, *btnTgtMetU_ = nullptr;
    QCheckBox* chkDoSort_ = nullptr;
    QCheckBox* chkModDec_ = nullptr;
    QLineEdit *txtHDec_ = nullptr, *txtVDec_ = nullptr;
    QRadioButton *btnConvert_ = nullptr, *btnConfirm_ = nullptr, *btnIgnore_ = nullptr;
    QRadioButton *btnRptWrite_ = nullptr, *btnRptAppend_ = nullptr;
    QLineEdit* rFileName_ = nullptr;
    QPushButton *btnGetRName_ = nullptr, *btnHeader_ = nullptr, *btnSaveAll_ = nullptr;

    QGroupBox* frameComputed_ = nullptr;
    QLabel *lblEngS_ = nullptr, *lblMetS_ = nullptr, *lblEngT_ = nullptr, *lblMetT_ = nullptr;
    QLabel *lblSorted_ = nullptr, *lblUnSorted_ = nullptr, *lblDP_ = nullptr;
    QLabel *lblCommaEN_ = nullptr, *lblCommaNE_ = nullptr;

    QGroupBox* frameInput_ = nullptr;
    QLabel *lblCountOld_ = nullptr, *lblCountNew_ = nullptr, *lblCountCtl_ = nullptr;
    QComboBox *oldSysFiles_ = nullptr, *newSysFiles_ = nullptr;
    QPushButton *btnAddOld_ = nullptr, *btnAddNew_ = nullptr;
    QLabel* lblLoadSummary_ = nullptr;

    QGroupBox* frameExport_ = nullptr;
    QLineEdit* xFileName_ = nullptr;
    QPushButton* btnGetXName_ = nullptr;
    QComboBox* cbxFileFmt_ = nullptr;
    QCheckBox *chkIncCtrl_ = nullptr, *chkModDecX_ = nullptr;
    QLabel* lblDecPl_ = nullptr;
    QLineEdit* txtExpDec_ = nullptr;

    QPushButton *btnClr_ = nullptr, *btnExport_ = nullptr, *btnCompute_ = nullptr, *btnExit_ = nullptr;

    QMenu *mnuOptions_ = nullptr, *mnuReport_ = nullptr;
    QAction *mnuOldFileAdd_ = nullptr, *mnuNewFileAdd_ = nullptr, *mnuFilCmp_ = nullptr, *mnuFilTransform_ = nullptr,
            *mnuFilClr_ = nullptr, *mnuFilExit_ = nullptr;
    QAction *mnuFilSaveTrf_ = nullptr, *mnuFilApplyTrf_ = nullptr;
    QAction *mnuFilNewJob_ = nullptr, *mnuFilOpenJob_ = nullptr, *mnuFilSaveJob_ = nullptr, *mnuFilSaveJobAs_ = nullptr;
    std::array<QAction*, RecentJobCount> mnuFilJob_{};
    QAction* sepJobs_ = nullptr;
    QAction *mnuSrcEngU_ = nullptr, *mnuSrcMetU_ = nullptr, *mnuTgtEngU_ = nullptr, *mnuTgtMetU_ = nullptr;
    QAction *mnuDoSort_ = nullptr, *mnuCommaNE_ = nullptr;
    QAction *mnuConvert_ = nullptr, *mnuConfirm_ = nullptr, *mnuIgnore_ = nullptr, *mnuSaveAll_ = nullptr;
    QAction *mnuHeaderInfo_ = nullptr, *mnuRptFil_ = nullptr, *mnuRptNone_ = nullptr, *mnuRptAppend_ = nullptr;
    std::array<QAction*, 7> mnuFileFmt_{};
    QAction* mnuIncCtrlPts_ = nullptr;
    QAction* mnuHlpAbout_ = nullptr;

    // Last, so that it goes first: no dialog closing while the window is taken down calls back.
    std::unique_ptr<DialogCloseWatch> dialogCloses_;
};

}  // namespace qv::ui
