/*
 * Implements the number rules behind the figures: reading row texts as numbers, Variant arithmetic
 * over 16-bit integers, doubles and number texts, and result formatting. A text is checked by
 * numberLength, turned into a "." form and converted by readNumber through std::from_chars. Any
 * failure throws NumberError with a Cause and, where useful, the text typed. Two whole operands
 * stay in 16-bit arithmetic and throw outside that range; any other pair goes through doubles and
 * rejects results that are not finite. numberText writes at most 15 significant digits after a
 * leading blank or minus.
 */
#include "figures/number_rules.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <system_error>
#include <utility>

namespace kalimo {

namespace {

using Cause = NumberError::Cause;

// Only space and tab count as blanks; any other character is part of the text.
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

const char* describe(Cause cause) {
    switch (cause) {
    case Cause::EmptyText:
        return "empty text";
    case Cause::BlankText:
        return "text of blanks only";
    case Cause::NotANumber:
        return "text that is no number";
    case Cause::NumberTooLarge:
        return "number beyond the double range";
    case Cause::ResultTooLarge:
        return "result beyond the double range";
    case Cause::ResultNotANumber:
        return "result that is no number";
    case Cause::DivisionByZero:
        return "division by zero";
    case Cause::BeyondInteger:
        return "whole number beyond -32768 to 32767";
    case Cause::NegativeRoot:
        return "square root of a negative number";
    }
    // Reached only for a value outside the enumerators.
    return "number error";
}

// Picks the most specific cause: "" gives EmptyText, "  " gives BlankText, and " 3x " gives
// NotANumber quoting "3x".
[[noreturn]] void throwNotANumber(std::string_view text) {
    if (text.empty()) {
        throw NumberError(Cause::EmptyText);
    }
    const std::string_view inner = trimBlanks(text);
    if (inner.empty()) {
        throw NumberError(Cause::BlankText);
    }
    throw NumberError(Cause::NotANumber, std::string(inner));
}

[[noreturn]] void throwTooLarge(std::string_view text) {
    throw NumberError(Cause::NumberTooLarge, std::string(text));
}

[[noreturn]] void throwResultTooLarge() {
    throw NumberError(Cause::ResultTooLarge);
}

// Length of the longest leading part of `text` that forms a number: an optional sign, digits
// with at most one decimal separator and at least one digit, then an optional exponent (e or E,
// an optional sign, at least one digit). 0 when no leading part forms a number. An empty
// separator allows no fraction.
std::size_t numberLength(std::string_view text, std::string_view separator) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    // A separator of several characters is matched whole; with ",", "3,5" reaches length 3.
    if (!separator.empty() && text.substr(i).starts_with(separator)) {
        i += separator.size();
        while (i < text.size() && isDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    // A sign or separator with no digit is no number: "-" and "." give 0.
    if (digits == 0) {
        return 0;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            ++j;
        }
        const std::size_t exponentStart = j;
        while (j < text.size() && isDigit(text[j])) {
            ++j;
        }
        // An exponent with no digits is left out: "2e+" has length 1.
        if (j > exponentStart) {
            i = j;
        }
    }
    return i;
}

// Whether a number too far from 1 for a double lies above the range rather than below it. The
// text is unsigned and well formed ("." as decimal point); its decimal exponent decides.
bool beyondDoubleRange(std::string_view magnitude) {
    // The exponent ends as the power of ten of the first nonzero digit: "123.4" gives 2 and
    // "0.004" gives -3.
    long long exponent = 0;
    bool nonZeroSeen = false;
    bool inFraction = false;
    std::size_t i = 0;
    for (; i < magnitude.size() && magnitude[i] != 'e' && magnitude[i] != 'E'; ++i) {
        const char c = magnitude[i];
        if (c == '.') {
            inFraction = true;
        } else if (nonZeroSeen) {
            exponent += inFraction ? 0 : 1;
        } else if (c != '0') {
            nonZeroSeen = true;
            exponent = inFraction ? exponent - 1 : 0;
        } else if (inFraction) {
            --exponent;
        }
    }
    long long written = 0;
    bool negative = false;
    // ++i steps past the e; with no exponent i is already at the end and the loop does nothing.
    for (++i; i < magnitude.size(); ++i) {
        const char c = magnitude[i];
        if (c == '-') {
            negative = true;
        } else if (isDigit(c) && written < 1'000'000'000) {
            written = written * 10 + (c - '0');
        }
    }
    exponent += negative ? -written : written;
    // "1e400" gives 400, above the range; "1e-400" gives -400, below it.
    return exponent >= 0;
}

// Reads a number that numberLength has accepted, correctly rounded. A magnitude below the
// smallest double becomes 0; one above the largest double is an error that quotes `shown`.
double readNumber(std::string_view number, std::string_view separator, std::string_view shown) {
    bool negative = false;
    // The sign is taken off so from_chars sees only the magnitude; it is put back at the end,
    // which turns an underflow of "-1e-400" into -0.0.
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    // The conversion below knows only "." as decimal point.
    std::string magnitude;
    magnitude.reserve(number.size());
    // Each separator becomes "."; with ",", "3,25" becomes "3.25".
    for (std::size_t i = 0; i < number.size();) {
        if (!separator.empty() && number.substr(i).starts_with(separator)) {
            magnitude += '.';
            i += separator.size();
        } else {
            magnitude += number[i++];
        }
    }
    double value = 0.0;
    const char* first = magnitude.data();
    const char* last = first + magnitude.size();
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    // from_chars reports both overflow and underflow this way, so the decimal exponent tells them
    // apart.
    if (error == std::errc::result_out_of_range) {
        if (beyondDoubleRange(magnitude)) {
            throwTooLarge(shown);
        }
        value = 0.0;
    } else if (error != std::errc() || end != last) {
        throwNotANumber(shown);
    }
    return negative ? -value : value;
}

// The whole text, blanks around it allowed, as one number with the given decimal separator.
double readWholeText(std::string_view text, std::string_view separator) {
    const std::string_view inner = trimBlanks(text);
    const std::size_t length = numberLength(inner, separator);
    // Zero length means no number at the start; a shorter length means text after it, so "3,5cm"
    // throws.
    if (length == 0 || length != inner.size()) {
        throwNotANumber(text);
    }
    return readNumber(inner, separator, inner);
}

// A String value holds a number text, read back with "." as decimal point.
double asNumber(const Variant& value) {
    switch (value.kind()) {
    case Variant::Kind::Empty:
        return 0.0;
    case Variant::Kind::Integer:
        return value.integerValue();
    case Variant::Kind::Double:
        return value.doubleValue();
    case Variant::Kind::String:
        // String values come from numberText, which writes "." and a leading blank that
        // readWholeText trims.
        return readWholeText(value.stringValue(), ".");
    }
    return 0.0;
}

bool isWholeKind(const Variant& value) {
    return value.kind() == Variant::Kind::Empty || value.kind() == Variant::Kind::Integer;
}

std::int16_t asInteger(const Variant& value) {
    return value.kind() == Variant::Kind::Integer ? value.integerValue() : std::int16_t{0};
}

[[noreturn]] void throwBeyondInteger() {
    throw NumberError(Cause::BeyondInteger);
}

// The 16-bit operands are combined in int and checked before narrowing: 200 * 200 = 40000 throws
// BeyondInteger.
Variant integerResult(int result) {
    if (result < std::numeric_limits<std::int16_t>::min() ||
        result > std::numeric_limits<std::int16_t>::max()) {
        throwBeyondInteger();
    }
    return Variant::integer(static_cast<std::int16_t>(result));
}

Variant doubleResult(double result) {
    // Both infinity and NaN throw ResultTooLarge here.
    if (!std::isfinite(result)) {
        throwResultTooLarge();
    }
    return Variant::real(result);
}

} // namespace

NumberError::NumberError(Cause cause, std::string typed)
    : std::runtime_error(describe(cause)), cause_(cause), typed_(std::move(typed)) {}

Variant Variant::integer(std::int16_t value) {
    Variant result;
    result.kind_ = Kind::Integer;
    result.integer_ = value;
    return result;
}

Variant Variant::real(double value) {
    Variant result;
    result.kind_ = Kind::Double;
    result.double_ = value;
    return result;
}

Variant Variant::text(std::string value) {
    Variant result;
    result.kind_ = Kind::String;
    result.string_ = std::move(value);
    return result;
}

Variant operator*(const Variant& left, const Variant& right) {
    // Empty counts as a whole 0, so Integer 3 times Empty gives Integer 0; a String operand is
    // parsed again on each use.
    if (isWholeKind(left) && isWholeKind(right)) {
        return integerResult(asInteger(left) * asInteger(right));
    }
    const double l = asNumber(left);
    const double r = asNumber(right);
    return doubleResult(l * r);
}

// Division is always in doubles, so Integer 7 over Integer 2 gives 3.5; the zero divisor is caught
// before dividing.
Variant operator/(const Variant& left, const Variant& right) {
    const double l = asNumber(left);
    const double r = asNumber(right);
    if (r == 0.0) {
        throw NumberError(Cause::DivisionByZero);
    }
    return doubleResult(l / r);
}

Variant operator+(const Variant& left, const Variant& right) {
    // Two Strings are joined, not added: " 1" + " 2" gives " 1 2"; a String with any other kind is
    // added as numbers.
    if (left.kind() == Variant::Kind::String && right.kind() == Variant::Kind::String) {
        return Variant::text(left.stringValue() + right.stringValue());
    }
    if (isWholeKind(left) && isWholeKind(right)) {
        return integerResult(asInteger(left) + asInteger(right));
    }
    const double l = asNumber(left);
    const double r = asNumber(right);
    return doubleResult(l + r);
}

Variant operator-(const Variant& left, const Variant& right) {
    if (isWholeKind(left) && isWholeKind(right)) {
        return integerResult(asInteger(left) - asInteger(right));
    }
    const double l = asNumber(left);
    const double r = asNumber(right);
    return doubleResult(l - r);
}

// Compares numeric values, so a String that is no number throws.
bool operator==(const Variant& left, const Variant& right) {
    return asNumber(left) == asNumber(right);
}

double toDouble(const Variant& value) {
    return asNumber(value);
}

std::int16_t toInteger(const Variant& value) {
    if (value.kind() == Variant::Kind::Integer) {
        return value.integerValue();
    }
    const double number = asNumber(value);
    // Half-way cases go to the even neighbour. The range test comes first, so the fraction
    // magnitude - floor(magnitude) below is exact.
    const double magnitude = std::fabs(number);
    // The negated test also catches NaN; below 32769 a double keeps enough fraction bits for the
    // subtraction below to be exact.
    if (!(magnitude < 32769.0)) {
        throwBeyondInteger();
    }
    double whole = std::floor(magnitude);
    const double fraction = magnitude - whole;
    // Half-way cases go to the even neighbour: 2.5 gives 2, 3.5 gives 4, 2.6 gives 3.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) {
        whole += 1.0;
    }
    const double rounded = number < 0 ? -whole : whole;
    // -32768.5 rounds to -32768 and passes; 32767.5 rounds to 32768 and throws.
    if (rounded < -32768.0 || rounded > 32767.0) {
        throwBeyondInteger();
    }
    return static_cast<std::int16_t>(rounded);
}

