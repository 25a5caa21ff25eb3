// The sentences that tell the user of a number error, as the main window builds them: one for
// each cause, the text at fault quoted in them, and the quotation cut.
#include "main_window/form1.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kalimo {
namespace {

// Left-to-right mark, quotation mark, blank, first strong isolate.
const std::string kOpen = "\u200E« \u2068";
const std::string kClose = "\u2069 »"; // pop directional isolate, blank, quotation mark

std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

// The sentence for the NumberError that `action` throws; fails when it throws none.
std::string messageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const NumberError& error) {
        return numberErrorMessage(error);
    }
    ADD_FAILURE() << "no NumberError thrown";
    return {};
}

TEST(NumberMessages, OneSentenceForEachCause) {
    struct Case {
        const char* what;
        std::function<void()> action;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"empty box", [] { localeNumber("", "."); }, "Une case est vide : ce n'est pas un nombre."},
        {"blanks only", [] { localeNumber(" \t ", "."); },
         "Une case ne contient que des espaces : ce n'est pas un nombre."},
        {"no number, blanks around it", [] { localeNumber("  abc ", "."); },
         kOpen + "abc" + kClose + " n'est pas un nombre."},
        {"number beyond the double range", [] { leadingNumber("-1e999cm"); },
         kOpen + "-1e999" + kClose + " est un nombre trop grand pour être calculé."},
        {"result beyond the double range", [] { Variant::real(1e200) * Variant::real(1e200); },
         "Le résultat est trop grand pour être calculé."},
        {"result that is no number", [] { numberText(std::nan("")); },
         "Le résultat n'est pas un nombre."},
        {"division by zero", [] { Variant::real(1.0) / Variant::integer(0); },
         "Impossible de diviser par zéro."},
        {"whole number beyond its range", [] { Variant::integer(200) * Variant::integer(200); },
         "Le nombre dépasse la limite des nombres entiers (de -32768 à 32767)."},
        {"square root of a negative number", [] { squareRoot(Variant::real(-4.0)); },
         "Impossible de calculer la racine carrée d'un nombre négatif."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(messageOf(c.action), c.message) << c.what;
    }
}

TEST(NumberMessages, QuoteTheTextAtFault) {
    struct Case {
        std::string typed;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"\u202E12a", kOpen + "<U+202E>12a" + kClose + " n'est pas un nombre."},
        {"x\u200F\u202B", kOpen + "x<U+200F><U+202B>" + kClose + " n'est pas un nombre."},
        {std::string("\0a", 2), kOpen + "<U+0000>a" + kClose + " n'est pas un nombre."},
        {"1\n2", kOpen + "1<U+000A>2" + kClose + " n'est pas un nombre."},
        {"عدد", kOpen + "عدد" + kClose + " n'est pas un nombre."},
        // 100 two-byte characters: 40 are quoted, then the ellipsis, and no sequence is cut.
        {repeated("é", 100), kOpen + repeated("é", 40) + "\u2069… » n'est pas un nombre."},
        // Forty control characters: their codes fill the room of 40 characters.
        {repeated("\a", 40), kOpen + repeated("<U+0007>", 5) + "\u2069… » n'est pas un nombre."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(messageOf([&] { localeNumber(c.typed, ","); }), c.message) << c.typed;
    }
}

TEST(NumberMessages, QuoteTheNumberBeyondTheDoubleRange) {
    for (const std::string text : {"1e999", "-1e999cm", "1.7976931348623159e308"}) {
        EXPECT_EQ(messageOf([&] { leadingNumber(text); }),
                  kOpen + text.substr(0, text.find('c')) + kClose +
                      " est un nombre trop grand pour être calculé.");
    }
    const std::string huge = "1" + std::string(400, '0');
    EXPECT_EQ(messageOf([&] { leadingNumber(huge); }),
              kOpen + "1" + std::string(39, '0') +
                  "\u2069… » est un nombre trop grand pour être calculé.");
}

} // namespace
} // namespace kalimo
