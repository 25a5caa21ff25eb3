// The picture-grid control's cells: cut from the stored rows, each the same image Qt's own
// bitmap reader gives for that part of the grid's bitmap, byte for byte, in all five grids.
#include "tests/support/calculator.h"

#include <QImage>
#include <cstring>
#include <vector>

namespace kalimo::testing {
namespace {

// Uses CalculatorTest's app() and f() to reach the running forms and their picture grids.
class PictureGridCells : public CalculatorTest {};

// Each grid's bitmap file is decoded whole by Qt and cut into Rows by Cols equal cells numbered
// row by row: cell k lies at column k % Cols and row k / Cols. Integer division leaves out any
// pixels over at the right and bottom edges.
TEST_F(PictureGridCells, EveryCellIsThatPartOfTheBitmapAsQtDecodesIt) {
    Form2 about(app());
    const std::vector<const forms::PictureGrid*> grids = {&f().PicSur, &f().PicForSur, &f().PicVol,
                                                          &f().PicForVol, &about.Anime};
    for (const forms::PictureGrid* grid : grids) {
        const forms::Bytes file = grid->bitmapFile();
        // fromData gives a null image when the bytes are no readable BMP, which the next line
        // catches before the divisions.
        const QImage whole = QImage::fromData(file.data(), int(file.size()), "BMP");
        ASSERT_FALSE(whole.isNull()) << grid->name();
        const int width = whole.width() / grid->Cols();
        const int height = whole.height() / grid->Rows();
        for (int k = 0; k < grid->Rows() * grid->Cols(); ++k) {
            const QImage expected =
                whole.copy(k % grid->Cols() * width, k / grid->Cols() * height, width, height);
            const QImage cell = grid->Cell(k).image();
            ASSERT_EQ(cell.format(), expected.format()) << grid->name() << " cell " << k;
            ASSERT_EQ(cell.size(), expected.size()) << grid->name() << " cell " << k;
            // The rows are compared by memcmp over the whole buffer, padding included, so the
            // stride must match first or the rows would not line up.
            ASSERT_EQ(cell.bytesPerLine(), expected.bytesPerLine());
            EXPECT_EQ(cell.dotsPerMeterX(), expected.dotsPerMeterX());
            EXPECT_EQ(cell.dotsPerMeterY(), expected.dotsPerMeterY());
            EXPECT_EQ(std::memcmp(cell.constBits(), expected.constBits(),
                                  std::size_t(cell.sizeInBytes())),
                      0)
                << grid->name() << " cell " << k;
        }
    }
}

// For PicSur, 11 is the last index in the grid and gives a picture, while 12, -1 and 32767 lie
// outside it and each gives a null image.
TEST_F(PictureGridCells, AnIndexOutsideTheGridGivesAnEmptyPicture) {
    for (const int k : {-1, 12, 32767}) {
        EXPECT_TRUE(f().PicSur.Cell(k).isNull()) << k;
    }
    EXPECT_FALSE(f().PicSur.Cell(11).isNull());
}

} // namespace
} // namespace kalimo::testing
