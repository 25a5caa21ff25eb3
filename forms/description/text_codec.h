// Stored texts are single-byte Windows-1252; in memory they are UTF-8. Both ways go through
// Qt's converters.
#pragma once

#include "forms/description/description.h"

#include <QStringDecoder>
#include <optional>
#include <string>
#include <string_view>

namespace forms {

// Decodes Windows-1252 bytes into UTF-8. One decoder serves every text of a description.
class Windows1252Decoder {
  public:
    // Throws std::runtime_error when the toolkit has no Windows-1252 converter.
    Windows1252Decoder();
    std::string decode(Bytes bytes);

  private:
    QStringDecoder decoder_;
};

// Encodes UTF-8 text as Windows-1252; nothing when a character has no Windows-1252 byte.
std::optional<std::string> encodeWindows1252(std::string_view utf8);

} // namespace forms
