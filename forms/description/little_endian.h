// Little-endian numbers in byte buffers: every stored format of the program (window
// descriptions, picture-grid streams, bitmap and icon files) keeps its numbers this way.
// The readers check the length before they read; these functions do not.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace forms::le {

inline std::uint16_t u16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

inline std::uint32_t u32(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8 | std::uint32_t{b[at + 2]} << 16 |
           std::uint32_t{b[at + 3]} << 24;
}

// Appends to any byte container with push_back (std::vector of bytes, QByteArray).
template <class Out> void append16(Out& out, std::uint16_t v) {
    using Byte = typename Out::value_type;
    out.push_back(static_cast<Byte>(v & 0xFF));
    out.push_back(static_cast<Byte>(v >> 8));
}

template <class Out> void append32(Out& out, std::uint32_t v) {
    append16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    append16(out, static_cast<std::uint16_t>(v >> 16));
}

} // namespace forms::le
