// User text quoted inside a French message, so that it shows what was typed and leaves the
// sentence around it as it stands.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kalimo {

// The text (UTF-8) between French quotation marks: « text ».
// - The text is isolated (U+2068 ... U+2069), so that right-to-left letters in it never turn the
//   sentence around it, and a left-to-right mark (U+200E) comes before the opening quotation
//   mark, for a message that begins with the quotation.
// - Characters that show nothing or act on the text around them are shown by their code,
//   "<U+000A>", "<U+202E>": the control characters (U+0000 to U+001F, U+007F to U+009F), the
//   format characters (direction marks, embeddings, overrides and isolates, zero-width space,
//   byte order mark, ...) and the line and paragraph separators. The two joiners U+200C and
//   U+200D stay as they are: they only choose the shapes of the letters around them.
// - A byte sequence that is no UTF-8 shows as U+FFFD.
// - At most kQuoteLimit characters are quoted, then "…" follows the quotation. A character is a
//   letter with the marks that follow it (accents, vowel signs, variation selectors, skin
//   tones), a sequence of emoji joined by U+200D, or a pair of regional indicators (a flag):
//   the cut never falls inside one.
std::string quotedText(std::string_view text);

inline constexpr std::size_t kQuoteLimit = 40;

} // namespace kalimo
