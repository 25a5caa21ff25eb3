// The picture-grid stream: written around a bitmap file, read back in place, and refused
// field by field when broken.
#include "description_test_data.h"
#include "forms/description/grid_stream.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using description_test::makeBitmap;
using forms::DescriptionError;

// 379 pixels of three bytes make 1137 bytes a row, padded to 1140; the bitmap is 54 + 1140 × 266 =
// 303294 bytes and the stream 44 more, 303338. The extents are the two pixel sizes put through
// gridExtent: 379 gives 10028 and 266 gives 7038.
TEST(GridStream, WrittenAndReadBack) {
    const std::vector<std::uint8_t> bitmap = makeBitmap(379, 266); // rows padded to 1140 bytes
    const std::vector<std::uint8_t> stream = forms::writeGridStream(5, 2, bitmap);
    ASSERT_EQ(stream.size(), 44 + bitmap.size());
    EXPECT_EQ(stream.size(), 303338u); // the plane formulas' stream
    const forms::GridStream g = forms::parseGridStream(stream);
    EXPECT_EQ(g.version, 8u);
    EXPECT_EQ(g.extentWidth, 10028);
    EXPECT_EQ(g.extentHeight, 7038);
    EXPECT_EQ(g.fixedBlock, forms::kGridFixedBlock);
    EXPECT_EQ(g.rows, 5);
    EXPECT_EQ(g.cols, 2);
    // The bitmap is a view into the stream right after its 44-byte header, and the pixels start
    // after the bitmap's own 54-byte header, so parsing copies nothing.
    EXPECT_EQ(g.bitmap.data(), stream.data() + 44); // in place
    EXPECT_EQ(g.bitmap.size(), bitmap.size());
    EXPECT_EQ(g.pixels.width, 379);
    EXPECT_EQ(g.pixels.height, 266);
    EXPECT_EQ(g.pixels.rowLength, 1140u);
    EXPECT_EQ(g.pixels.pixels.data(), stream.data() + 44 + 54);
}

TEST(GridStream, ExtentIsPixelsAt96PerInchInHundredthsOfMillimetresRounded) {
    // Each pair is pixels and expected extent, pixels × 2540 / 96 rounded: 1 pixel is 26.46 and is
    // kept as 26, while 12 pixels is exactly 317.5.
    const std::pair<int, int> cases[] = {{386, 10213}, {427, 11298}, {456, 12065},
                                         {742, 19632}, {266, 7038},  {620, 16404},
                                         {610, 16140}, {12, 318}, // 317.5 rounds up
                                         {1, 26}};
    for (const auto& [pixels, extent] : cases) {
        EXPECT_EQ(forms::gridExtent(pixels), extent) << pixels;
    }
}

// Writes v little-endian into b[at] to b[at + 3]; b must already be that long.
void putU32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        b[at + i] = std::uint8_t(v >> (8 * i));
    }
}

// Each case breaks one field of a valid 2-row, 3-column stream around a 7 × 5 bitmap and names the
// offset the error must carry. A stream cut short and a changed picture size both fail at the
// picture size at 40, and a 43-byte stream fails at its end.
TEST(GridStream, BrokenFieldsAreRefusedWithTheirOffset) {
    const std::vector<std::uint8_t> good = forms::writeGridStream(2, 3, makeBitmap(7, 5));
    struct Case {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> change;
        std::size_t offset;
    };
    const Case cases[] = {
        {"magic", [](auto& b) { b[0] ^= 1; }, 0},
        {"version", [](auto& b) { b[4] = 9; }, 4},
        {"extent", [](auto& b) { b[8] += 1; }, 8},
        {"no rows",
         [](auto& b) {
             b[32] = 0;
             b[33] = 0;
         },
         32},
        {"more columns than pixels", [](auto& b) { b[34] = 8; }, 34},
        {"picture tag", [](auto& b) { b[37] = 0x75; }, 36},
        {"picture size", [](auto& b) { putU32(b, 40, std::uint32_t(b.size())); }, 40},
        {"stream cut", [](auto& b) { b.resize(b.size() - 1); }, 40},
        {"header cut", [](auto& b) { b.resize(43); }, 43},
        {"no BM", [](auto& b) { b[44] = 'X'; }, 44},
        {"file size", [](auto& b) { b[46] ^= 1; }, 46},
        {"pixel offset", [](auto& b) { b[54] = 56; }, 54},
        {"top-down rows", [](auto& b) { putU32(b, 44 + 22, std::uint32_t(-5)); }, 66},
        {"32 bits", [](auto& b) { b[44 + 28] = 32; }, 72},
        {"image size", [](auto& b) { b[44 + 34] ^= 4; }, 78},
        {"resolution", [](auto& b) { b[44 + 38] = 1; }, 82},
        {"palette", [](auto& b) { b[44 + 46] = 16; }, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint8_t> b = good;
        c.change(b);
        // A broken copy that parses is a failure; a refusal must open with the stream's prefix and
        // the same offset that offset() returns.
        try {
            forms::parseGridStream(b);
            ADD_FAILURE() << "no error";
        } catch (const DescriptionError& e) {
            EXPECT_EQ(e.offset(), c.offset) << e.what();
            EXPECT_EQ(std::string(e.what()).rfind(
                          "picture-grid stream at offset " + std::to_string(c.offset) + ": ", 0),
                      0u)
                << e.what();
        }
    }
}

TEST(GridStream, WriterRefusesABitmapItCannotCut) {
    // Six rows cannot be cut from a bitmap only five pixels high.
    EXPECT_THROW(forms::writeGridStream(6, 2, makeBitmap(1, 5)), DescriptionError);
    std::vector<std::uint8_t> palette = makeBitmap(4, 4);
    // Byte 28 of the bitmap is the one the "32 bits" case changes; 8 there is refused by the
    // writer too.
    palette[28] = 8;
    EXPECT_THROW(forms::writeGridStream(1, 1, palette), DescriptionError);
}

} // namespace
