// The figures through the real main window: what each prepare step shows, each entry's rows
// going to its compute step and its results into their fields, what the window shows when a
// computation fails, and names typed into the list.
#include "figures/catalogue.h"
#include "tests/support/calculator.h"
#include "tests/support/entries.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QTest>

namespace kalimo::testing {
namespace {

// The result texts of a compute step run without the window.
struct Expected : Resultats {
    std::string surface;
    std::string volume;

  private:
    void EcrireSurface(const std::string& texte) override { surface = texte; }
    void EcrireVolume(const std::string& texte) override { volume = texte; }
};

class Figures : public CalculatorTest {
  protected:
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
            Expected expected;
            Calculer(figure, boxes, ".", expected);
            ASSERT_FALSE(expected.surface.empty() && expected.volume.empty());
            EXPECT_EQ(f().ResultSur.Text(), expected.surface);
            EXPECT_EQ(f().ResultVol.Text(), expected.volume);
        }
    }
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// Each entry's prepare step shows what the catalogue says of the entry (catalogue_test pins
// that): the caption and unit of each of its rows and no other row, its diagram and formula
// cells, the volume field only for a solid with a volume, and empty result fields. The entries
// are picked one after the other in list order, then the first solid again after the last one,
// which hides the volume field.
TEST_F(Figures, Preparations) {
    std::vector<const Figure*> picks;
    for (Famille famille : {Famille::Surfaces, Famille::Volumes}) {
        for (const Figure& figure : Catalogue(famille)) {
            picks.push_back(&figure);
        }
    }
    picks.push_back(&Catalogue(Famille::Volumes).front());

    forms::Label* legendes[] = {&f().Label1, &f().Label2, &f().Label3, &f().Label4, &f().Label11};
    forms::Label* unites[] = {&f().Label5, &f().Label6, &f().Label7, &f().Label8, &f().Label12};
    struct Shown {
        Famille famille;
        int cell;
        QImage diagram;
    };
    std::vector<Shown> diagramsShown;
    bool planeShown = false;
    bool solidsShown = false;
    for (const Figure* figure : picks) {
        SCOPED_TRACE(figure->nom);
        const bool isPlane = figure->famille == Famille::Surfaces;
        // One family button per family, then picks from one entry to the next.
        if (isPlane ? !planeShown : !solidsShown) {
            click(isPlane ? f().Surface : f().Volume);
            planeShown = isPlane;
            solidsShown = !isPlane;
        }
        // A result beforehand, for the prepare step to empty.
        type(f().Text1, "2");
        click(f().Calcul);
        pick(figure->nom);
        const int n = figure->nombreLignes();
        EXPECT_EQ(rowsShown(), n);
        EXPECT_EQ(f().Masque, Variant::integer(std::int16_t(n)));
        EXPECT_EQ(f().Masque.kind(), Variant::Kind::Integer);
        for (int i = 0; i < n; ++i) {
            const Ligne& ligne = figure->lignes[std::size_t(i)];
            EXPECT_EQ(legendes[i]->Caption(), ligne.legende) << "row " << i + 1;
            EXPECT_EQ(unites[i]->Caption(), ligne.unite) << "row " << i + 1;
        }
        const forms::PictureGrid& diagrams = isPlane ? f().PicSur : f().PicVol;
        const forms::PictureGrid& formulas = isPlane ? f().PicForSur : f().PicForVol;
        const QImage diagram = diagrams.Cell(figure->schema).image();
        const QImage formula = formulas.Cell(figure->formule).image();
        ASSERT_FALSE(diagram.isNull());
        ASSERT_FALSE(formula.isNull());
        EXPECT_TRUE(f().Schema.GetPicture().image() == diagram);
        EXPECT_TRUE(f().Formule.GetPicture().image() == formula);
        // An entry of another diagram cell shows another picture, so that the choice among the
        // three triangles, which share their formula, shows.
        for (const Shown& other : diagramsShown) {
            if (other.famille == figure->famille && other.cell != figure->schema) {
                EXPECT_FALSE(other.diagram == diagram) << "the picture of cell " << other.cell;
            }
        }
        diagramsShown.push_back({figure->famille, figure->schema, diagram});
        const bool volumeShown = !isPlane && !figure->cacheVolume();
        EXPECT_TRUE(f().Label9.Visible());
        EXPECT_TRUE(f().ResultSur.Visible());
        EXPECT_EQ(f().Label10.Visible(), volumeShown);
        EXPECT_EQ(f().ResultVol.Visible(), volumeShown);
        EXPECT_EQ(f().ResultSur.Text(), "");
        EXPECT_EQ(f().ResultVol.Text(), "");
    }
}

// A text that is no number in an entry that reads by the user's number format: the user is
// told, no result stands, the boxes keep what was typed and the window goes on. Which texts are
// refused is the catalogue's (catalogue_test).
TEST_F(Figures, TextThatIsNoNumber) {
    const std::vector<std::string> good = {"3", "2", "2.5", "7", "1.5"};
    const std::string text = "5cm";
    const auto entries = entriesReadBy(Lecture::Locale);
    ASSERT_FALSE(entries.empty());
    for (const Figure& figure : entries) {
        const std::string name = figure.nom;
        const std::vector<std::string> inputs(good.begin(), good.begin() + figure.nombreLignes());
        Expected expected;
        Calculer(figure, inputs, ".", expected);
        choose(name);
        for (std::size_t row = 0; row < inputs.size(); ++row) {
            SCOPED_TRACE(name + " row " + std::to_string(row + 1));
            typeRows(inputs);
            click(f().Calcul);
            ASSERT_EQ(f().ResultSur.Text(), expected.surface);
            ASSERT_EQ(f().ResultVol.Text(), expected.volume);
            ASSERT_TRUE(messages.empty());

            std::vector<std::string> typed = inputs;
            typed[row] = text;
            typeRows(typed);
            click(f().Calcul);
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_NE(messages[0].find(text), std::string::npos) << messages[0];
            EXPECT_EQ(f().ResultSur.Text(), "");
            EXPECT_EQ(f().ResultVol.Text(), "");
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
