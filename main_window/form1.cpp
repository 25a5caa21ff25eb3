#include "main_window/form1.h"

#include "about_window/form2.h"
#include "figures/figures.h"

namespace kalimo {

namespace {

using Procedure = void (*)(Form1&);

// The figure procedure of each entry of NomsSurfaces and NomsVolumes, in table order.
constexpr std::array<Procedure, Form1::kSurfaces> kProceduresSurfaces = {
    SurfaceCercle,   SurfaceCouronne,      SurfaceEllipse,        SurfaceParallelogramme,
    SurfacePolygone, SurfaceSecteurDegres, SurfaceSecteurRadians, SurfaceTrapeze,
    SurfaceTriangle, SurfaceTriangle,      SurfaceTriangle};
constexpr std::array<Procedure, Form1::kVolumes> kProceduresVolumes = {
    VolumeCone,     VolumeCylindre, VolumeEllipsoide, VolumeFuseau,        VolumeParallelepipede,
    VolumePyramide, VolumeSphere,   VolumeTore,       VolumeTroncPyramide, VolumeZoneSpherique};

constexpr std::array<const char*, Form1::kSurfaces> kNomsSurfaces = {
    "Cercle",
    "Couronne circulaire",
    "Ellipse",
    "Parallélogramme",
    "Polygone régulier de n cotés",
    "Secteurs circulaires de a degrés",
    "Secteurs circulaires de a radians",
    "Trapèze",
    "Triangle isocèle",
    "Triangles quelconques",
    "Triangle rectangle"};
constexpr std::array<const char*, Form1::kVolumes> kNomsVolumes = {
    "Cône",
    "Cylindre",
    "Ellipsoïde de révolution",
    "Fuseau",
    "Parallépipède rectangle",
    "Pyramide régulière à n faces",
    "Sphère",
    "Tore de révolution",
    "Tronc de pyramide régulière à n faces",
    "Zone sphérique"};

const Variant kCalcPreparer = Variant::integer(1);
const Variant kCalcCalculer = Variant::integer(2);

} // namespace

Form1::Form1(forms::Application& application, const forms::Description& description)
    : window_(application, description), Surface(window_.control<forms::PushButton>("Surface")),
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
    for (int i = 1; i <= kSurfaces; ++i) {
        NomsSurfaces[std::size_t(i)] = kNomsSurfaces[std::size_t(i - 1)];
    }
    for (int i = 1; i <= kVolumes; ++i) {
        NomsVolumes[std::size_t(i)] = kNomsVolumes[std::size_t(i - 1)];
    }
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
    Calc = kCalcPreparer;
    TraiterFigure();
}

void Form1::Calcul_Click() {
    Calc = kCalcCalculer;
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
                                   std::string(error.what()));
        }
        throw forms::UserError(error.what());
    }
}

void Form1::Command_Click() {
    if (!form2_) {
        form2_ = std::make_unique<Form2>(application());
    }
    form2_->window().ShowModal();
}

void Form1::Quitter_Click() {
    application().End();
}

void Form1::TraiterFigure() {
    for (int i = 1; i <= kSurfaces; ++i) {
        if (Liste.Text() == NomsSurfaces[std::size_t(i)]) {
            kProceduresSurfaces[std::size_t(i - 1)](*this);
        }
    }
    for (int i = 1; i <= kVolumes; ++i) {
        if (Liste.Text() == NomsVolumes[std::size_t(i)]) {
            kProceduresVolumes[std::size_t(i - 1)](*this);
        }
    }
}

void Form1::Surface_Click() {
    Vol = Variant::integer(0);
    Liste.Clear();
    for (int i = 1; i <= kSurfaces; ++i) {
        Liste.AddItem(NomsSurfaces[std::size_t(i)]);
    }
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
    if (Vol == Variant::integer(1)) {
        ResultVol.SetVisible(true);
        Label10.SetVisible(true);
    }
    Text1.SetFocus();
}

void Form1::CompleterSaisies() {
    for (forms::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5}) {
        if (box->Text().empty()) {
            box->SetText("0");
        }
    }
}

void Form1::EcrireResultat(forms::TextBox& champ, const Variant& valeur, std::string_view unite) {
    champ.SetText(resultText(valeur, unite));
    if (&champ == &ResultSur) {
        surfaceEcrite_ = true;
    } else if (&champ == &ResultVol) {
        volumeEcrit_ = true;
    }
}

} // namespace kalimo
