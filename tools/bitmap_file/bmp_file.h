// Writing a 24-bit Windows bitmap file with fixed header values, as the picture grids store
// them; the grid and logo tools share it.
#pragma once

#include <QByteArray>
#include <QImage>

namespace kalimo::tools {

// Encodes `image` as a complete bitmap file: 14-byte file header, 40-byte information header
// (positive height, 1 plane, 24 bits, no compression, resolution 0 x 0, no palette), then the
// pixel rows bottom-up, each pixel blue, green, red, each row padded with zero bytes to a
// multiple of 4 bytes.
QByteArray encodeBmp24(const QImage& image);

} // namespace kalimo::tools
