// The catalogue of the figure list without a window: the worked results of every entry, computed
// from the texts of its rows as the window hands them over, and the errors of the number rules,
// with the results written before them.
#include "figures/catalogue.h"
#include "tests/support/entries.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace kalimo {
namespace {

// Searches the surfaces, then the volumes, and returns the first entry whose name matches the text
// exactly, accents included. EveryEntryIsWhole requires the names to be unique, so the first match
// is the only one.
const Figure& entry(const std::string& name) {
    for (Famille famille : {Famille::Surfaces, Famille::Volumes}) {
        for (const Figure& figure : Catalogue(famille)) {
            if (figure.nom == name) {
                return figure;
            }
        }
    }
    // An unknown name, such as a misspelled case below, raises an exception instead of yielding a
    // reference to nothing; the case then stops there and reports this message.
    throw std::invalid_argument(name + " is in no family");
}

// The result fields as a compute step leaves them.
class Fields : public Resultats {
  public:
    // An empty optional means the compute step never wrote the field. A written empty text would
    // still count as written.
    std::optional<std::string> surface;
    std::optional<std::string> volume;

    // "" for a field that was not written.
    std::string surfaceText() const { return surface.value_or(""); }
    // Unwritten and written-empty both read as "" here, so checks that must tell them apart use
    // has_value.
    std::string volumeText() const { return volume.value_or(""); }

  private:
    // Calculer reaches these overrides through the Resultats it is given, once for each field it
    // writes.
    void EcrireSurface(const std::string& texte) override {
        // An ASSERT in a void function records a fatal failure and returns at once, so a second
        // write leaves the first text in place.
        ASSERT_FALSE(surface.has_value()) << "surface written twice";
        // The order rule: once the volume is written, the surface may no longer be written. The
        // Errors cases depend on this order to know what stays written after an overflow.
        ASSERT_FALSE(volume.has_value()) << "surface written after the volume";
        surface = texte;
    }
    // No check against the surface here: entries that declare only a volume never write a surface,
    // and the volume may come alone.
    void EcrireVolume(const std::string& texte) override {
        ASSERT_FALSE(volume.has_value()) << "volume written twice";
        volume = texte;
    }
};

// The texts of rows 1 to n as the window hands them over: what was typed, "0" in an empty box.
std::vector<std::string> rows(const Figure& figure, const std::vector<std::string>& inputs) {
    // Holds exactly nombreLignes texts, whatever the length of inputs.
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < std::size_t(figure.nombreLignes()); ++i) {
        // Extra inputs are dropped, and missing or empty ones become "0". Example: a two-row entry
        // given {"2"} gets {"2", "0"}, and given {} gets {"0", "0"}.
        texts.push_back(i < inputs.size() && !inputs[i].empty() ? inputs[i] : "0");
    }
    return texts;
}

// Builds a trace label from the inputs. Each text is quoted and followed by a blank, so {"2", "1"}
// gives "2" "1" with a trailing blank, and no inputs give an empty label.
std::string join(const std::vector<std::string>& texts) {
    std::string result;
    for (const std::string& t : texts) {
        result += "\"" + t + "\" ";
    }
    return result;
}

// Every entry, whichever family: its place in its family, 1 to 5 rows each with a caption and a
// unit, and a name of its own, since the list's text names the figure to compute.
TEST(Catalogue, EveryEntryIsWhole) {
    // The names seen so far, across both families. insert reports false for a name already
    // present, so a name shared even between the two families is caught.
    std::set<std::string> names;
    for (Famille famille : {Famille::Surfaces, Famille::Volumes}) {
        EXPECT_FALSE(Catalogue(famille).empty());
        for (const Figure& figure : Catalogue(famille)) {
            SCOPED_TRACE(figure.nom);
            EXPECT_TRUE(names.insert(figure.nom).second) << "two entries of that name";
            // Each entry's own family field must name the family whose catalogue holds it.
            EXPECT_EQ(figure.famille, famille);
            // The bound on rows matters below: the five-text input lists used in
            // TextThatIsNoNumber and FrenchDecimalComma cover every row only while no entry has
            // more than five.
            const int n = figure.nombreLignes();
            EXPECT_GE(n, 1);
            EXPECT_LE(n, 5);
            for (int row = 0; row < n; ++row) {
                // Only the unit is checked for null here. The Entries table then compares both
                // texts of each row.
                EXPECT_NE(figure.lignes[std::size_t(row)].unite, nullptr) << "row " << row + 1;
            }
            // Diagram and formula cells are indices and may not be negative; the same value may be
            // shared, as the three triangles share their formula.
            EXPECT_GE(figure.schema, 0);
            EXPECT_GE(figure.formule, 0);
            EXPECT_NE(figure.calcul, nullptr);
        }
    }
}

