#include "tools/bitmap_file/bmp_file.h"

#include <cstdint>

namespace kalimo::tools {

namespace {

void putU16(QByteArray& out, std::uint16_t v) {
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>((v >> 8) & 0xFF));
}

void putU32(QByteArray& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8)
        out.append(static_cast<char>((v >> shift) & 0xFF));
}

} // namespace

QByteArray encodeBmp24(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const auto width = static_cast<std::uint32_t>(image.width());
    const auto height = static_cast<std::uint32_t>(image.height());
    const std::uint32_t rowLength = (width * 3 + 3) / 4 * 4;
    const std::uint32_t imageSize = rowLength * height;
    constexpr std::uint32_t pixelOffset = 14 + 40;

    QByteArray out;
    out.reserve(static_cast<qsizetype>(pixelOffset + imageSize));
    out.append("BM", 2);
    putU32(out, pixelOffset + imageSize);
    putU16(out, 0);
    putU16(out, 0);
    putU32(out, pixelOffset);

    putU32(out, 40);
    putU32(out, width);
    putU32(out, height);
    putU16(out, 1);  // planes
    putU16(out, 24); // bits per pixel
    putU32(out, 0);  // no compression
    putU32(out, imageSize);
    putU32(out, 0); // horizontal resolution
    putU32(out, 0); // vertical resolution
    putU32(out, 0); // colours used
    putU32(out, 0); // important colours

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
