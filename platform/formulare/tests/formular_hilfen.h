// Helpers of the forms kit's tests.
#pragma once

#include "platform/formulare/formular.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace formulare_test {

inline QWidget* W(const formulare::TControl* c) {
    return static_cast<QWidget*>(c->Handle());
}

// Shows the form and makes its window the active one, so that focus moves are real.
inline void Zeigen(formulare::TForm& f) {
    f.Show();
    QWidget* w = W(&f);
    w->activateWindow();
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

// Every test starts without a modal script and with timers that only tick on demand.
class Formulartest : public ::testing::Test {
protected:
    void SetUp() override {
        // A modal form that no test scripts ends with mrCancel at once.
        vorher_ = formulare::SetFormModalHaken([](formulare::TForm&) {});
        formulare::TTimer::NurManuell(true);
    }
    void TearDown() override {
        formulare::SetFormModalHaken(vorher_);
        formulare::TTimer::NurManuell(false);
    }

private:
    formulare::TFormModalHaken vorher_;
};

} // namespace formulare_test
