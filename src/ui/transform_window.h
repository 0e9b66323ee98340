#pragma once

#include <QDialog>

#include "core/app_state.h"
#include "core/interaction.h"
#include "ui/prompts.h"

namespace qv::ui {

// The transformation dialog frmQvlTransform: modal, hidden rather than
// destroyed, so its controls keep their state between showings.
class TransformWindow : public QDialog {
    Q_OBJECT

public:
    // ui: the interaction through which Transform shows the report window.
    TransformWindow(AppState& state, Interaction& ui, Prompts& prompts, QWidget* parent = nullptr);

    // Shows the dialog at control point 1 and returns when it is hidden
    // (after Transform or Cancel).
    void Run();

private:
    AppState& state_;
    Interaction& ui_;
    Prompts& prompts_;
};

}  // namespace qv::ui
