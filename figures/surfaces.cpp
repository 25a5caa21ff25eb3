// The plane figures: each writes its surface into ResultSur.
#include "figures/figures.h"
#include "figures/frame.h"

namespace kalimo {

void SurfaceCercle(Form1& f) {
    if (f.Calc == kPreparer) {
        PoserLignes(f, {{"Rayon (R) :", "cm"}});
        PoserImage(f.Schema, f.PicSur, 0);
        PoserImage(f.Formule, f.PicForSur, 0);
        f.PreparerResultats();
    }
    if (f.Calc == kCalculer) {
        f.CompleterSaisies();
        const Variant R = leadingNumber(f.Text1.Text());
        const Variant S = (Variant::real(3.14159) * R) * R;
        f.EcrireResultat(f.ResultSur, S, " cm2");
    }
}

void SurfaceCouronne(Form1&) {}
void SurfaceEllipse(Form1&) {}
void SurfaceParallelogramme(Form1&) {}
void SurfacePolygone(Form1&) {}
void SurfaceSecteurDegres(Form1&) {}
void SurfaceSecteurRadians(Form1&) {}
void SurfaceTrapeze(Form1&) {}
void SurfaceTriangle(Form1&) {}

} // namespace kalimo