Variant sine(const Variant& value) {
    return doubleResult(std::sin(toDouble(value)));
}

Variant squareRoot(const Variant& value) {
    const double number = toDouble(value);
    // -0.0 is not below zero and passes.
    if (number < 0.0) {
        throw NumberError(Cause::NegativeRoot);
    }
    return doubleResult(std::sqrt(number));
}

// Reads only the leading number: "12abc" gives 12, while "abc" and "" give 0.0 without error; a
// number beyond the double range still throws.
Variant leadingNumber(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    const std::string_view number = text.substr(0, numberLength(text, "."));
    if (number.empty()) {
        return Variant::real(0.0);
    }
    return Variant::real(readNumber(number, ".", number));
}

Variant localeNumber(std::string_view text, std::string_view decimalSeparator) {
    // The number is kept as its text: with ",", "3,5" becomes the String " 3.5", read again at
    // each arithmetic step.
    return Variant::text(numberText(readWholeText(text, decimalSeparator)));
}

std::string numberText(double value) {
    if (std::isnan(value)) {
        throw NumberError(Cause::ResultNotANumber);
    }
    if (std::isinf(value)) {
        throwResultTooLarge();
    }
    // 15 significant digits, the last rounded to nearest: "d.dddddddddddddde±XX".
    char buffer[32];
    // Precision 14 gives 15 significant digits; 32 bytes hold the longest form, such as
    // "1.79769313486232e+308".
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                       std::chars_format::scientific, 14);
    const std::string_view scientific(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const std::size_t e = scientific.find('e');
    std::string digits;
    digits += scientific[0];
    // Collects the mantissa digits without the point and drops trailing zeros: 1234.5 gives
    // "12345" with exponent 3.
    digits.append(scientific.substr(2, e - 2));
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    int exponent = 0;
    // The '+' of the exponent is skipped before reading it as an int.
    std::from_chars(scientific.data() + e + (scientific[e + 1] == '+' ? 2 : 1),
                    scientific.data() + scientific.size(), exponent);

    // Only zero yields the digits "0", since any other value starts with a nonzero digit.
    if (digits == "0") {
        return " 0"; // also for a negative zero
    }
    std::string text = value < 0 ? "-" : " ";
    // Exponents -5 to 14 are written without an exponent.
    if (exponent >= -5 && exponent < 15) {
        // 0.00125 has exponent -3 and gives ".00125".
        if (exponent < 0) {
            text += '.';
            text.append(static_cast<std::size_t>(-exponent - 1), '0');
            text += digits;
        } else {
            const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
            // 1200 has digits "12" and exponent 3 and gives " 1200".
            if (digits.size() <= wholeDigits) {
                text += digits;
                text.append(wholeDigits - digits.size(), '0');
            } else {
                // 1234.5 gives " 1234.5".
                text.append(digits, 0, wholeDigits);
                text += '.';
                text.append(digits, wholeDigits);
            }
        }
        return text;
    }
    // Outside that range: 1.5e20 gives " 1.5E+20", and 1e-7 gives " 1E-07" with the exponent
    // padded to two digits.
    text += digits[0];
    if (digits.size() > 1) {
        text += '.';
        text.append(digits, 1);
    }
    text += exponent < 0 ? "E-" : "E+";
    const int shown = exponent < 0 ? -exponent : exponent;
    if (shown < 10) {
        text += '0';
    }
    text += std::to_string(shown);
    return text;
}

std::string numberText(const Variant& value) {
    return numberText(asNumber(value));
}

std::string resultText(const Variant& value, std::string_view unit) {
    // The unit follows the number text: 3.5 and " cm2" give " 3.5 cm2".
    std::string text = numberText(value);
    text.append(unit);
    return text;
}

} // namespace kalimo
