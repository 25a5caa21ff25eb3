/*
 * Implements the catalogue's entry points: it picks a family's entries, reads a row's text by the
 * figure's rule, and runs a compute step after reading every row into a fixed array of up to five
 * values.
 */
#include "figures/catalogue.h"

#include <stdexcept>

namespace kalimo {

// Counts rows from the top until the first one with no caption, so a captioned row after a gap is
// not counted.
int Figure::nombreLignes() const {
    int n = 0;
    while (n < int(lignes.size()) && lignes[std::size_t(n)].legende != nullptr) {
        ++n;
    }
    return n;
}

std::span<const Figure> Catalogue(Famille famille) {
    return famille == Famille::Surfaces ? FiguresPlanes() : FiguresSolides();
}

Variant Lire(Lecture lecture, std::string_view texte, std::string_view separateurDecimal) {
    return lecture == Lecture::Locale ? localeNumber(texte, separateurDecimal)
                                      : leadingNumber(texte);
}

void Calculer(const Figure& figure, std::span<const std::string> textes,
              std::string_view separateurDecimal, Resultats& resultats) {
    const std::size_t n = std::size_t(figure.nombreLignes());
    // Fewer texts than rows throws before any row is read.
    if (textes.size() < n) {
        throw std::invalid_argument(std::string(figure.nom) + ": " + std::to_string(n) +
                                    " rows needed");
    }
    // Five slots match Figure::lignes, and n never exceeds five because nombreLignes stops at its
    // size.
    std::array<Variant, 5> saisies;
    for (std::size_t i = 0; i < n; ++i) {
        // All rows are read before the step runs, so a bad text throws with no result written.
        saisies[i] = Lire(figure.lecture, textes[i], separateurDecimal);
    }
    figure.calcul(std::span<const Variant>(saisies.data(), n), resultats);
}

} // namespace kalimo
