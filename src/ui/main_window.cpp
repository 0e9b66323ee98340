// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "ui/main_window.h"
#include "core/app_state.h"

#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStatusBar>

#include "core/settings.h"
#include "core/startup.h"
#include "input/command_line_files.h"
#include "job/job_paths.h"
#include "ui/dialog_close_watch.h"
#include "ui/header_dialog.h"
#include "ui/help.h"
#include "ui/qt_text.h"
#include "ui/twips.h"
#include "view/job_texts.h"

namespace qv::ui {

MainWindow::MainWindow(AppState& state, Prompts& prompts, std::string settingsPath)
    : state_(state),
      prompts_(prompts),
      settingsPath_(std::move(settingsPath)),
      interaction_(state, prompts, this, [this] { return ChooseReportFileFromReportWindow(); }) {
    setObjectName("frmQuorvel");
    setWindowTitle(FromPath(JobWindowTitle({}, false)));
    setAcceptDrops(true);  // a job file dropped anywhere on the window opens
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetHelpContext(this, HelpContext::MainWindow);

    client_ = new QWidget(this);
    client_->setObjectName("client");
    client_->setFixedSize(Px(5775), Px(7200));
    client_->installEventFilter(this);
    setCentralWidget(client_);
    BuildSettingsFrame();
    BuildComputedFrame();
    BuildInputFrame();
    BuildExportFrame();
    BuildCommandRow();
    BuildMenus();
    ConnectOptions();
    ConnectCommands();
    ConnectJob();
    SetTabOrder();
    // The status line under the client area tells what an export wrote.
    statusBar()->setObjectName("staStatus");
    statusBar()->setSizeGripEnabled(false);
    setFixedSize(client_->width(),
                 client_->height() + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
    dialogCloses_ = std::make_unique<DialogCloseWatch>([this] { ShowOptions(); });
}

MainWindow::~MainWindow() = default;

void MainWindow::StartUp(const std::vector<std::string>& commandLineFiles) {
    btnSrcEngU_->setChecked(true);
    btnTgtEngU_->setChecked(true);
    btnConfirm_->setChecked(true);
    state_.options.UnitConv = UnitConversion::Ask;
    PressClearAll();
    if (!settingsPath_.empty()) ReadSettings(state_.options, state_.setup, settingsPath_);
    ShowUnitConversion();
    recentJobs_ = ReadRecentJobs(RecentJobsPathIn(DataFolder()));
    ShowRecentJobs();
    OfferRecovery();
    // A job file opens the job; the other files load as point files.
    std::vector<std::string> pointFiles;
    std::copy_if(commandLineFiles.begin(), commandLineFiles.end(), std::back_inserter(pointFiles),
                 [](const std::string& name) { return !IsJobFileName(name); });
    const auto jobFile = std::find_if(commandLineFiles.begin(), commandLineFiles.end(), IsJobFileName);
    if (jobFile != commandLineFiles.end()) OpenJobAsked(*jobFile);
    qv::LoadCommandLineFiles(state_.options, state_.session, state_.request, interaction_, pointFiles,
                             [this](const LoadRequest&, qv::Interaction&) { return LoadAndTell(); });
    ShowState();
}

void MainWindow::SetTabOrder() {
    // An option group is one stop: Qt moves between the buttons of a group with the arrow keys.
    QWidget* const order[] = {btnCompute_, btnExit_,   btnClr_,      chkDoSort_,   btnIgnore_,   oldSysFiles_,
                              btnAddOld_,  btnAddNew_, newSysFiles_, btnRptWrite_, btnGetRName_, rFileName_,
                              chkModDec_,  btnExport_, btnGetXName_, xFileName_,   cbxFileFmt_,  btnSrcEngU_,
                              btnTgtEngU_, chkModDecX_, txtExpDec_,  txtHDec_,     txtVDec_,     btnHeader_,
                              btnSaveAll_, chkIncCtrl_};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// The options show the state when the window is activated, and also when it
// is shown and when a dialog of it closes, the moments a window manager would
// activate it: one that does not, or none at all, leaves no stale control.
bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) ShowOptions();
    return QMainWindow::event(event);
}

}  // namespace qv::ui
