// The about window: an introduction, a text about the program, an animated logo and OK.
#pragma once

#include "figures/number_rules.h"
#include "main_window/forms/forms.h"

namespace kalimo {

class Form2 {
  public:
    // Builds the window from its stored description; Load is raised at its first Show.
    explicit Form2(forms::Application& application);
    Form2(const Form2&) = delete;
    Form2& operator=(const Form2&) = delete;

    forms::Window& window() { return window_; }

    void Command1_Click();

  private:
    forms::Window window_;

  public:
    forms::PushButton& Command1;
};

} // namespace kalimo
