// Tagged values and the number rules of the calculator: the two ways an input text becomes a
// value, the arithmetic on values of mixed kinds, the equality test, the conversions, sine and
// square root, and the texts written into the result fields.
//
// Plain C++ with no toolkit: everything here can be tested on its own.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kalimo {

// The one error of the number rules: its cause, and for a text that is no number or a number
// beyond the double range, that text as it was typed (the blanks around it left out). The
// window that shows the error tells the user in words; what() names the cause for a developer.
class NumberError : public std::runtime_error {
  public:
    enum class Cause {
        EmptyText,        // an empty text read as a number
        BlankText,        // a text of blanks only
        NotANumber,       // a text that is no number: typed() holds it
        NumberTooLarge,   // a number beyond the double range: typed() holds it
        ResultTooLarge,   // a result beyond the double range
        ResultNotANumber, // a result that is no number
        DivisionByZero,   // a quotient by zero
        BeyondInteger,    // a whole number beyond -32768 to 32767
        NegativeRoot,     // the square root of a negative number
    };
    explicit NumberError(Cause cause, std::string typed = {});
    Cause cause() const { return cause_; }
    const std::string& typed() const { return typed_; }

  private:
    Cause cause_;
    std::string typed_;
};

// A value of one of four kinds. Empty until first assigned; an assignment copies the kind.
class Variant {
  public:
    enum class Kind { Empty, Integer, Double, String };

    Variant() = default;
    static Variant integer(std::int16_t value);
    static Variant real(double value);
    static Variant text(std::string value);

    Kind kind() const { return kind_; }
    bool isEmpty() const { return kind_ == Kind::Empty; }
    // The stored content, for the kind that holds it (0 / empty text for the others).
    std::int16_t integerValue() const { return integer_; }
    double doubleValue() const { return double_; }
    const std::string& stringValue() const { return string_; }

  private:
    Kind kind_ = Kind::Empty;
    std::int16_t integer_ = 0;
    double double_ = 0.0;
    std::string string_;
};

// Arithmetic: each operand becomes a number (Integer exactly, Double unchanged, String read again
// as a number with "." as decimal point, Empty as 0). Two Integer/Empty operands give an Integer
// except for the division; everything else is one IEEE double operation, rounded to nearest.
// Two Strings added are joined. A result beyond the double range throws NumberError.
Variant operator*(const Variant& left, const Variant& right);
Variant operator/(const Variant& left, const Variant& right);
Variant operator+(const Variant& left, const Variant& right);
Variant operator-(const Variant& left, const Variant& right);

// Equality test: both sides as numbers; Empty equals 0.
bool operator==(const Variant& left, const Variant& right);

// Conversions.
double toDouble(const Variant& value);
std::int16_t toInteger(const Variant& value);

// Sine (radians) and square root, on the value converted to Double; results are Doubles.
Variant sine(const Variant& value);
Variant squareRoot(const Variant& value); // throws NumberError for a negative argument

// Leading-number rule: the longest leading part of the text that forms a number ("." as the
// only decimal point, optional sign and exponent, leading blanks skipped), 0 when there is none.
// Gives a Double. Throws NumberError only when that number lies beyond the double range.
Variant leadingNumber(std::string_view text);

// Locale rule: the whole text (blanks around it allowed) must be a number written with the
// user's decimal separator, else NumberError. Gives the String value holding the number text
// of that number.
Variant localeNumber(std::string_view text, std::string_view decimalSeparator);

// Number text: " " or "-", at most 15 significant digits, "." as decimal point, no leading 0
// before the point, exponent form (" 1E+15", "-1.5E-07") outside 1E-5 <= |x| < 1E15.
std::string numberText(double value);
std::string numberText(const Variant& value);

// Result text: the number text of the value followed by its unit (" cm2" or " cm3").
// Throws NumberError when the value is not a finite number.
std::string resultText(const Variant& value, std::string_view unit);

} // namespace kalimo