// An input row as its prepare step shows it.
struct Row {
    std::string caption;
    std::string unit;
    // The defaulted comparison matches caption and unit member by member, which EXPECT_EQ on two
    // vectors of rows needs.
    bool operator==(const Row&) const = default;
};

// Found by GoogleTest through argument-dependent lookup, so a failed comparison prints each row as
// its two texts instead of raw bytes.
void PrintTo(const Row& row, std::ostream* os) {
    *os << "{\"" << row.caption << "\", \"" << row.unit << "\"}";
}

// The entries of the list as they stand, each with what its prepare step shows (the caption and
// unit of each row, its diagram and formula cells), its reading rule and its result fields; in
// list order, family by family. An entry added to the catalogue may stand anywhere between them.
TEST(Catalogue, Entries) {
    using enum Famille;
    using enum Champs;
    // Short names for the two reading rules, so each table row stays short.
    constexpr Lecture Head = Lecture::NombreEnTete, Locale = Lecture::Locale;
    // What the list shows for one entry. The family is kept so the loop below can pick out the
    // rows of each catalogue in turn.
    struct Entry {
        Famille famille;
        std::string name;
        std::vector<Row> rows;
        int diagram;
        int formula;
        Lecture lecture;
        Champs fields;
    };
    // Rows shared by several entries, named once and reused in the table.
    const Row R = {"Rayon (R) :", "cm"}, h = {"Hauteur (h) :", "cm"}, b = {"Base (b) :", "cm"},
              sides = {"Nombre de cotés (n) :", "cotés"};
    // Listed family by family in list order. The loop below checks that order, not mere presence.
    const Entry entries[] = {
        {Surfaces, "Cercle", {R}, 0, 0, Head, Surface},
        {Surfaces,
         "Couronne circulaire",
         {{"Grand Rayon (R) :", "cm"}, {"Petit Rayon (r) :", "cm"}},
         1,
         1,
         Head,
         Surface},
        {Surfaces,
         "Ellipse",
         {{"Grand rayon (a)", "cm"}, {"Petit rayon (b)", "cm"}},
         2,
         2,
         Locale,
         Surface},
        {Surfaces, "Parallélogramme", {{"Base (B) :", "cm"}, h}, 3, 3, Head, Surface},
        {Surfaces,
         "Polygone régulier de n cotés",
         {{"Petit rayon (a) :", "cm"}, sides, {"Largeur du coté (c) :", "cm"}},
         4,
         4,
         Locale,
         Surface},
        {Surfaces,
         "Secteurs circulaires de a degrés",
         {R, {"Angle (a) :", "degrés"}},
         5,
         5,
         Locale,
         Surface},
        {Surfaces,
         "Secteurs circulaires de a radians",
         {R, {"Angle (a) :", "radians"}},
         6,
         6,
         Locale,
         Surface},
        {Surfaces,
         "Trapèze",
         {{"Grande Base (B) :", "cm"}, {"Petite Base (b) :", "cm"}, h},
         7,
         7,
         Head,
         Surface},
        // The three triangles share their formula cell; their diagrams tell them apart.
        {Surfaces, "Triangle isocèle", {b, h}, 8, 8, Head, Surface},
        {Surfaces, "Triangles quelconques", {b, h}, 9, 8, Head, Surface},
        {Surfaces, "Triangle rectangle", {b, h}, 10, 8, Head, Surface},
        {Volumes, "Cône", {R, h}, 0, 0, Head, SurfaceEtVolume},
        {Volumes, "Cylindre", {R, h}, 1, 1, Head, SurfaceEtVolume},
        {Volumes,
         "Ellipsoïde de révolution",
         {{"Rayon (a) :", "cm"}, {"Rayon (b) :", "cm"}, {"Rayon (c) :", "cm"}},
         2,
         2,
         Head,
         Volume},
        {Volumes, "Fuseau", {R, {"Angle (a) :", "degrés"}}, 3, 3, Head, Surface},
        {Volumes,
         "Parallépipède rectangle",
         {{"Longueur (l) :", "cm"}, {"Largeur (L) :", "cm"}, h},
         4,
         4,
         Head,
         SurfaceEtVolume},
        {Volumes,
         "Pyramide régulière à n faces",
         {{"Coté (c) :", "cm"}, h, sides, {"Hauteur (a) :", "cm"}},
         5,
         5,
         Head,
         SurfaceEtVolume},
        {Volumes, "Sphère", {R}, 6, 6, Head, SurfaceEtVolume},
        {Volumes,
         "Tore de révolution",
         {{"Grand rayon (R) :", "cm"}, {"Petit rayon (r) :", "cm"}},
         7,
         7,
         Head,
         SurfaceEtVolume},
        {Volumes,
         "Tronc de pyramide régulière à n faces",
         {{"Grande base (C) :", "cm"},
          {"Petite base (c) :", "cm"},
          h,
          sides,
          {"Hauteur (a) :", "cm"}},
         8,
         8,
         Head,
         SurfaceEtVolume},
        {Volumes, "Zone sphérique", {R, h}, 9, 9, Head, Surface},
    };
    // Each family is matched separately, since each catalogue has its own order.
    for (Famille famille : {Surfaces, Volumes}) {
        const std::span<const Figure> catalogue = Catalogue(famille);
        // The search start. It only ever moves forward, so two table rows can only match in the
        // order they hold in the catalogue.
        auto next = catalogue.begin();
        // Table rows of the other family are skipped here and matched on their own pass.
        for (const Entry& e : entries) {
            if (e.famille != famille) {
                continue;
            }
            SCOPED_TRACE(e.name);
            // Searches from just past the previous match. Example: if the catalogue held Cylindre
            // before Cône, finding Cône would move the start past Cylindre, and the search for
            // Cylindre would then fail.
            const auto it = std::find_if(next, catalogue.end(),
                                         [&](const Figure& f) { return f.nom == e.name; });
            // Failure ends the whole test, because the remaining table rows could not be matched
            // reliably once the order breaks.
            ASSERT_NE(it, catalogue.end()) << "missing from its family, or out of list order";
            // Catalogue entries missing from the table may lie between matches; they are passed
            // over here.
            next = it + 1;
            std::vector<Row> rows;
            for (int row = 0; row < it->nombreLignes(); ++row) {
                const Ligne& ligne = it->lignes[std::size_t(row)];
                // A null unit becomes the text (none) rather than building a string from a null
                // pointer, so the comparison below reports a mismatch instead.
                rows.push_back({ligne.legende, ligne.unite ? ligne.unite : "(none)"});
            }
            // Comparing whole vectors also catches a wrong number of rows.
            EXPECT_EQ(rows, e.rows);
            EXPECT_EQ(it->schema, e.diagram);
            EXPECT_EQ(it->formule, e.formula);
            EXPECT_EQ(it->lecture, e.lecture);
            EXPECT_EQ(it->champs, e.fields);
        }
    }
}

