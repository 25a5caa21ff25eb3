#include "figures/number_rules.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace kalimo {
namespace {

using Cause = NumberError::Cause;
using Kind = Variant::Kind;

// Gives the two infinities, by sign, to the cases of NumberText.NoTextForValuesThatAreNotFinite.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Runs `action` and gives the cause of the NumberError it throws, and the text at fault that it
// holds; fails when it throws none.
template <typename Action> Cause causeOf(Action action, std::string* typed = nullptr) {
    try {
        action();
    } catch (const NumberError& error) {
        if (typed != nullptr) {
            *typed = error.typed();
        }
        return error.cause();
    }
    // Reached only when the action returns normally; the failure is recorded and the test goes on.
    ADD_FAILURE() << "no NumberError thrown";
    // This cause only fills the return type, so a caller comparing it may report a second
    // mismatch.
    return Cause::NotANumber;
}

// Concatenates piece times times; zero or a negative count gives the empty string.
std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

// Every result is a Double, and text with no number at its start reads as 0. Reading stops at the
// first character that cannot extend the number: "3,5" gives 3, "1.2.3" gives 1.2, and a dangling
// exponent is left out, so "2e+" gives 2 while "2E3x" gives 2000. Blanks and tabs before the
// number are skipped, but a blank after the sign ends it, so "- 3" gives 0. "1e-400" lies below
// the double range and reads as 0 rather than failing.
TEST(LeadingNumber, TakesTheLongestLeadingNumber) {
    struct Case {
        const char* text;
        double expected;
    };
    const std::vector<Case> cases = {
        {"12.5cm", 12.5},
        {"abc", 0.0},
        {"-3", -3.0},
        {".5", 0.5},
        {"3,5", 3.0},
        {"", 0.0},
        {"-", 0.0},
        {".", 0.0},
        {"-.", 0.0},
        {"e5", 0.0},
        {" \t 7", 7.0},
        {"+4", 4.0},
        {"- 3", 0.0},
        {"8 9", 8.0},
        {"5.", 5.0},
        {"-.25", -0.25},
        {"1.2.3", 1.2},
        {"2e", 2.0},
        {"2e+", 2.0},
        {"2E-x", 2.0},
        {"2E3x", 2000.0},
        {"1.5e-3", 0.0015},
        {"0.1", 0.1},
        {"3.14159", 3.14159},
        {"1.7976931348623157e308", DBL_MAX},
        {"1e-400", 0.0},
        {"5e-324", 5e-324},
    };
    // EXPECT_EQ compares the doubles exactly, so each expected value must be the double nearest to
    // its text, such as the literal 0.1 for "0.1".
    for (const Case& c : cases) {
        const Variant value = leadingNumber(c.text);
        EXPECT_EQ(value.kind(), Kind::Double) << c.text;
        EXPECT_EQ(value.doubleValue(), c.expected) << c.text;
    }
    // Long digit strings whose exponent brings them below the double range read as 0.
    const std::string zeros(400, '0');
    // Four hundred zeros after the point and then 1 make 1e-401; with e50 that is 1e-351, below
    // the smallest subnormal near 4.94e-324, so 0.
    EXPECT_EQ(leadingNumber("0." + zeros + "1e50").doubleValue(), 0.0);
    // A 1 and 400 zeros is 1e400, beyond the double range on its own, yet with e-800 it is 1e-400
    // and reads as 0: the test expects the exponent to be applied before the range is judged.
    EXPECT_EQ(leadingNumber("1" + zeros + "e-800").doubleValue(), 0.0);
}

// Each text reads beyond DBL_MAX: "1.7976931348623159e308" rounds above it, while the "...157e308"
// case above gives DBL_MAX itself. typed holds only the number part, cut at the first 'c', so
// "-1e999cm" gives "-1e999". For texts with no 'c', find gives npos and substr keeps the whole
// text.
TEST(LeadingNumber, NumberBeyondTheDoubleRangeIsAnError) {
    for (const std::string text : {"1e999", "-1e999cm", "1.7976931348623159e308"}) {
        std::string typed;
        EXPECT_EQ(causeOf([&] { leadingNumber(text); }, &typed), Cause::NumberTooLarge) << text;
        EXPECT_EQ(typed, text.substr(0, text.find('c')));
    }
    // The whole number, however long: the message cuts its quotation.
    std::string typed;
    // A 401-digit integer, that is 1e400, too large for a double.
    const std::string huge = "1" + std::string(400, '0');
    EXPECT_EQ(causeOf([&] { leadingNumber(huge); }, &typed), Cause::NumberTooLarge);
    EXPECT_EQ(typed, huge);
}

// Leading and trailing blanks are dropped, the whole rest must be a number, and the result is a
// String holding numberText of its value. "1.23456789012345678" keeps 15 significant digits,
// giving " 1.23456789012346". "\t+3.5e2 " gives 350, "1E15" gives " 1E+15", and "1e-999" gives "
// 0". With "," as separator, "1,5E3" gives 1500, and the text written always uses ".".
TEST(LocaleNumber, WholeTextBecomesNumberText) {
    struct Case {
        const char* text;
        const char* separator;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"2", ".", " 2"},        {"0.5", ".", " .5"},
        {"-1.25", ".", "-1.25"}, {"1.23456789012345678", ".", " 1.23456789012346"},
        {" 2 ", ".", " 2"},      {"\t+3.5e2 ", ".", " 350"},
        {"1E15", ".", " 1E+15"}, {"5.", ".", " 5"},
        {".5", ".", " .5"},      {"1e-999", ".", " 0"},
        {"0,5", ",", " .5"},     {"-1,25", ",", "-1.25"},
        {"3", ",", " 3"},        {"1,5E3", ",", " 1500"},
    };
    for (const Case& c : cases) {
        const Variant value = localeNumber(c.text, c.separator);
        EXPECT_EQ(value.kind(), Kind::String) << c.text;
        EXPECT_EQ(value.stringValue(), c.expected) << c.text;
    }
}

