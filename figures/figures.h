// The figure procedures: one per figure of the list (the three triangles share one). Each is a
// routine of the main window; a call prepares the figure when Calc is 1 and computes it when
// Calc is 2.
#pragma once

namespace kalimo {

class Form1;

// Plane figures.
void SurfaceCercle(Form1& f);
void SurfaceCouronne(Form1& f);
void SurfaceEllipse(Form1& f);
void SurfaceParallelogramme(Form1& f);
void SurfacePolygone(Form1& f);
void SurfaceSecteurDegres(Form1& f);
void SurfaceSecteurRadians(Form1& f);
void SurfaceTrapeze(Form1& f);
void SurfaceTriangle(Form1& f);

// Solids.
void VolumeCone(Form1& f);
void VolumeCylindre(Form1& f);
void VolumeEllipsoide(Form1& f);
void VolumeFuseau(Form1& f);
void VolumeParallelepipede(Form1& f);
void VolumePyramide(Form1& f);
void VolumeSphere(Form1& f);
void VolumeTore(Form1& f);
void VolumeTroncPyramide(Form1& f);
void VolumeZoneSpherique(Form1& f);

} // namespace kalimo
