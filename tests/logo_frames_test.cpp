// Anime.bmp, the 20 frames of the about window's turning logo, as built by kalimo_logo.

#include "forms/description/little_endian.h"
#include "grid_geometry.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

const kalimo::resources::GridGeometry& kAnime = kalimo::resources::grid("Anime");
const int kWidth = kAnime.width, kHeight = kAnime.height, kCols = kAnime.cols;
const int kCell = kWidth / kCols, kFrames = kAnime.rows * kCols;
const unsigned kRowBytes = unsigned(kWidth) * 3; // already a multiple of 4
const unsigned kFileBytes = 54 + kRowBytes * unsigned(kHeight);

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

constexpr Rgb kBlack{0, 0, 0}, kWhite{255, 255, 255}, kRed{255, 0, 0}, kYellow{255, 255, 0},
    kPink{255, 191, 191}, kPaleYellow{255, 255, 207}, kBlue{0, 0, 255};

class LogoFrames : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::ifstream in(KALIMO_GENERATED_DIR "/Anime.bmp", std::ios::binary);
        bytes_.assign(std::istreambuf_iterator<char>(in), {});
    }

    static unsigned u16(std::size_t at) { return forms::le::u16(bytes_, at); }
    static unsigned u32(std::size_t at) { return forms::le::u32(bytes_, at); }

    // Pixel (x, y) of cell k, y counted downwards from the cell's top.
    static Rgb at(int k, int x, int y) {
        const int gx = (k % kCols) * kCell + x, gy = (k / kCols) * kCell + y;
        const std::size_t p = 54 + std::size_t(kHeight - 1 - gy) * kRowBytes + 3 * gx;
        return {bytes_[p + 2], bytes_[p + 1], bytes_[p]};
    }

    // Pixels of cell k of exactly colour c, with `patch` also their eight neighbours (so that
    // smoothed edges, whose blends may hit c by chance, do not count): their number and mean
    // position from the cell's centre (x to the right, y downwards).
    struct Found {
        int count = 0;
        double x = 0, y = 0;
    };
    static Found find(int k, Rgb c, bool patch = true) {
        Found f;
        auto solid = [&](int x, int y) {
            const int d = patch ? 1 : 0;
            for (int dy = -d; dy <= d; ++dy)
                for (int dx = -d; dx <= d; ++dx)
                    if (at(k, x + dx, y + dy) != c)
                        return false;
            return true;
        };
        for (int y = 1; y < kCell - 1; ++y)
            for (int x = 1; x < kCell - 1; ++x)
                if (solid(x, y)) {
                    ++f.count;
                    f.x += x + 0.5 - kCell / 2.0;
                    f.y += y + 0.5 - kCell / 2.0;
                }
        if (f.count > 0) {
            f.x /= f.count;
            f.y /= f.count;
        }
        return f;
    }

    static inline std::vector<unsigned char> bytes_;
};

TEST_F(LogoFrames, FileIsAByteExactBottomUp24BitBitmap) {
    ASSERT_EQ(bytes_.size(), kFileBytes);
    EXPECT_EQ(bytes_[0], 'B');
    EXPECT_EQ(bytes_[1], 'M');
    const struct {
        std::size_t offset;
        unsigned value;
        bool wide;
    } fields[] = {
        {2, kFileBytes, true},
        {6, 0, false},
        {8, 0, false},
        {10, 54, true},
        {14, 40, true},
        {18, unsigned(kWidth), true},
        {22, unsigned(kHeight), true},
        {26, 1, false},
        {28, 24, false},
        {30, 0, true},
        {34, kRowBytes * unsigned(kHeight), true},
        {38, 0, true},
        {42, 0, true},
        {46, 0, true},
        {50, 0, true},
    };
    for (const auto& f : fields)
        EXPECT_EQ(f.wide ? u32(f.offset) : u16(f.offset), f.value) << "at byte " << f.offset;
}

TEST_F(LogoFrames, EveryCellIsFramedInBlackAndWhiteOutsideTheCircle) {
    ASSERT_EQ(bytes_.size(), kFileBytes);
    for (int k = 0; k < kFrames; ++k) {
        int badEdge = 0, notWhite = 0;
        for (int i = 0; i < kCell; ++i)
            for (Rgb p : {at(k, i, 0), at(k, i, kCell - 1), at(k, 0, i), at(k, kCell - 1, i)})
                badEdge += p != kBlack;
        // The circle is about 103 pixels across; leave a little room for its smoothed outline.
        for (int y = 1; y < kCell - 1; ++y)
            for (int x = 1; x < kCell - 1; ++x)
                if (std::hypot(x + 0.5 - kCell / 2.0, y + 0.5 - kCell / 2.0) > 54.0)
                    notWhite += at(k, x, y) != kWhite;
        EXPECT_EQ(badEdge, 0) << "cell " << k;
        EXPECT_EQ(notWhite, 0) << "cell " << k;
        // The outline itself: dark on the circle's left, right, top and bottom.
        for (auto [x, y] : {std::pair{10, 61}, {111, 61}, {61, 10}, {61, 111}}) {
            const Rgb p = at(k, x, y);
            EXPECT_LT(p.r + p.g + p.b, 3 * 128) << "cell " << k << " outline at " << x << "," << y;
        }
    }
}

TEST_F(LogoFrames, NearBandsInTheFirstHalfFarBandsInTheSecondNameEverywhere) {
    ASSERT_EQ(bytes_.size(), kFileBytes);
    for (int k = 0; k < kFrames; ++k) {
        const bool near = k < kFrames / 2;
        EXPECT_EQ(find(k, kRed).count > 0, near) << "red, cell " << k;
        EXPECT_EQ(find(k, kYellow).count > 0, near) << "yellow, cell " << k;
        EXPECT_EQ(find(k, kPink).count > 0, !near) << "pale pink, cell " << k;
        EXPECT_EQ(find(k, kPaleYellow).count > 0, !near) << "pale yellow, cell " << k;
        EXPECT_GT(find(k, kBlue, false).count, 50) << "blue, cell " << k;
    }
}

// The meridian sweeps left to right in front (cells 0-9) and right to left behind (10-19), the
// equator top to bottom in front and bottom to top behind; both cross the centre in cells 4 and
// 14 and start each half at an edge.
TEST_F(LogoFrames, BandsTurnSmoothlyRoundTheSphere) {
    ASSERT_EQ(bytes_.size(), kFileBytes);
    const struct {
        Rgb colour;
        bool horizontal; // the band's position is read on the x axis
        int first;
        int sign; // +1: moving right or down
    } bands[] = {
        {kRed, true, 0, +1},
        {kYellow, false, 0, +1},
        {kPink, true, 10, -1},
        {kPaleYellow, false, 10, -1},
    };
    for (const auto& b : bands) {
        double previous = 0;
        for (int i = 0; i < kFrames / 2; ++i) {
            const Found f = find(b.first + i, b.colour);
            ASSERT_GT(f.count, 0) << "cell " << b.first + i;
            const double position = b.sign * (b.horizontal ? f.x : f.y);
            if (i == 0 || i == 9) {
                EXPECT_GT(std::abs(position), 40) << "cell " << b.first + i << " not at an edge";
            }
            if (i == 4) {
                EXPECT_LT(std::abs(position), 1.5) << "cell " << b.first + i << " off centre";
            }
            if (i > 0) {
                EXPECT_GT(position, previous) << "cell " << b.first + i << " moved backwards";
            }
            previous = position;
        }
    }
}

} // namespace
