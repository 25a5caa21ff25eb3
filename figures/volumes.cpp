// The solids: surface into ResultSur, then volume into ResultVol.
#include "figures/figures.h"
#include "figures/frame.h"

namespace kalimo {

namespace {

// The factors 1/3 x 3.14159 and 4/3 x 3.14159, formed when a volume is evaluated.
Variant FacteurTiers() {
    return (Variant::real(1.0) / Variant::real(3.0)) * Variant::real(3.14159);
}
Variant FacteurQuatreTiers() {
    return (Variant::real(4.0) / Variant::real(3.0)) * Variant::real(3.14159);
}

} // namespace

void VolumeCone(Form1& f) {
    if (f.Calc == kPreparer) {
        PreparerFigure(f, {{"Rayon (R) :", "cm"}, {"Hauteur (h) :", "cm"}}, f.PicVol, f.PicForVol,
                       0);
    }
    if (f.Calc == kCalculer) {
        f.CompleterSaisies();
        const Variant R = leadingNumber(f.Text1.Text());
        const Variant h = leadingNumber(f.Text2.Text());
        // Lateral surface over the slant height, plus the base.
        const Variant t1 = R * R;
        const Variant t2 = h * h;
        const Variant t3 = t1 + t2;
        const Variant t4 = squareRoot(t3);
        const Variant t5 = Variant::real(3.14159) * R;
        const Variant t6 = t4 + R;
        const Variant S = t5 * t6;
        f.EcrireResultat(f.ResultSur, S, " cm2");
        const Variant k = FacteurTiers();
        const Variant t7 = k * R;
        const Variant t8 = t7 * R;
        const Variant V = t8 * h;
        f.EcrireResultat(f.ResultVol, V, " cm3");
    }
}

void VolumeCylindre(Form1& f) {
    if (f.Calc == kPreparer) {
        PreparerFigure(f, {{"Rayon (R) :", "cm"}, {"Hauteur (h) :", "cm"}}, f.PicVol, f.PicForVol,
                       1);
    }
    if (f.Calc == kCalculer) {
        f.CompleterSaisies();
        const Variant R = leadingNumber(f.Text1.Text());
        const Variant h = leadingNumber(f.Text2.Text());
        const Variant t1 = Variant::real(6.28318) * R;
        const Variant t2 = R + h;
        const Variant S = t1 * t2;
        f.EcrireResultat(f.ResultSur, S, " cm2");
        const Variant t3 = Variant::real(3.14159) * R;
        const Variant t4 = t3 * R;
        const Variant V = t4 * h;
        f.EcrireResultat(f.ResultVol, V, " cm3");
    }
}

// A volume only: the surface field stays empty.
void VolumeEllipsoide(Form1& f) {
    if (f.Calc == kPreparer) {
        PreparerFigure(f, {{"Rayon (a) :", "cm"}, {"Rayon (b) :", "cm"}, {"Rayon (c) :", "cm"}},
                       f.PicVol, f.PicForVol, 2);
    }
    if (f.Calc == kCalculer) {
        f.CompleterSaisies();
        const Variant a = leadingNumber(f.Text1.Text());
        const Variant b = leadingNumber(f.Text2.Text());
        const Variant c = leadingNumber(f.Text3.Text());
        const Variant k = FacteurQuatreTiers();
        const Variant t1 = k * a;
        const Variant t2 = t1 * b;
        const Variant V = t2 * c;
        f.EcrireResultat(f.ResultVol, V, " cm3");
    }
}

// The lune of a degrees on a sphere: a surface only, the volume field hidden.
void VolumeFuseau(Form1& f) {
    if (f.Calc == kPreparer) {
        PreparerFigure(f, {{"Rayon (R) :", "cm"}, {"Angle (a) :", "degrés"}}, f.PicVol, f.PicForVol,
                       3);
        f.Label10.SetVisible(false);
        f.ResultVol.SetVisible(false);
    }
    if (f.Calc == kCalculer) {
        f.CompleterSaisies();
        const Variant R = leadingNumber(f.Text1.Text());
        const Variant a = leadingNumber(f.Text2.Text());
        const Variant t1 = Variant::real(3.14159) * R;
        const Variant t2 = t1 * R;
        const Variant q = a / Variant::integer(90);
        const Variant S = t2 * q;
        f.EcrireResultat(f.ResultSur, S, " cm2");
    }
}

void VolumeParallelepipede(Form1& f) {
    if (f.Calc == kPreparer) {
        PreparerFigure(f,
                       {{"Longueur (l) :", "cm"}, {"Largeur (L) :", "cm"}, {"Hauteur (h) :", "cm"}},
                       f.PicVol, f.PicForVol, 4);
    }
    if (f.Calc == kCalculer) {
        f.CompleterSaisies();
        const Variant l = leadingNumber(f.Text1.Text());
        const Variant L = leadingNumber(f.Text2.Text());
        const Variant h = leadingNumber(f.Text3.Text());
        const Variant t1 = l * L;
        const Variant t2 = l * h;
        const Variant t3 = t1 + t2;
        const Variant t4 = L * h;
        const Variant t5 = t3 + t4;
        const Variant S = Variant::integer(2) * t5;
        f.EcrireResultat(f.ResultSur, S, " cm2");
        const Variant t6 = l * L;
        const Variant V = t6 * h;
        f.EcrireResultat(f.ResultVol, V, " cm3");
    }
}

// Side c, height h, n lateral faces of height a; n enters the surface only.
void VolumePyramide(Form1& f) {
    if (f.Calc == kPreparer) {
        PreparerFigure(f,
                       {{"Coté (c) :", "cm"},
                        {"Hauteur (h) :", "cm"},
                        {"Nombre de cotés (n) :", "cotés"},
                        {"Hauteur (a) :", "cm"}},
                       f.PicVol, f.PicForVol, 5);
    }
    if (f.Calc == kCalculer) {
        f.CompleterSaisies();
        const Variant c = leadingNumber(f.Text1.Text());
        const Variant h = leadingNumber(f.Text2.Text());
        const Variant n = leadingNumber(f.Text3.Text());
        const Variant a = leadingNumber(f.Text4.Text());
        const Variant t1 = a * c;
        const Variant t2 = Variant::integer(1) + n;
        const Variant t3 = t1 * t2;
        const Variant S = t3 / Variant::integer(2);
        f.EcrireResultat(f.ResultSur, S, " cm2");
        const Variant t4 = c * a;
        const Variant t5 = t4 / Variant::integer(2);
        const Variant t6 = h / Variant::integer(3);
        const Variant V = t5 * t6;
        f.EcrireResultat(f.ResultVol, V, " cm3");
    }
}

void VolumeSphere(Form1& f) {
    if (f.Calc == kPreparer) {
        PreparerFigure(f, {{"Rayon (R) :", "cm"}}, f.PicVol, f.PicForVol, 6);
    }
    if (f.Calc == kCalculer) {
        f.CompleterSaisies();
        const Variant R = leadingNumber(f.Text1.Text());
        const Variant t1 = Variant::real(12.56636) * R;
        const Variant S = t1 * R;
        f.EcrireResultat(f.ResultSur, S, " cm2");
        const Variant k = FacteurQuatreTiers();
        const Variant t2 = k * R;
        const Variant t3 = t2 * R;
        const Variant V = t3 * R;
        f.EcrireResultat(f.ResultVol, V, " cm3");
    }
}

// R from the axis to the centre of the tube, r the radius of the tube.
void VolumeTore(Form1& f) {
    if (f.Calc == kPreparer) {
        PreparerFigure(f, {{"Grand rayon (R) :", "cm"}, {"Petit rayon (r) :", "cm"}}, f.PicVol,
                       f.PicForVol, 7);
    }
    if (f.Calc == kCalculer) {
        f.CompleterSaisies();
        const Variant R = leadingNumber(f.Text1.Text());
        const Variant r = leadingNumber(f.Text2.Text());
        // 4 x 3.14159 x 3.14159 and its half, as the double-precision products.
        const Variant t1 = Variant::real(39.478350912399996) * R;
        const Variant S = t1 * r;
        f.EcrireResultat(f.ResultSur, S, " cm2");
        const Variant t2 = Variant::real(19.739175456199998) * r;
        const Variant t3 = t2 * r;
        const Variant V = t3 * R;
        f.EcrireResultat(f.ResultVol, V, " cm3");
    }
}

// Large base C, small base c, height h, n lateral faces of height a. The volume needs C x c to
// be zero or positive; n and a enter the surface only.
void VolumeTroncPyramide(Form1& f) {
    if (f.Calc == kPreparer) {
        PreparerFigure(f,
                       {{"Grande base (C) :", "cm"},
                        {"Petite base (c) :", "cm"},
                        {"Hauteur (h) :", "cm"},
                        {"Nombre de cotés (n) :", "cotés"},
                        {"Hauteur (a) :", "cm"}},
                       f.PicVol, f.PicForVol, 8);
    }
    if (f.Calc == kCalculer) {
        f.CompleterSaisies();
        const Variant C = leadingNumber(f.Text1.Text());
        const Variant c = leadingNumber(f.Text2.Text());
        const Variant h = leadingNumber(f.Text3.Text());
        const Variant n = leadingNumber(f.Text4.Text());
        const Variant a = leadingNumber(f.Text5.Text());
        const Variant t1 = C + c;
        const Variant t2 = a * n;
        const Variant t3 = t2 + h;
        const Variant t4 = t1 * t3;
        const Variant t5 = Variant::integer(2) * C;
        const Variant t6 = t5 * C;
        const Variant t7 = t4 + t6;
        const Variant S = t7 / Variant::integer(2);
        f.EcrireResultat(f.ResultSur, S, " cm2");
        const Variant p = C * c;
        const Variant r = squareRoot(p);
        const Variant t8 = h / Variant::integer(3);
        const Variant t9 = C + c;
        const Variant t10 = t9 + r;
        const Variant V = t8 * t10;
        f.EcrireResultat(f.ResultVol, V, " cm3");
    }
}

// The zone of height h on a sphere: a surface only, the volume field hidden.
void VolumeZoneSpherique(Form1& f) {
    if (f.Calc == kPreparer) {
        PreparerFigure(f, {{"Rayon (R) :", "cm"}, {"Hauteur (h) :", "cm"}}, f.PicVol, f.PicForVol,
                       9);
        f.Label10.SetVisible(false);
        f.ResultVol.SetVisible(false);
    }
    if (f.Calc == kCalculer) {
        f.CompleterSaisies();
        const Variant R = leadingNumber(f.Text1.Text());
        const Variant h = leadingNumber(f.Text2.Text());
        const Variant t = Variant::real(6.28318) * R;
        const Variant S = t * h;
        f.EcrireResultat(f.ResultSur, S, " cm2");
    }
}

} // namespace kalimo
