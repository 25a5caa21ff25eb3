#include "forms/picture_grid.h"

#include "forms/description/grid_stream.h"

namespace forms {

PictureGrid::PictureGrid(Window& window, const Description& description)
    : OutsideControl(window, description) {
    const GridStream stream = parseGridStream(description.stream);
    rows_ = stream.rows;
    cols_ = stream.cols;
    bitmapFile_ = stream.bitmap;
}

Picture PictureGrid::Cell(int k) const {
    if (rows_ <= 0 || cols_ <= 0 || k < 0 || k >= rows_ * cols_) {
        return {};
    }
    if (bitmap_.isNull()) {
        bitmap_ = QImage::fromData(bitmapFile_.data(), int(bitmapFile_.size()), "BMP");
        if (bitmap_.isNull()) {
            return {};
        }
    }
    const int cellWidth = bitmap_.width() / cols_;
    const int cellHeight = bitmap_.height() / rows_;
    return Picture(
        bitmap_.copy((k % cols_) * cellWidth, (k / cols_) * cellHeight, cellWidth, cellHeight));
}

} // namespace forms
