// The built icons (kalimo.ico, eye.ico, smile.ico) and the text-to-icon encoder behind them.

#include "forms/description/little_endian.h"
#include "tools/icon_tool/icon_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QSize>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// Returns an empty array when the file cannot be opened, so a missing file fails the size and load
// assertions below instead of being read out of range.
QByteArray readGenerated(const char* name) {
    QFile f(QStringLiteral(KALIMO_GENERATED_DIR "/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// The span points into b's own storage, so b must outlive it; u16 and u32 use it at once and keep
// nothing.
std::span<const std::uint8_t> view(const QByteArray& b) {
    return {reinterpret_cast<const std::uint8_t*>(b.constData()), std::size_t(b.size())};
}
unsigned u16(const QByteArray& b, int at) {
    return forms::le::u16(view(b), std::size_t(at));
}
unsigned u32(const QByteArray& b, int at) {
    return forms::le::u32(view(b), std::size_t(at));
}

// Reads every image of the icon by index, not just the first, and converts each to ARGB32 so that
// alpha and colour compare the same whatever format the reader returned.
QList<QImage> decodeAll(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ICO");
    QList<QImage> images;
    for (int i = 0; i < reader.imageCount(); ++i) {
        reader.jumpToImage(i);
        images.append(reader.read().convertToFormat(QImage::Format_ARGB32));
    }
    return images;
}

// Only fully opaque pixels count, so transparent areas add nothing; the alpha byte is kept set so
// the values compare equal to the colour constants, which carry 0xFF alpha.
QSet<QRgb> opaqueColours(const QImage& im) {
    QSet<QRgb> colours;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (qAlpha(im.pixel(x, y)) == 255)
                colours.insert(im.pixel(x, y) | 0xFF000000u);
    return colours;
}

// Index k must hold exactly this colour, in this order, because the pixel nibbles of the images
// are indices into it; for example index 12 is pure blue.
const unsigned kStandardPalette[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                       0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                       0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// bytes is the exact expected file length; the test below derives it again from sizes and checks
// they agree.
struct IconCase {
    const char* file;
    qsizetype bytes;
    std::vector<int> sizes;    // square images, in file order
    std::vector<QRgb> colours; // must all appear in every image
};

void PrintTo(const IconCase& c, std::ostream* os) {
    *os << c.file;
}

class BuiltIcon : public testing::TestWithParam<IconCase> {};

TEST_P(BuiltIcon, HeaderAndDirectoryDescribeFourBitImages) {
    const IconCase& c = GetParam();
    const QByteArray b = readGenerated(c.file);
    ASSERT_EQ(b.size(), c.bytes) << c.file;
    EXPECT_EQ(u16(b, 0), 0u);
    EXPECT_EQ(u16(b, 2), 1u);
    ASSERT_EQ(u16(b, 4), c.sizes.size());
    // Image data starts after the 6-byte header and one 16-byte entry per image, and each image
    // must follow the previous one directly; kalimo.ico with one 32 x 32 image starts at 22.
    unsigned offset = 6 + 16 * static_cast<unsigned>(c.sizes.size());
    for (std::size_t i = 0; i < c.sizes.size(); ++i) {
        const int e = 6 + 16 * static_cast<int>(i);
        const unsigned s = static_cast<unsigned>(c.sizes[i]);
        // Both kinds of row are padded to 4 bytes: for s = 32 the 4-bit colour row is 16 bytes and
        // the 1-bit mask row 4, so length = 40 + 64 + 20 * 32 = 744, and 22 + 744 = 766; for s =
        // 16 it is 40 + 64 + 12 * 16 = 296, so eye.ico is 38 + 744 + 296 = 1078.
        const unsigned colourRow = (s * 4 + 31) / 32 * 4, maskRow = (s + 31) / 32 * 4;
        const unsigned length = 40 + 64 + (colourRow + maskRow) * s;
        EXPECT_EQ(static_cast<unsigned char>(b[e]), s);
        EXPECT_EQ(static_cast<unsigned char>(b[e + 1]), s);
        EXPECT_EQ(static_cast<unsigned char>(b[e + 2]), 16);
        EXPECT_EQ(static_cast<unsigned char>(b[e + 3]), 0);
        EXPECT_EQ(u16(b, e + 4), 1u);
        EXPECT_EQ(u16(b, e + 6), 4u);
        EXPECT_EQ(u32(b, e + 8), length);
        // An assertion, not an expectation, since the header checks below read at this offset.
        ASSERT_EQ(u32(b, e + 12), offset);
        const int h = static_cast<int>(offset);
        EXPECT_EQ(u32(b, h), 40u);
        EXPECT_EQ(u32(b, h + 4), s);
        // The stored height counts the colour rows and the mask rows together, hence twice the
        // side.
        EXPECT_EQ(u32(b, h + 8), 2 * s);
        EXPECT_EQ(u16(b, h + 12), 1u);
        EXPECT_EQ(u16(b, h + 14), 4u);
        EXPECT_EQ(u32(b, h + 16), 0u);
        // Blue, green, red, 0 per entry: read as a little-endian u32 it is 0x00RRGGBB.
        for (int k = 0; k < 16; ++k)
            EXPECT_EQ(u32(b, h + 40 + 4 * k), kStandardPalette[k]) << "palette entry " << k;
        offset += length;
    }
    // The images must fill the file exactly, with no gap and no trailing bytes.
    EXPECT_EQ(offset, static_cast<unsigned>(b.size()));
}

TEST_P(BuiltIcon, QtDecodesSizesTransparentCornersAndColours) {
    const IconCase& c = GetParam();
    const QByteArray b = readGenerated(c.file);
    QImage first;
    // A plain load yields only the first image, which must be the first size in file order.
    ASSERT_TRUE(first.loadFromData(b, "ICO")) << c.file;
    EXPECT_EQ(first.size(), QSize(c.sizes[0], c.sizes[0]));

    const QList<QImage> images = decodeAll(b);
    ASSERT_EQ(images.size(), static_cast<qsizetype>(c.sizes.size()));
    for (std::size_t i = 0; i < c.sizes.size(); ++i) {
        const QImage& im = images[static_cast<qsizetype>(i)];
        const int s = c.sizes[i];
        ASSERT_EQ(im.size(), QSize(s, s));
        // All four corners must decode as fully transparent in every image.
        for (QPoint p : {QPoint(0, 0), QPoint(s - 1, 0), QPoint(0, s - 1), QPoint(s - 1, s - 1)})
            EXPECT_EQ(qAlpha(im.pixel(p)), 0)
                << c.file << " image " << i << " corner " << p.x() << "," << p.y();
        const QSet<QRgb> present = opaqueColours(im);
        for (QRgb want : c.colours)
            EXPECT_TRUE(present.contains(want))
                << c.file << " image " << i << " lacks " << qPrintable(QColor(want).name());
    }
}

constexpr QRgb kBlack = 0xFF000000, kYellow = 0xFFFFFF00, kRed = 0xFFFF0000, kBlue = 0xFF0000FF,
               kNavy = 0xFF000080, kWhite = 0xFFFFFFFF, kSilver = 0xFFC0C0C0, kGrey = 0xFF808080;

INSTANTIATE_TEST_SUITE_P(
    Icons, BuiltIcon,
    testing::Values(IconCase{"kalimo.ico", 766, {32}, {kBlack, kYellow, kRed, kBlue}},
                    IconCase{
                        "eye.ico", 1078, {32, 16}, {kBlack, kBlue, kNavy, kWhite, kSilver, kGrey}},
                    IconCase{"smile.ico", 1078, {32, 16}, {kBlack, kYellow}}),
    [](const testing::TestParamInfo<IconCase>& info) {
        // The test name is the file name up to its first dot, since a dot is not allowed in a test
        // name.
        const std::string file = info.param.file;
        return file.substr(0, file.find('.'));
    });

// A 3 x 2 map whose pixels Qt must read back exactly: odd width (half-filled last byte),
// colours on both nibbles, transparency in both rows.
TEST(IconEncoder, RoundTripsPixelsThroughQt) {
    // The legend maps one character to a colour by name or by palette index ("b 12" is pure blue);
    // "." is transparent. The second row holds a transparent pixel too, and 3 pixels leave the
    // last colour byte half-filled.
    const std::string source = "# test\nlegend\n. transparent\nr red\nb 12\nw white\nend\n"
                               "image 3 2\nr.b\n.wr\n";
    std::vector<kalimo::icon::Image> images;
    std::string error;
    ASSERT_TRUE(kalimo::icon::parseSource(source, images, error)) << error;
    const std::vector<unsigned char> bytes = kalimo::icon::encodeIco(images);
    // 6 header + 16 entry + 40 information + 64 palette bytes, then 2 rows of 4 colour bytes (12
    // bits padded) and 4 mask bytes.
    ASSERT_EQ(bytes.size(), 6u + 16 + 40 + 64 + 2 * (4 + 4));
    QImage im;
    ASSERT_TRUE(im.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "ICO"));
    im = im.convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(im.size(), QSize(3, 2));
    EXPECT_EQ(im.pixel(0, 0), kRed);
    EXPECT_EQ(qAlpha(im.pixel(1, 0)), 0);
    EXPECT_EQ(im.pixel(2, 0), kBlue);
    EXPECT_EQ(qAlpha(im.pixel(0, 1)), 0);
    EXPECT_EQ(im.pixel(1, 1), kWhite);
    EXPECT_EQ(im.pixel(2, 1), kRed);
}

// Each source must be refused, and the error text must contain the given phrase, so the message
// names the fault.
TEST(IconEncoder, RejectsMalformedSources) {
    const std::string legend = "legend\n. transparent\nk black\nend\n";
    const struct {
        std::string text;
        const char* mentions;
    } cases[] = {
        {legend + "image 2 2\nk.\nkx\n", "'x' is not in the legend"},
        {legend + "image 2 2\nk.\nk\n", "row of 1 pixels, expected 2"},
        {legend + "image 2 2\nk.\n", "1 rows missing"},
        {"legend\nk nocolour\nend\nimage 1 1\nk\n", "legend entry"},
        {"legend\nk black\nk white\nend\n", "defined twice"},
        {legend, "no image"},
    };
    for (const auto& c : cases) {
        std::vector<kalimo::icon::Image> images;
        std::string error;
        EXPECT_FALSE(kalimo::icon::parseSource(c.text, images, error)) << c.text;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

} // namespace
