// The figure procedures through the real main window: the results of every entry, what each
// prepare step shows, the errors of the number rules, and names typed into the list.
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

std::string join(const std::vector<std::string>& texts) {
    std::string result;
    for (const std::string& t : texts) {
        result += "\"" + t + "\" ";
    }
    return result;
}

TEST_F(Figures, Results) {
    struct Case {
        std::string entry;
        std::vector<std::string> inputs;
        std::string surface; // "" where the field is not written
        std::string volume;
    };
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry + " " + join(c.inputs));
        compute(c.entry, c.inputs);
        EXPECT_EQ(f().ResultSur.Text(), c.surface);
        EXPECT_EQ(f().ResultVol.Text(), c.volume);
        // The boxes keep what was typed; the empty ones, hidden ones included, hold "0".
        for (int row = 1; row <= 5; ++row) {
            const std::size_t i = std::size_t(row - 1);
            EXPECT_EQ(box(row).Text(),
                      i < c.inputs.size() && !c.inputs[i].empty() ? c.inputs[i] : "0");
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

// The entries that read by the user's number format refuse a text that is no number: the user
// is told, no surface stands, the boxes keep what was typed and the window goes on.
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
    const std::string bad[] = {"abc", "5cm", "   ", "1.5.2", "--3"};
    for (const Entry& e : entries) {
        choose(e.name);
        for (const std::string& text : bad) {
            for (std::size_t row = 0; row < e.inputs.size(); ++row) {
                SCOPED_TRACE(e.name + " row " + std::to_string(row + 1) + " \"" + text + "\"");
                typeRows(e.inputs);
                click(f().Calcul);
                ASSERT_EQ(f().ResultSur.Text(), e.surface);
                ASSERT_TRUE(messages.empty());

                std::vector<std::string> typed = e.inputs;
                typed[row] = text;
                typeRows(typed);
                click(f().Calcul);
                ASSERT_EQ(messages.size(), 1u);
                if (text != "   ") {
                    EXPECT_NE(messages[0].find(text), std::string::npos) << messages[0];
                }
                EXPECT_EQ(f().ResultSur.Text(), "");
                for (std::size_t i = 0; i < typed.size(); ++i) {
                    EXPECT_EQ(box(int(i) + 1).Text(), typed[i]);
                }
                messages.clear();
            }
        }
    }
}

TEST_F(Figures, FrenchDecimalComma) {
    app().SetDecimalSeparator(",");
    struct Case {
        std::string entry;
        std::vector<std::string> inputs;
        std::string surface;
    };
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
        compute(c.entry, c.inputs);
        EXPECT_EQ(f().ResultSur.Text(), c.surface);
    }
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
