// The plane figures: each writes its surface into ResultSur.
#include "figures/figures.h"
#include "figures/frame.h"

namespace kalimo {

void SurfaceCercle(Form1& f) {
    if (f.Calc == kPreparer) {
        PreparerFigure(f, {{"Rayon (R) :", "cm"}}, f.PicSur, f.PicForSur, 0);
    }
    if (f.Calc == kCalculer) {
        f.CompleterSaisies();
        const Variant R = leadingNumber(f.Text1.Text());
        const Variant S = (Variant::real(3.14159) * R) * R;
        f.EcrireResultat(f.ResultSur, S, " cm2");
    }
}

void SurfaceCouronne(Form1& f) {
    if (f.Calc == kPreparer) {
        PreparerFigure(f, {{"Grand Rayon (R) :", "cm"}, {"Petit Rayon (r) :", "cm"}}, f.PicSur,
                       f.PicForSur, 1);
    }
    if (f.Calc == kCalculer) {
        f.CompleterSaisies();
        const Variant R = leadingNumber(f.Text1.Text());
        const Variant r = leadingNumber(f.Text2.Text());
        const Variant t1 = R * R;
        const Variant t2 = r * r;
        const Variant t3 = t1 - t2;
        const Variant S = Variant::real(3.14159) * t3;
        f.EcrireResultat(f.ResultSur, S, " cm2");
    }
}

// Read by the user's number format: a and b are number texts, read again by each step.
void SurfaceEllipse(Form1& f) {
    if (f.Calc == kPreparer) {
        PreparerFigure(f, {{"Grand rayon (a)", "cm"}, {"Petit rayon (b)", "cm"}}, f.PicSur,
                       f.PicForSur, 2);
    }
    if (f.Calc == kCalculer) {
        f.CompleterSaisies();
        const std::string& separateur = f.application().decimalSeparator();
        const Variant a = localeNumber(f.Text1.Text(), separateur);
        const Variant b = localeNumber(f.Text2.Text(), separateur);
        const Variant S = (Variant::real(3.14159) * a) * b;
        f.EcrireResultat(f.ResultSur, S, " cm2");
    }
}

void SurfaceParallelogramme(Form1& f) {
    if (f.Calc == kPreparer) {
        PreparerFigure(f, {{"Base (B) :", "cm"}, {"Hauteur (h) :", "cm"}}, f.PicSur, f.PicForSur,
                       3);
    }
    if (f.Calc == kCalculer) {
        f.CompleterSaisies();
        const Variant B = leadingNumber(f.Text1.Text());
        const Variant h = leadingNumber(f.Text2.Text());
        const Variant S = B * h;
        f.EcrireResultat(f.ResultSur, S, " cm2");
    }
}

// Read by the user's number format, the number of sides included.
void SurfacePolygone(Form1& f) {
    if (f.Calc == kPreparer) {
        PreparerFigure(f,
                       {{"Petit rayon (a) :", "cm"},
                        {"Nombre de cotés (n) :", "cotés"},
                        {"Largeur du coté (c) :", "cm"}},
                       f.PicSur, f.PicForSur, 4);
    }
    if (f.Calc == kCalculer) {
        f.CompleterSaisies();
        const std::string& separateur = f.application().decimalSeparator();
        const Variant a = localeNumber(f.Text1.Text(), separateur);
        const Variant n = localeNumber(f.Text2.Text(), separateur);
        const Variant c = localeNumber(f.Text3.Text(), separateur);
        const Variant t1 = n * c;
        const Variant t2 = t1 * a;
        const Variant S = t2 / Variant::integer(2);
        f.EcrireResultat(f.ResultSur, S, " cm2");
    }
}

// The angle in degrees; read by the user's number format.
void SurfaceSecteurDegres(Form1& f) {
    if (f.Calc == kPreparer) {
        PreparerFigure(f, {{"Rayon (R) :", "cm"}, {"Angle (a) :", "degrés"}}, f.PicSur, f.PicForSur,
                       5);
    }
    if (f.Calc == kCalculer) {
        f.CompleterSaisies();
        const std::string& separateur = f.application().decimalSeparator();
        const Variant R = localeNumber(f.Text1.Text(), separateur);
        const Variant a = localeNumber(f.Text2.Text(), separateur);
        const Variant t1 = Variant::real(3.14159) * R;
        const Variant t2 = t1 * R;
        const Variant t3 = a / Variant::integer(360);
        const Variant S = t2 * t3;
        f.EcrireResultat(f.ResultSur, S, " cm2");
    }
}

// The angle in radians; the surface is the segment that the chord cuts off, as the diagram
// shows. Read by the user's number format.
void SurfaceSecteurRadians(Form1& f) {
    if (f.Calc == kPreparer) {
        PreparerFigure(f, {{"Rayon (R) :", "cm"}, {"Angle (a) :", "radians"}}, f.PicSur,
                       f.PicForSur, 6);
    }
    if (f.Calc == kCalculer) {
        f.CompleterSaisies();
        const std::string& separateur = f.application().decimalSeparator();
        const Variant R = localeNumber(f.Text1.Text(), separateur);
        const Variant a = localeNumber(f.Text2.Text(), separateur);
        const Variant s = sine(a);
        const Variant t1 = Variant::real(0.5) * R;
        const Variant t2 = t1 * R;
        const Variant t3 = a - s;
        const Variant S = t2 * t3;
        f.EcrireResultat(f.ResultSur, S, " cm2");
    }
}

void SurfaceTrapeze(Form1& f) {
    if (f.Calc == kPreparer) {
        PreparerFigure(
            f, {{"Grande Base (B) :", "cm"}, {"Petite Base (b) :", "cm"}, {"Hauteur (h) :", "cm"}},
            f.PicSur, f.PicForSur, 7);
    }
    if (f.Calc == kCalculer) {
        f.CompleterSaisies();
        const Variant B = leadingNumber(f.Text1.Text());
        const Variant b = leadingNumber(f.Text2.Text());
        const Variant h = leadingNumber(f.Text3.Text());
        const Variant t1 = B + b;
        const Variant t2 = t1 / Variant::integer(2);
        const Variant S = t2 * h;
        f.EcrireResultat(f.ResultSur, S, " cm2");
    }
}

// The three triangles of the list: one formula, the diagram chosen by the list's text.
void SurfaceTriangle(Form1& f) {
    if (f.Calc == kPreparer) {
        PoserLignes(f, {{"Base (b) :", "cm"}, {"Hauteur (h) :", "cm"}});
        if (f.Liste.Text() == f.NomsSurfaces[9]) {
            PoserImage(f.Schema, f.PicSur, 8);
        }
        if (f.Liste.Text() == f.NomsSurfaces[10]) {
            PoserImage(f.Schema, f.PicSur, 9);
        }
        if (f.Liste.Text() == f.NomsSurfaces[11]) {
            PoserImage(f.Schema, f.PicSur, 10);
        }
        PoserImage(f.Formule, f.PicForSur, 8);
        f.PreparerResultats();
    }
    if (f.Calc == kCalculer) {
        f.CompleterSaisies();
        const Variant b = leadingNumber(f.Text1.Text());
        const Variant h = leadingNumber(f.Text2.Text());
        const Variant t = b * h;
        const Variant S = t / Variant::integer(2);
        f.EcrireResultat(f.ResultSur, S, " cm2");
    }
}

} // namespace kalimo
