// The calculator's main window: its state, its handlers, the dispatch of the list's text to the
// figure procedures, and the row and result routines that every figure shares.
#pragma once

#include "figures/number_rules.h"
#include "forms/forms.h"

#include <array>
#include <memory>
#include <string>

namespace kalimo {

class Form2;

class Form1 {
  public:
    // Builds the window from its description and connects its handlers. The toolkit raises
    // Load when the window is first shown.
    Form1(forms::Application& application, const forms::Description& description);
    ~Form1();
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    forms::Window& window() { return window_; }
    forms::Application& application() { return window_.application(); }
    // The about window, once "&A Propos" has created it.
    Form2* about() const { return form2_.get(); }

    // State kept for the whole run.
    Variant Calc;   // 1: prepare the figure the list names, 2: compute it
    Variant Masque; // number of input rows of the figure prepared last
    Variant Vol;    // active family: 0 plane figures, 1 solids
    static constexpr int kSurfaces = 11;
    static constexpr int kVolumes = 10;
    // Entries 1 to 11 and 1 to 10 (index 0 unused).
    std::array<std::string, kSurfaces + 1> NomsSurfaces;
    std::array<std::string, kVolumes + 1> NomsVolumes;

    // Handlers.
    void Form_Load();
    void Liste_Click();
    void Calcul_Click();
    void Command_Click();
    void Quitter_Click();
    void Surface_Click();
    void Volume_Click();

    // Routines shared by the figure procedures.
    void AfficherSaisies();
    void PreparerResultats();
    void CompleterSaisies();
    // Writes a result text into ResultSur or ResultVol: the number text of the value followed by
    // its unit.
    void EcrireResultat(forms::TextBox& champ, const Variant& valeur, std::string_view unite);

  private:
    forms::Window window_;

  public:
    // Controls, by their names in the window description.
    forms::PushButton& Surface;
    forms::PushButton& Volume;
    forms::ComboBox& Liste;
    forms::TextBox& Text1;
    forms::TextBox& Text2;
    forms::TextBox& Text3;
    forms::TextBox& Text4;
    forms::TextBox& Text5;
    forms::Label& Label1;
    forms::Label& Label2;
    forms::Label& Label3;
    forms::Label& Label4;
    forms::Label& Label11;
    forms::Label& Label5;
    forms::Label& Label6;
    forms::Label& Label7;
    forms::Label& Label8;
    forms::Label& Label12;
    forms::Label& Label9;
    forms::Label& Label10;
    forms::TextBox& ResultSur;
    forms::TextBox& ResultVol;
    forms::PictureBox& Schema;
    forms::PictureBox& Formule;
    forms::PushButton& Calcul;
    forms::PushButton& Command;
    forms::PushButton& Quitter;
    forms::PictureGrid& PicSur;
    forms::PictureGrid& PicForSur;
    forms::PictureGrid& PicVol;
    forms::PictureGrid& PicForVol;

  private:
    void TraiterFigure();

    // The about window: none until the first "&A Propos", then the same one to the end.
    std::unique_ptr<Form2> form2_;
    // Which result fields the running compute step has written.
    bool surfaceEcrite_ = false;
    bool volumeEcrit_ = false;
};

} // namespace kalimo
