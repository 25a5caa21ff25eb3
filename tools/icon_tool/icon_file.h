// Text pixel maps and their encoding as 16-colour Windows icon files.
#pragma once

#include <string>
#include <vector>

namespace kalimo::icon {

// Palette index used for a transparent pixel in a parsed image.
inline constexpr int kTransparent = -1;

struct Image {
    int width = 0;
    int height = 0;
    std::vector<int> pixels; // row-major, top row first; 0..15 or kTransparent
};

// The standard 16-colour palette, as 0xRRGGBB.
extern const unsigned kPalette[16];

// Parses a source text (see main.cpp for the format). On failure returns false and describes
// the problem, with its line number, in `error`.
bool parseSource(const std::string& text, std::vector<Image>& images, std::string& error);

// Encodes the images as one .ico file: header, directory, then for each image its
// BITMAPINFOHEADER, palette, 4-bit colour rows and 1-bit mask rows, both bottom-up.
std::vector<unsigned char> encodeIco(const std::vector<Image>& images);

} // namespace kalimo::icon
