// Which cells of the main window's four picture grids the figure catalogue shows: each family has
// a diagram grid and a formula grid, and each entry names one cell of each. The grid tests take
// the cells to check from here, so an entry added to the catalogue is checked without being
// listed again: its cells must hold a drawing, and a cell that no entry names must stay white.
#pragma once

#include "figures/catalogue.h"

#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kalimo::testing {

struct FamilyGrids {
    Famille famille;
    const char* diagrams;
    const char* formulas;
};

inline constexpr FamilyGrids kFamilyGrids[] = {
    {Famille::Surfaces, "PicSur", "PicForSur"},
    {Famille::Volumes, "PicVol", "PicForVol"},
};

// The cells of that grid that some entry of the catalogue shows.
inline std::set<int> namedCells(std::string_view grid) {
    for (const FamilyGrids& family : kFamilyGrids) {
        const bool diagrams = grid == family.diagrams;
        if (diagrams || grid == family.formulas) {
            std::set<int> cells;
            for (const Figure& figure : Catalogue(family.famille)) {
                cells.insert(diagrams ? figure.schema : figure.formule);
            }
            return cells;
        }
    }
    throw std::invalid_argument("no figure grid " + std::string(grid));
}

} // namespace kalimo::testing
