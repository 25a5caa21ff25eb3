#include "about_window/form2.h"

#include "main_window/description/reader.h"
#include "main_window/description/stored.h"

namespace kalimo {

Form2::Form2(forms::Application& application)
    : window_(application, forms::readDescription(storedForm2Description())),
      Command1(window_.control<forms::PushButton>("Command1")) {
    // Closing the window through its frame hides it, as OK does.
    window_.SetOnClose(forms::Window::OnClose::Hide);
    Command1.OnClick([this] { Command1_Click(); });
}

void Form2::Command1_Click() {
    window_.Hide();
}

} // namespace kalimo