// Each case calls Calculer with "." as the decimal separator and compares the exact texts written.
// A non-negative result starts with a blank where a negative one starts with "-", and a fraction
// has no leading zero, as in " .02 cm2".
TEST(Catalogue, Results) {
    struct Case {
        std::string entry;
        std::vector<std::string> inputs; // rows 1, 2, ...; missing or "" for an empty box
        std::string surface;             // "" where the field is not written
        std::string volume;
    };
    // Some inputs show the reading rule. For the entries that read the leading number, "abc" reads
    // as 0, "5cm" as 5 and "2,5" as 2, so Parallélogramme with "2,5" and "4" gives 2 × 4 = 8, and
    // with "5cm" and "3" gives 5 × 3 = 15.
    const Case cases[] = {
        {"Cercle", {"2"}, " 12.56636 cm2", ""},
        {"Cercle", {"2.5"}, " 19.6349375 cm2", ""},
        {"Cercle", {"10"}, " 314.159 cm2", ""},
        {"Cercle", {"0.1"}, " .0314159 cm2", ""},
        {"Cercle", {"-2"}, " 12.56636 cm2", ""},
        {"Cercle", {"abc"}, " 0 cm2", ""},
        {"Cercle", {}, " 0 cm2", ""},
        {"Couronne circulaire", {"2", "1"}, " 9.42477 cm2", ""},
        {"Couronne circulaire", {"5", "3"}, " 50.26544 cm2", ""},
        {"Couronne circulaire", {"3", "3"}, " 0 cm2", ""},
        {"Couronne circulaire", {"1", "2"}, "-9.42477 cm2", ""},
        {"Couronne circulaire", {}, " 0 cm2", ""},
        {"Ellipse", {"3", "2"}, " 18.84954 cm2", ""},
        {"Ellipse", {"0.5", "0.5"}, " .7853975 cm2", ""},
        {"Ellipse", {"-3", "2"}, "-18.84954 cm2", ""},
        {"Ellipse", {}, " 0 cm2", ""},
        {"Secteurs circulaires de a degrés", {"2", "90"}, " 3.14159 cm2", ""},
        {"Secteurs circulaires de a degrés", {"10", "45"}, " 39.269875 cm2", ""},
        {"Secteurs circulaires de a degrés", {"10", "60"}, " 52.3598333333333 cm2", ""},
        {"Secteurs circulaires de a degrés", {"1", "720"}, " 6.28318 cm2", ""},
        {"Secteurs circulaires de a degrés", {"2", "-90"}, "-3.14159 cm2", ""},
        {"Secteurs circulaires de a degrés", {}, " 0 cm2", ""},
        {"Secteurs circulaires de a degrés", {"26", "13"}, " 76.6897025555555 cm2", ""},
        {"Secteurs circulaires de a degrés", {"2", "19"}, " .663224555555555 cm2", ""},
        {"Secteurs circulaires de a radians", {"10", "1.5"}, " 25.1252506697973 cm2", ""},
        {"Secteurs circulaires de a radians", {"2", "2"}, " 2.18140514634864 cm2", ""},
        {"Secteurs circulaires de a radians", {"2", "-2"}, "-2.18140514634864 cm2", ""},
        {"Secteurs circulaires de a radians", {"10", "0"}, " 0 cm2", ""},
        {"Secteurs circulaires de a radians", {}, " 0 cm2", ""},
        {"Parallélogramme", {"5", "3"}, " 15 cm2", ""},
        {"Parallélogramme", {"2.5", "4"}, " 10 cm2", ""},
        {"Parallélogramme", {"0.1", "0.2"}, " .02 cm2", ""},
        {"Parallélogramme", {"1.1", "1.1"}, " 1.21 cm2", ""},
        {"Parallélogramme", {"-2", "3"}, "-6 cm2", ""},
        {"Parallélogramme", {"0", "7"}, " 0 cm2", ""},
        {"Parallélogramme", {"5cm", "3"}, " 15 cm2", ""},
        {"Parallélogramme", {"2,5", "4"}, " 8 cm2", ""},
        {"Parallélogramme", {}, " 0 cm2", ""},
        {"Polygone régulier de n cotés", {"5", "6", "4"}, " 60 cm2", ""},
        {"Polygone régulier de n cotés", {"1.7320508", "6", "2"}, " 10.3923048 cm2", ""},
        {"Polygone régulier de n cotés", {"1", "1", "1"}, " .5 cm2", ""},
        {"Polygone régulier de n cotés", {"3", "2.5", "2"}, " 7.5 cm2", ""},
        {"Polygone régulier de n cotés", {"3", "0", "2"}, " 0 cm2", ""},
        {"Polygone régulier de n cotés", {"3", "-4", "2"}, "-12 cm2", ""},
        {"Polygone régulier de n cotés", {"-2", "6", "4"}, "-24 cm2", ""},
        // Read through the 15-digit number text: the full input would end in ...518.
        {"Polygone régulier de n cotés",
         {"0.1234567890123456", "3", "1"},
         " .185185183518519 cm2",
         ""},
        {"Polygone régulier de n cotés", {}, " 0 cm2", ""},
        {"Trapèze", {"6", "4", "3"}, " 15 cm2", ""},
        {"Trapèze", {"7", "2", "3"}, " 13.5 cm2", ""},
        {"Trapèze", {"5", "3", "2.5"}, " 10 cm2", ""},
        {"Trapèze", {"0.1", "0.2", "3"}, " .45 cm2", ""},
        {"Trapèze", {"6", "-4", "3"}, " 3 cm2", ""},
        {"Trapèze", {"-6", "4", "3"}, "-3 cm2", ""},
        {"Trapèze", {"5cm", "3", "2"}, " 8 cm2", ""},
        {"Trapèze", {}, " 0 cm2", ""},
        {"Triangle isocèle", {"4", "3"}, " 6 cm2", ""},
        {"Triangles quelconques", {"7", "3"}, " 10.5 cm2", ""},
        {"Triangle rectangle", {"0.5", "0.3"}, " .075 cm2", ""},
        {"Triangle rectangle", {"-4", "3"}, "-6 cm2", ""},
        {"Triangle isocèle", {"-4", "-3"}, " 6 cm2", ""},
        {"Triangles quelconques", {"4", "3"}, " 6 cm2", ""},
        {"Triangle rectangle", {"4", "3"}, " 6 cm2", ""},
        {"Triangle isocèle", {"abc", "3"}, " 0 cm2", ""},
        {"Triangles quelconques", {}, " 0 cm2", ""},
        {"Cône", {"3", "4"}, " 75.39816 cm2", " 37.69908 cm3"},
        {"Cône", {"1", "1"}, " 7.58446918541569 cm2", " 1.04719666666667 cm3"},
        {"Cône", {"2.5", "6"}, " 70.685775 cm2", " 39.269875 cm3"},
        {"Cône", {"3", "0"}, " 56.54862 cm2", " 0 cm3"},
        {"Cône", {"-3", "4"}, "-18.84954 cm2", " 37.69908 cm3"},
        {"Cône", {"2,5", "6"}, " 52.3046794976335 cm2", " 25.13272 cm3"},
        {"Cône", {}, " 0 cm2", " 0 cm3"},
        // Inputs whose last digit shows the factor formed at run time, the order of the steps
        // or where the divisor is applied; a literal factor or a regrouping gives another text.
        {"Cône", {"10", "0.7"}, " 629.086748983282 cm2", " 73.3037666666666 cm3"},
        {"Cylindre", {"2", "5"}, " 87.96452 cm2", " 62.8318 cm3"},
        {"Cylindre", {"1.5", "2"}, " 32.986695 cm2", " 14.137155 cm3"},
        {"Cylindre", {"1", "1"}, " 12.56636 cm2", " 3.14159 cm3"},
        {"Cylindre", {}, " 0 cm2", " 0 cm3"},
        {"Sphère", {"1"}, " 12.56636 cm2", " 4.18878666666667 cm3"},
        {"Sphère", {"0.5"}, " 3.14159 cm2", " .523598333333333 cm3"},
        {"Sphère", {"2"}, " 50.26544 cm2", " 33.5102933333333 cm3"},
        {"Sphère", {"-1"}, " 12.56636 cm2", "-4.18878666666667 cm3"},
        {"Sphère", {"-0.5"}, " 3.14159 cm2", "-.523598333333333 cm3"},
        {"Sphère", {}, " 0 cm2", " 0 cm3"},
        {"Sphère", {"2.8"}, " 98.5202624 cm2", " 91.9522449066666 cm3"},
        {"Sphère", {"5.8"}, " 422.7323504 cm2", " 817.282544106666 cm3"},
        {"Tore de révolution", {"2", "1"}, " 78.9567018248 cm2", " 39.4783509124 cm3"},
        {"Tore de révolution", {"3", "0.5"}, " 59.2175263686 cm2", " 14.80438159215 cm3"},
        {"Tore de révolution", {"1", "2"}, " 78.9567018248 cm2", " 78.9567018248 cm3"},
        {"Tore de révolution", {"2", "-1"}, "-78.9567018248 cm2", " 39.4783509124 cm3"},
        {"Tore de révolution", {}, " 0 cm2", " 0 cm3"},
        {"Ellipsoïde de révolution", {"1", "1", "1"}, "", " 4.18878666666667 cm3"},
        {"Ellipsoïde de révolution", {"2", "3", "4"}, "", " 100.53088 cm3"},
        {"Ellipsoïde de révolution", {"5", "3", "3"}, "", " 188.4954 cm3"},
        {"Ellipsoïde de révolution", {"0.5", "0.5", "0.5"}, "", " .523598333333333 cm3"},
        {"Ellipsoïde de révolution", {"10", "10", "10"}, "", " 4188.78666666667 cm3"},
        {"Ellipsoïde de révolution", {"-1", "1", "1"}, "", "-4.18878666666667 cm3"},
        {"Ellipsoïde de révolution", {"-1", "-1", "1"}, "", " 4.18878666666667 cm3"},
        {"Ellipsoïde de révolution", {}, "", " 0 cm3"},
        {"Ellipsoïde de révolution", {"2.8", "2.8", "2.8"}, "", " 91.9522449066666 cm3"},
        {"Fuseau", {"1", "90"}, " 3.14159 cm2", ""},
        {"Fuseau", {"1", "45"}, " 1.570795 cm2", ""},
        {"Fuseau", {"3", "60"}, " 18.84954 cm2", ""},
        {"Fuseau", {"10", "1"}, " 3.49065555555556 cm2", ""},
        {"Fuseau", {"0.5", "9"}, " .07853975 cm2", ""},
        {"Fuseau", {"2", "360"}, " 50.26544 cm2", ""},
        {"Fuseau", {"2", "720"}, " 100.53088 cm2", ""},
        {"Fuseau", {"1", "-90"}, "-3.14159 cm2", ""},
        {"Fuseau", {}, " 0 cm2", ""},
        {"Fuseau", {"1", "19"}, " .663224555555555 cm2", ""},
        {"Zone sphérique", {"2", "1"}, " 12.56636 cm2", ""},
        {"Zone sphérique", {"10", "0.5"}, " 31.4159 cm2", ""},
        {"Zone sphérique", {"3", "0.25"}, " 4.712385 cm2", ""},
        {"Zone sphérique", {"0.1", "0.1"}, " .0628318 cm2", ""},
        {"Zone sphérique", {"2", "4"}, " 50.26544 cm2", ""},
        {"Zone sphérique", {"1", "-1"}, "-6.28318 cm2", ""},
        {"Zone sphérique", {}, " 0 cm2", ""},
        {"Parallépipède rectangle", {"2", "3", "4"}, " 52 cm2", " 24 cm3"},
        {"Parallépipède rectangle", {"1.5", "2.5", "0.5"}, " 11.5 cm2", " 1.875 cm3"},
        {"Parallépipède rectangle", {"0.1", "0.2", "0.3"}, " .22 cm2", " .006 cm3"},
        {"Parallépipède rectangle", {"10", "10", "10"}, " 600 cm2", " 1000 cm3"},
        {"Parallépipède rectangle", {"-2", "3", "4"}, "-4 cm2", "-24 cm3"},
        {"Parallépipède rectangle", {"2,5", "3", "4"}, " 52 cm2", " 24 cm3"},
        {"Parallépipède rectangle", {"abc", "3", "4"}, " 24 cm2", " 0 cm3"},
        {"Parallépipède rectangle", {}, " 0 cm2", " 0 cm3"},
        {"Pyramide régulière à n faces", {"2", "3", "4", "5"}, " 25 cm2", " 5 cm3"},
        {"Pyramide régulière à n faces", {"2", "3", "6", "5"}, " 35 cm2", " 5 cm3"},
        {"Pyramide régulière à n faces", {"1", "1", "3", "1"}, " 2 cm2", " .166666666666667 cm3"},
        {"Pyramide régulière à n faces", {"3", "2", "4", "2.5"}, " 18.75 cm2", " 2.5 cm3"},
        // (c x a) / 2 times h / 3; c x a x h / 6 would end in ...666 cm3.
        {"Pyramide régulière à n faces",
         {"1", "7", "4", "8.2"},
         " 20.5 cm2",
         " 9.56666666666667 cm3"},
        {"Pyramide régulière à n faces", {"2", "3", "2.5", "5"}, " 17.5 cm2", " 5 cm3"},
        {"Pyramide régulière à n faces", {"2", "-3", "4", "5"}, " 25 cm2", "-5 cm3"},
        {"Pyramide régulière à n faces", {"2", "3", "0", "5"}, " 5 cm2", " 5 cm3"},
        {"Pyramide régulière à n faces", {}, " 0 cm2", " 0 cm3"},
        {"Tronc de pyramide régulière à n faces",
         {"4", "2", "3", "4", "5"},
         " 85 cm2",
         " 8.82842712474619 cm3"},
        {"Tronc de pyramide régulière à n faces", {"2", "2", "3", "4", "1"}, " 18 cm2", " 6 cm3"},
        {"Tronc de pyramide régulière à n faces",
         {"2", "1", "1", "4", "1"},
         " 11.5 cm2",
         " 1.47140452079103 cm3"},
        // h / 3 before the product; h times the sum, then / 3, would end in ...479 cm3.
        {"Tronc de pyramide régulière à n faces",
         {"1", "3", "5", "4", "2"},
         " 27 cm2",
         " 9.5534180126148 cm3"},
        {"Tronc de pyramide régulière à n faces", {"3", "0", "6", "4", "2"}, " 30 cm2", " 6 cm3"},
        {"Tronc de pyramide régulière à n faces",
         {"4", "2", "3", "0", "0"},
         " 25 cm2",
         " 8.82842712474619 cm3"},
        {"Tronc de pyramide régulière à n faces",
         {"-4", "-1", "3", "4", "5"},
         "-41.5 cm2",
         "-3 cm3"},
        {"Tronc de pyramide régulière à n faces", {}, " 0 cm2", " 0 cm3"},
    };
    // Counts the cases run for each entry name; operator[] starts an unseen name at zero.
    std::map<std::string, int> worked;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry + " " + join(c.inputs));
        // An unknown entry name throws here, before the count is taken.
        const Figure& figure = entry(c.entry);
        ++worked[c.entry];
        Fields fields;
        // The rows are built as the window would hand them over, so an empty or missing input is
        // computed as "0".
        Calculer(figure, rows(figure, c.inputs), ".", fields);
        EXPECT_EQ(fields.surfaceText(), c.surface);
        EXPECT_EQ(fields.volumeText(), c.volume);
        // The fields written are those the entry declares.
        EXPECT_EQ(fields.surface.has_value(), figure.champs != Champs::Volume);
        EXPECT_EQ(fields.volume.has_value(), figure.champs != Champs::Surface);
    }
    // Every entry of the catalogue is worked here: an entry cannot pass untested.
    for (Famille famille : {Famille::Surfaces, Famille::Volumes}) {
        // Only catalogue entries are checked, so cases for entries that are missing would already
        // have thrown in entry.
        for (const Figure& figure : Catalogue(famille)) {
            // operator[] yields zero for a name no case used, and that name is reported here.
            EXPECT_GT(worked[figure.nom], 0) << figure.nom << " has no worked result here";
        }
    }
}