// A blank-only text is BlankText, the empty text is EmptyText, and in both the text at fault is
// empty. The separator other than the one given is no number ("0.5" with ","), nor are an inner
// blank, a dangling exponent, a double sign, a lone sign or point, or a trailing point after a
// fraction. A value beyond the double range is NumberTooLarge, its text kept as typed, separator
// included, e.g. "-1,5e999" and all 400 nines.
TEST(LocaleNumber, TextThatIsNoNumberIsAnError) {
    struct Case {
        std::string text;
        const char* separator;
        Cause cause;
        std::string typed; // the text at fault that the error holds
    };
    const std::vector<Case> cases = {
        {"abc", ".", Cause::NotANumber, "abc"},
        {"5cm", ".", Cause::NotANumber, "5cm"},
        {"   ", ".", Cause::BlankText, ""},
        {" \t", ".", Cause::BlankText, ""},
        {"", ",", Cause::EmptyText, ""},
        {"0.5", ",", Cause::NotANumber, "0.5"},
        {"1,5", ".", Cause::NotANumber, "1,5"},
        {"1 000", ".", Cause::NotANumber, "1 000"},
        {"1e", ".", Cause::NotANumber, "1e"},
        {"--1", ".", Cause::NotANumber, "--1"},
        {"+", ".", Cause::NotANumber, "+"},
        {".", ".", Cause::NotANumber, "."},
        {"1.5.", ".", Cause::NotANumber, "1.5."},
        {"1e999", ".", Cause::NumberTooLarge, "1e999"},
        {"-1,5e999", ",", Cause::NumberTooLarge, "-1,5e999"},
        {std::string(400, '9'), ".", Cause::NumberTooLarge, std::string(400, '9')},
    };
    // typed starts empty in each case, so an error holding no text leaves it empty for the
    // comparison below.
    for (const Case& c : cases) {
        std::string typed;
        EXPECT_EQ(causeOf([&] { localeNumber(c.text, c.separator); }, &typed), c.cause) << c.text;
        EXPECT_EQ(typed, c.typed) << c.text;
    }
}

