// The solids: surface into ResultSur, then volume into ResultVol.
#include "figures/figures.h"
#include "figures/frame.h"

namespace kalimo {

void VolumeCone(Form1& f) {
    if (f.Calc == kPreparer) {
        PoserLignes(f, {{"Rayon (R) :", "cm"}, {"Hauteur (h) :", "cm"}});
        PoserImage(f.Schema, f.PicVol, 0);
        PoserImage(f.Formule, f.PicForVol, 0);
        f.PreparerResultats();
    }
}

void VolumeCylindre(Form1&) {}
void VolumeEllipsoide(Form1&) {}
void VolumeFuseau(Form1&) {}
void VolumeParallelepipede(Form1&) {}
void VolumePyramide(Form1&) {}
void VolumeSphere(Form1&) {}
void VolumeTore(Form1&) {}
void VolumeTroncPyramide(Form1&) {}
void VolumeZoneSpherique(Form1&) {}

} // namespace kalimo
