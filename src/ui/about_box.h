// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <QDialog>
#include <QString>

namespace qv::ui {

// The About box frmQvlAbout, modal; created anew each time it is opened.
class AboutBox : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);
};

// "Version " and the program's version, then the date of the release.
QString VersionLine();

}  // namespace qv::ui
