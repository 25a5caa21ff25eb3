// The plane figures: each writes its surface. Their compute steps, then their entries in list
// order; the diagram and formula cells are those of the plane grids.
#include "figures/catalogue.h"

namespace kalimo {

namespace {

using Saisies = std::span<const Variant>;

// The surface is 3.14159 × R × R, taken left to right as two Double products, each rounded: R = 2
// gives 6.28318 and then 12.56636.
void SurfaceCercle(Saisies saisies, Resultats& resultats) {
    const Variant& R = saisies[0];
    const Variant t1 = Variant::real(3.14159) * R;
    const Variant S = t1 * R;
    resultats.Surface(S);
}

// 3.14159 × (R² − r²): R = 3 and r = 1 give 9 − 1 = 8, then 25.13272.
void SurfaceCouronne(Saisies saisies, Resultats& resultats) {
    const Variant& R = saisies[0];
    const Variant& r = saisies[1];
    const Variant t1 = R * R;
    const Variant t2 = r * r;
    const Variant t3 = t1 - t2;
    const Variant S = Variant::real(3.14159) * t3;
    resultats.Surface(S);
}

// Read by the user's number format: a and b are number texts, read again by each step.
void SurfaceEllipse(Saisies saisies, Resultats& resultats) {
    // Each product reads a or b again from its number text with "." as decimal point: a = 3 and b
    // = 2 give 9.42477, then 18.84954.
    const Variant& a = saisies[0];
    const Variant& b = saisies[1];
    const Variant t1 = Variant::real(3.14159) * a;
    const Variant S = t1 * b;
    resultats.Surface(S);
}

// B = 4 and h = 2.5 give 10.
void SurfaceParallelogramme(Saisies saisies, Resultats& resultats) {
    const Variant& B = saisies[0];
    const Variant& h = saisies[1];
    const Variant S = B * h;
    resultats.Surface(S);
}

// Read by the user's number format, the number of sides included.
void SurfacePolygone(Saisies saisies, Resultats& resultats) {
    // (n × c) × a / 2: n = 6, c = 2 and a = 2 give 12, then 24, then 12. The division gives a
    // Double, even by the Integer 2.
    const Variant& a = saisies[0];
    const Variant& n = saisies[1];
    const Variant& c = saisies[2];
    Variant t = n * c;
    t = t * a;
    const Variant S = t / Variant::integer(2);
    resultats.Surface(S);
}

// The angle in degrees; read by the user's number format.
void SurfaceSecteurDegres(Saisies saisies, Resultats& resultats) {
    // The disc surface 3.14159 × R × R, scaled by a / 360: R = 2 and a = 90 give 12.56636 × 0.25 =
    // 3.14159.
    const Variant& R = saisies[0];
    const Variant& a = saisies[1];
    const Variant t1 = Variant::real(3.14159) * R;
    const Variant t2 = t1 * R;
    const Variant t3 = a / Variant::integer(360);
    const Variant S = t2 * t3;
    resultats.Surface(S);
}

// The angle in radians; the surface is the segment that the chord cuts off, as the diagram
// shows. Read by the user's number format.
void SurfaceSecteurRadians(Saisies saisies, Resultats& resultats) {
    // 0.5 × R × R × (a − sin a), with sine taking a as a Double in radians. a = 0 gives 0. For R =
    // 2, t2 is 2, so the result is twice a − sin a.
    const Variant& R = saisies[0];
    const Variant& a = saisies[1];
    const Variant s = sine(a);
    const Variant t1 = Variant::real(0.5) * R;
    const Variant t2 = t1 * R;
    const Variant t3 = a - s;
    const Variant S = t2 * t3;
    resultats.Surface(S);
}

// (B + b) / 2 × h: B = 4, b = 2 and h = 3 give 6, then 3, then 9. Two String operands of + are
// joined, not added, so this step relies on B and b not both being Strings.
void SurfaceTrapeze(Saisies saisies, Resultats& resultats) {
    const Variant& B = saisies[0];
    const Variant& b = saisies[1];
    const Variant& h = saisies[2];
    Variant t = B + b;
    t = t / Variant::integer(2);
    const Variant S = t * h;
    resultats.Surface(S);
}

// The three triangles of the list: one formula; only their diagrams differ.
void SurfaceTriangle(Saisies saisies, Resultats& resultats) {
    // b = 4 and h = 3 give 12, then 6.
    const Variant& b = saisies[0];
    const Variant& h = saisies[1];
    const Variant t = b * h;
    const Variant S = t / Variant::integer(2);
    resultats.Surface(S);
}

// One entry per figure, in list order. Each compute step takes saisies[i] as the i-th line of its
// lignes, so adding, removing or moving a line means changing its indexes too. schema and formule
// pick the diagram and formula cells. The ellipse, the polygon and both sectors read by
// Lecture::Locale.
constexpr Figure kFigures[] = {
    {.nom = "Cercle",
     .famille = Famille::Surfaces,
     .lignes = {{{"Rayon (R) :", "cm"}}},
     .schema = 0,
     .formule = 0,
     .lecture = Lecture::NombreEnTete,
     .champs = Champs::Surface,
     .calcul = SurfaceCercle},
    {.nom = "Couronne circulaire",
     .famille = Famille::Surfaces,
     .lignes = {{{"Grand Rayon (R) :", "cm"}, {"Petit Rayon (r) :", "cm"}}},
     .schema = 1,
     .formule = 1,
     .lecture = Lecture::NombreEnTete,
     .champs = Champs::Surface,
     .calcul = SurfaceCouronne},
    {.nom = "Ellipse",
     .famille = Famille::Surfaces,
     .lignes = {{{"Grand rayon (a)", "cm"}, {"Petit rayon (b)", "cm"}}},
     .schema = 2,
     .formule = 2,
     .lecture = Lecture::Locale,
     .champs = Champs::Surface,
     .calcul = SurfaceEllipse},
    {.nom = "Parallélogramme",
     .famille = Famille::Surfaces,
     .lignes = {{{"Base (B) :", "cm"}, {"Hauteur (h) :", "cm"}}},
     .schema = 3,
     .formule = 3,
     .lecture = Lecture::NombreEnTete,
     .champs = Champs::Surface,
     .calcul = SurfaceParallelogramme},
    {.nom = "Polygone régulier de n cotés",
     .famille = Famille::Surfaces,
     .lignes = {{{"Petit rayon (a) :", "cm"},
                 {"Nombre de cotés (n) :", "cotés"},
                 {"Largeur du coté (c) :", "cm"}}},
     .schema = 4,
     .formule = 4,
     .lecture = Lecture::Locale,
     .champs = Champs::Surface,
     .calcul = SurfacePolygone},
    {.nom = "Secteurs circulaires de a degrés",
     .famille = Famille::Surfaces,
     .lignes = {{{"Rayon (R) :", "cm"}, {"Angle (a) :", "degrés"}}},
     .schema = 5,
     .formule = 5,
     .lecture = Lecture::Locale,
     .champs = Champs::Surface,
     .calcul = SurfaceSecteurDegres},
    {.nom = "Secteurs circulaires de a radians",
     .famille = Famille::Surfaces,
     .lignes = {{{"Rayon (R) :", "cm"}, {"Angle (a) :", "radians"}}},
     .schema = 6,
     .formule = 6,
     .lecture = Lecture::Locale,
     .champs = Champs::Surface,
     .calcul = SurfaceSecteurRadians},
    {.nom = "Trapèze",
     .famille = Famille::Surfaces,
     .lignes = {{{"Grande Base (B) :", "cm"},
                 {"Petite Base (b) :", "cm"},
                 {"Hauteur (h) :", "cm"}}},
     .schema = 7,
     .formule = 7,
     .lecture = Lecture::NombreEnTete,
     .champs = Champs::Surface,
     .calcul = SurfaceTrapeze},
    // The three triangles share their formula cell.
    {.nom = "Triangle isocèle",
     .famille = Famille::Surfaces,
     .lignes = {{{"Base (b) :", "cm"}, {"Hauteur (h) :", "cm"}}},
     .schema = 8,
     .formule = 8,
     .lecture = Lecture::NombreEnTete,
     .champs = Champs::Surface,
     .calcul = SurfaceTriangle},
    {.nom = "Triangles quelconques",
     .famille = Famille::Surfaces,
     .lignes = {{{"Base (b) :", "cm"}, {"Hauteur (h) :", "cm"}}},
     .schema = 9,
     .formule = 8,
     .lecture = Lecture::NombreEnTete,
     .champs = Champs::Surface,
     .calcul = SurfaceTriangle},
    {.nom = "Triangle rectangle",
     .famille = Famille::Surfaces,
     .lignes = {{{"Base (b) :", "cm"}, {"Hauteur (h) :", "cm"}}},
     .schema = 10,
     .formule = 8,
     .lecture = Lecture::NombreEnTete,
     .champs = Champs::Surface,
     .calcul = SurfaceTriangle},
};

} // namespace

// The array has static storage, so the span stays valid for the whole run.
std::span<const Figure> FiguresPlanes() {
    return kFigures;
}

} // namespace kalimo