// A number error ends the compute step: what was written before it stays, nothing after it is
// written. The surface is written before the volume is evaluated.
TEST(Catalogue, Errors) {
    using Cause = NumberError::Cause;
    // Cause is the reason the number error reports. The two field texts are those expected to
    // remain written after the throw.
    struct Case {
        std::string entry;
        std::vector<std::string> inputs;
        Cause cause;
        std::string surface; // "" where the field is not written
        std::string volume;
    };
    const Case cases[] = {
        // C x c negative: no square root for the volume.
        {"Tronc de pyramide régulière à n faces",
         {"4", "-1", "3", "4", "5"},
         Cause::NegativeRoot,
         " 50.5 cm2",
         ""},
        {"Tronc de pyramide régulière à n faces",
         {"-4", "1", "3", "4", "5"},
         Cause::NegativeRoot,
         "-18.5 cm2",
         ""},
        // The surface overflows: nothing is written.
        {"Sphère", {"1E+200"}, Cause::ResultTooLarge, "", ""},
        // Only the volume overflows: the surface stands alone.
        {"Sphère", {"1E+120"}, Cause::ResultTooLarge, " 1.256636E+241 cm2", ""},
        // An overflow in a sum, a product or a reading.
        {"Parallépipède rectangle", {"1E+300", "1E+300", "1"}, Cause::ResultTooLarge, "", ""},
        {"Cercle", {"1e200"}, Cause::ResultTooLarge, "", ""},
        {"Cercle", {"1e999"}, Cause::NumberTooLarge, "", ""},
        {"Trapèze", {"1E+308", "1E+308", "1"}, Cause::ResultTooLarge, "", ""},
        {"Ellipsoïde de révolution", {"1E+200", "1E+200", "1E+200"}, Cause::ResultTooLarge, "", ""},
        {"Ellipse", {"1e999", "1"}, Cause::NumberTooLarge, "", ""},
    };
    // Each case must end in a NumberError. A normal return is recorded as a failure, while any
    // other exception type is not caught here and ends the test.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry + " " + join(c.inputs));
        const Figure& figure = entry(c.entry);
        Fields fields;
        try {
            Calculer(figure, rows(figure, c.inputs), ".", fields);
            ADD_FAILURE() << "no error";
        } catch (const NumberError& error) {
            // what() is printed only when the cause differs, to show which step raised it.
            EXPECT_EQ(error.cause(), c.cause) << error.what();
        }
        // Checked after the catch, whichever way the call ended. Example: for Sphère with "1E+120"
        // the surface text stays written, while the volume overflow leaves the volume unwritten.
        EXPECT_EQ(fields.surfaceText(), c.surface);
        EXPECT_EQ(fields.volumeText(), c.volume);
    }
}

