#include "ui/transform_window.h"

namespace qv::ui {

TransformWindow::TransformWindow(AppState& state, Interaction& ui, Prompts& prompts, QWidget* parent)
    : QDialog(parent), state_(state), ui_(ui), prompts_(prompts) {
    setObjectName("frmQvlTransform");
}

void TransformWindow::Run() {
    prompts_.Exec(*this);
}

}  // namespace qv::ui
