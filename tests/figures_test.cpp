// The figures through the real main window: what each prepare step shows, each entry's rows
// going to its compute step and its results into their fields, what the window shows when a
// computation fails, and names typed into the list.
#include "figures/catalogue.h"
#include "tests/support/calculator.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <algorithm>

namespace kalimo::testing {
namespace {

class Figures : public CalculatorTest {
  protected:
    bool plane(const std::string& entry) {
        const auto& noms = f().NomsSurfaces;
        return std::find(noms.begin(), noms.end(), entry) != noms.end();
    }
    void typeRows(const std::vector<std::string>& inputs) {
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            type(box(int(i) + 1), inputs[i]);
        }
    }
    forms::TextBox& box(int row) {
        forms::TextBox* boxes[] = {&f().Text1, &f().Text2, &f().Text3, &f().Text4, &f().Text5};
        return *boxes[row - 1];
    }
};

// Each entry through the window: the rows it reads, top first, go to its compute step, the
// results come back into their fields, and the empty boxes, hidden ones included, hold "0".
// The results themselves are the catalogue's (catalogue_test).
TEST_F(Figures, EachEntryComputesItsRowsIntoTheFields) {
    // Distinct values, so that rows read in another order give other results.
    const std::vector<std::string> typed = {"3", "2", "2.5", "7", "1.5"};
    for (Famille famille : {Famille::Surfaces, Famille::Volumes}) {
        for (const Figure& figure : Catalogue(famille)) {
            SCOPED_TRACE(figure.nom);
            const int n = figure.nombreLignes();
            const std::vector<std::string> inputs(typed.begin(), typed.begin() + n);
            compute(figure.nom, inputs);

            std::vector<std::string> boxes;
            for (int row = 1; row <= 5; ++row) {
                const std::size_t i = std::size_t(row - 1);
                EXPECT_EQ(box(row).Text(), row <= n ? typed[i] : "0") << "row " << row;
                boxes.push_back(box(row).Text());
            }
            struct Expected : Resultats {
                std::string surface;
                std::string volume;
                void EcrireSurface(const std::string& texte) override { surface = texte; }
                void EcrireVolume(const std::string& texte) override { volume = texte; }
            } expected;
            Calculer(figure, boxes, ".", expected);
            ASSERT_FALSE(expected.surface.empty() && expected.volume.empty());
            EXPECT_EQ(f().ResultSur.Text(), expected.surface);
            EXPECT_EQ(f().ResultVol.Text(), expected.volume);
        }
    }
    EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(Figures, Preparations) {
    struct Case {
        std::string entry;
        std::vector<std::string> captions; // rows 1 to n
        std::vector<std::string> units;
        int diagram;
        int formula;
        bool volumeShown;
    };
    const Case cases[] = {
        {"Cercle", {"Rayon (R) :"}, {"cm"}, 0, 0, false},
        {"Couronne circulaire",
         {"Grand Rayon (R) :", "Petit Rayon (r) :"},
         {"cm", "cm"},
         1,
         1,
         false},
        {"Ellipse", {"Grand rayon (a)", "Petit rayon (b)"}, {"cm", "cm"}, 2, 2, false},
        {"Parallélogramme", {"Base (B) :", "Hauteur (h) :"}, {"cm", "cm"}, 3, 3, false},
        {"Polygone régulier de n cotés",
         {"Petit rayon (a) :", "Nombre de cotés (n) :", "Largeur du coté (c) :"},
         {"cm", "cotés", "cm"},
         4,
         4,
         false},
        {"Secteurs circulaires de a degrés",
         {"Rayon (R) :", "Angle (a) :"},
         {"cm", "degrés"},
         5,
         5,
         false},
        {"Secteurs circulaires de a radians",
         {"Rayon (R) :", "Angle (a) :"},
         {"cm", "radians"},
         6,
         6,
         false},
        {"Trapèze",
         {"Grande Base (B) :", "Petite Base (b) :", "Hauteur (h) :"},
         {"cm", "cm", "cm"},
         7,
         7,
         false},
        {"Triangle isocèle", {"Base (b) :", "Hauteur (h) :"}, {"cm", "cm"}, 8, 8, false},
        {"Triangles quelconques", {"Base (b) :", "Hauteur (h) :"}, {"cm", "cm"}, 9, 8, false},
        {"Triangle rectangle", {"Base (b) :", "Hauteur (h) :"}, {"cm", "cm"}, 10, 8, false},
        {"Cône", {"Rayon (R) :", "Hauteur (h) :"}, {"cm", "cm"}, 0, 0, true},
        {"Cylindre", {"Rayon (R) :", "Hauteur (h) :"}, {"cm", "cm"}, 1, 1, true},
        {"Ellipsoïde de révolution",
         {"Rayon (a) :", "Rayon (b) :", "Rayon (c) :"},
         {"cm", "cm", "cm"},
         2,
         2,
         true},
        {"Fuseau", {"Rayon (R) :", "Angle (a) :"}, {"cm", "degrés"}, 3, 3, false},
        // After the lune, the next solid shows the volume field again.
        {"Parallépipède rectangle",
         {"Longueur (l) :", "Largeur (L) :", "Hauteur (h) :"},
         {"cm", "cm", "cm"},
         4,
         4,
         true},
        {"Pyramide régulière à n faces",
         {"Coté (c) :", "Hauteur (h) :", "Nombre de cotés (n) :", "Hauteur (a) :"},
         {"cm", "cm", "cotés", "cm"},
         5,
         5,
         true},
        {"Sphère", {"Rayon (R) :"}, {"cm"}, 6, 6, true},
        {"Tore de révolution",
         {"Grand rayon (R) :", "Petit rayon (r) :"},
         {"cm", "cm"},
         7,
         7,
         true},
        {"Tronc de pyramide régulière à n faces",
         {"Grande base (C) :", "Petite base (c) :", "Hauteur (h) :", "Nombre de cotés (n) :",
          "Hauteur (a) :"},
         {"cm", "cm", "cm", "cotés", "cm"},
         8,
         8,
         true},
        {"Zone sphérique", {"Rayon (R) :", "Hauteur (h) :"}, {"cm", "cm"}, 9, 9, false},
        {"Cône", {"Rayon (R) :", "Hauteur (h) :"}, {"cm", "cm"}, 0, 0, true},
    };
    // The triangles' diagrams must differ for the choice among them to show.
    const QImage t8 = f().PicSur.Cell(8).image();
    const QImage t9 = f().PicSur.Cell(9).image();
    const QImage t10 = f().PicSur.Cell(10).image();
    ASSERT_FALSE(t8 == t9 || t9 == t10 || t8 == t10);

    forms::Label* legendes[] = {&f().Label1, &f().Label2, &f().Label3, &f().Label4, &f().Label11};
    forms::Label* unites[] = {&f().Label5, &f().Label6, &f().Label7, &f().Label8, &f().Label12};
    bool planeShown = false;
    bool solidsShown = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const bool isPlane = plane(c.entry);
        // One family button per family, then picks from one entry to the next.
        if (isPlane ? !planeShown : !solidsShown) {
            click(isPlane ? f().Surface : f().Volume);
            planeShown = isPlane;
            solidsShown = !isPlane;
        }
        // A result beforehand, for the prepare step to empty.
        type(f().Text1, "2");
        click(f().Calcul);
        pick(c.entry);
        const int n = int(c.captions.size());
        EXPECT_EQ(rowsShown(), n);
        EXPECT_EQ(f().Masque, Variant::integer(std::int16_t(n)));
        EXPECT_EQ(f().Masque.kind(), Variant::Kind::Integer);
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(legendes[i]->Caption(), c.captions[std::size_t(i)]) << "row " << i + 1;
            EXPECT_EQ(unites[i]->Caption(), c.units[std::size_t(i)]) << "row " << i + 1;
        }
        const forms::PictureGrid& diagrams = isPlane ? f().PicSur : f().PicVol;
        const forms::PictureGrid& formulas = isPlane ? f().PicForSur : f().PicForVol;
        const QImage diagram = diagrams.Cell(c.diagram).image();
        const QImage formula = formulas.Cell(c.formula).image();
        ASSERT_FALSE(diagram.isNull());
        ASSERT_FALSE(formula.isNull());
        EXPECT_TRUE(f().Schema.GetPicture().image() == diagram);
        EXPECT_TRUE(f().Formule.GetPicture().image() == formula);
        EXPECT_TRUE(f().Label9.Visible());
        EXPECT_TRUE(f().ResultSur.Visible());
        EXPECT_EQ(f().Label10.Visible(), c.volumeShown);
        EXPECT_EQ(f().ResultVol.Visible(), c.volumeShown);
        EXPECT_EQ(f().ResultSur.Text(), "");
        EXPECT_EQ(f().ResultVol.Text(), "");
    }
}

