// The calculator's main window: its state, its handlers, the dispatch of the list's text to the
// figure catalogue, the prepare and compute steps it runs for a figure, and the row and result
// routines that every figure shares.
#pragma once

#include "figures/catalogue.h"
#include "forms/forms.h"

#include <memory>
#include <string>
#include <vector>

namespace kalimo {

class Form2;

// The French sentence that tells the user of a number error, the text at fault quoted in it.
std::string numberErrorMessage(const NumberError& error);

class Form1 : private Resultats {
  public:
    // Builds the window from its stored description and connects its handlers. The toolkit
    // raises Load when the window is first shown.
    explicit Form1(forms::Application& application);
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
    // The names of the two families, from the catalogue: entries 1 to kSurfaces and 1 to
    // kVolumes (index 0 unused).
    static inline const int kSurfaces = int(Catalogue(Famille::Surfaces).size());
    static inline const int kVolumes = int(Catalogue(Famille::Volumes).size());
    std::vector<std::string> NomsSurfaces = std::vector<std::string>(std::size_t(kSurfaces) + 1);
    std::vector<std::string> NomsVolumes = std::vector<std::string>(std::size_t(kVolumes) + 1);

    // Handlers.
    void Form_Load();
    void Liste_Click();
    void Calcul_Click();
    void Command_Click();
    void Quitter_Click();
    void Surface_Click();
    void Volume_Click();

    // Routines shared by the figures.
    void AfficherSaisies();
    void PreparerResultats();
    void CompleterSaisies();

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
    // The figure procedure of an entry: its prepare step when Calc is 1, its compute step when
    // Calc is 2.
    void Traiter(const Figure& figure);
    // Captions and units of its rows, Masque, the rows shown, its diagram and formula, the
    // result fields.
    void PreparerFigure(const Figure& figure);
    // Empty boxes filled, the figure's rows read, its results written.
    void CalculerFigure(const Figure& figure);

    // The results of the running compute step.
    void EcrireSurface(const std::string& texte) override;
    void EcrireVolume(const std::string& texte) override;

    // The about window: none until the first "&A Propos", then the same one to the end.
    std::unique_ptr<Form2> form2_;
    // Which result fields the running compute step has written.
    bool surfaceEcrite_ = false;
    bool volumeEcrit_ = false;
};

} // namespace kalimo