// The error holds the text as typed, blanks around it left out, however long: the message that
// shows it quotes it.
TEST(LocaleNumber, ErrorHoldsTheTextWithoutItsBlanks) {
    // typed is reused across the three calls; each one throws, so each sets it anew.
    std::string typed;
    causeOf([] { localeNumber("  abc ", "."); }, &typed);
    EXPECT_EQ(typed, "abc");
    // The blanks, tab and line feed are cut only at the ends. The inner line feed and the U+202E
    // before the digits stay, so the text is still no number.
    causeOf([] { localeNumber(" \t\u202E1\n2\t ", "."); }, &typed);
    EXPECT_EQ(typed, "\u202E1\n2");
    // A hundred two-byte characters, 200 bytes, come back whole.
    causeOf([] { localeNumber(repeated("é", 100), ","); }, &typed);
    EXPECT_EQ(typed, repeated("é", 100));
}

// The String from localeNumber is read again as a number when used: " .5" becomes 0.5, and times
// the Integer 2 it gives the Double 1.0. Because the stored text keeps only 15 significant digits,
// reading it back gives 1.23456789012346, not the typed 1.23456789012345678.
TEST(LocaleNumber, ArithmeticReadsTheNumberTextAgain) {
    const Variant half = localeNumber("0,5", ",");
    EXPECT_EQ(toDouble(half), 0.5);
    const Variant twice = half * Variant::integer(2);
    EXPECT_EQ(twice.kind(), Kind::Double);
    EXPECT_EQ(twice.doubleValue(), 1.0);
    EXPECT_EQ(toDouble(localeNumber("1.23456789012345678", ".")), 1.23456789012346);
}

// A value at or above zero gets a leading blank and a negative value a minus sign; -0.0 gives "
// 0". There is no 0 before the point, at most 15 significant digits, and no trailing zeros. E
// notation, with a signed exponent of at least two digits, is used when the value rounded to 15
// digits is 1e15 or more, or is below 1e-5. So 999999999999999.9 rounds up to " 1E+15", and
// 9.999999999999999e-6 rounds to " .00001", while 9.99999999999999e-6 stays below and uses E-06.
// 0.1 + 0.2 rounds to " .3".
TEST(NumberText, WritesTheGeneralNumberForm) {
    struct Case {
        double value;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {12.56636, " 12.56636"},
        {0.0, " 0"},
        {-0.0, " 0"},
        {-9.42477, "-9.42477"},
        {0.0314159, " .0314159"},
        {25.12525066979728, " 25.1252506697973"},
        {0.5, " .5"},
        {-0.523598333333333, "-.523598333333333"},
        {2.0 / 3.0, " .666666666666667"},
        {0.1 + 0.2, " .3"},
        {100.0, " 100"},
        {-12345.678, "-12345.678"},
        {1e14, " 100000000000000"},
        {999999999999999.0, " 999999999999999"},
        {999999999999999.9, " 1E+15"},
        {1e15, " 1E+15"},
        {-1e15, "-1E+15"},
        {1e-5, " .00001"},
        {9.99999999999999e-6, " 9.99999999999999E-06"},
        {9.999999999999999e-6, " .00001"},
        {-1.5e-7, "-1.5E-07"},
        {1e300, " 1E+300"},
        {1.23456789012346e100, " 1.23456789012346E+100"},
        {5e-324, " 4.94065645841247E-324"},
        {DBL_MAX, " 1.79769313486232E+308"},
    };
    for (const Case& c : cases) {
        // The expected text names the failing case, since a double streams with too few digits to
        // tell them apart.
        EXPECT_EQ(numberText(c.value), c.expected) << c.expected;
    }
}

// The empty Variant writes as 0, and an Integer follows the same blank-or-minus rule. A String is
// read as a number and written again, so " 1E+15" is unchanged and "abc" throws NotANumber.
TEST(NumberText, OfEveryKind) {
    EXPECT_EQ(numberText(Variant()), " 0");
    EXPECT_EQ(numberText(Variant::integer(20)), " 20");
    EXPECT_EQ(numberText(Variant::integer(-32768)), "-32768");
    EXPECT_EQ(numberText(Variant::real(-0.25)), "-.25");
    EXPECT_EQ(numberText(Variant::text(" 1E+15")), " 1E+15");
    EXPECT_EQ(causeOf([] { numberText(Variant::text("abc")); }), Cause::NotANumber);
}