// A text that is no number in an entry that reads by the user's number format: the user is
// told, no surface stands, the boxes keep what was typed and the window goes on. Which texts are
// refused is the catalogue's (catalogue_test).
TEST_F(Figures, TextThatIsNoNumber) {
    struct Entry {
        std::string name;
        std::vector<std::string> inputs;
        std::string surface;
    };
    const Entry entries[] = {
        {"Ellipse", {"3", "2"}, " 18.84954 cm2"},
        {"Polygone régulier de n cotés", {"5", "6", "4"}, " 60 cm2"},
        {"Secteurs circulaires de a degrés", {"2", "90"}, " 3.14159 cm2"},
        {"Secteurs circulaires de a radians", {"2", "2"}, " 2.18140514634864 cm2"},
    };
    const std::string text = "5cm";
    for (const Entry& e : entries) {
        choose(e.name);
        for (std::size_t row = 0; row < e.inputs.size(); ++row) {
            SCOPED_TRACE(e.name + " row " + std::to_string(row + 1));
            typeRows(e.inputs);
            click(f().Calcul);
            ASSERT_EQ(f().ResultSur.Text(), e.surface);
            ASSERT_TRUE(messages.empty());

            std::vector<std::string> typed = e.inputs;
            typed[row] = text;
            typeRows(typed);
            click(f().Calcul);
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_NE(messages[0].find(text), std::string::npos) << messages[0];
            EXPECT_EQ(f().ResultSur.Text(), "");
            for (std::size_t i = 0; i < typed.size(); ++i) {
                EXPECT_EQ(box(int(i) + 1).Text(), typed[i]);
            }
            messages.clear();
        }
    }
}