// The entries that read by the user's number format refuse a text that is no number, in any
// row: nothing is written and the error names the text.
TEST(Catalogue, TextThatIsNoNumber) {
    // Valid texts, one for each possible row; rows takes as many as the entry has.
    const std::vector<std::string> good = {"3", "2", "2.5", "7", "1.5"};
    // Letters, a number followed by a unit, blanks only, two decimal points and two signs. The
    // leading-number entries accept "5cm" and "abc", as the Results cases show, so only Locale
    // entries are checked here.
    const std::string bad[] = {"abc", "5cm", "   ", "1.5.2", "--3"};
    const auto entries = testing::entriesReadBy(Lecture::Locale);
    // Guards against the loop passing without checking any entry.
    ASSERT_FALSE(entries.empty());
    for (const Figure& figure : entries) {
        const std::string name = figure.nom;
        const std::vector<std::string> inputs = rows(figure, good);
        Fields computed;
        // Baseline run with only valid texts. Because it succeeds and writes a field, any error
        // below comes from the single bad text.
        ASSERT_NO_THROW(Calculer(figure, inputs, ".", computed)) << name;
        ASSERT_TRUE(computed.surface || computed.volume) << name;
        for (const std::string& text : bad) {
            // Each bad text is placed in one row at a time, with every other row left valid, so an
            // error cannot depend on which row holds it.
            for (std::size_t row = 0; row < inputs.size(); ++row) {
                SCOPED_TRACE(name + " row " + std::to_string(row + 1) + " \"" + text + "\"");
                std::vector<std::string> typed = inputs;
                typed[row] = text;
                Fields fields;
                try {
                    Calculer(figure, typed, ".", fields);
                    ADD_FAILURE() << "no error";
                } catch (const NumberError& error) {
                    // Blanks only get their own cause, and the typed text is not compared for that
                    // cause.
                    if (text == "   ") {
                        EXPECT_EQ(error.cause(), NumberError::Cause::BlankText);
                    } else {
                        EXPECT_EQ(error.cause(), NumberError::Cause::NotANumber);
                        // For the other bad texts the error carries the text as typed, unchanged.
                        EXPECT_EQ(error.typed(), text);
                    }
                }
                // Nothing is written, even when the bad text sits in a later row, so every row is
                // read before any field is written.
                EXPECT_FALSE(fields.surface.has_value());
                EXPECT_FALSE(fields.volume.has_value());
            }
        }
    }
}

