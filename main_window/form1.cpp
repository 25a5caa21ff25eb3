/*
 * Runs the calculator's main window. The constructor binds each named control from the stored
 * description and connects the handlers. Load fills the name tables from the catalogue. The family
 * buttons refill the list, Liste_Click prepares the figure the list names, and Calcul_Click
 * computes it; both set Calc, then go through TraiterFigure, which matches the list's text to a
 * catalogue entry, and Traiter, which picks the prepare or compute step. The compute step writes
 * results back through EcrireSurface and EcrireVolume, whose flags tell Calcul_Click which fields
 * to clear when a NumberError is thrown.
 */
#include "main_window/form1.h"

#include "about_window/form2.h"
#include "forms/description/reader.h"
#include "forms/quoted_text.h"
#include "main_window/stored_description.h"

namespace kalimo {

namespace {

// Traiter compares Calc with these two values, so while Calc holds any other value no figure is
// prepared or computed.
const Variant kCalcPreparer = Variant::integer(1);
const Variant kCalcCalculer = Variant::integer(2);

} // namespace

// A cause that no case names falls through to the toolkit's general unexpected-error text.
std::string numberErrorMessage(const NumberError& error) {
    using Cause = NumberError::Cause;
    switch (error.cause()) {
    case Cause::EmptyText:
        return "Une case est vide : ce n'est pas un nombre.";
    case Cause::BlankText:
        return "Une case ne contient que des espaces : ce n'est pas un nombre.";
    case Cause::NotANumber:
        return forms::quotedText(error.typed()) + " n'est pas un nombre.";
    case Cause::NumberTooLarge:
        return forms::quotedText(error.typed()) + " est un nombre trop grand pour être calculé.";
    case Cause::ResultTooLarge:
        return "Le résultat est trop grand pour être calculé.";
    case Cause::ResultNotANumber:
        return "Le résultat n'est pas un nombre.";
    case Cause::DivisionByZero:
        return "Impossible de diviser par zéro.";
    case Cause::BeyondInteger:
        return "Le nombre dépasse la limite des nombres entiers (de -32768 à 32767).";
    case Cause::NegativeRoot:
        return "Impossible de calculer la racine carrée d'un nombre négatif.";
    }
    return forms::kUnexpectedError;
}

// window_ is declared before the control references, so it is built first and every lookup finds
// its controls. A missing name, or a control of another kind, throws std::logic_error, and the
// form is not built.
Form1::Form1(forms::Application& application)
    : window_(application, forms::readDescription(storedForm1Description())),
      Surface(window_.control<forms::PushButton>("Surface")),
      Volume(window_.control<forms::PushButton>("Volume")),
      Liste(window_.control<forms::ComboBox>("Liste")),
      Text1(window_.control<forms::TextBox>("Text1")),
      Text2(window_.control<forms::TextBox>("Text2")),
      Text3(window_.control<forms::TextBox>("Text3")),
      Text4(window_.control<forms::TextBox>("Text4")),
      Text5(window_.control<forms::TextBox>("Text5")),
      Label1(window_.control<forms::Label>("Label1")),
      Label2(window_.control<forms::Label>("Label2")),
      Label3(window_.control<forms::Label>("Label3")),
      Label4(window_.control<forms::Label>("Label4")),
      Label11(window_.control<forms::Label>("Label11")),
      Label5(window_.control<forms::Label>("Label5")),
      Label6(window_.control<forms::Label>("Label6")),
      Label7(window_.control<forms::Label>("Label7")),
      Label8(window_.control<forms::Label>("Label8")),
      Label12(window_.control<forms::Label>("Label12")),
      Label9(window_.control<forms::Label>("Label9")),
      Label10(window_.control<forms::Label>("Label10")),
      ResultSur(window_.control<forms::TextBox>("ResultSur")),
      ResultVol(window_.control<forms::TextBox>("ResultVol")),
      Schema(window_.control<forms::PictureBox>("Schema")),
      Formule(window_.control<forms::PictureBox>("Formule")),
      Calcul(window_.control<forms::PushButton>("Calcul")),
      Command(window_.control<forms::PushButton>("Command")),
      Quitter(window_.control<forms::PushButton>("Quitter")),
      PicSur(window_.control<forms::PictureGrid>("PicSur")),
      PicForSur(window_.control<forms::PictureGrid>("PicForSur")),
      PicVol(window_.control<forms::PictureGrid>("PicVol")),
      PicForVol(window_.control<forms::PictureGrid>("PicForVol")) {
    // The handlers capture this, so they run only while this Form1 lives; it cannot be copied, so
    // the pointer does not move.
    window_.OnLoad([this] { Form_Load(); });
    // Closing the window through its frame ends the program, as "&Quitter" does.
    window_.SetOnClose(forms::Window::OnClose::EndProgram);
    Surface.OnClick([this] { Surface_Click(); });
    Volume.OnClick([this] { Volume_Click(); });
    Liste.OnClick([this] { Liste_Click(); });
    Calcul.OnClick([this] { Calcul_Click(); });
    Command.OnClick([this] { Command_Click(); });
    Quitter.OnClick([this] { Quitter_Click(); });
}

Form1::~Form1() = default;

void Form1::Form_Load() {
    // The tables count from 1: entry i holds the name of catalogue entry i-1, and entry 0 stays
    // empty.
    const std::span<const Figure> surfaces = Catalogue(Famille::Surfaces);
    for (int i = 1; i <= kSurfaces; ++i) {
        NomsSurfaces[std::size_t(i)] = surfaces[std::size_t(i - 1)].nom;
    }
    const std::span<const Figure> volumes = Catalogue(Famille::Volumes);
    for (int i = 1; i <= kVolumes; ++i) {
        NomsVolumes[std::size_t(i)] = volumes[std::size_t(i - 1)].nom;
    }
    // Prepares whatever figure the list's text names at this point; a text that matches no name
    // prepares nothing.
    Liste_Click();
}

void Form1::Liste_Click() {
    for (forms::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5}) {
        box->SetText("");
    }
    for (forms::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5}) {
        box->SetVisible(false);
    }
    for (forms::Label* label : {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7,
                                &Label8, &Label11, &Label12}) {
        label->SetVisible(false);
    }
    // With Calc at prepare, TraiterFigure only lays out the figure's rows and pictures and
    // computes nothing.
    Calc = kCalcPreparer;
    TraiterFigure();
}