// The user's decimal separator reaches the entries that read by it.
TEST_F(Figures, FrenchDecimalComma) {
    app().SetDecimalSeparator(",");
    compute("Ellipse", {"0,5", "0,5"});
    EXPECT_EQ(f().ResultSur.Text(), " .7853975 cm2");
    compute("Polygone régulier de n cotés", {"1,5", "2", "2"});
    EXPECT_EQ(f().ResultSur.Text(), " 3 cm2");
    EXPECT_TRUE(messages.empty());
}

TEST_F(Figures, FrustumWithBasesOfOppositeSigns) {
    compute("Tronc de pyramide régulière à n faces", {"4", "2", "3", "4", "5"});
    ASSERT_EQ(f().ResultVol.Text(), " 8.82842712474619 cm3");
    typeRows({"4", "-1", "3", "4", "5"});
    click(f().Calcul);
    EXPECT_EQ(f().ResultSur.Text(), " 50.5 cm2");
    EXPECT_EQ(f().ResultVol.Text(), "");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("le volume ne peut pas être calculé pour ces dimensions"),
              std::string::npos)
        << messages[0];
}

TEST_F(Figures, NumbersBeyondTheDoubleRange) {
    // The surface overflows: nothing is written.
    compute("Sphère", {"1E+200"});
    EXPECT_EQ(f().ResultSur.Text(), "");
    EXPECT_EQ(f().ResultVol.Text(), "");
    EXPECT_EQ(messages.size(), 1u);
    // Only the volume overflows: the surface stands alone.
    type(f().Text1, "1E+120");
    click(f().Calcul);
    EXPECT_EQ(f().ResultSur.Text(), " 1.256636E+241 cm2");
    EXPECT_EQ(f().ResultVol.Text(), "");
    EXPECT_EQ(messages.size(), 2u);
    // An overflow in a sum, a quotient or a reading is told alike.
    compute("Parallépipède rectangle", {"1E+300", "1E+300", "1"});
    EXPECT_EQ(f().ResultSur.Text(), "");
    compute("Cercle", {"1e999"});
    EXPECT_EQ(f().ResultSur.Text(), "");
    EXPECT_EQ(messages.size(), 4u);
    type(f().Text1, "1");
    click(f().Calcul);
    EXPECT_EQ(f().ResultSur.Text(), " 3.14159 cm2");
}

