// The solids: the surface, written before the volume is evaluated, then the volume. Their
// compute steps, then their entries in list order; the cells are those of the solid grids.
#include "figures/catalogue.h"

namespace kalimo {

namespace {

using Saisies = std::span<const Variant>;

// The factors 1/3 x 3.14159 and 4/3 x 3.14159, formed when a volume is evaluated.
Variant FacteurTiers() {
    return (Variant::real(1.0) / Variant::real(3.0)) * Variant::real(3.14159);
}
Variant FacteurQuatreTiers() {
    return (Variant::real(4.0) / Variant::real(3.0)) * Variant::real(3.14159);
}

void VolumeCone(Saisies saisies, Resultats& resultats) {
    const Variant& R = saisies[0];
    const Variant& h = saisies[1];
    // Lateral surface over the slant height, plus the base.
    const Variant t1 = R * R;
    const Variant t2 = h * h;
    const Variant t3 = t1 + t2;
    const Variant t4 = squareRoot(t3);
    const Variant t5 = Variant::real(3.14159) * R;
    const Variant t6 = t4 + R;
    const Variant S = t5 * t6;
    resultats.Surface(S);
    const Variant k = FacteurTiers();
    const Variant t7 = k * R;
    const Variant t8 = t7 * R;
    const Variant V = t8 * h;
    resultats.Volume(V);
}

void VolumeCylindre(Saisies saisies, Resultats& resultats) {
    const Variant& R = saisies[0];
    const Variant& h = saisies[1];
    const Variant t1 = Variant::real(6.28318) * R;
    const Variant t2 = R + h;
    const Variant S = t1 * t2;
    resultats.Surface(S);
    const Variant t3 = Variant::real(3.14159) * R;
    const Variant t4 = t3 * R;
    const Variant V = t4 * h;
    resultats.Volume(V);
}

// A volume only: the surface field is not written.
void VolumeEllipsoide(Saisies saisies, Resultats& resultats) {
    const Variant& a = saisies[0];
    const Variant& b = saisies[1];
    const Variant& c = saisies[2];
    const Variant k = FacteurQuatreTiers();
    Variant t = k * a;
    t = t * b;
    const Variant V = t * c;
    resultats.Volume(V);
}

// The lune of a degrees on a sphere: a surface only, the volume field hidden.
void VolumeFuseau(Saisies saisies, Resultats& resultats) {
    const Variant& R = saisies[0];
    const Variant& a = saisies[1];
    Variant t = Variant::real(3.14159) * R;
    t = t * R;
    const Variant q = a / Variant::integer(90);
    const Variant S = t * q;
    resultats.Surface(S);
}

void VolumeParallelepipede(Saisies saisies, Resultats& resultats) {
    const Variant& l = saisies[0];
    const Variant& L = saisies[1];
    const Variant& h = saisies[2];
    const Variant t1 = l * L;
    const Variant t2 = l * h;
    const Variant t3 = t1 + t2;
    const Variant t4 = L * h;
    const Variant t5 = t3 + t4;
    const Variant S = Variant::integer(2) * t5;
    resultats.Surface(S);
    const Variant t6 = l * L;
    const Variant V = t6 * h;
    resultats.Volume(V);
}

// Side c, height h, n lateral faces of height a; n enters the surface only.
void VolumePyramide(Saisies saisies, Resultats& resultats) {
    const Variant& c = saisies[0];
    const Variant& h = saisies[1];
    const Variant& n = saisies[2];
    const Variant& a = saisies[3];
    const Variant t1 = a * c;
    const Variant t2 = Variant::integer(1) + n;
    const Variant t3 = t1 * t2;
    const Variant S = t3 / Variant::integer(2);
    resultats.Surface(S);
    const Variant t4 = c * a;
    const Variant t5 = t4 / Variant::integer(2);
    const Variant t6 = h / Variant::integer(3);
    const Variant V = t5 * t6;
    resultats.Volume(V);
}

void VolumeSphere(Saisies saisies, Resultats& resultats) {
    const Variant& R = saisies[0];
    const Variant t1 = Variant::real(12.56636) * R;
    const Variant S = t1 * R;
    resultats.Surface(S);
    const Variant k = FacteurQuatreTiers();
    const Variant t2 = k * R;
    const Variant t3 = t2 * R;
    const Variant V = t3 * R;
    resultats.Volume(V);
}

// R from the axis to the centre of the tube, r the radius of the tube.
void VolumeTore(Saisies saisies, Resultats& resultats) {
    const Variant& R = saisies[0];
    const Variant& r = saisies[1];
    // 4 x 3.14159 x 3.14159 and its half, as the double-precision products.
    const Variant t1 = Variant::real(39.478350912399996) * R;
    const Variant S = t1 * r;
    resultats.Surface(S);
    const Variant t2 = Variant::real(19.739175456199998) * r;
    const Variant t3 = t2 * r;
    const Variant V = t3 * R;
    resultats.Volume(V);
}

// Large base C, small base c, height h, n lateral faces of height a. The volume needs C x c to
// be zero or positive; n and a enter the surface only.
void VolumeTroncPyramide(Saisies saisies, Resultats& resultats) {
    const Variant& C = saisies[0];
    const Variant& c = saisies[1];
    const Variant& h = saisies[2];
    const Variant& n = saisies[3];
    const Variant& a = saisies[4];
    const Variant t1 = C + c;
    const Variant t2 = a * n;
    const Variant t3 = t2 + h;
    const Variant t4 = t1 * t3;
    const Variant t5 = Variant::integer(2) * C;
    const Variant t6 = t5 * C;
    const Variant t7 = t4 + t6;
    const Variant S = t7 / Variant::integer(2);
    resultats.Surface(S);
    const Variant p = C * c;
    const Variant r = squareRoot(p);
    const Variant t8 = h / Variant::integer(3);
    const Variant t9 = C + c;
    const Variant t10 = t9 + r;
    const Variant V = t8 * t10;
    resultats.Volume(V);
}

// The zone of height h on a sphere: a surface only, the volume field hidden.
void VolumeZoneSpherique(Saisies saisies, Resultats& resultats) {
    const Variant& R = saisies[0];
    const Variant& h = saisies[1];
    const Variant t = Variant::real(6.28318) * R;
    const Variant S = t * h;
    resultats.Surface(S);
}

constexpr Figure kFigures[] = {
    {.nom = "Cône",
     .famille = Famille::Volumes,
     .lignes = {{{"Rayon (R) :", "cm"}, {"Hauteur (h) :", "cm"}}},
     .schema = 0,
     .formule = 0,
     .lecture = Lecture::NombreEnTete,
     .champs = Champs::SurfaceEtVolume,
     .calcul = VolumeCone},
    {.nom = "Cylindre",
     .famille = Famille::Volumes,
     .lignes = {{{"Rayon (R) :", "cm"}, {"Hauteur (h) :", "cm"}}},
     .schema = 1,
     .formule = 1,
     .lecture = Lecture::NombreEnTete,
     .champs = Champs::SurfaceEtVolume,
     .calcul = VolumeCylindre},
    {.nom = "Ellipsoïde de révolution",
     .famille = Famille::Volumes,
     .lignes = {{{"Rayon (a) :", "cm"}, {"Rayon (b) :", "cm"}, {"Rayon (c) :", "cm"}}},
     .schema = 2,
     .formule = 2,
     .lecture = Lecture::NombreEnTete,
     .champs = Champs::Volume,
     .calcul = VolumeEllipsoide},
    {.nom = "Fuseau",
     .famille = Famille::Volumes,
     .lignes = {{{"Rayon (R) :", "cm"}, {"Angle (a) :", "degrés"}}},
     .schema = 3,
     .formule = 3,
     .lecture = Lecture::NombreEnTete,
     .champs = Champs::Surface,
     .calcul = VolumeFuseau},
    {.nom = "Parallépipède rectangle",
     .famille = Famille::Volumes,
     .lignes = {{{"Longueur (l) :", "cm"}, {"Largeur (L) :", "cm"}, {"Hauteur (h) :", "cm"}}},
     .schema = 4,
     .formule = 4,
     .lecture = Lecture::NombreEnTete,
     .champs = Champs::SurfaceEtVolume,
     .calcul = VolumeParallelepipede},
    {.nom = "Pyramide régulière à n faces",
     .famille = Famille::Volumes,
     .lignes = {{{"Coté (c) :", "cm"},
                 {"Hauteur (h) :", "cm"},
                 {"Nombre de cotés (n) :", "cotés"},
                 {"Hauteur (a) :", "cm"}}},
     .schema = 5,
     .formule = 5,
     .lecture = Lecture::NombreEnTete,
     .champs = Champs::SurfaceEtVolume,
     .calcul = VolumePyramide},
    {.nom = "Sphère",
     .famille = Famille::Volumes,
     .lignes = {{{"Rayon (R) :", "cm"}}},
     .schema = 6,
     .formule = 6,
     .lecture = Lecture::NombreEnTete,
     .champs = Champs::SurfaceEtVolume,
     .calcul = VolumeSphere},
    {.nom = "Tore de révolution",
     .famille = Famille::Volumes,
     .lignes = {{{"Grand rayon (R) :", "cm"}, {"Petit rayon (r) :", "cm"}}},
     .schema = 7,
     .formule = 7,
     .lecture = Lecture::NombreEnTete,
     .champs = Champs::SurfaceEtVolume,
     .calcul = VolumeTore},
    {.nom = "Tronc de pyramide régulière à n faces",
     .famille = Famille::Volumes,
     .lignes = {{{"Grande base (C) :", "cm"},
                 {"Petite base (c) :", "cm"},
                 {"Hauteur (h) :", "cm"},
                 {"Nombre de cotés (n) :", "cotés"},
                 {"Hauteur (a) :", "cm"}}},
     .schema = 8,
     .formule = 8,
     .lecture = Lecture::NombreEnTete,
     .champs = Champs::SurfaceEtVolume,
     .calcul = VolumeTroncPyramide},
    {.nom = "Zone sphérique",
     .famille = Famille::Volumes,
     .lignes = {{{"Rayon (R) :", "cm"}, {"Hauteur (h) :", "cm"}}},
     .schema = 9,
     .formule = 9,
     .lecture = Lecture::NombreEnTete,
     .champs = Champs::Surface,
     .calcul = VolumeZoneSpherique},
};

} // namespace

std::span<const Figure> FiguresSolides() {
    return kFigures;
}

} // namespace kalimo
