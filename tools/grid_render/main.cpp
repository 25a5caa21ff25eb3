// grid_render: draws one picture grid and writes it as a 24-bit bitmap file.
//
//   grid_render OUTPUT WIDTH HEIGHT ROWS COLS CELL...
//
// One CELL per grid cell, in reading order (cell k at row k / COLS, column k % COLS), each:
//   path/to/NN.svg  drawn anti-aliased into the cell; its size must be the cell size in pixels
//   :white          left white (a cell with no drawing)
// Cells are (WIDTH / COLS) x (HEIGHT / ROWS) pixels; pixels left over at the right or at the
// bottom stay white.

#include "tools/bitmap_file/bmp_file.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QStringList>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

constexpr auto kWhite = ":white";

// The offscreen platform has no runtime directory; that notice says nothing about the grid.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (message.startsWith(QLatin1String("QStandardPaths:")))
        return;
    std::fprintf(stderr, "%s%s\n", type == QtDebugMsg || type == QtInfoMsg ? "" : "grid_render: ",
                 qPrintable(message));
}

int fail(const QString& message) {
    std::fprintf(stderr, "grid_render: %s\n", qPrintable(message));
    return EXIT_FAILURE;
}

std::optional<int> positive(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value <= 0)
        return std::nullopt;
    return value;
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 5)
        return fail(QStringLiteral("usage: grid_render OUTPUT WIDTH HEIGHT ROWS COLS CELL..."));

    const QString output = args[0];
    const auto width = positive(args[1]);
    const auto height = positive(args[2]);
    const auto rows = positive(args[3]);
    const auto cols = positive(args[4]);
    if (!width || !height || !rows || !cols)
        return fail(QStringLiteral("WIDTH, HEIGHT, ROWS and COLS must be positive integers"));
    const QStringList cells = args.mid(5);
    if (cells.size() != *rows * *cols)
        return fail(
            QStringLiteral("%1 cells given, the grid has %2").arg(cells.size()).arg(*rows * *cols));
    const QSize cellSize(*width / *cols, *height / *rows);
    if (cellSize.isEmpty())
        return fail(QStringLiteral("the cells would be empty"));

    QImage image(*width, *height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);

    for (int k = 0; k < cells.size(); ++k) {
        const QRect cell(QPoint(k % *cols * cellSize.width(), k / *cols * cellSize.height()),
                         cellSize);
        const QString& entry = cells[k];
        if (entry == QLatin1String(kWhite))
            continue;
        QSvgRenderer svg(entry);
        if (!svg.isValid())
            return fail(QStringLiteral("cell %1: cannot read SVG %2").arg(k).arg(entry));
        if (svg.defaultSize() != cellSize || svg.viewBoxF().size() != QSizeF(cellSize))
            return fail(QStringLiteral("cell %1: %2 is %3 x %4 (view box %5 x %6), the cell is "
                                       "%7 x %8 pixels")
                            .arg(k)
                            .arg(entry)
                            .arg(svg.defaultSize().width())
                            .arg(svg.defaultSize().height())
                            .arg(svg.viewBoxF().width())
                            .arg(svg.viewBoxF().height())
                            .arg(cellSize.width())
                            .arg(cellSize.height()));
        painter.save();
        painter.setClipRect(cell);
        svg.render(&painter, QRectF(cell));
        painter.restore();
    }
    painter.end();

    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write %1").arg(output));
    file.write(kalimo::tools::encodeBmp24(image));
    if (!file.commit())
        return fail(QStringLiteral("cannot write %1").arg(output));
    return EXIT_SUCCESS;
}