// Both infinities give ResultTooLarge and NaN gives ResultNotANumber. resultText with a unit fails
// with the same cause, so no unit is appended to a value that is not finite.
TEST(NumberText, NoTextForValuesThatAreNotFinite) {
    const double quietNaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double value;
        Cause cause;
    };
    for (const Case& c :
         {Case{kInfinity, Cause::ResultTooLarge}, Case{-kInfinity, Cause::ResultTooLarge},
          Case{quietNaN, Cause::ResultNotANumber}}) {
        EXPECT_EQ(causeOf([&] { numberText(c.value); }), c.cause) << c.value;
        EXPECT_EQ(causeOf([&] { resultText(Variant::real(c.value), " cm2"); }), c.cause) << c.value;
    }
}

enum class Op { Multiply, Divide, Add, Subtract };

// Maps the enumerator to the Variant operator so that a table case can name its operation.
Variant apply(const Variant& left, Op op, const Variant& right) {
    switch (op) {
    case Op::Multiply:
        return left * right;
    case Op::Divide:
        return left / right;
    case Op::Add:
        return left + right;
    case Op::Subtract:
        return left - right;
    }
    // Reached only for an Op value outside the four enumerators; it gives the empty Variant.
    return {};
}

// Integer with Integer by +, - or * stays Integer, and the empty Variant acts as the Integer 0.
// Division always gives a Double (7 / 2 is 3.5, and empty / 2 is 0.0). Any Double or String
// operand makes the result a Double, the String read as a number: " 90" / 360 gives 0.25, and
// empty + " 2" gives the Double 2.
TEST(Arithmetic, KindAndValueOfTheResult) {
    struct Case {
        Variant left;
        Op op;
        Variant right;
        Kind kind;
        double value;
    };
    const std::vector<Case> cases = {
        {Variant::text(" 2"), Op::Multiply, Variant::real(3.14159), Kind::Double, 6.28318},
        {Variant::text(" 90"), Op::Divide, Variant::integer(360), Kind::Double, 0.25},
        {Variant(), Op::Add, Variant::integer(1), Kind::Integer, 1},
        {Variant::integer(19), Op::Add, Variant::integer(1), Kind::Integer, 20},
        {Variant::integer(3), Op::Subtract, Variant::integer(5), Kind::Integer, -2},
        {Variant::integer(6), Op::Multiply, Variant(), Kind::Integer, 0},
        {Variant(), Op::Subtract, Variant(), Kind::Integer, 0},
        {Variant::integer(7), Op::Divide, Variant::integer(2), Kind::Double, 3.5},
        {Variant(), Op::Divide, Variant::integer(2), Kind::Double, 0},
        {Variant::real(0.5), Op::Add, Variant::integer(1), Kind::Double, 1.5},
        {Variant::text("-1.25"), Op::Subtract, Variant::real(0.25), Kind::Double, -1.5},
        {Variant::text(" .5"), Op::Add, Variant::integer(1), Kind::Double, 1.5},
        {Variant::integer(2), Op::Multiply, Variant::text(" 1E+15"), Kind::Double, 2e15},
        {Variant(), Op::Add, Variant::text(" 2"), Kind::Double, 2},
    };
    for (const Case& c : cases) {
        const Variant result = apply(c.left, c.op, c.right);
        EXPECT_EQ(result.kind(), c.kind) << c.value;
        // The value is read by the kind reported and compared as a double, so one column serves
        // both kinds.
        const double value =
            result.kind() == Kind::Integer ? result.integerValue() : result.doubleValue();
        EXPECT_EQ(value, c.value);
    }
}

