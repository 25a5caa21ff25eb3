// The turning logo of the about window: 20 frames of 122 x 122 pixels, 5 rows of 4, drawn into
// one 488 x 610 image and written as a 24-bit bitmap file.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace kalimo::logo {

inline constexpr int kCell = 122;
inline constexpr int kRows = 5;
inline constexpr int kCols = 4;
inline constexpr int kFrames = kRows * kCols;

// Draws all frames in reading order. `fontFamily` names an installed bold font.
QImage drawFrames(const QString& fontFamily);

// Encodes `image` as a complete bitmap file: "BM" header, 40-byte information header (positive
// height, 1 plane, 24 bits, no compression, resolution 0 x 0, no palette), then the rows
// bottom-up, each pixel blue, green, red, each row padded with zero bytes to 4 bytes.
QByteArray encodeBmp24(const QImage& image);

} // namespace kalimo::logo
