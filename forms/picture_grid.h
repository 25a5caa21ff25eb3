// The picture-grid control: one bitmap cut into Rows x Cols equal cells, fetched by index.
#pragma once

#include "forms/controls.h"

namespace forms {

class PictureGrid : public OutsideControl {
  public:
    // Takes its state from the control's property stream; the bitmap stays in the stream (a
    // view into the stored window description) and is decoded when a cell is first asked for.
    PictureGrid(Window& window, const Description& description);

    int Rows() const { return rows_; }
    int Cols() const { return cols_; }

    // Cell k: row k div Cols, column k mod Cols, each (width div Cols) x (height div Rows)
    // pixels. An index outside the grid gives an empty picture.
    Picture Cell(int index) const;

    // Whether the bitmap has been decoded yet.
    bool decoded() const { return !bitmap_.isNull(); }

  private:
    int rows_ = 0;
    int cols_ = 0;
    Bytes bitmapFile_;
    mutable QImage bitmap_;
};

} // namespace forms
