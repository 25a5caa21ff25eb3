// The main window driven through its real widgets: start, family buttons, list, "&Calcul",
// the guard around errors, the about window and the end of the program.
#include "main_window/stored_description.h"
#include "tests/support/calculator.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace kalimo::testing {
namespace {

using Kind = Variant::Kind;

class MainWindow : public CalculatorTest {
  protected:
    // The captions and units of the figure's rows.
    void expectRowsOf(const Figure& figure) {
        forms::Label* legendes[] = {&f().Label1, &f().Label2, &f().Label3, &f().Label4,
                                    &f().Label11};
        forms::Label* unites[] = {&f().Label5, &f().Label6, &f().Label7, &f().Label8, &f().Label12};
        for (int i = 0; i < figure.nombreLignes(); ++i) {
            EXPECT_EQ(legendes[i]->Caption(), figure.lignes[std::size_t(i)].legende) << i + 1;
            EXPECT_EQ(unites[i]->Caption(), figure.lignes[std::size_t(i)].unite) << i + 1;
        }
    }
};

std::vector<std::string> items(const forms::ComboBox& list) {
    std::vector<std::string> result;
    for (int i = 0; i < list.ListCount(); ++i) {
        result.push_back(list.List(i));
    }
    return result;
}

TEST_F(MainWindow, StartsWithTheListTextAndNoRowsOrResults) {
    EXPECT_EQ(f().window().Caption(), "Kalimo");
    EXPECT_EQ(f().Liste.Text(), "Cliquer sur un bouton pour commencer");
    EXPECT_EQ(f().Liste.ListCount(), 0);
    EXPECT_EQ(rowsShown(), 0);
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &f().Label9, &f().Label10, &f().ResultSur, &f().ResultVol}) {
        EXPECT_FALSE(c->Visible()) << c->name();
    }
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &f().Surface, &f().Volume, &f().Liste, &f().Schema, &f().Formule, &f().Calcul,
             &f().Command, &f().Quitter, &f().window().control<forms::Label>("Label13")}) {
        EXPECT_TRUE(c->Visible()) << c->name();
    }
    EXPECT_TRUE(f().Schema.GetPicture().isNull());
    EXPECT_TRUE(f().Formule.GetPicture().isNull());
    EXPECT_EQ(f().Formule.Width(), 2700);
    EXPECT_EQ(f().Formule.Height(), 855);
    EXPECT_EQ(f().Calc, Variant::integer(1));
    EXPECT_TRUE(f().Masque.isEmpty());
    EXPECT_TRUE(f().Vol.isEmpty());
    EXPECT_EQ(f().about(), nullptr);
    // The grids decode nothing at start: their bitmaps stay in the stored description.
    const forms::Bytes stored = storedForm1Description();
    for (const forms::PictureGrid* grid :
         {&f().PicSur, &f().PicForSur, &f().PicVol, &f().PicForVol}) {
        const auto at = [](forms::Bytes bytes) { return std::uintptr_t(bytes.data()); };
        EXPECT_GE(at(grid->bitmapFile()), at(stored)) << grid->name();
        EXPECT_LE(at(grid->bitmapFile()) + grid->bitmapFile().size(), at(stored) + stored.size())
            << grid->name();
    }
}

TEST_F(MainWindow, CalculBeforeAnyFamilyChangesNothing) {
    click(f().Calcul);
    EXPECT_EQ(f().Calc, Variant::integer(2));
    EXPECT_EQ(rowsShown(), 0);
    EXPECT_FALSE(f().ResultSur.Visible());
    EXPECT_EQ(f().Text1.Text(), "");
    EXPECT_TRUE(messages.empty());
}