void Form1::Calcul_Click() {
    Calc = kCalcCalculer;
    // Reset before each run, so the flags show only what this compute step wrote.
    surfaceEcrite_ = false;
    volumeEcrit_ = false;
    try {
        TraiterFigure();
    } catch (const NumberError& error) {
        // No result stays beside a computation that failed; what was written stays.
        if (!surfaceEcrite_) {
            ResultSur.SetText("");
        }
        if (!volumeEcrit_) {
            ResultVol.SetText("");
        }
        if (surfaceEcrite_ && !volumeEcrit_) {
            throw forms::UserError("La surface est calculée, mais le volume ne peut pas être "
                                   "calculé pour ces dimensions.\n\n" +
                                   numberErrorMessage(error));
        }
        throw forms::UserError(numberErrorMessage(error));
    }
}

void Form1::Command_Click() {
    // Created on the first click only; later clicks show the same about window again.
    if (!form2_) {
        form2_ = std::make_unique<Form2>(application());
    }
    form2_->window().ShowModal();
}

void Form1::Quitter_Click() {
    application().End();
}

// One test per name, plane names first, whatever the family shown; no test ends the others.
void Form1::TraiterFigure() {
    const std::span<const Figure> surfaces = Catalogue(Famille::Surfaces);
    for (int i = 1; i <= kSurfaces; ++i) {
        if (Liste.Text() == NomsSurfaces[std::size_t(i)]) {
            Traiter(surfaces[std::size_t(i - 1)]);
        }
    }
    const std::span<const Figure> volumes = Catalogue(Famille::Volumes);
    for (int i = 1; i <= kVolumes; ++i) {
        if (Liste.Text() == NomsVolumes[std::size_t(i)]) {
            Traiter(volumes[std::size_t(i - 1)]);
        }
    }
}

void Form1::Traiter(const Figure& figure) {
    // Two separate tests rather than an else: each is decided by Calc alone.
    if (Calc == kCalcPreparer) {
        PreparerFigure(figure);
    }
    if (Calc == kCalcCalculer) {
        CalculerFigure(figure);
    }
}

void Form1::PreparerFigure(const Figure& figure) {
    forms::Label* legendes[] = {&Label1, &Label2, &Label3, &Label4, &Label11};
    forms::Label* unites[] = {&Label5, &Label6, &Label7, &Label8, &Label12};
    // The figure's row count indexes the five labels below, so it is taken to be at most five.
    const int n = figure.nombreLignes();
    for (int ligne = 0; ligne < n; ++ligne) {
        legendes[ligne]->SetCaption(figure.lignes[std::size_t(ligne)].legende);
    }
    for (int ligne = 0; ligne < n; ++ligne) {
        unites[ligne]->SetCaption(figure.lignes[std::size_t(ligne)].unite);
    }
    // Set before AfficherSaisies, which reads Masque to know how many rows to show.
    Masque = Variant::integer(std::int16_t(n));
    AfficherSaisies();
    const bool plane = figure.famille == Famille::Surfaces;
    // Plane figures take their diagram and formula from the surface grids, solids from the volume
    // grids.
    Schema.SetPicture((plane ? PicSur : PicVol).Cell(figure.schema));
    Formule.SetPicture((plane ? PicForSur : PicForVol).Cell(figure.formule));
    PreparerResultats();
    // Comes after PreparerResultats, which shows the volume field when Vol is 1, so this figure's
    // choice wins.
    if (figure.cacheVolume()) {
        Label10.SetVisible(false);
        ResultVol.SetVisible(false);
    }
}

