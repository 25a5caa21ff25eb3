/*
 * Reads a text pixel-map format into Image records and encodes a list of them as one icon file
 * with 4-bit colour and a 1-bit transparency mask. parseSource walks the text line by line as a
 * small state machine and fills a character-to-index legend that stays in force for every later
 * image. encodeIco first writes the header and one directory entry per image, with offsets summed
 * from imageBytes. It then writes each image's data in the same order, so both loops must agree on
 * every size.
 */
#include "tools/icon_tool/icon_file.h"

#include "forms/description/little_endian.h"

#include <cctype>
#include <map>
#include <sstream>

namespace kalimo::icon {

const unsigned kPalette[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                               0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                               0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

namespace {

// Colour words map to palette indices, several of them under two spellings, and "transparent" maps
// to kTransparent. The map is a function-local static, built on the first call and shared after
// that.
const std::map<std::string, int>& colourNames() {
    static const std::map<std::string, int> names = {
        {"transparent", kTransparent},
        {"black", 0},
        {"darkred", 1},
        {"maroon", 1},
        {"darkgreen", 2},
        {"olive", 3},
        {"navy", 4},
        {"darkblue", 4},
        {"purple", 5},
        {"teal", 6},
        {"silver", 7},
        {"lightgrey", 7},
        {"grey", 8},
        {"gray", 8},
        {"red", 9},
        {"lime", 10},
        {"green", 10},
        {"yellow", 11},
        {"blue", 12},
        {"magenta", 13},
        {"fuchsia", 13},
        {"cyan", 14},
        {"aqua", 14},
        {"white", 15},
    };
    return names;
}

// A listed name is tried first, then one or two decimal digits below 16, so "7" and "07" give 7
// while "16" and "123" are refused. For "16", index is already set when false is returned.
bool parseColour(const std::string& word, int& index) {
    const auto& names = colourNames();
    if (auto it = names.find(word); it != names.end()) {
        index = it->second;
        return true;
    }
    if (word.empty() || word.size() > 2)
        return false;
    for (char c : word)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    // The word holds only one or two digits at this point, so stoi cannot fail or overflow.
    index = std::stoi(word);
    return index < 16;
}

// Bytes for a row of `bits` bits, rounded up to whole 32-bit words: 20 bits give (20 + 31) / 32 *
// 4 = 4 bytes, and 33 bits give 8.
unsigned padded(unsigned bits) {
    return (bits + 31) / 32 * 4;
}

// Four bits per pixel: a width of 32 gives 128 bits, which is 16 bytes, and a width of 3 gives 12
// bits, rounded up to 4 bytes.
unsigned colourRowBytes(const Image& im) {
    return padded(static_cast<unsigned>(im.width) * 4);
}
// One mask bit per pixel: a width of 32 gives 4 bytes, and so does a width of 1.
unsigned maskRowBytes(const Image& im) {
    return padded(static_cast<unsigned>(im.width));
}

// Size of one image's data as encodeIco writes it: a 40-byte header, 16 four-byte palette entries,
// then the colour rows and the mask rows. For 32 x 32 this is 40 + 64 + (16 + 4) * 32 = 744.
unsigned imageBytes(const Image& im) {
    return 40 + 16 * 4 + (colourRowBytes(im) + maskRowBytes(im)) * static_cast<unsigned>(im.height);
}

} // namespace

bool parseSource(const std::string& text, std::vector<Image>& images, std::string& error) {
    // The legend is never cleared, so a second legend block adds to the first, and reusing a
    // character from either block fails.
    std::map<char, int> legend;
    // Start accepts legend, image or comment lines. Legend reads entries until "end". Rows takes
    // exactly `height` lines as they stand, so blank and '#' lines are not skipped inside an
    // image.
    enum class State { Start, Legend, Rows } state = State::Start;
    Image current;
    int rowsLeft = 0;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(lineNo) + ": " + what;
        return false;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        // Dropping a trailing carriage return keeps row lengths right for files with CRLF line
        // ends.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Rows are measured before any splitting into words, so a blank inside a row is a pixel
        // character and must be in the legend like any other.
        if (state == State::Rows) {
            if (static_cast<int>(line.size()) != current.width)
                return fail("row of " + std::to_string(line.size()) + " pixels, expected " +
                            std::to_string(current.width));
            for (char c : line) {
                auto it = legend.find(c);
                if (it == legend.end())
                    return fail(std::string("character '") + c + "' is not in the legend");
                current.pixels.push_back(it->second);
            }
            // The image is stored only after its last row. `current` is copied, so the next image
            // line can reset it.
            if (--rowsLeft == 0) {
                images.push_back(current);
                state = State::Start;
            }
            continue;
        }
        std::istringstream words(line);
        std::string first;
        // Outside image rows, empty lines, lines of blanks and lines whose first word starts with
        // '#' are skipped.
        if (!(words >> first) || first[0] == '#')
            continue;
        if (state == State::Legend) {
            if (first == "end") {
                state = State::Start;
                continue;
            }
            std::string name;
            int index = 0;
            // The legend character must be a single character. Words after the colour are not
            // read.
            if (first.size() != 1 || !(words >> name) || !parseColour(name, index))
                return fail("legend entry must be '<character> <colour>'");
            if (legend.count(first[0]))
                return fail(std::string("character '") + first + "' defined twice");
            legend[first[0]] = index;
        } else if (first == "legend") {
            state = State::Legend;
        } else if (first == "image") {
            current = Image{};
            // Sizes are kept to 1..256 because each directory entry stores width and height in one
            // byte.
            if (!(words >> current.width >> current.height) || current.width < 1 ||
                current.width > 256 || current.height < 1 || current.height > 256)
                return fail("expected 'image <width> <height>' with sizes 1..256");
            rowsLeft = current.height;
            state = State::Rows;
        } else {
            return fail("unexpected '" + first + "'");
        }
    }
    // Input that ends inside an image or inside a legend is refused, with lineNo holding the last
    // line read.
    if (state == State::Rows)
        return fail("image ends early, " + std::to_string(rowsLeft) + " rows missing");
    if (state == State::Legend)
        return fail("legend has no 'end'");
    if (images.empty())
        return fail("no image");
    return true;
}

std::vector<unsigned char> encodeIco(const std::vector<Image>& images) {
    std::vector<unsigned char> out;
    forms::le::append16(out, 0);
    forms::le::append16(out, 1);
    forms::le::append16(out, static_cast<std::uint16_t>(images.size()));
    // Image data starts after the 6-byte header and a 16-byte directory entry per image, so with
    // two images it starts at 6 + 32 = 38.
    unsigned offset = 6 + 16 * static_cast<unsigned>(images.size());
    for (const Image& im : images) {
        out.push_back(static_cast<unsigned char>(im.width & 0xFF)); // 256 is written as 0
        out.push_back(static_cast<unsigned char>(im.height & 0xFF));
        out.push_back(16);           // colours
        out.push_back(0);            // reserved
        forms::le::append16(out, 1); // planes
        forms::le::append16(out, 4); // bits per pixel
        forms::le::append32(out, imageBytes(im));
        forms::le::append32(out, offset);
        // The offset grows by the same imageBytes value that the second loop writes, so each entry
        // points at the start of its own image.
        offset += imageBytes(im);
    }
    for (const Image& im : images) {
        const unsigned w = static_cast<unsigned>(im.width);
        const unsigned h = static_cast<unsigned>(im.height);
        forms::le::append32(out, 40);
        forms::le::append32(out, w);
        // The stored height counts the colour rows and the mask rows together, so a 16-pixel-high
        // image is written as 32.
        forms::le::append32(out, 2 * h); // colour rows and mask rows
        forms::le::append16(out, 1);
        forms::le::append16(out, 4);
        forms::le::append32(out, 0); // no compression
        forms::le::append32(out, (colourRowBytes(im) + maskRowBytes(im)) * h);
        forms::le::append32(out, 0);
        forms::le::append32(out, 0);
        forms::le::append32(out, 0);
        forms::le::append32(out, 0);
        // Each palette entry is written as blue, green, red, then a zero byte, taken from the
        // 0xRRGGBB table.
        for (unsigned rgb : kPalette) {
            out.push_back(static_cast<unsigned char>(rgb & 0xFF));
            out.push_back(static_cast<unsigned char>((rgb >> 8) & 0xFF));
            out.push_back(static_cast<unsigned char>((rgb >> 16) & 0xFF));
            out.push_back(0);
        }
        // y runs from h - 1 down to 0, bottom row first. Decrementing in the condition lets the
        // unsigned counter stop at zero without wrapping.
        for (unsigned y = h; y-- > 0;) {
            std::vector<unsigned char> row(colourRowBytes(im), 0);
            for (unsigned x = 0; x < w; ++x) {
                const int p = im.pixels[y * w + x];
                // A transparent pixel is stored as colour index 0; the mask below is what marks
                // it.
                const unsigned index = p == kTransparent ? 0u : static_cast<unsigned>(p);
                // Two pixels share a byte, with even x in the high nibble: index 9 at x = 0 and
                // index 12 at x = 1 give 0x9C.
                row[x / 2] |= static_cast<unsigned char>(x % 2 == 0 ? index << 4 : index);
            }
            out.insert(out.end(), row.begin(), row.end());
        }
        // A mask bit is set for each transparent pixel, with the leftmost pixel in the highest
        // bit: x = 9 sets 0x40 in byte 1 of the row.
        for (unsigned y = h; y-- > 0;) {
            std::vector<unsigned char> row(maskRowBytes(im), 0);
            for (unsigned x = 0; x < w; ++x)
                if (im.pixels[y * w + x] == kTransparent)
                    row[x / 8] |= static_cast<unsigned char>(0x80u >> (x % 8));
            out.insert(out.end(), row.begin(), row.end());
        }
    }
    return out;
}

} // namespace kalimo::icon