TEST_F(MainWindow, FamilyButtonsFillTheListAndPrepareTheFirstFigure) {
    // The names of each family in list order, as the catalogue gives them (catalogue_test).
    std::vector<std::string> plane;
    for (const Figure& figure : Catalogue(Famille::Surfaces)) {
        plane.push_back(figure.nom);
    }
    std::vector<std::string> solids;
    for (const Figure& figure : Catalogue(Famille::Volumes)) {
        solids.push_back(figure.nom);
    }
    const Figure& firstPlane = Catalogue(Famille::Surfaces).front();
    const Figure& firstSolid = Catalogue(Famille::Volumes).front();
    for (int round = 0; round < 2; ++round) {
        click(f().Surface);
        EXPECT_EQ(items(f().Liste), plane);
        EXPECT_EQ(f().Liste.Text(), firstPlane.nom);
        EXPECT_EQ(f().Vol, Variant::integer(0));
        EXPECT_EQ(rowsShown(), firstPlane.nombreLignes());
        expectRowsOf(firstPlane);
        EXPECT_EQ(f().Masque, Variant::integer(std::int16_t(firstPlane.nombreLignes())));
        EXPECT_TRUE(f().Label9.Visible() && f().ResultSur.Visible());
        EXPECT_FALSE(f().Label10.Visible() || f().ResultVol.Visible());
        EXPECT_EQ(f().ResultSur.Text(), "");
        EXPECT_EQ(f().Formule.Width(), 2700);
        EXPECT_EQ(f().Formule.Height(), 855);
        EXPECT_EQ(f().Formule.widget()->size(), QSize(180, 57));
        EXPECT_FALSE(f().Schema.GetPicture().isNull());
        EXPECT_EQ(QApplication::focusWidget(), f().Text1.widget());

        click(f().Volume);
        EXPECT_EQ(items(f().Liste), solids);
        EXPECT_EQ(f().Liste.Text(), firstSolid.nom);
        EXPECT_EQ(f().Vol, Variant::integer(1));
        EXPECT_EQ(rowsShown(), firstSolid.nombreLignes());
        expectRowsOf(firstSolid);
        EXPECT_TRUE(f().Label9.Visible() && f().ResultSur.Visible());
        EXPECT_TRUE(f().Label10.Visible() && f().ResultVol.Visible());
        EXPECT_EQ(f().Formule.Width(), 2940);
        EXPECT_EQ(f().Formule.Height(), 1281);
        EXPECT_EQ(f().Formule.widget()->size(), QSize(196, 85));
        EXPECT_EQ(QApplication::focusWidget(), f().Text1.widget());
    }
    click(f().Volume);
    EXPECT_EQ(f().Liste.ListCount(), Form1::kVolumes);
}

TEST_F(MainWindow, PickingAnItemEmptiesTheBoxesAndPreparesItAgain) {
    click(f().Surface);
    type(f().Text1, "7");
    click(f().Calcul);
    EXPECT_EQ(f().ResultSur.Text(), " 153.93791 cm2");
    pick("Cercle");
    EXPECT_EQ(f().Text1.Text(), "");
    EXPECT_EQ(f().ResultSur.Text(), "");
    EXPECT_EQ(f().Calc, Variant::integer(1));
    EXPECT_EQ(rowsShown(), 1);
}

