// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

// A weight of 0 or below, or text that is no number, typed into the
// transformation dialog's weight box is refused with a message, once, and the
// box shows the stored weight again.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "core/app_state.h"
#include "support/control_pairs.h"
#include "transform/solver.h"
#include "ui/find_control.h"
#include "ui/scripted_prompts.h"
#include "ui/transform_window.h"

namespace qv {
namespace {

using test::Child;

// The scripted dialogs, but each message box is a real one, on screen until a
// timer closes it, so that the focus leaves and comes back as for the user.
// What the weight box shows when each message is shown is recorded.
class RealMessageBoxes : public test::ScriptedPrompts {
public:
    bool Real = false;
    QLineEdit* WeightBox = nullptr;
    std::vector<std::string> BoxAtMessage;

    QMessageBox::StandardButton Message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                        const QString& text, QMessageBox::StandardButtons buttons) override {
        if (WeightBox != nullptr) BoxAtMessage.push_back(WeightBox->text().toStdString());
        const auto answer = ScriptedPrompts::Message(parent, icon, title, text, buttons);
        if (!Real) return answer;
        QMessageBox box(icon, title, text, buttons, parent);
        QTimer::singleShot(100, &box, [&box] { box.done(QMessageBox::Ok); });
        box.exec();
        return answer;
    }
};

class WeightRefusalTest : public ::testing::Test {
protected:
    AppState state = test::StateWithPairs(test::FivePairs);
    RealMessageBoxes prompts;
    int reportsShown = 0;
    ui::TransformWindow window{state, [this] { ++reportsShown; }, prompts};

    WeightRefusalTest() { SolveTransformation(state.session, state.setup, state.analysis); }

    // Shows the dialog with weighting on and the user acting in it; the result code.
    int Run(const std::function<void(QDialog&, QLineEdit&)>& user) {
        prompts.Dialog = [&user](QDialog& d) {
            Child<QCheckBox>(d, "chkEnableWeights")->setChecked(true);
            user(d, *Child<QLineEdit>(d, "txtWeight"));
        };
        prompts.WeightBox = Child<QLineEdit>(window, "txtWeight");
        window.Run();
        return window.result();
    }

    static void Leave(QLineEdit& box, const QString& text) {
        box.setText(text);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&box, &out);
    }

    static void Key(QWidget& widget, int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&widget, &press);
    }

    void ExpectRefusals(std::size_t count) const {
        ASSERT_EQ(prompts.Messages.size(), count);
        for (const auto& message : prompts.Messages) {
            EXPECT_EQ(message.Icon, QMessageBox::Critical);
            EXPECT_EQ(message.Title.toStdString(), "Quorvel Error");
            EXPECT_EQ(message.Text.toStdString(), "A control point's weight must be a number greater than 0.");
            EXPECT_EQ(message.Buttons, QMessageBox::Ok);
        }
    }
};

TEST_F(WeightRefusalTest, ZeroOrBelowOrNoNumberIsRefusedWithTheStoredWeightShownAgain) {
    Run([this](QDialog& d, QLineEdit& box) {
        Leave(box, "2.5");  // weight of pair 1 is now 2.5
        const char* const refused[] = {"0", "-2", "0.000", " -0.5 ", "-0", "-5", "abc", "", "nan", "inf", "1e999"};
        for (const char* typed : refused) {
            Leave(box, typed);
            EXPECT_EQ(state.session.ControlPoints[0].Weight, 2.5) << typed;
            EXPECT_EQ(box.text().toStdString(), "2.5000") << typed;
        }
        ExpectRefusals(std::size(refused));
        // The message comes after the box shows the stored weight again.
        EXPECT_EQ(prompts.BoxAtMessage, std::vector<std::string>(std::size(refused), "2.5000"));
        // Leaving the box again tells nothing more.
        Leave(box, box.text());
        EXPECT_EQ(prompts.Messages.size(), std::size(refused));
        EXPECT_TRUE(d.isVisible());
    });
}

TEST_F(WeightRefusalTest, EnterWithARefusedWeightStaysInTheDialog) {
    const int result = Run([this](QDialog& d, QLineEdit& box) {
        Child<QAbstractButton>(d, "btnFourParm")->click();
        box.setText("0");
        Key(box, Qt::Key_Return);
        ExpectRefusals(1);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(reportsShown, 0);
        EXPECT_EQ(box.text().toStdString(), "1.0000");
        box.setText("3");
        Key(box, Qt::Key_Enter);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(state.session.ControlPoints[0].Weight, 3.0);
    EXPECT_EQ(reportsShown, 1);
    ExpectRefusals(1);
}

// A button pressed while the box holds a weight not yet stored, without the
// box losing the focus (a shortcut, a screen reader): the weight is taken
// first, and a refused one is told and keeps the dialog open.
TEST_F(WeightRefusalTest, TransformOrRefreshTakeTheWeightTypedFirst) {
    struct Case {
        const char* button;
        const char* typed;
    } const cases[] = {{"btnTransform", "-5"}, {"btnTransform", "abc"}, {"btnRefresh", "-5"}, {"btnRefresh", "abc"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.typed);
        prompts.Messages.clear();
        Run([&](QDialog& d, QLineEdit& box) {
            Child<QAbstractButton>(d, "btnFourParm")->click();
            box.setText(c.typed);
            Child<QAbstractButton>(d, c.button)->click();
            ExpectRefusals(1);
            EXPECT_EQ(box.text().toStdString(), "1.0000");
            EXPECT_TRUE(d.isVisible());
            box.setText("4");
            Child<QAbstractButton>(d, c.button)->click();
            if (d.isVisible()) d.reject();
        });
        EXPECT_EQ(state.session.ControlPoints[0].Weight, 4.0);
        ExpectRefusals(1);
        state.session.ControlPoints[0].Weight = 1.0;
    }
    EXPECT_EQ(reportsShown, 2);
}

// A real message box takes the focus from the dialog and gives it back: the
// box is not left again, so the refusal is told once.
TEST_F(WeightRefusalTest, TheMessageBoxTakingTheFocusDoesNotTellAgain) {
    prompts.Real = true;
    Run([this](QDialog& d, QLineEdit& box) {
        d.activateWindow();
        box.setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(box.hasFocus());
        box.setText("0");
        Key(box, Qt::Key_Return);  // the box keeps the focus while the message is shown
        EXPECT_EQ(prompts.Messages.size(), 1u);
        d.activateWindow();  // the dialog active again, its box has the focus back
        QApplication::processEvents();
        ASSERT_TRUE(box.hasFocus());
        box.setText("-1");
        Key(box, Qt::Key_Tab);  // the focus moves on, then the message is shown
        QApplication::processEvents();
        EXPECT_NE(QApplication::focusWidget(), &box);
        EXPECT_TRUE(d.isVisible());
    });
    ExpectRefusals(2);
    EXPECT_EQ(state.session.ControlPoints[0].Weight, 1.0);
}

}  // namespace
}  // namespace qv
