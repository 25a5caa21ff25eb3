// Thousands of random user actions on the main window. After each one the program still runs,
// the rows shown are those of the figure prepared last, and each result field is empty or holds
// a number text followed by its unit. The seed is printed; KALIMO_SEED=<n> replays a run.
#include "tests/support/calculator.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <regex>

namespace kalimo::testing {
namespace {

constexpr std::uint64_t kDefaultSeed = 20240611;
constexpr int kActions = 3000;

std::uint64_t seed() {
    if (const char* text = std::getenv("KALIMO_SEED"); text != nullptr && *text != '\0') {
        return std::strtoull(text, nullptr, 10);
    }
    return kDefaultSeed;
}

// " " or "-", then 0, or digits with no 0 in front and no trailing 0 after the point, or a
// mantissa with its exponent.
const std::regex
    kNumberText(R"([ -](0|[1-9]\d*(\.\d*[1-9])?|\.\d*[1-9]|[1-9](\.\d*[1-9])?E[+-]\d{2,3}))");

bool isResultText(const std::string& text, const std::string& unit) {
    if (text.empty()) {
        return true;
    }
    if (text.size() <= unit.size() || text.compare(text.size() - unit.size(), unit.size(), unit)) {
        return false;
    }
    return std::regex_match(text.substr(0, text.size() - unit.size()), kNumberText);
}

class Robustness : public CalculatorTest {
  protected:
    std::mt19937_64 rng;

    std::size_t below(std::size_t n) { return std::size_t(rng() % n); }
    bool chance(int percent) { return below(100) < std::size_t(percent); }

    std::string randomText() {
        static const char* const pieces[] = {"0",
                                             "1",
                                             "2",
                                             "3.5",
                                             "12.5",
                                             "7",
                                             ".",
                                             ",",
                                             "-",
                                             "+",
                                             "e",
                                             "E",
                                             "e+",
                                             "E-",
                                             " ",
                                             "  ",
                                             "abc",
                                             "cm",
                                             "π",
                                             "数",
                                             "é",
                                             "😀",
                                             "1e308",
                                             "1e-320",
                                             "-1e308",
                                             "1E+200",
                                             "1e999",
                                             "4.9e-324",
                                             "1.7976931348623157e308",
                                             "0.1234567890123456",
                                             "-0",
                                             "&",
                                             "'",
                                             "\"",
                                             "%",
                                             "0,5",
                                             "1E+120",
                                             "-.5"};
        if (chance(3)) {
            static const char alphabet[] = "0123456789.,-+eE abcxyz";
            std::string text(100 + below(300), ' ');
            for (char& c : text) {
                c = alphabet[below(sizeof alphabet - 1)];
            }
            return text;
        }
        if (chance(30)) {
            return std::to_string(int(below(2000)) - 1000) + (chance(50) ? "." : "") +
                   std::to_string(below(1000));
        }
        std::string text;
        for (std::size_t n = below(5); n > 0; --n) {
            text += pieces[below(std::size(pieces))];
        }
        return text;
    }

    std::string randomListText() {
        if (chance(60)) {
            const bool plane = chance(50);
            const std::string name = plane ? f().NomsSurfaces[1 + below(Form1::kSurfaces)]
                                           : f().NomsVolumes[1 + below(Form1::kVolumes)];
            if (chance(80)) {
                return name;
            }
            return chance(50) ? name + " " : name.substr(0, name.size() / 2);
        }
        return randomText();
    }

    forms::TextBox* randomShownBox() {
        std::vector<forms::TextBox*> shown;
        for (forms::TextBox* b : {&f().Text1, &f().Text2, &f().Text3, &f().Text4, &f().Text5}) {
            if (b->Visible()) {
                shown.push_back(b);
            }
        }
        return shown.empty() ? nullptr : shown[below(shown.size())];
    }

    // One action; returns its name for the failure report.
    std::string act() {
        switch (below(20)) {
        case 0:
            click(f().Surface);
            return "Surfaces planes";
        case 1:
            click(f().Volume);
            return "Volumes";
        case 2:
        case 3:
            if (f().Liste.ListCount() > 0) {
                const std::string item =
                    f().Liste.List(int(below(std::size_t(f().Liste.ListCount()))));
                pick(item);
                return "pick " + item;
            }
            return "pick in an empty list";
        case 4:
        case 5: {
            const std::string text = randomListText();
            typeInList(text);
            return "list text \"" + text + "\"";
        }
        case 6:
            QTimer::singleShot(0, [this] { click(f().about()->Command1); });
            click(f().Command);
            return "A Propos";
        default:
            if (chance(45)) {
                click(f().Calcul);
                return "Calcul";
            }
            if (forms::TextBox* b = randomShownBox()) {
                const std::string text = randomText();
                type(*b, text);
                return b->name() + " \"" + text + "\"";
            }
            return "no box shown";
        }
    }
};

TEST_F(Robustness, RandomUserActions) {
    const std::uint64_t s = seed();
    std::printf("KALIMO_SEED=%llu\n", static_cast<unsigned long long>(s));
    std::fflush(stdout);
    rng.seed(s);
    for (int i = 0; i < kActions; ++i) {
        const std::size_t before = messages.size();
        const std::string action = act();
        SCOPED_TRACE("action " + std::to_string(i) + ": " + action +
                     " (KALIMO_SEED=" + std::to_string(s) + ")");
        ASSERT_FALSE(app().ended());
        ASSERT_FALSE(quitCalled);
        const int rows = f().Masque.isEmpty() ? 0 : f().Masque.integerValue();
        ASSERT_EQ(rowsShown(), rows);
        ASSERT_TRUE(isResultText(f().ResultSur.Text(), " cm2")) << f().ResultSur.Text();
        ASSERT_TRUE(isResultText(f().ResultVol.Text(), " cm3")) << f().ResultVol.Text();
        // Only a computation tells the user anything, and then once.
        ASSERT_LE(messages.size(), before + (action == "Calcul" ? 1 : 0));
    }
}

} // namespace
} // namespace kalimo::testing
