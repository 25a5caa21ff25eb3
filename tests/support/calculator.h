// A calculator driven as a user drives it: the real main window built from its stored
// description, clicked and typed into through its widgets. Messages that would open a message
// box are collected instead, and ending the program is recorded instead of leaving the test.
#pragma once

#include "about_window/form2.h"
#include "main_window/form1.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace kalimo::testing {

class CalculatorTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    Form1& f() { return *form1_; }
    forms::Application& app() { return *application_; }

    // User actions.
    void click(forms::PushButton& button);
    void clickWidget(QWidget* widget);
    // Picks the item of that text in the list's drop-down, with the mouse.
    void pick(const std::string& item);
    // Replaces the text of a box or of the list's text field by typing it.
    void type(forms::TextBox& box, const std::string& text);
    void typeInList(const std::string& text);
    // Chooses the entry: the family button that holds it, then the item (unless it is the
    // family's first entry, which the button prepares itself).
    void choose(const std::string& entry);
    // Chooses the entry, types the inputs into rows 1, 2, ... and presses "&Calcul".
    void compute(const std::string& entry, const std::vector<std::string>& inputs);

    // Rows shown, as a count from the top; -1 when the shown rows are not rows 1 to n.
    int rowsShown();

    std::vector<std::string> messages;
    bool quitCalled = false;

  private:
    std::unique_ptr<forms::Application> application_;
    std::unique_ptr<Form1> form1_;
};

} // namespace kalimo::testing