// Each factor is formed in the order written, rounding after every operation: one third times pi,
// not pi divided by 3. The bit patterns are compared exactly, so another order or grouping of the
// same factors would fail. 4 times pi times pi rounding twice gives 39.478350912399996.
TEST(Arithmetic, FormulaFactorsAreFormedStepByStep) {
    const Variant pi = Variant::real(3.14159);
    const Variant third = (Variant::real(1.0) / Variant::real(3.0)) * pi;
    const Variant fourThirds = (Variant::real(4.0) / Variant::real(3.0)) * pi;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(third.doubleValue()), 0x3FF0C1514ABD0449u);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(fourThirds.doubleValue()), 0x4010C1514ABD0449u);
    EXPECT_EQ(((Variant::real(4.0) * pi) * pi).doubleValue(), 39.478350912399996);
    EXPECT_EQ(((Variant::real(2.0) * pi) * pi).doubleValue(), 19.739175456199998);
}

// With two String operands, + joins them rather than reading them as numbers.
TEST(Arithmetic, TwoStringsAreJoined) {
    const Variant joined = Variant::text(" 12.56636") + Variant::text(" cm2");
    EXPECT_EQ(joined.kind(), Kind::String);
    EXPECT_EQ(joined.stringValue(), " 12.56636 cm2");
}

// Double results beyond the range are ResultTooLarge, including "-1E+300" / 1e-300, which is
// -1e600. Division by zero is DivisionByZero, whether by the Integer 0 or by the empty Variant.
// Integer results outside -32768..32767 are BeyondInteger: 200 * 200 is 40000, and so are 32767 +
// 1 and -32768 - 1. Text that is no number is NotANumber, its text at fault cut of blanks, so "
// cm2" gives "cm2".
TEST(Arithmetic, Errors) {
    struct Case {
        Variant left;
        Op op;
        Variant right;
        Cause cause;
        // Empty by default, so cases without text at fault need no fifth member, and their error
        // must then hold the empty text.
        std::string typed = {};
    };
    const std::vector<Case> cases = {
        {Variant::real(1e200), Op::Multiply, Variant::real(1e200), Cause::ResultTooLarge},
        {Variant::real(-1e200), Op::Multiply, Variant::real(1e200), Cause::ResultTooLarge},
        {Variant::real(DBL_MAX), Op::Add, Variant::real(DBL_MAX), Cause::ResultTooLarge},
        {Variant::text("-1E+300"), Op::Divide, Variant::real(1e-300), Cause::ResultTooLarge},
        {Variant::real(1.0), Op::Divide, Variant::integer(0), Cause::DivisionByZero},
        {Variant(), Op::Divide, Variant(), Cause::DivisionByZero},
        {Variant::integer(200), Op::Multiply, Variant::integer(200), Cause::BeyondInteger},
        {Variant::integer(32767), Op::Add, Variant::integer(1), Cause::BeyondInteger},
        {Variant::integer(-32768), Op::Subtract, Variant::integer(1), Cause::BeyondInteger},
        {Variant::text("abc"), Op::Multiply, Variant::integer(1), Cause::NotANumber, "abc"},
        {Variant::real(1.0), Op::Subtract, Variant::text(" cm2"), Cause::NotANumber, "cm2"},
    };
    for (const Case& c : cases) {
        std::string typed;
        EXPECT_EQ(causeOf([&] { apply(c.left, c.op, c.right); }, &typed), c.cause);
        EXPECT_EQ(typed, c.typed);
    }
}

// Values are compared by number across kinds, and each case is checked both ways round. The empty
// Variant equals 0 and -0.0. Both 0.1 and " .1" read as the same double, so they are equal.
TEST(Equality, ComparesNumbers) {
    struct Case {
        Variant left;
        Variant right;
        bool equal;
    };
    const std::vector<Case> cases = {
        {Variant(), Variant::integer(0), true},
        {Variant(), Variant::integer(1), false},
        {Variant(), Variant::integer(2), false},
        {Variant::integer(19) + Variant::integer(1), Variant::integer(20), true},
        {Variant::integer(1), Variant::real(1.0), true},
        {Variant::text(" 2"), Variant::integer(2), true},
        {Variant::real(0.1), Variant::text(" .1"), true},
        {Variant::integer(2), Variant::integer(1), false},
        {Variant::real(-0.0), Variant(), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.left == c.right, c.equal);
        EXPECT_EQ(c.right == c.left, c.equal);
    }
}