TEST_F(MainWindow, CircleResults) {
    struct Case {
        std::string input;
        std::string surface;
        std::string text1After;
    };
    const Case cases[] = {{"2", " 12.56636 cm2", "2"},   {"2.5", " 19.6349375 cm2", "2.5"},
                          {"abc", " 0 cm2", "abc"},      {"", " 0 cm2", "0"},
                          {"-2", " 12.56636 cm2", "-2"}, {"0.1", " .0314159 cm2", "0.1"}};
    click(f().Surface);
    for (const Case& c : cases) {
        type(f().Text1, c.input);
        click(f().Calcul);
        EXPECT_EQ(f().ResultSur.Text(), c.surface) << c.input;
        EXPECT_EQ(f().Text1.Text(), c.text1After) << c.input;
        // The hidden boxes are filled too.
        EXPECT_EQ(f().Text5.Text(), "0");
        EXPECT_FALSE(f().Text5.Visible());
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(MainWindow, AltCPressesCalcul) {
    click(f().Surface);
    type(f().Text1, "2");
    QTest::keyClick(f().Text1.widget(), Qt::Key_C, Qt::AltModifier);
    // The button shows itself pressed for a moment before it clicks.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f().ResultSur.Text().empty(); }));
    EXPECT_EQ(f().ResultSur.Text(), " 12.56636 cm2");
}

TEST_F(MainWindow, NumberOutOfRangeIsToldAndTheWindowGoesOn) {
    click(f().Surface);
    type(f().Text1, "2");
    click(f().Calcul);
    type(f().Text1, "1e999");
    click(f().Calcul);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("1e999"), std::string::npos) << messages[0];
    EXPECT_EQ(f().ResultSur.Text(), ""); // no stale result beside the failed computation
    EXPECT_EQ(f().Text1.Text(), "1e999");
    // A square too large for a double is the same error.
    type(f().Text1, "1e200");
    click(f().Calcul);
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_EQ(f().ResultSur.Text(), "");
    type(f().Text1, "3");
    click(f().Calcul);
    EXPECT_EQ(f().ResultSur.Text(), " 28.27431 cm2");
}

// The index of the character that a text field shows at its left edge, as it is painted now.
int firstShownCharacter(QLineEdit& edit) {
    edit.grab(); // painting scrolls the text to the caret
    return edit.cursorPositionAt(QPoint(edit.contentsRect().left(), edit.height() / 2));
}

// A text the program sets into a text box shows from its first character, also when it is
// longer than the box: the caret stands at its start and nothing of it lies left of the box.
void expectShownFromStart(forms::TextBox& box) {
    auto& edit = *static_cast<QLineEdit*>(box.widget());
    ASSERT_GT(edit.fontMetrics().horizontalAdvance(edit.text()), edit.contentsRect().width())
        << box.name() << ": \"" << box.Text() << "\" fits, which shows nothing";
    EXPECT_EQ(edit.cursorPosition(), 0) << box.name();
    EXPECT_EQ(firstShownCharacter(edit), 0) << box.name();
}

TEST_F(MainWindow, TextSetByTheProgramShowsFromItsStart) {
    compute("Sphère", {"123456789.123"});
    ASSERT_EQ(f().ResultSur.Text(), " 1.91531165924889E+17 cm2");
    ASSERT_EQ(f().ResultVol.Text(), " 7.88194092069045E+24 cm3");
    expectShownFromStart(f().ResultSur);
    expectShownFromStart(f().ResultVol);

    // The user still moves along the text; the measure above sees a field that has scrolled.
    auto& surface = *static_cast<QLineEdit*>(f().ResultSur.widget());
    QTest::keyClick(&surface, Qt::Key_End);
    EXPECT_GT(firstShownCharacter(surface), 0);

    // Every text box, shown or hidden, whatever its caret held before.
    for (forms::TextBox* box : {&f().Text1, &f().Text2, &f().Text3, &f().Text4, &f().Text5,
                                &f().ResultSur, &f().ResultVol}) {
        static_cast<QLineEdit*>(box->widget())->end(false);
        box->SetText("123456789012345678901234567890123456789");
        expectShownFromStart(*box);
    }
}

// Messages that the toolkit logs while one of these lives, kept instead of written out. Qt takes
// a message handler as a plain function, which reaches the instance through a pointer set only
// while it lives.
class LoggedMessages {
  public:
    LoggedMessages() : previous_(qInstallMessageHandler(&LoggedMessages::keep)) { current_ = this; }
    ~LoggedMessages() {
        qInstallMessageHandler(previous_);
        current_ = nullptr;
    }
    LoggedMessages(const LoggedMessages&) = delete;
    LoggedMessages& operator=(const LoggedMessages&) = delete;

    std::vector<std::pair<QtMsgType, std::string>> messages;

  private:
    static void keep(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (current_ != nullptr) {
            current_->messages.emplace_back(type, text.toStdString());
        }
    }
    static inline LoggedMessages* current_ = nullptr;
    QtMessageHandler previous_;
};

struct NoStandardError {
    int code;
};

// An error that no code expected: the user gets the general French sentence, and the log says
// what the error was (its type and its own text) as a critical message. An error meant for the
// user is shown as it stands and logged nowhere.
TEST_F(MainWindow, GuardLogsAnUnexpectedErrorAndTellsTheUserPlainly) {
    const std::string plain = "Une erreur inattendue est survenue ; l'opération a été abandonnée.";
    struct Case {
        std::function<void()> handler;
        std::string shown;
        std::vector<std::string> logged; // each is part of the one critical message
    };
    const Case cases[] = {
        {[] { throw std::logic_error("rangée 6 demandée"); },
         plain,
         {"std::logic_error", "rangée 6 demandée"}},
        {[] { throw std::out_of_range("cellule 12"); }, plain, {"std::out_of_range", "cellule 12"}},
        {[] { throw NoStandardError{7}; }, plain, {"NoStandardError"}},
        {[] { throw forms::UserError("Le nombre est trop grand."); },
         "Le nombre est trop grand.",
         {}},
    };
    for (const Case& c : cases) {
        messages.clear();
        LoggedMessages log;
        app().guard(c.handler);
        ASSERT_EQ(messages.size(), 1u) << c.shown;
        EXPECT_EQ(messages[0], c.shown);
        if (c.logged.empty()) {
            EXPECT_TRUE(log.messages.empty()) << log.messages.front().second;
            continue;
        }
        ASSERT_EQ(log.messages.size(), 1u) << c.logged.front();
        EXPECT_EQ(log.messages[0].first, QtCriticalMsg);
        for (const std::string& part : c.logged) {
            EXPECT_NE(log.messages[0].second.find(part), std::string::npos)
                << "\"" << part << "\" missing from: " << log.messages[0].second;
        }
    }
    // The window goes on.
    compute("Cercle", {"2"});
    EXPECT_EQ(f().ResultSur.Text(), " 12.56636 cm2");
}

TEST_F(MainWindow, TypedNamesDispatchWhateverTheFamily) {
    click(f().Surface);
    type(f().Text1, "2");
    click(f().Calcul);
    // Typing raises nothing.
    typeInList("Cercle ");
    EXPECT_EQ(f().Text1.Text(), "2");
    EXPECT_EQ(f().Calc, Variant::integer(2));
    // A name with an extra blank, or in other case, names nothing.
    type(f().Text1, "3");
    click(f().Calcul);
    EXPECT_EQ(f().ResultSur.Text(), " 12.56636 cm2");
    typeInList("cercle");
    click(f().Calcul);
    EXPECT_EQ(f().ResultSur.Text(), " 12.56636 cm2");
    // The exact name computes on the boxes as they are, without preparing.
    typeInList("Cercle");
    click(f().Calcul);
    EXPECT_EQ(f().ResultSur.Text(), " 28.27431 cm2");
    EXPECT_EQ(f().Liste.ListCount(), Form1::kSurfaces); // Return or typing never adds an item
}

TEST_F(MainWindow, ReturnInTheListTextPicksNothing) {
    click(f().Volume);
    typeInList("Cercle");
    QTest::keyClick(static_cast<QComboBox*>(f().Liste.widget())->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(f().Liste.ListCount(), Form1::kVolumes);
    EXPECT_EQ(f().Liste.Text(), "Cercle");
    EXPECT_EQ(f().Label2.Caption(), "Hauteur (h) :"); // still the cone's rows
    EXPECT_EQ(rowsShown(), 2);
}

TEST_F(MainWindow, ArrowKeysInTheClosedListPickTheNextItem) {
    click(f().Surface);
    f().Liste.widget()->setFocus();
    QTest::keyClick(f().Liste.widget(), Qt::Key_Down);
    EXPECT_EQ(f().Liste.Text(), Catalogue(Famille::Surfaces)[1].nom);
    EXPECT_EQ(f().Calc, Variant::integer(1));
}

// The list's text field as the user reaches it: a real mouse click into it gives it the focus.
QLineEdit* focusListText(forms::ComboBox& list) {
    QLineEdit* edit = static_cast<QComboBox*>(list.widget())->lineEdit();
    QTest::mouseClick(edit, Qt::LeftButton);
    EXPECT_TRUE(list.widget()->hasFocus());
    return edit;
}

// Typing a name into the list picks nothing, however the typing ends: the focus leaving the list
// for a mouse click on "&Calcul", Tab, or Return. "&Calcul" then dispatches on the typed text and
// computes the ellipse on the rows that show.
TEST_F(MainWindow, TypedNamePicksNothingWhenTheTypingEnds) {
    struct Case {
        const char* ending;
        std::function<void(QLineEdit*)> end;
    };
    const Case cases[] = {
        {"mouse click on Calcul", [](QLineEdit*) {}},
        {"Tab", [](QLineEdit* edit) { QTest::keyClick(edit, Qt::Key_Tab); }},
        {"Return", [](QLineEdit* edit) { QTest::keyClick(edit, Qt::Key_Return); }},
    };
    for (const Case& c : cases) {
        compute("Couronne circulaire", {"2", "1"});
        ASSERT_EQ(f().ResultSur.Text(), " 9.42477 cm2");
        QLineEdit* edit = focusListText(f().Liste);
        typeInList("Ellipse");
        c.end(edit);
        EXPECT_EQ(f().Liste.Text(), "Ellipse") << c.ending;
        EXPECT_EQ(f().Text1.Text(), "2") << c.ending;
        EXPECT_EQ(f().Calc, Variant::integer(2)) << c.ending; // no prepare step ran
        click(f().Calcul);                                    // a real mouse click
        EXPECT_FALSE(f().Liste.widget()->hasFocus()) << c.ending;
        EXPECT_EQ(f().ResultSur.Text(), " 6.28318 cm2") << c.ending;
        EXPECT_EQ(f().Text1.Text(), "2") << c.ending;
        EXPECT_EQ(f().Text2.Text(), "1") << c.ending;
        EXPECT_EQ(f().Label2.Caption(), "Petit Rayon (r) :") << c.ending;
    }
    // A typed text that equals an item only without regard to case stays as typed.
    focusListText(f().Liste);
    typeInList("ellipse");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(f().Liste.Text(), "ellipse");
    EXPECT_EQ(f().Text1.Text(), "2");
    EXPECT_EQ(f().Liste.ListCount(), Form1::kSurfaces);
}

// One wheel step down over the list.
bool wheelOver(QWidget* widget) {
    QWheelEvent wheel(QPointF(widget->rect().center()),
                      QPointF(widget->mapToGlobal(widget->rect().center())), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
    return wheel.isAccepted();
}

// A list without the focus takes no wheel: it goes on to the window beneath. With the focus in
// the list a wheel step picks the next item, as the arrow key does.
TEST_F(MainWindow, WheelPicksOnlyWhenTheListHasTheFocus) {
    compute("Couronne circulaire", {"2", "1"});
    // A wheel turned over a control of the wheel-focus policy gives it the focus before the
    // control sees the wheel; the events sent below skip that step, so the policy is checked.
    EXPECT_NE(f().Liste.widget()->focusPolicy(), Qt::WheelFocus);
    f().Text1.SetFocus();
    ASSERT_TRUE(f().Text1.widget()->hasFocus());
    EXPECT_FALSE(wheelOver(f().Liste.widget()));
    EXPECT_EQ(f().Liste.Text(), "Couronne circulaire");
    EXPECT_EQ(f().Text1.Text(), "2");
    EXPECT_EQ(f().Text2.Text(), "1");
    EXPECT_EQ(f().Calc, Variant::integer(2));

    focusListText(f().Liste);
    EXPECT_TRUE(wheelOver(f().Liste.widget()));
    EXPECT_EQ(f().Liste.Text(), "Ellipse");
    EXPECT_EQ(f().Text1.Text(), "");
    EXPECT_EQ(f().Calc, Variant::integer(1));
    EXPECT_EQ(f().Label2.Caption(), "Petit rayon (b)");
}

TEST_F(MainWindow, AboutWindowIsCreatedOnceShownModallyAndHiddenByOk) {
    for (int round = 0; round < 2; ++round) {
        bool wasShown = false;
        QTimer::singleShot(0, [&] {
            ASSERT_NE(f().about(), nullptr);
            wasShown = f().about()->window().isShown();
            click(f().about()->Command1);
        });
        click(f().Command); // returns once OK has hidden the window
        EXPECT_TRUE(wasShown);
        ASSERT_NE(f().about(), nullptr);
        EXPECT_FALSE(f().about()->window().isShown());
    }
}

TEST_F(MainWindow, ClosingTheAboutWindowHidesIt) {
    QTimer::singleShot(0, [&] { f().about()->window().widget()->close(); });
    click(f().Command);
    ASSERT_NE(f().about(), nullptr);
    EXPECT_FALSE(f().about()->window().isShown());
    EXPECT_FALSE(app().ended());
}

TEST_F(MainWindow, QuitterEndsTheProgramAtOnce) {
    QTimer::singleShot(0, [&] { click(f().about()->Command1); });
    click(f().Command);
    click(f().Quitter);
    EXPECT_TRUE(quitCalled);
    EXPECT_TRUE(app().ended());
    EXPECT_FALSE(f().window().isShown());
    // No further event runs.
    click(f().Surface);
    EXPECT_EQ(f().Liste.ListCount(), 0);
}

TEST_F(MainWindow, ClosingTheMainWindowEndsTheProgram) {
    f().window().widget()->close();
    EXPECT_TRUE(quitCalled);
    EXPECT_TRUE(app().ended());
}

} // namespace
} // namespace kalimo::testing
