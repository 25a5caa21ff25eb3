// The turning logo of the about window: 20 frames of 122 x 122 pixels, 5 rows of 4, drawn into
// one 488 x 610 image.
#pragma once

#include <QImage>
#include <QString>

namespace kalimo::logo {

inline constexpr int kCell = 122;
inline constexpr int kRows = 5;
inline constexpr int kCols = 4;
inline constexpr int kFrames = kRows * kCols;

// Draws all frames in reading order. `fontFamily` names an installed bold font.
QImage drawFrames(const QString& fontFamily);

} // namespace kalimo::logo