TEST(Conversion, ToDouble) {
    EXPECT_EQ(toDouble(Variant()), 0.0);
    EXPECT_EQ(toDouble(Variant::integer(-3)), -3.0);
    EXPECT_EQ(toDouble(Variant::real(0.1)), 0.1);
    EXPECT_EQ(toDouble(Variant::text("-1.25")), -1.25);
}

TEST(Conversion, ToIntegerRoundsHalfToEven) {
    struct Case {
        Variant value;
        std::int16_t expected;
    };
    const std::vector<Case> cases = {
        {Variant(), 0},
        {Variant::integer(20), 20},
        {Variant::real(0.5), 0},
        {Variant::real(1.5), 2},
        {Variant::real(2.5), 2},
        {Variant::real(3.5), 4},
        {Variant::real(-2.5), -2},
        {Variant::real(-3.5), -4},
        {Variant::real(2.4), 2},
        {Variant::real(2.6), 3},
        {Variant::real(-0.4), 0},
        {Variant::real(0.49999999999999994), 0},
        {Variant::real(32767.4), 32767},
        {Variant::real(-32768.5), -32768},
        {Variant::text(" 7"), 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toInteger(c.value), c.expected) << c.expected;
    }
    // Each rounds outside -32768..32767: 32767.5 goes to the even 32768, and -32768.51 to -32769.
    for (const double out : {32767.5, 40000.0, -32769.0, -32768.51, 1e300}) {
        EXPECT_EQ(causeOf([&] { toInteger(Variant::real(out)); }), Cause::BeyondInteger) << out;
    }
    // NaN has no nearest integer and fails with the same cause as a value out of range.
    EXPECT_EQ(causeOf([] { toInteger(Variant::real(std::nan(""))); }), Cause::BeyondInteger);
}

// Both functions give a Double and accept a String. The argument 0.523598333333333 is 3.14159 / 6,
// so its sine lies within 1e-6 of 0.5. The square root of -0.0 is no error and compares equal to
// 0. Even the smallest negative subnormal, -5e-324, is NegativeRoot, so any value below zero
// fails.
TEST(Functions, SineAndSquareRoot) {
    const Variant sixth = sine(Variant::real(0.523598333333333));
    EXPECT_EQ(sixth.kind(), Kind::Double);
    EXPECT_NEAR(sixth.doubleValue(), 0.5, 1e-6);
    EXPECT_EQ(sine(Variant::text(" 0")).doubleValue(), 0.0);

    EXPECT_EQ(squareRoot(Variant::real(4.0)).doubleValue(), 2.0);
    EXPECT_EQ(squareRoot(Variant::integer(9)).doubleValue(), 3.0);
    EXPECT_EQ(squareRoot(Variant::text(" 2.25")).doubleValue(), 1.5);
    EXPECT_EQ(squareRoot(Variant::real(-0.0)).doubleValue(), 0.0);
    EXPECT_EQ(causeOf([] { squareRoot(Variant::real(-4.0)); }), Cause::NegativeRoot);
    EXPECT_EQ(causeOf([] { squareRoot(Variant::real(-5e-324)); }), Cause::NegativeRoot);
}

// The surface is formed as (3.14159 * r) * r, in the order of
// Arithmetic.FormulaFactorsAreFormedStepByStep. With r = 2.5 it gives 19.6349375. With r = 0.1,
// the rounding to 15 digits gives " .0314159 cm2", which hides the binary error of the products.
TEST(ResultText, CircleSurfaces) {
    struct Case {
        const char* radius;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"2", " 12.56636 cm2"},
        {"2.5", " 19.6349375 cm2"},
        {"0.1", " .0314159 cm2"},
        {"0", " 0 cm2"},
    };
    for (const Case& c : cases) {
        const Variant r = leadingNumber(c.radius);
        EXPECT_EQ(resultText((Variant::real(3.14159) * r) * r, " cm2"), c.expected);
    }
    // The unit is appended as given, after the number text of 0.
    EXPECT_EQ(resultText(Variant::real(0.0), " cm3"), " 0 cm3");
}

} // namespace
} // namespace kalimo