void Form1::CalculerFigure(const Figure& figure) {
    // Every empty box, hidden ones included, gets "0" before any text is read.
    CompleterSaisies();
    forms::TextBox* saisies[] = {&Text1, &Text2, &Text3, &Text4, &Text5};
    std::vector<std::string> textes;
    for (int ligne = 0; ligne < figure.nombreLignes(); ++ligne) {
        textes.push_back(saisies[ligne]->Text());
    }
    // Passing *this as the Resultats sends the results back through EcrireSurface and
    // EcrireVolume, which set the flags Calcul_Click reads.
    Calculer(figure, textes, application().decimalSeparator(), *this);
}

void Form1::Surface_Click() {
    // Vol 0 keeps PreparerResultats from showing the volume field.
    Vol = Variant::integer(0);
    Liste.Clear();
    for (int i = 1; i <= kSurfaces; ++i) {
        Liste.AddItem(NomsSurfaces[std::size_t(i)]);
    }
    // The first name is selected before Liste_Click, so the family's first figure is the one
    // prepared.
    Liste.SetText(NomsSurfaces[1]);
    Liste_Click();
    Formule.SetHeight(855);
    Formule.SetWidth(2700);
    Label9.SetVisible(true);
    Label10.SetVisible(false);
    ResultSur.SetVisible(true);
    ResultVol.SetVisible(false);
}

void Form1::Volume_Click() {
    Vol = Variant::integer(1);
    Liste.Clear();
    for (int i = 1; i <= kVolumes; ++i) {
        Liste.AddItem(NomsVolumes[std::size_t(i)]);
    }
    Liste.SetText(NomsVolumes[1]);
    Liste_Click();
    Formule.SetHeight(1281);
    Formule.SetWidth(2940);
    Label9.SetVisible(true);
    Label10.SetVisible(true);
    ResultSur.SetVisible(true);
    ResultVol.SetVisible(true);
}

void Form1::AfficherSaisies() {
    struct Ligne {
        forms::Label& legende;
        forms::Label& unite;
        forms::TextBox& saisie;
    };
    const std::array<Ligne, 5> lignes = {Ligne{Label1, Label5, Text1}, Ligne{Label2, Label6, Text2},
                                         Ligne{Label3, Label7, Text3}, Ligne{Label4, Label8, Text4},
                                         Ligne{Label11, Label12, Text5}};
    // Row by row, rows are shown until k equals Masque. With Masque 3, rows 0 to 2 are shown and
    // the loop returns when k is 3. A Masque of 0 or above 5 shows all five, because the last row
    // returns by its index.
    Variant k = Variant::integer(1);
    for (std::size_t ligne = 0; ligne < lignes.size(); ++ligne) {
        lignes[ligne].legende.SetVisible(true);
        lignes[ligne].unite.SetVisible(true);
        lignes[ligne].saisie.SetVisible(true);
        if (ligne + 1 == lignes.size() || Masque == k) {
            return;
        }
        k = k + Variant::integer(1);
    }
}

void Form1::PreparerResultats() {
    ResultSur.SetVisible(true);
    Label9.SetVisible(true);
    ResultVol.SetVisible(false);
    Label10.SetVisible(false);
    ResultSur.SetText("");
    ResultVol.SetText("");
    // Vol 1 means solids, so the volume field and its label come back into view.
    if (Vol == Variant::integer(1)) {
        ResultVol.SetVisible(true);
        Label10.SetVisible(true);
    }
    Text1.SetFocus();
}

void Form1::CompleterSaisies() {
    for (forms::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5}) {
        // Only a text that is wholly empty is filled; a box that holds spaces keeps them.
        if (box->Text().empty()) {
            box->SetText("0");
        }
    }
}

// The flag tells Calcul_Click that the surface field now holds this run's result and must stay if
// a later step fails.
void Form1::EcrireSurface(const std::string& texte) {
    ResultSur.SetText(texte);
    surfaceEcrite_ = true;
}

void Form1::EcrireVolume(const std::string& texte) {
    ResultVol.SetText(texte);
    volumeEcrit_ = true;
}

} // namespace kalimo
