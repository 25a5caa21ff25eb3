// User text quoted in a message: isolated from the French sentence, its invisible characters
// shown by their codes, cut after 40 characters' room and never inside a character.
#include "forms/quoted_text.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace forms {
namespace {

// Left-to-right mark, quotation mark, blank, first strong isolate.
const std::string kOpen = "\u200E« \u2068";

// Concatenates piece times times; zero or a negative count gives the empty string.
std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

// The characters that change the direction of the text around them, as UTF-8.
const std::vector<std::string> kDirectionControls = {"\u061C", "\u200E", "\u200F", "\u202A",
                                                     "\u202B", "\u202C", "\u202D", "\u202E",
                                                     "\u2066", "\u2067", "\u2068", "\u2069"};

// Counts non-overlapping occurrences, resuming the search just past each match.
std::size_t count(const std::string& text, const std::string& piece) {
    std::size_t n = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos;
         at = text.find(piece, at + piece.size())) {
        ++n;
    }
    return n;
}

// Characters that are invisible or that change direction are shown as <U+XXXX>, with a fifth digit
// beyond U+FFFF, and each invalid UTF-8 byte becomes U+FFFD. The room of 40 counts what the user
// sees as one character: a letter and its accents, an emoji sequence, a flag, or CR LF. A code
// counts its own eight or nine characters, so 32 letters and one code fill exactly 40, while 33
// and one code would leave the code out. A character that no longer fits is left out whole and an
// ellipsis follows. For example, a letter carrying five tag codes needs 46 and shows nothing.
TEST(QuotedText, ShowsWhatWasTypedInsideAnIsolate) {
    struct Case {
        const char* what;
        std::string typed;
        std::string shown; // between the isolate's ends
        bool cut;
    };
    const std::vector<Case> cases = {
        {"plain text", "abc", "abc", false},
        {"right-to-left override", "\u202E12a", "<U+202E>12a", false},
        {"mark and embedding after the text", "x\u200F\u202B", "x<U+200F><U+202B>", false},
        {"NUL", std::string("\0a", 2), "<U+0000>a", false},
        {"line feed", "1\n2", "1<U+000A>2", false},
        {"tab, carriage return, DEL", "1\t2\r3\x7F", "1<U+0009>2<U+000D>3<U+007F>", false},
        {"C1 control (next line)", "1\u00852", "1<U+0085>2", false},
        {"line and paragraph separators", "1\u20282\u20293", "1<U+2028>2<U+2029>3", false},
        {"isolates typed into the text", "\u2067a\u2069b", "<U+2067>a<U+2069>b", false},
        {"byte order mark, zero-width space, soft hyphen", "\uFEFF1\u200B2\u00AD",
         "<U+FEFF>1<U+200B>2<U+00AD>", false},
        {"tag character", "a\U000E0041", "a<U+E0041>", false},
        {"Arabic text, unchanged", "عدد ١٢", "عدد ١٢", false},
        {"Hebrew with points, unchanged", "שָׁלוֹם", "שָׁלוֹם", false},
        {"joiners stay", "👩\u200D💻 ن\u200Cی", "👩\u200D💻 ن\u200Cی", false},
        {"not UTF-8", "a\xFF\xC3", "a\uFFFD\uFFFD", false},
        {"overlong form and surrogate", "\xC0\xAF\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD",
         false},
        {"40 characters", repeated("a", 40), repeated("a", 40), false},
        {"41 characters", repeated("a", 41), repeated("a", 40), true},
        {"two-byte characters", repeated("é", 100), repeated("é", 40), true},
        {"letter and combining accent", repeated("e\u0301", 50), repeated("e\u0301", 40), true},
        {"accent on the 40th letter", repeated("a", 40) + "\u0301\u0323",
         repeated("a", 40) + "\u0301\u0323", false},
        {"accent on the 41st letter", repeated("a", 41) + "\u0301", repeated("a", 40), true},
        {"four-byte characters", repeated("😀", 41), repeated("😀", 40), true},
        {"skin tones", repeated("👍🏽", 41), repeated("👍🏽", 40), true},
        {"emoji joined by U+200D", repeated("👨\u200D👩\u200D👧", 41), repeated("👨\u200D👩\u200D👧", 40),
         true},
        {"flags", repeated("🇫🇷", 41), repeated("🇫🇷", 40), true},
        {"variation selector", repeated("✌\uFE0F", 41), repeated("✌\uFE0F", 40), true},
        // A code counts its length: five fill the room of 40 characters.
        {"forty control characters", repeated("\a", 40), repeated("<U+0007>", 5), true},
        {"forty line feeds", repeated("\n", 40), repeated("<U+000A>", 5), true},
        {"forty format characters", repeated("\u202E", 40), repeated("<U+202E>", 5), true},
        {"forty zero-width spaces", repeated("\u200B", 40), repeated("<U+200B>", 5), true},
        {"code that ends at the limit", repeated("a", 32) + "\a", repeated("a", 32) + "<U+0007>",
         false},
        {"code that would go beyond the limit", repeated("a", 33) + "\a", repeated("a", 33), true},
        {"five-digit code", repeated("a", 30) + "\U000E0041", repeated("a", 30) + "<U+E0041>",
         false},
        {"carriage return and line feed, one character", repeated("\r\n", 3),
         repeated("<U+000D><U+000A>", 2), true},
        {"letters after codes", "\a\a\a\a" + repeated("a", 9), repeated("<U+0007>", 4) + "aaaaaaaa",
         true},
        // A character whose codes alone go beyond the limit is left out whole.
        {"tags on one letter", "a" + repeated("\U000E0041", 5) + "b", "", true},
    };
    for (const Case& c : cases) {
        const std::string result = quotedText(c.typed);
        // The expected shape: opening, shown text, end of the isolate, the ellipsis only when cut,
        // then the closing guillemet.
        EXPECT_EQ(result, kOpen + c.shown + "\u2069" + (c.cut ? "…" : "") + " »") << c.what;
        // One mark, one isolate, and no other character that could turn the sentence around.
        for (const std::string& control : kDirectionControls) {
            // The mark and both isolate ends belong to the quotation and must appear once each, so
            // a typed one is shown by its code. Every other direction control must not appear at
            // all.
            const bool own = control == "\u200E" || control == "\u2068" || control == "\u2069";
            EXPECT_EQ(count(result, control), own ? 1u : 0u) << c.what;
        }
        // char may be signed, so each byte is cast before comparing. UTF-8 lead and continuation
        // bytes are 0x80 or above and pass, so only raw control bytes fail.
        for (const char byte : result) {
            EXPECT_GE(static_cast<unsigned char>(byte), 0x20) << c.what;
        }
    }
}

} // namespace
} // namespace forms
