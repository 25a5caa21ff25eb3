// Small descriptions and bitmaps made in the tests, through the writer.
#pragma once

#include "forms/description/description.h"
#include "forms/description/format.h"
#include "forms/description/little_endian.h"

#include <cstdint>
#include <string>
#include <vector>

namespace description_test {

// A 24-bit bitmap file of width x height pixels, every pixel (b, g, r) = (x, y, 7).
inline std::vector<std::uint8_t> makeBitmap(std::uint32_t width, std::uint32_t height) {
    // Each pixel row takes three bytes per pixel padded up to a multiple of four: width 8 gives
    // 24, width 5 gives 16.
    const std::uint32_t row = (width * 3 + 3) / 4 * 4;
    const std::uint32_t image = row * height;
    std::vector<std::uint8_t> out;
    const auto u16 = [&](std::uint16_t v) { forms::le::append16(out, v); };
    const auto u32 = [&](std::uint32_t v) { forms::le::append32(out, v); };
    out.push_back('B');
    out.push_back('M');
    // File size, then a reserved zero, then the pixel offset 54: the 14-byte file header plus the
    // 40-byte info header that follows.
    u32(54 + image);
    u32(0);
    u32(54);
    u32(40);
    u32(width);
    u32(height);
    u16(1);
    u16(24);
    // Compression 0 (uncompressed), the image size, then zero resolutions and palette counts.
    for (std::uint32_t v : {0u, image, 0u, 0u, 0u, 0u}) {
        u32(v);
    }
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::uint32_t x = 0; x < width; ++x) {
            // Bytes go blue, green, red, and x and y are cut to one byte, so they wrap above 255.
            out.insert(out.end(), {std::uint8_t(x), std::uint8_t(y), 7});
        }
        out.insert(out.end(), row - width * 3, 0);
    }
    return out;
}

inline forms::DescriptionHeader testHeader() {
    forms::DescriptionHeader h;
    h.classId = *forms::Guid::parse("{11111111-2222-3333-4444-555555555555}");
    h.interfaceId = *forms::Guid::parse("{66666666-7777-8888-9999-AAAAAAAAAAAA}");
    return h;
}

inline forms::Description window(std::string name) {
    forms::Description w;
    w.name = std::move(name);
    w.kind = forms::ControlKind::Window;
    return w;
}

// Every control gets the same position; only kind, name and tab index differ.
inline forms::Description control(forms::ControlKind kind, std::string name, std::uint16_t tab) {
    forms::Description c;
    c.kind = kind;
    c.name = std::move(name);
    c.position = forms::Position{120, 240, 615, 255};
    c.tabIndex = tab;
    return c;
}

inline std::uint32_t u32At(const std::vector<std::uint8_t>& b, std::size_t at) {
    // Reads the little-endian 32-bit value at offset at; the subspan needs at + 4 within the size
    // of b.
    return forms::le::u32(std::span(b).subspan(at, 4), 0);
}

} // namespace description_test
