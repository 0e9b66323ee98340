#include "ui/about_box.h"

namespace qv::ui {

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName("frmQvlAbout");
}

}  // namespace qv::ui
