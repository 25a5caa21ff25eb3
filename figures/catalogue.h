// The catalogue of the figure list: one entry per name of the list, each with everything the
// window needs to prepare it (rows, pictures, result fields) and its compute step. A compute step
// works on the values read from the rows and writes its result texts through a Resultats; it
// knows no window, so every result can be computed and tested without one.
//
// Plain C++ with no toolkit.
#pragma once

#include "figures/number_rules.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace kalimo {

// The two families of the list: the plane figures ("&Surfaces planes") and the solids
// ("&Volumes et surfaces non planes").
enum class Famille { Surfaces, Volumes };

// How a row's text becomes its value: the leading-number rule (a Double), or the user's number
// format (the String value holding the number text, read again by each arithmetic step).
enum class Lecture { NombreEnTete, Locale };

// The result fields a compute step writes.
enum class Champs { Surface, Volume, SurfaceEtVolume };

// Where a compute step writes its results: the surface text is written as soon as the surface is
// known, before the volume is evaluated, so a volume that fails leaves the surface written.
class Resultats {
  public:
    // The result text of the value followed by " cm2" or " cm3" (a NumberError, and nothing
    // written, for a value that is no finite number).
    void Surface(const Variant& S) { EcrireSurface(resultText(S, " cm2")); }
    void Volume(const Variant& V) { EcrireVolume(resultText(V, " cm3")); }

  protected:
    ~Resultats() = default;

  private:
    virtual void EcrireSurface(const std::string& texte) = 0;
    virtual void EcrireVolume(const std::string& texte) = 0;
};

// A compute step, on the values of rows 1 to n, top first.
using Calcul = void (*)(std::span<const Variant> saisies, Resultats& resultats);

// One input row: the caption of its label and its unit.
struct Ligne {
    const char* legende = nullptr;
    const char* unite = nullptr;
};

// One entry of the list.
struct Figure {
    const char* nom; // exact text of the list entry
    Famille famille;
    std::array<Ligne, 5> lignes; // rows 1 to n; the rows beyond n have no caption
    int schema;                  // diagram cell, in the family's diagram grid
    int formule;                 // formula cell, in the family's formula grid
    Lecture lecture;
    Champs champs;
    Calcul calcul;

    // n, the number of input rows (1 to 5).
    int nombreLignes() const;
    // A solid with no volume hides the volume field when it is prepared.
    bool cacheVolume() const { return famille == Famille::Volumes && champs == Champs::Surface; }
};

// The entries of a family, in list order.
std::span<const Figure> Catalogue(Famille famille);
// The same, defined beside their compute steps (surfaces.cpp and volumes.cpp).
std::span<const Figure> FiguresPlanes();
std::span<const Figure> FiguresSolides();

// The value of a row's text by the rule.
Variant Lire(Lecture lecture, std::string_view texte, std::string_view separateurDecimal);

// The compute step of the figure on the texts of its rows (at least n; rows 1 to n are read):
// every row is read, top first, before any arithmetic, then the step writes its results.
// Throws NumberError, with the results written so far left in place.
void Calculer(const Figure& figure, std::span<const std::string> textes,
              std::string_view separateurDecimal, Resultats& resultats);

} // namespace kalimo
