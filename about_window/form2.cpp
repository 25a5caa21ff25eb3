#include "about_window/form2.h"

#include "about_window/stored_description.h"
#include "forms/description/reader.h"

namespace kalimo {

namespace {

constexpr std::int32_t kLogoInterval = 100; // milliseconds between two logo frames
constexpr std::int16_t kLogoFrames = 20;    // cells of Anime, shown 0 to 19

} // namespace

Form2::Form2(forms::Application& application)
    : window_(application, forms::readDescription(kalimo::storedForm2Description())),
      Timer1(window_.control<forms::Timer>("Timer1")),
      Logo(window_.control<forms::PictureBox>("Logo")),
      Command1(window_.control<forms::PushButton>("Command1")),
      Frame2(window_.control<forms::Frame>("Frame2")),
      Label1(window_.control<forms::Label>("Label1")),
      Frame1(window_.control<forms::Frame>("Frame1")),
      Label2(window_.control<forms::Label>("Label2")),
      Anime(window_.control<forms::PictureGrid>("Anime")) {
    // Closing the window through its frame hides it, as OK does.
    window_.SetOnClose(forms::Window::OnClose::Hide);
    window_.OnLoad([this] { Form_Load(); });
    Timer1.OnTimer([this] { Timer1_Timer(); });
    Command1.OnClick([this] { Command1_Click(); });
}

// The description stores no interval: setting it starts the logo turning. Nothing stops it
// afterwards, also while the window is hidden.
void Form2::Form_Load() {
    Timer1.SetInterval(kLogoInterval);
}

// Shows the next logo frame: 1, 2, ..., 19, 0, 1, ...
void Form2::Timer1_Timer() {
    Ima = Ima + Variant::integer(1);
    if (Ima == Variant::integer(kLogoFrames)) {
        Ima = Variant::integer(0);
    }
    Logo.SetPicture(Anime.Cell(toInteger(Ima)));
}

// Hides the window, which ends the modal show of "&A Propos". The window stays loaded.
void Form2::Command1_Click() {
    window_.Hide();
}

} // namespace kalimo