// A name typed into the list computes that figure over the boxes as they are, whatever the
// family shown: hidden boxes hold "0", hidden fields are written, a field the figure does not
// write keeps its text, and only the figure's own rows are read. Nothing shown changes.
TEST_F(Figures, TypedNames) {
    struct Case {
        std::string prepared; // computed first with the inputs
        std::vector<std::string> inputs;
        std::string typed;
        std::string surface;
        std::string volume;
    };
    const Case cases[] = {
        {"Cercle", {"3"}, "Cône", " 56.54862 cm2", " 0 cm3"},
        {"Trapèze", {"1", "1", "1"}, "Ellipsoïde de révolution", " 1 cm2", " 4.18878666666667 cm3"},
        {"Triangle isocèle", {"4", "3"}, "Zone sphérique", " 75.39816 cm2", ""},
        {"Sphère", {"1"}, "Fuseau", " 0 cm2", " 4.18878666666667 cm3"},
        {"Cône", {"3", "4"}, "Triangle rectangle", " 6 cm2", " 37.69908 cm3"},
        {"Tronc de pyramide régulière à n faces",
         {"2", "3", "4", "9", "9"},
         "Parallépipède rectangle",
         " 52 cm2",
         " 24 cm3"},
        {"Tronc de pyramide régulière à n faces",
         {"2", "3", "4", "5", "9"},
         "Pyramide régulière à n faces",
         " 25 cm2",
         " 5 cm3"},
        {"Tronc de pyramide régulière à n faces",
         {"1", "9", "9", "9", "9"},
         "Sphère",
         " 12.56636 cm2",
         " 4.18878666666667 cm3"},
        {"Pyramide régulière à n faces",
         {"5", "3", "9", "9"},
         "Parallélogramme",
         " 15 cm2",
         " 22.5 cm3"},
        {"Pyramide régulière à n faces",
         {"3", "4", "9", "9"},
         "Cône",
         " 75.39816 cm2",
         " 37.69908 cm3"},
        {"Trapèze", {"2", "3", "9"}, "Couronne circulaire", "-15.70795 cm2", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prepared + " then " + c.typed);
        compute(c.prepared, c.inputs);
        const int rows = rowsShown();
        const QImage schema = f().Schema.GetPicture().image();
        const QImage formule = f().Formule.GetPicture().image();
        const bool volumeShown = f().ResultVol.Visible();
        const std::string caption = f().Label2.Caption();

        typeInList(c.typed);
        click(f().Calcul);
        EXPECT_EQ(f().ResultSur.Text(), c.surface);
        EXPECT_EQ(f().ResultVol.Text(), c.volume);
        EXPECT_EQ(rowsShown(), rows);
        EXPECT_TRUE(f().Schema.GetPicture().image() == schema);
        EXPECT_TRUE(f().Formule.GetPicture().image() == formule);
        EXPECT_EQ(f().ResultVol.Visible(), volumeShown);
        EXPECT_EQ(f().Label2.Caption(), caption);
    }
    EXPECT_TRUE(messages.empty());
}

} // namespace
} // namespace kalimo::testing
