// The about window: an introduction, a text about the program, an animated logo and OK.
#pragma once

#include "figures/number_rules.h"
#include "forms/forms.h"

namespace kalimo {

class Form2 {
  public:
    // Builds the window from its stored description; Load is raised at its first Show.
    explicit Form2(forms::Application& application);
    Form2(const Form2&) = delete;
    Form2& operator=(const Form2&) = delete;

    forms::Window& window() { return window_; }

    // Handlers.
    void Form_Load();
    void Timer1_Timer();
    void Command1_Click();

  private:
    forms::Window window_;

  public:
    // Controls, by their names in the window description.
    forms::Timer& Timer1;
    forms::PictureBox& Logo;
    forms::PushButton& Command1;
    forms::Frame& Frame2;
    forms::Label& Label1;
    forms::Frame& Frame1;
    forms::Label& Label2;
    forms::PictureGrid& Anime;

    // The logo frame shown last: Empty until the first tick, then an Integer from 0 to 19.
    Variant Ima;
};

} // namespace kalimo
