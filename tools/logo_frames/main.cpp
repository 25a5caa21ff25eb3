// logo_frames: draws the 20 frames of the about window's turning logo into one bitmap file.
//
//   logo_frames <font.ttf> <output.bmp>
//
// The font file (a bold sans serif, e.g. DejaVu Sans Bold) is loaded explicitly so that the
// output does not depend on the fonts installed. Run with QT_QPA_PLATFORM=offscreen.

#include "tools/bitmap_file/bmp_file.h"
#include "tools/logo_frames/logo.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: logo_frames <font.ttf> <output.bmp>\n");
        return 2;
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
