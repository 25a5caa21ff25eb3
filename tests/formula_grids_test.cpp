// The formula grids PicForSur and PicForVol as built by kalimo_grids: bitmap and cell sizes, one
// drawn formula in every cell that an entry of the catalogue shows, nothing drawn where the
// formula box cannot show it, white margins and white leftovers.

#include "grid_geometry.h"
#include "tests/support/named_cells.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <gtest/gtest.h>
#include <ostream>
#include <set>
#include <string>

namespace {

struct FormulaGrid {
    const char* name;
    QSize size;
    int rows, cols;
    int drawLimit; // nothing drawn at this pixel column of a cell or right of it
};

void PrintTo(const FormulaGrid& grid, std::ostream* out) {
    *out << grid.name;
}

// The plane-figure formula box is 180 pixels wide: its formulas keep to the first 171 columns.
// A solid formula may reach the last column but one (the last is the white margin).
FormulaGrid formulaGrid(const char* name, int drawLimit) {
    const kalimo::resources::GridGeometry& g = kalimo::resources::grid(name);
    return {name, {g.width, g.height}, g.rows, g.cols, drawLimit};
}

const FormulaGrid kGrids[] = {
    formulaGrid("PicForSur", 171),
    formulaGrid("PicForVol", 192),
};

// The cells that hold a formula: those the entries of the catalogue show.
std::set<int> drawnCells(const FormulaGrid& grid) {
    return kalimo::testing::namedCells(grid.name);
}

QImage load(const FormulaGrid& grid) {
    return QImage(QStringLiteral(KALIMO_GENERATED_DIR "/%1.bmp").arg(QLatin1String(grid.name)))
        .convertToFormat(QImage::Format_RGB32);
}

QRect cellRect(const FormulaGrid& grid, int k) {
    const QSize cell(grid.size.width() / grid.cols, grid.size.height() / grid.rows);
    return {QPoint(k % grid.cols * cell.width(), k / grid.cols * cell.height()), cell};
}

bool isWhite(const QImage& image, int x, int y) {
    return (image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
}

// Non-white pixels of `area` that lie outside `allowed`.
int strayPixels(const QImage& image, const QRect& area, const QRect& allowed) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (!allowed.contains(x, y) && !isWhite(image, x, y))
                ++count;
    return count;
}

// Black type: at least one pixel nearly black.
bool hasBlackType(const QImage& image, const QRect& cell) {
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            if (qGray(image.pixel(x, y)) < 0x40)
                return true;
    return false;
}

class FormulaGridTest : public ::testing::TestWithParam<FormulaGrid> {};

TEST_P(FormulaGridTest, BitmapHasTheGridSize) {
    const FormulaGrid& grid = GetParam();
    const QImage image = load(grid);
    ASSERT_FALSE(image.isNull()) << grid.name;
    EXPECT_EQ(image.size(), grid.size);
}

TEST_P(FormulaGridTest, EveryDrawnCellHoldsOneFormulaInsideItsWhiteMargin) {
    const FormulaGrid& grid = GetParam();
    const QImage image = load(grid);
    ASSERT_EQ(image.size(), grid.size);
    const std::set<int> drawn = drawnCells(grid);
    for (int k : drawn) {
        const QRect cell = cellRect(grid, k);
        EXPECT_TRUE(hasBlackType(image, cell)) << grid.name << " cell " << k;
        // One white pixel at least between the formula and each edge of the cell.
        const QRect inside(cell.left() + 1, cell.top() + 1, grid.drawLimit - 1, cell.height() - 2);
        EXPECT_EQ(strayPixels(image, cell, inside), 0) << grid.name << " cell " << k;
        // No two cells alike: each figure has its own formula.
        for (int j : drawn) {
            if (j < k) {
                EXPECT_NE(image.copy(cellRect(grid, j)), image.copy(cell))
                    << grid.name << " cells " << j << " and " << k;
            }
        }
    }
}

TEST_P(FormulaGridTest, UnusedCellsAndLeftoverPixelsAreWhite) {
    const FormulaGrid& grid = GetParam();
    const QImage image = load(grid);
    ASSERT_EQ(image.size(), grid.size);
    const std::set<int> drawn = drawnCells(grid);
    for (int k = 0; k < grid.rows * grid.cols; ++k) {
        if (!drawn.count(k)) {
            EXPECT_EQ(strayPixels(image, cellRect(grid, k), QRect()), 0)
                << grid.name << " cell " << k;
        }
    }
    const QRect cells = cellRect(grid, 0).united(cellRect(grid, grid.rows * grid.cols - 1));
    EXPECT_EQ(strayPixels(image, image.rect(), cells), 0) << grid.name;
}

INSTANTIATE_TEST_SUITE_P(Formulas, FormulaGridTest, ::testing::ValuesIn(kGrids),
                         [](const ::testing::TestParamInfo<FormulaGrid>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
