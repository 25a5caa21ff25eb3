// Reads the images of icon files as the window descriptions store them: palette images of 1, 4
// or 8 bits and true-colour images of 24 or 32 bits, each with its transparency mask.
#include "forms/controls.h"
#include "forms/description/little_endian.h"

#include <cstring>

namespace forms {

namespace {

using le::u16;
using le::u32;

// Decodes one icon image: a 40-byte header, then the palette, the colour rows and the mask rows,
// each row bottom-up and padded to four bytes; any check that fails gives a null image.
QImage decodeImage(Bytes image) {
    if (image.size() < 40 || u32(image, 0) != 40) {
        return {};
    }
    const auto width = std::int32_t(u32(image, 4));
    // The stored height counts the colour rows and the mask rows together, so a 32-pixel icon
    // stores 64.
    const auto height = std::int32_t(u32(image, 8)) / 2;
    const unsigned bits = u16(image, 14);
    if (width <= 0 || width > 256 || height <= 0 || height > 256 || u32(image, 16) != 0) {
        return {};
    }
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) {
        return {};
    }
    // A zero count in the header means a full palette, so 4 bits give 16 colours; true-colour
    // images have none.
    std::size_t colours = bits <= 8 ? (u32(image, 32) != 0 ? u32(image, 32) : 1u << bits) : 0;
    if (colours > 256) {
        return {};
    }
    const std::size_t paletteAt = 40;
    const std::size_t pixelsAt = paletteAt + 4 * colours;
    // Rows round up to whole 32-bit words: 20 pixels at 4 bits are 80 bits, so 12 bytes.
    const std::size_t rowBytes = ((std::size_t(width) * bits + 31) / 32) * 4;
    const std::size_t maskRowBytes = ((std::size_t(width) + 31) / 32) * 4;
    const std::size_t maskAt = pixelsAt + rowBytes * std::size_t(height);
    // Checking the end of the mask covers the palette and the colour rows, which lie before it.
    if (maskAt + maskRowBytes * std::size_t(height) > image.size()) {
        return {};
    }
    QImage result(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        const std::size_t row = pixelsAt + rowBytes * std::size_t(height - 1 - y);
        const std::size_t maskRow = maskAt + maskRowBytes * std::size_t(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            QRgb colour = 0;
            if (bits <= 8) {
                const std::size_t bitAt = std::size_t(x) * bits;
                const unsigned byte = image[row + bitAt / 8];
                // The leftmost pixel sits in the high bits: at 4 bits, pixel 1 starts at bit 4 and
                // needs no shift.
                const unsigned index = (byte >> (8 - bits - bitAt % 8)) & ((1u << bits) - 1);
                if (index < colours) {
                    const std::size_t at = paletteAt + 4 * index;
                    colour = qRgb(image[at + 2], image[at + 1], image[at]);
                }
            } else {
                const std::size_t at = row + std::size_t(x) * (bits / 8);
                colour = qRgb(image[at + 2], image[at + 1], image[at]);
                // A zero alpha byte leaves the pixel opaque; the mask alone then decides
                // transparency.
                if (bits == 32 && image[at + 3] != 0) {
                    colour = qRgba(image[at + 2], image[at + 1], image[at], image[at + 3]);
                }
            }
            const bool transparent =
                ((image[maskRow + std::size_t(x) / 8] >> (7 - x % 8)) & 1) != 0;
            result.setPixel(x, y, transparent ? 0u : colour);
        }
    }
    return result;
}

} // namespace

// A 6-byte header (reserved 0, type 1) and 16-byte entries; the directory stops at the file's end,
// and entries whose range or image is bad are skipped.
std::vector<QImage> decodeIconImages(Bytes file) {
    if (file.size() < 6 || u16(file, 0) != 0 || u16(file, 2) != 1) {
        return {};
    }
    const std::size_t count = u16(file, 4);
    std::vector<QImage> images;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = 6 + 16 * i;
        if (entry + 16 > file.size()) {
            break;
        }
        const std::size_t size = u32(file, entry + 8);
        const std::size_t offset = u32(file, entry + 12);
        if (offset > file.size() || size > file.size() - offset) {
            continue;
        }
        QImage image = decodeImage(file.subspan(offset, size));
        if (!image.isNull()) {
            images.push_back(std::move(image));
        }
    }
    return images;
}

// The widest image wins, the first among equals; a file with none gives a null image.
QImage decodeIcon(Bytes file) {
    QImage best;
    for (QImage& image : decodeIconImages(file)) {
        if (image.width() > best.width()) {
            best = std::move(image);
        }
    }
    return best;
}

} // namespace forms
