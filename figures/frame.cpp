/*
 * Maps row numbers 1 to 5 onto the main window's caption, unit and input controls, and builds a
 * figure's prepare step from them. The step sets the captions, then the units, then the row count
 * in Masque, shows the rows, puts the diagram and formula pictures, and prepares the result
 * fields, in that order.
 */
#include "figures/frame.h"

namespace kalimo {

namespace {

forms::Label& Legende(Form1& f, int ligne) {
    // Row 5 uses Label11; ligne must lie in 1 to 5, with row 1 at index 0.
    forms::Label* legendes[] = {&f.Label1, &f.Label2, &f.Label3, &f.Label4, &f.Label11};
    return *legendes[ligne - 1];
}

forms::Label& Unite(Form1& f, int ligne) {
    forms::Label* unites[] = {&f.Label5, &f.Label6, &f.Label7, &f.Label8, &f.Label12};
    return *unites[ligne - 1];
}

} // namespace

forms::TextBox& Saisie(Form1& f, int ligne) {
    forms::TextBox* saisies[] = {&f.Text1, &f.Text2, &f.Text3, &f.Text4, &f.Text5};
    return *saisies[ligne - 1];
}

void PoserLignes(Form1& f, std::initializer_list<Ligne> lignes) {
    int ligne = 1;
    for (const Ligne& l : lignes) {
        Legende(f, ligne++).SetCaption(l.legende);
    }
    // The row number restarts at 1 so each unit lands beside its own caption.
    ligne = 1;
    for (const Ligne& l : lignes) {
        Unite(f, ligne++).SetCaption(l.unite);
    }
    // The row count goes into Masque as an Integer before AfficherSaisies runs; three rows give 3.
    f.Masque = Variant::integer(std::int16_t(lignes.size()));
    f.AfficherSaisies();
}

void PoserImage(forms::PictureBox& boite, const forms::PictureGrid& grille, std::int16_t cellule) {
    boite.SetPicture(grille.Cell(cellule));
}

void PreparerFigure(Form1& f, std::initializer_list<Ligne> lignes,
                    const forms::PictureGrid& schemas, const forms::PictureGrid& formules,
                    std::int16_t cellule) {
    PoserLignes(f, lignes);
    // One cell number picks both pictures, so both grids must hold a figure's pictures at the same
    // cell.
    PoserImage(f.Schema, schemas, cellule);
    PoserImage(f.Formule, formules, cellule);
    f.PreparerResultats();
}

} // namespace kalimo
