#include "forms/picture_grid.h"

#include "forms/description/grid_stream.h"

#include <bit>
#include <cstring>

namespace forms {

PictureGrid::PictureGrid(Window& window, const Description& description)
    : OutsideControl(window, description) {
    const GridStream stream = parseGridStream(description.stream);
    rows_ = stream.rows;
    cols_ = stream.cols;
    width_ = stream.pixels.width;
    height_ = stream.pixels.height;
    rowLength_ = stream.pixels.rowLength;
    bitmapFile_ = stream.bitmap;
    pixels_ = stream.pixels.pixels;
}

Picture PictureGrid::Cell(int k) const {
    if (rows_ <= 0 || cols_ <= 0 || k < 0 || k >= rows_ * cols_) {
        return {};
    }
    const int cellWidth = width_ / cols_;
    const int cellHeight = height_ / rows_;
    const int left = (k % cols_) * cellWidth;
    const int top = (k / cols_) * cellHeight;
    QImage cell(cellWidth, cellHeight, QImage::Format_RGB32);
    if (cell.isNull()) {
        return {};
    }
    for (int y = 0; y < cellHeight; ++y) {
        // The stream's checks guarantee every row of the bitmap lies within the stored pixels.
        const std::uint8_t* from = pixels_.data() +
                                   std::size_t(height_ - 1 - (top + y)) * rowLength_ +
                                   std::size_t(left) * 3;
        auto* to = reinterpret_cast<QRgb*>(cell.scanLine(y));
        int x = 0;
        if constexpr (std::endian::native == std::endian::little) {
            // Blue, green, red and the next byte, read as one little-endian word, are the pixel
            // as 0xAARRGGBB once the alpha byte is set. The last pixel of a row is read by bytes,
            // as the byte after it may lie beyond the stored pixels.
            for (; x + 1 < cellWidth; ++x, from += 3) {
                std::uint32_t word = 0;
                std::memcpy(&word, from, sizeof word);
                to[x] = word | 0xFF000000U;
            }
        }
        for (; x < cellWidth; ++x, from += 3) {
            to[x] = qRgb(from[2], from[1], from[0]);
        }
    }
    return Picture(std::move(cell));
}

} // namespace forms
