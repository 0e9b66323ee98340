#pragma once

#include <QDialog>

namespace qv::ui {

// The About box frmQvlAbout, modal; created anew each time it is opened.
class AboutBox : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);
};

}  // namespace qv::ui
