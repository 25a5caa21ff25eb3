// The four picture grids built by kalimo_grids: their bitmap files, their cells and the drawings
// of the diagram cells. The cells checked are those the figure catalogue names.

#include "forms/description/little_endian.h"
#include "grid_geometry.h"
#include "tests/support/named_cells.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

struct Grid {
    const char* name;
    int width, height, rows, cols, cellWidth, cellHeight;
};

// The bitmap's size and cells as the build states them, with the cell size they must give.
Grid gridOf(const char* name, int cellWidth, int cellHeight) {
    const kalimo::resources::GridGeometry& g = kalimo::resources::grid(name);
    return {name, g.width, g.height, g.rows, g.cols, cellWidth, cellHeight};
}

const Grid kGrids[] = {
    gridOf("PicSur", 228, 123),
    gridOf("PicVol", 228, 124),
    gridOf("PicForSur", 189, 53),
    gridOf("PicForVol", 193, 85),
};

void PrintTo(const Grid& grid, std::ostream* os) {
    *os << grid.name;
}

constexpr QRgb kWhite = 0xFFFFFF, kPink = 0xFFCFCF, kTopFace = 0xFFD0D0, kDarkFace = 0xCFA0A0,
               kRightFace = 0xFF9F9F, kBlue = 0x0000FF;

// One bitmap file, read as bytes and decoded by hand: the test does not trust the reader that it
// checks the file against.
class Bitmap {
  public:
    explicit Bitmap(const Grid& grid) : grid_(grid) {
        QFile file(QStringLiteral(KALIMO_GENERATED_DIR "/%1.bmp").arg(QLatin1String(grid.name)));
        if (file.open(QIODevice::ReadOnly))
            bytes_ = file.readAll();
    }

    const Grid& grid() const { return grid_; }
    const QByteArray& bytes() const { return bytes_; }
    std::uint32_t u16(qsizetype at) const { return forms::le::u16(view(), std::size_t(at)); }
    std::uint32_t u32(qsizetype at) const { return forms::le::u32(view(), std::size_t(at)); }
    std::span<const std::uint8_t> view() const {
        return {reinterpret_cast<const std::uint8_t*>(bytes_.constData()),
                std::size_t(bytes_.size())};
    }
    qsizetype rowBytes() const { return (qsizetype(grid_.width) * 3 + 3) / 4 * 4; }

    // Pixel (x, y), y counted downwards from the top of the picture, as 0xRRGGBB.
    QRgb pixel(int x, int y) const {
        const qsizetype p = 54 + (grid_.height - 1 - y) * rowBytes() + 3 * qsizetype(x);
        return QRgb(std::uint8_t(bytes_[p + 2])) << 16 | QRgb(std::uint8_t(bytes_[p + 1])) << 8 |
               std::uint8_t(bytes_[p]);
    }

    QRect cell(int k) const {
        return {k % grid_.cols * grid_.cellWidth, k / grid_.cols * grid_.cellHeight,
                grid_.cellWidth, grid_.cellHeight};
    }

    int count(const QRect& area, QRgb colour) const {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += pixel(x, y) == colour;
        return n;
    }

  private:
    Grid grid_;
    QByteArray bytes_;
};

const Bitmap& bitmap(const std::string& name) {
    static std::map<std::string, Bitmap> loaded;
    auto it = loaded.find(name);
    if (it == loaded.end())
        for (const Grid& grid : kGrids)
            if (name == grid.name)
                it = loaded.emplace(name, Bitmap(grid)).first;
    return it->second;
}

class GridFile : public testing::TestWithParam<Grid> {};

TEST_P(GridFile, HasTheFixedHeaderAndSizes) {
    const Bitmap& bmp = bitmap(GetParam().name);
    const Grid& g = bmp.grid();
    ASSERT_FALSE(bmp.bytes().isEmpty()) << g.name << ".bmp not found";
    const auto imageSize = std::uint32_t(bmp.rowBytes() * g.height);
    ASSERT_EQ(bmp.bytes().size(), 54 + qsizetype(imageSize));

    EXPECT_EQ(bmp.bytes().left(2), QByteArray("BM"));
    EXPECT_EQ(bmp.u32(2), 54 + imageSize); // file size
    EXPECT_EQ(bmp.u32(6), 0u);             // two reserved u16
    EXPECT_EQ(bmp.u32(10), 54u);           // pixel offset
    EXPECT_EQ(bmp.u32(14), 40u);           // information header size
    EXPECT_EQ(bmp.u32(18), std::uint32_t(g.width));
    EXPECT_EQ(bmp.u32(22), std::uint32_t(g.height)); // positive: rows bottom-up
    EXPECT_EQ(bmp.u16(26), 1u);                      // planes
    EXPECT_EQ(bmp.u16(28), 24u);                     // bits per pixel
    EXPECT_EQ(bmp.u32(30), 0u);                      // no compression
    EXPECT_EQ(bmp.u32(34), imageSize);
    EXPECT_EQ(bmp.u32(38), 0u); // horizontal resolution
    EXPECT_EQ(bmp.u32(42), 0u); // vertical resolution
    EXPECT_EQ(bmp.u32(46), 0u); // colours used
    EXPECT_EQ(bmp.u32(50), 0u); // important colours

    // Each row is filled up to a multiple of 4 bytes with zeros.
    int nonZeroPadding = 0;
    for (int row = 0; row < g.height; ++row)
        for (qsizetype p = qsizetype(g.width) * 3; p < bmp.rowBytes(); ++p)
            nonZeroPadding += bmp.bytes()[54 + row * bmp.rowBytes() + p] != 0;
    EXPECT_EQ(nonZeroPadding, 0);

    EXPECT_EQ(g.width / g.cols, g.cellWidth);
    EXPECT_EQ(g.height / g.rows, g.cellHeight);
}

