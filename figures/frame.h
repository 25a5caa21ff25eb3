// The steps that every figure procedure's frame shares.
#pragma once

#include "main_window/form1.h"

#include <initializer_list>

namespace kalimo {

inline const Variant kPreparer = Variant::integer(1);
inline const Variant kCalculer = Variant::integer(2);

// One input row of a figure: its caption and its unit.
struct Ligne {
    const char* legende;
    const char* unite;
};

// Captions of rows 1 to n, then their units, then Masque := n and the rows are shown.
void PoserLignes(Form1& f, std::initializer_list<Ligne> lignes);

// Puts cell `cellule` of the grid into the picture box.
void PoserImage(forms::PictureBox& boite, const forms::PictureGrid& grille, std::int16_t cellule);

// The prepare step of a figure: its rows (PoserLignes), then cell `cellule` of the diagram grid
// into Schema and of the formula grid into Formule, then PreparerResultats.
void PreparerFigure(Form1& f, std::initializer_list<Ligne> lignes,
                    const forms::PictureGrid& schemas, const forms::PictureGrid& formules,
                    std::int16_t cellule);

// The input boxes of rows 1 to 5, top first.
forms::TextBox& Saisie(Form1& f, int ligne);

} // namespace kalimo
