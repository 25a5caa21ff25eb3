/*
 * Checks and builds picture-grid streams. parseBitmapFile validates a bare 24-bit bitmap field by
 * field. parseGridStream checks the 44-byte grid header, hands the rest to parseBitmapFile, then
 * checks the extents and Rows and Cols against the bitmap's pixel size. writeGridStream lays out
 * the same format over a checked bitmap. Failures throw DescriptionError through fail with the
 * offset of the offending field, and the bitmap and pixel rows come back as views into the input
 * bytes.
 */
#include "forms/description/grid_stream.h"

#include "forms/description/little_endian.h"

#include <string>

namespace forms {

namespace {

constexpr std::uint32_t kBitmapHeaderSize = 14 + 40;

// Keeps the offset separately from the message so a caller can shift it.
[[noreturn]] void fail(const char* what, std::size_t offset, const std::string& problem) {
    throw DescriptionError(
        std::string(what) + " at offset " + std::to_string(offset) + ": " + problem, offset);
}

} // namespace

// Widened to 64 bits before multiplying; adding 48, half of 96, rounds to nearest. E.g. 100
// pixels: (254000 + 48) / 96 = 2646.
std::int32_t gridExtent(std::int32_t pixels) {
    return static_cast<std::int32_t>((std::int64_t{pixels} * 2540 + 48) / 96);
}

BitmapFile parseBitmapFile(Bytes file) {
    const auto check = [](bool ok, std::size_t at, const std::string& problem) {
        if (!ok) {
            fail("bitmap file", at, problem);
        }
    };
    // Comes first because later reads reach up to byte 53.
    check(file.size() >= kBitmapHeaderSize, file.size(),
          "a bitmap file needs " + std::to_string(kBitmapHeaderSize) +
              " bytes of headers, it has " + std::to_string(file.size()));
    check(file[0] == 'B' && file[1] == 'M', 0, "no \"BM\" at its start");
    // The stored size must equal the span exactly, so trailing bytes fail as well as missing ones.
    check(le::u32(file, 2) == file.size(), 2,
          "file size " + std::to_string(le::u32(file, 2)) + ", the file has " +
              std::to_string(file.size()) + " bytes");
    check(le::u16(file, 6) == 0 && le::u16(file, 8) == 0, 6, "reserved fields are not zero");
    check(le::u32(file, 10) == kBitmapHeaderSize, 10, "pixel offset is not 54");
    check(le::u32(file, 14) == 40, 14, "information header size is not 40");
    const auto width = static_cast<std::int32_t>(le::u32(file, 18));
    const auto height = static_cast<std::int32_t>(le::u32(file, 22));
    check(width > 0, 18, "width " + std::to_string(width) + " is not positive");
    check(height > 0, 22, "height " + std::to_string(height) + " is not positive (bottom-up rows)");
    check(le::u16(file, 26) == 1, 26, "planes is not 1");
    check(le::u16(file, 28) == 24, 28, "not 24 bits per pixel");
    check(le::u32(file, 30) == 0, 30, "compressed");
    // 3 bytes per pixel rounded up to a multiple of 4, in 64 bits: width 5 gives 15, padded to 16;
    // with height 2 the image size is 32.
    const std::uint64_t rowLength = (std::uint64_t(width) * 3 + 3) / 4 * 4;
    const std::uint64_t imageSize = rowLength * std::uint64_t(height);
    check(le::u32(file, 34) == imageSize, 34,
          "image size " + std::to_string(le::u32(file, 34)) + ", " + std::to_string(width) + " x " +
              std::to_string(height) + " pixels need " + std::to_string(imageSize));
    check(le::u32(file, 38) == 0 && le::u32(file, 42) == 0, 38, "resolution is not 0 x 0");
    check(le::u32(file, 46) == 0 && le::u32(file, 50) == 0, 46, "has a palette");
    // With the file size already tied to the span, this makes the pixel rows exactly imageSize
    // bytes.
    check(file.size() - kBitmapHeaderSize == imageSize, kBitmapHeaderSize,
          std::to_string(file.size() - kBitmapHeaderSize) + " bytes of pixels, " +
              std::to_string(imageSize) + " needed");
    BitmapFile result;
    result.width = width;
    result.height = height;
    result.rowLength = static_cast<std::uint32_t>(rowLength);
    result.pixels = file.subspan(kBitmapHeaderSize);
    return result;
}

GridStream parseGridStream(Bytes stream) {
    const auto check = [](bool ok, std::size_t at, const std::string& problem) {
        if (!ok) {
            fail("picture-grid stream", at, problem);
        }
    };
    check(stream.size() >= kGridHeaderSize, stream.size(),
          "the stream needs " + std::to_string(kGridHeaderSize) +
              " bytes before its picture, it has " + std::to_string(stream.size()));
    check(le::u32(stream, 0) == kGridMagic, 0, "the magic number is not 0x12344321");
    GridStream grid;
    grid.version = le::u32(stream, 4);
    check(grid.version == kGridVersion, 4, "version " + std::to_string(grid.version) + ", not 8");
    grid.extentWidth = static_cast<std::int32_t>(le::u32(stream, 8));
    grid.extentHeight = static_cast<std::int32_t>(le::u32(stream, 12));
    // The sixteen bytes at 16 are copied as read; only magic, version, tag and size are compared
    // with fixed values.
    std::copy(stream.begin() + 16, stream.begin() + 32, grid.fixedBlock.begin());
    grid.rows = static_cast<std::int16_t>(le::u16(stream, 32));
    grid.cols = static_cast<std::int16_t>(le::u16(stream, 34));
    check(stream[36] == 0x6C && stream[37] == 0x74 && stream[38] == 0 && stream[39] == 0, 36,
          "the picture tag is not 6C 74 00 00");
    const std::uint32_t size = le::u32(stream, 40);
    check(size == stream.size() - kGridHeaderSize, 40,
          "picture size " + std::to_string(size) + ", the stream holds " +
              std::to_string(stream.size() - kGridHeaderSize) + " bytes after its header");
    grid.bitmap = stream.subspan(kGridHeaderSize);
    // A bitmap error is rethrown with its offset moved by 44 to count from the stream's start: a
    // missing "BM" at 0 becomes 44, and the original message is kept inside the new one.
    try {
        grid.pixels = parseBitmapFile(grid.bitmap);
    } catch (const DescriptionError& e) {
        fail("picture-grid stream", kGridHeaderSize + e.offset(), e.what());
    }
    // Checked only now because the extents follow from the pixel size: a 100-pixel-wide bitmap
    // needs extent width 2646.
    check(grid.extentWidth == gridExtent(grid.pixels.width), 8,
          "extent width " + std::to_string(grid.extentWidth) + " does not match " +
              std::to_string(grid.pixels.width) + " pixels");
    check(grid.extentHeight == gridExtent(grid.pixels.height), 12,
          "extent height " + std::to_string(grid.extentHeight) + " does not match " +
              std::to_string(grid.pixels.height) + " pixels");
    // Rows and Cols are signed, so zero or negative counts fail here, as do counts that would make
    // a cell smaller than a pixel.
    check(grid.rows >= 1 && grid.rows <= grid.pixels.height, 32,
          "Rows " + std::to_string(grid.rows) + " for a bitmap " +
              std::to_string(grid.pixels.height) + " pixels high");
    check(grid.cols >= 1 && grid.cols <= grid.pixels.width, 34,
          "Cols " + std::to_string(grid.cols) + " for a bitmap " +
              std::to_string(grid.pixels.width) + " pixels wide");
    return grid;
}

std::vector<std::uint8_t> writeGridStream(std::int16_t rows, std::int16_t cols, Bytes bitmapFile) {
    // A bad bitmap throws here, before any output exists, with offsets into the bitmap file.
    const BitmapFile bitmap = parseBitmapFile(bitmapFile);
    // The bounds parseGridStream enforces, so the result reads back; offset 0 because there is no
    // stream yet.
    if (rows < 1 || rows > bitmap.height || cols < 1 || cols > bitmap.width) {
        throw DescriptionError("picture grid of " + std::to_string(rows) + " x " +
                                   std::to_string(cols) + " cells over a bitmap of " +
                                   std::to_string(bitmap.width) + " x " +
                                   std::to_string(bitmap.height) + " pixels",
                               0);
    }
    std::vector<std::uint8_t> out;
    out.reserve(kGridHeaderSize + bitmapFile.size());
    // Written in the order parseGridStream reads it, 44 bytes in all before the file.
    le::append32(out, kGridMagic);
    le::append32(out, kGridVersion);
    le::append32(out, static_cast<std::uint32_t>(gridExtent(bitmap.width)));
    le::append32(out, static_cast<std::uint32_t>(gridExtent(bitmap.height)));
    out.insert(out.end(), kGridFixedBlock.begin(), kGridFixedBlock.end());
    le::append16(out, static_cast<std::uint16_t>(rows));
    le::append16(out, static_cast<std::uint16_t>(cols));
    out.insert(out.end(), {0x6C, 0x74, 0x00, 0x00});
    // Fits in 32 bits because parseBitmapFile required the file's u32 size field to equal it.
    le::append32(out, static_cast<std::uint32_t>(bitmapFile.size()));
    out.insert(out.end(), bitmapFile.begin(), bitmapFile.end());
    return out;
}

} // namespace forms
