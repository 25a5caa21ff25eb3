// Stored texts are single-byte Windows-1252; in memory they are UTF-8. Both ways go through
// Qt's converters.
#pragma once

#include "forms/description/description.h"

#include <optional>
#include <string>
#include <string_view>

namespace forms {

// Decodes Windows-1252 bytes into UTF-8.
std::string decodeWindows1252(Bytes bytes);

// Encodes UTF-8 text as Windows-1252; nothing when a character has no Windows-1252 byte.
std::optional<std::string> encodeWindows1252(std::string_view utf8);

} // namespace forms
