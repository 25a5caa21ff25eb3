// logo_frames: draws the 20 frames of the about window's turning logo into one bitmap file.
//
//   logo_frames <font.ttf> <output.bmp> <width> <height> <rows> <cols>
//
// The grid's size and cells are those the build states for the logo grid; the drawing is made
// for 5 x 4 frames of 122 x 122 pixels, and any other grid is refused.
// The font file (a bold sans serif, e.g. DejaVu Sans Bold) is loaded explicitly so that the
// output does not depend on the fonts installed. Run with QT_QPA_PLATFORM=offscreen.

#include "tools/bitmap_file/bmp_file.h"
#include "tools/logo_frames/logo.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 7) {
        std::fprintf(stderr,
                     "usage: logo_frames <font.ttf> <output.bmp> <width> <height> <rows> <cols>\n");
        return 2;
    }
    using namespace kalimo::logo;
    const int asked[] = {std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]),
                         std::atoi(argv[6])};
    if (asked[0] != kCols * kCell || asked[1] != kRows * kCell || asked[2] != kRows ||
        asked[3] != kCols) {
        std::fprintf(
            stderr,
            "logo_frames: the logo is drawn as %d x %d frames of %d x %d pixels (%d x %d), "
            "not as a grid of %s x %s pixels in %s x %s cells\n",
            kRows, kCols, kCell, kCell, kCols * kCell, kRows * kCell, argv[3], argv[4], argv[5],
            argv[6]);
        return 1;
    }
    const int id = QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[1]));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (id < 0 || families.isEmpty()) {
        std::fprintf(stderr, "logo_frames: cannot load font %s\n", argv[1]);
        return 1;
    }
    const QByteArray bytes = kalimo::tools::encodeBmp24(kalimo::logo::drawFrames(families.first()));
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        std::fprintf(stderr, "logo_frames: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