// With "," as the user's decimal separator.
TEST(Catalogue, FrenchDecimalComma) {
    // Only the surface is compared here; every case below writes only a surface.
    struct Case {
        std::string entry;
        std::vector<std::string> inputs;
        std::string surface;
    };
    // With "," as the separator, "0,5" for Ellipse gives the same text as "0.5" gave with "." in
    // the Results cases.
    const Case cases[] = {
        {"Ellipse", {"0,5", "0,5"}, " .7853975 cm2"},
        {"Polygone régulier de n cotés", {"1,5", "2", "2"}, " 3 cm2"},
        {"Secteurs circulaires de a radians", {"10", "1,5"}, " 25.1252506697973 cm2"},
        {"Secteurs circulaires de a degrés", {"10", "45"}, " 39.269875 cm2"},
        // The other entries end the number at the comma whatever the user's format.
        {"Cercle", {"2,5"}, " 12.56636 cm2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry + " " + join(c.inputs));
        const Figure& figure = entry(c.entry);
        Fields fields;
        // "," is passed as the user's decimal separator for every case in this loop.
        Calculer(figure, rows(figure, c.inputs), ",", fields);
        EXPECT_EQ(fields.surfaceText(), c.surface);
    }
    // Every entry, by its reading rule: "2,5" in each row reads as 2.5 where the rule is the
    // user's number format, as 2 where it is the leading number.
    for (Famille famille : {Famille::Surfaces, Famille::Volumes}) {
        for (const Figure& figure : Catalogue(famille)) {
            SCOPED_TRACE(figure.nom);
            // Decides what "2,5" must mean for this entry: the Locale rule reads it as 2.5, and
            // the leading-number rule reads it as 2.
            const bool locale = figure.lecture == Lecture::Locale;
            Fields comma;
            // Five texts cover every row, since no entry has more than five; rows drops the
            // extras.
            Calculer(figure, rows(figure, {"2,5", "2,5", "2,5", "2,5", "2,5"}), ",", comma);
            const std::string point = locale ? "2.5" : "2";
            Fields expected;
            // The reference run uses "." with the value each rule should read, so any difference
            // comes from the reading alone.
            Calculer(figure, rows(figure, {point, point, point, point, point}), ".", expected);
            // Comparing the optionals checks both that a field is written and what it says.
            EXPECT_EQ(comma.surface, expected.surface);
            EXPECT_EQ(comma.volume, expected.volume);
        }
    }
}

} // namespace
} // namespace kalimo
