/*
 * Turns a QImage into the bytes of an uncompressed 24-bit bitmap file held in memory. The image is
 * first converted to 32-bit RGB so each scan line can be read as QRgb values. The two headers are
 * appended through the little-endian helpers, and the pixel rows follow.
 */
#include "tools/bitmap_file/bmp_file.h"

#include "forms/description/little_endian.h"

#include <cstdint>

namespace kalimo::tools {

using forms::le::append16;
using forms::le::append32;

QByteArray encodeBmp24(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const auto width = static_cast<std::uint32_t>(image.width());
    const auto height = static_cast<std::uint32_t>(image.height());
    // Each row of 3-byte pixels is rounded up to a multiple of 4 bytes. A width of 5 gives 15
    // bytes and (15 + 3) / 4 * 4 = 16, so each row gets one padding byte.
    const std::uint32_t rowLength = (width * 3 + 3) / 4 * 4;
    const std::uint32_t imageSize = rowLength * height;
    // Pixels start right after the 14-byte file header and the 40-byte information header, at byte
    // 54.
    constexpr std::uint32_t pixelOffset = 14 + 40;

    QByteArray out;
    out.reserve(static_cast<qsizetype>(pixelOffset + imageSize));
    out.append("BM", 2);
    append32(out, pixelOffset + imageSize);
    append16(out, 0);
    append16(out, 0);
    append32(out, pixelOffset);

    append32(out, 40);
    append32(out, width);
    append32(out, height);
    append16(out, 1);  // planes
    append16(out, 24); // bits per pixel
    append32(out, 0);  // no compression
    append32(out, imageSize);
    append32(out, 0); // horizontal resolution
    append32(out, 0); // vertical resolution
    append32(out, 0); // colours used
    append32(out, 0); // important colours

    // Rows go from the last scan line to the first, because a positive height in the header means
    // the rows are stored bottom-up.
    for (int y = image.height() - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            out.append(static_cast<char>(qBlue(line[x])));
            out.append(static_cast<char>(qGreen(line[x])));
            out.append(static_cast<char>(qRed(line[x])));
        }
        for (std::uint32_t pad = width * 3; pad < rowLength; ++pad)
            out.append('\0');
    }
    return out;
}

} // namespace kalimo::tools
