// User text quoted inside a message, so that it shows what was typed and leaves the sentence
// around it as it stands.
#pragma once

#include <string>
#include <string_view>

namespace forms {

// The text (UTF-8) between French quotation marks: « text ».
// - The text is isolated (U+2068 ... U+2069), so that right-to-left letters in it never turn the
//   sentence around it, and a left-to-right mark (U+200E) comes before the opening quotation
//   mark, for a message that begins with the quotation.
// - Characters that show nothing or act on the text around them are shown by their code,
//   "<U+000A>", "<U+202E>": the control characters, the format characters (direction marks,
//   embeddings, overrides and isolates, zero-width space, byte order mark, ...) and the line and
//   paragraph separators. The two joiners U+200C and U+200D stay as they are: they only choose
//   the shapes of the letters around them.
// - A byte sequence that is no UTF-8 shows as U+FFFD.
// - The quotation shows at most kQuoteWidth characters, then "…" follows it. A character is a
//   grapheme cluster: a letter with the marks that follow it (accents, vowel signs, variation
//   selectors, skin tones), a sequence of emoji joined by U+200D, a pair of regional indicators
//   (a flag); the cut never falls inside one. A cluster counts one for what it shows as it is,
//   and each code it shows counts its length ("<U+0007>" counts eight), so that a text of
//   invisible characters takes no more room than one of letters. A cluster that would go beyond
//   the limit is left out whole, with everything after it.
std::string quotedText(std::string_view text);

inline constexpr int kQuoteWidth = 40;

} // namespace forms
