// The picture-grid control: one bitmap cut into Rows x Cols equal cells, fetched by index.
#pragma once

#include "forms/controls.h"

namespace forms {

class PictureGrid : public OutsideControl {
  public:
    // Takes its state from the control's property stream. The bitmap stays where the stream
    // holds it (a view into the stored window description); the grid decodes and holds nothing.
    PictureGrid(Window& window, const Description& description);

    int Rows() const { return rows_; }
    int Cols() const { return cols_; }

    // Cell k: row k div Cols, column k mod Cols, each (width div Cols) x (height div Rows)
    // pixels, cut straight from the stored rows into a 32-bit RGB image of its own. An index
    // outside the grid gives an empty picture.
    Picture Cell(int index) const;

    // The stored bitmap file the cells are cut from.
    Bytes bitmapFile() const { return bitmapFile_; }

  private:
    int rows_ = 0;
    int cols_ = 0;
    int width_ = 0;  // pixels
    int height_ = 0; // pixels
    std::size_t rowLength_ = 0;
    Bytes bitmapFile_;
    Bytes pixels_; // the stored rows, bottom row first, blue, green, red
};

} // namespace forms
