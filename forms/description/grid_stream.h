// The property stream of the picture-grid control: its bitmap with Rows and Cols.
//
//   u32 magic 0x12344321, u32 version 8, i32 extent width, i32 extent height (the bitmap's size
//   in 0.01 mm: pixels * 2540 / 96, rounded), 16 fixed bytes, i16 Rows, i16 Cols, the tag
//   6C 74 00 00, u32 picture size n, then n bytes: one 24-bit bitmap file.
//
// The stream is 44 + n bytes long. The bitmap file: "BM", u32 file size, two zero u16, u32 pixel
// offset 54; a 40-byte information header (width, positive height, 1 plane, 24 bits, no
// compression, image size = padded row length * height, resolution 0 x 0, no palette); then
// the pixel rows bottom-up, blue, green, red, each row padded with zeros to 4 bytes.
#pragma once

#include "forms/description/description.h"
#include "forms/description/description_error.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace forms {

// The ProgID that names the picture-grid control in a window description.
inline constexpr std::string_view kGridProgId = "Grids.PictureGrid.1";

inline constexpr std::uint32_t kGridMagic = 0x12344321;
inline constexpr std::uint32_t kGridVersion = 8;
inline constexpr std::size_t kGridHeaderSize = 44;
inline constexpr std::array<std::uint8_t, 16> kGridFixedBlock{
    0xA0, 0xEB, 0xA5, 0xED, 0x00, 0x00, 0x05, 0x00, 0x14, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00};

// A checked 24-bit bitmap file.
struct BitmapFile {
    std::int32_t width = 0;      // pixels
    std::int32_t height = 0;     // pixels
    std::uint32_t rowLength = 0; // bytes per stored row, padding included
    Bytes pixels;                // the rows, bottom row first
};

struct GridStream {
    std::uint32_t version = kGridVersion;
    std::int32_t extentWidth = 0;  // 0.01 mm
    std::int32_t extentHeight = 0; // 0.01 mm
    std::array<std::uint8_t, 16> fixedBlock{};
    std::int16_t rows = 0;
    std::int16_t cols = 0;
    Bytes bitmap;      // the whole bitmap file, a view into the stream
    BitmapFile pixels; // its checked header fields and pixel rows
};

// The extent of `pixels` pixels at 96 per inch, in 0.01 mm, rounded to the nearest.
std::int32_t gridExtent(std::int32_t pixels);

// Checks a 24-bit bitmap file as the picture grid stores it; throws DescriptionError.
BitmapFile parseBitmapFile(Bytes file);

// Checks and splits a picture-grid stream; throws DescriptionError naming the field and its
// offset in the stream. Every cell is at least one pixel: 1 <= Rows <= height, 1 <= Cols <= width.
GridStream parseGridStream(Bytes stream);

// The stream of a grid of rows x cols cells over `bitmapFile`, which must pass
// parseBitmapFile; the result passes parseGridStream.
std::vector<std::uint8_t> writeGridStream(std::int16_t rows, std::int16_t cols, Bytes bitmapFile);

} // namespace forms