TEST_P(GridFile, DecodesAlikeWithQImage) {
    const Bitmap& bmp = bitmap(GetParam().name);
    const Grid& g = bmp.grid();
    ASSERT_FALSE(bmp.bytes().isEmpty());
    const QImage image = QImage::fromData(bmp.bytes(), "BMP");
    ASSERT_EQ(image.size(), QSize(g.width, g.height));
    int differing = 0;
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            differing += (image.pixel(x, y) & 0xFFFFFF) != bmp.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

// White exactly where no entry looks: every cell that no entry of the catalogue names, and the
// pixels right of the last column of cells and below the last row, which belong to no cell. A
// cell that an entry names is not blank.
TEST_P(GridFile, WhiteExactlyWhereNoEntryShows) {
    const Bitmap& bmp = bitmap(GetParam().name);
    const Grid& g = bmp.grid();
    ASSERT_FALSE(bmp.bytes().isEmpty());
    const std::set<int> named = kalimo::testing::namedCells(g.name);
    for (int k = 0; k < g.rows * g.cols; ++k) {
        const QRect cell = bmp.cell(k);
        const int white = bmp.count(cell, kWhite);
        if (named.count(k)) {
            EXPECT_LT(white, cell.width() * cell.height())
                << g.name << " cell " << k << " is blank";
        } else {
            EXPECT_EQ(white, cell.width() * cell.height())
                << g.name << " cell " << k << " is named by no entry and must stay white";
        }
    }
    const QRect right(g.cols * g.cellWidth, 0, g.width - g.cols * g.cellWidth, g.height);
    const QRect below(0, g.rows * g.cellHeight, g.width, g.height - g.rows * g.cellHeight);
    for (const QRect& leftover : {right, below}) {
        EXPECT_EQ(bmp.count(leftover, kWhite), leftover.width() * leftover.height())
            << g.name << " " << leftover.x() << "," << leftover.y() << " " << leftover.width()
            << "x" << leftover.height();
    }
    // No entry asks for a cell beyond the grid.
    EXPECT_TRUE(named.empty() || *named.rbegin() < g.rows * g.cols) << g.name;
}

INSTANTIATE_TEST_SUITE_P(AllGrids, GridFile, testing::ValuesIn(kGrids),
                         [](const auto& info) { return std::string(info.param.name); });

// Every diagram cell that an entry shows: a drawing with its flat pink fill and the pure blue of
// its dimensions and letters, plus the face colours of the solids that have them, kept inside a
// white margin so that nothing is cut off at the cell's edge.
TEST(Diagrams, EveryShownCellHasItsDrawing) {
    struct Cell {
        const char* grid;
        int index;
        std::vector<QRgb> faces;
    };
    // The solids' diagram cells that show their faces in their own colours.
    const std::map<int, std::vector<QRgb>> solidFaces = {
        {1, {kTopFace}},             // cylinder
        {4, {kTopFace, kDarkFace}},  // box
        {7, {kDarkFace}},            // torus
        {8, {kTopFace, kRightFace}}, // frustum
    };
    std::vector<Cell> cells;
    for (int k : kalimo::testing::namedCells("PicSur"))
        cells.push_back({"PicSur", k, {}});
    for (int k : kalimo::testing::namedCells("PicVol"))
        cells.push_back(
            {"PicVol", k, solidFaces.count(k) ? solidFaces.at(k) : std::vector<QRgb>{}});

    for (const Cell& c : cells) {
        SCOPED_TRACE(std::string(c.grid) + " cell " + std::to_string(c.index));
        const Bitmap& bmp = bitmap(c.grid);
        ASSERT_FALSE(bmp.bytes().isEmpty());
        const QRect cell = bmp.cell(c.index);
        const int area = cell.width() * cell.height();
        EXPECT_GT(area - bmp.count(cell, kWhite), area / 20) << "nearly blank";
        EXPECT_GE(bmp.count(cell, kPink), 500);
        EXPECT_GE(bmp.count(cell, kBlue), 20);
        for (QRgb face : c.faces)
            EXPECT_GE(bmp.count(cell, face), 200) << std::hex << face;

        const QRect inner = cell.adjusted(2, 2, -2, -2);
        const int ring = area - inner.width() * inner.height();
        EXPECT_EQ(bmp.count(cell, kWhite) - bmp.count(inner, kWhite), ring) << "margin not white";
    }
}

// Each entry's diagram is its own: no two named cells of a diagram grid alike (the three
// triangles, which share a formula, are told apart by their diagrams alone).
TEST(Diagrams, NoTwoShownCellsAlike) {
    for (const char* name : {"PicSur", "PicVol"}) {
        const Bitmap& bmp = bitmap(name);
        ASSERT_FALSE(bmp.bytes().isEmpty()) << name;
        const QImage image = QImage::fromData(bmp.bytes(), "BMP");
        const std::set<int> named = kalimo::testing::namedCells(name);
        for (auto a = named.begin(); a != named.end(); ++a) {
            for (auto b = named.begin(); b != a; ++b) {
                EXPECT_NE(image.copy(bmp.cell(*a)), image.copy(bmp.cell(*b)))
                    << name << " cells " << *b << " and " << *a;
            }
        }
    }
}

} // namespace
