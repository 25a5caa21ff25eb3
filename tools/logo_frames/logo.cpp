#include "tools/logo_frames/logo.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>

namespace kalimo::logo {

namespace {

constexpr double kRadius = 51.5;    // the sphere's outline is 103 pixels across
constexpr double kBandWidth = 11.0; // width of a band where it crosses the centre
constexpr double kStepDegrees = 360.0 / kFrames;

const QColor kNearMeridian(0xFF, 0x00, 0x00);
const QColor kNearEquator(0xFF, 0xFF, 0x00);
const QColor kFarMeridian(0xFF, 0xBF, 0xBF);
const QColor kFarEquator(0xFF, 0xFF, 0xCF);
const QColor kName(0x00, 0x00, 0xFF);

// The band between two great circles through the top and bottom of the sphere. Each shows as
// half an ellipse through both poles; `from` and `to` are the signed half-widths of the two
// (negative: the left half), so the band is a crescent pinched at both poles. `swapAxes` turns it
// into the band between two great circles through the left and right of the sphere, half-widths
// counted downwards.
QPainterPath band(double from, double to, bool swapAxes) {
    constexpr int kSteps = 96;
    QPolygonF outline;
    auto point = [&](double halfWidth, double t) {
        const double across = halfWidth * qCos(t);
        const double along = kRadius * qSin(t);
        return swapAxes ? QPointF(along, across) : QPointF(across, along);
    };
    for (int i = 0; i <= kSteps; ++i)
        outline << point(from, -M_PI / 2 + M_PI * i / kSteps);
    for (int i = kSteps; i >= 0; --i)
        outline << point(to, -M_PI / 2 + M_PI * i / kSteps);
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    return path;
}

// Both bands of frame k. A great circle at longitude L (0 facing the viewer, 90 at the right
// edge) shows as half an ellipse of half-width R sin L; it turns by kStepDegrees per frame, from
// -72 degrees in frame 0 through 0 (the centre, frame 4) and 90 (the right edge, frame 9), then
// behind the sphere through 180 (frame 14) to 270 (the left edge, frame 19), and frame 0 follows
// one step later. Each band spans kBandWidth across that ellipse, cut at the outline, so it keeps
// a crescent's shape at the edges and becomes a thin strip through the centre.
void drawBands(QPainter& p, int k, bool near) {
    const double longitude = -72.0 + kStepDegrees * k;
    const double middle = kRadius * qSin(qDegreesToRadians(longitude));
    const double from = std::clamp(middle - kBandWidth / 2, -kRadius, kRadius);
    const double to = std::clamp(middle + kBandWidth / 2, -kRadius, kRadius);
    p.setPen(Qt::NoPen);
    p.setBrush(near ? kNearMeridian : kFarMeridian);
    p.drawPath(band(from, to, false));
    p.setBrush(near ? kNearEquator : kFarEquator);
    p.drawPath(band(from, to, true));
}

void drawName(QPainter& p, const QString& fontFamily) {
    QFont font(fontFamily);
    font.setBold(true);
    font.setPixelSize(17);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    p.setFont(font);
    p.setPen(kName);
    const QFontMetricsF metrics(font);
    auto centred = [&](const QString& text, double baseline) {
        p.drawText(QPointF(-metrics.horizontalAdvance(text) / 2, baseline), text);
    };
    const double capHeight = metrics.capHeight();
    centred(QStringLiteral("KALIMO"), capHeight / 2);
    centred(QStringLiteral("1.0"), capHeight / 2 + metrics.height() + 1);
}

void drawFrame(QPainter& p, int k, const QString& fontFamily) {
    p.fillRect(QRectF(0, 0, kCell, kCell), Qt::white);
    p.save();
    p.translate(kCell / 2.0, kCell / 2.0);
    const bool near = k < kFrames / 2;
    if (!near)
        drawBands(p, k, near);
    drawName(p, fontFamily);
    if (near)
        drawBands(p, k, near);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), kRadius - 0.75, kRadius - 0.75);
    p.restore();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRect(0, 0, kCell, 1);
    p.drawRect(0, kCell - 1, kCell, 1);
    p.drawRect(0, 0, 1, kCell);
    p.drawRect(kCell - 1, 0, 1, kCell);
    p.setRenderHint(QPainter::Antialiasing, true);
}

} // namespace

QImage drawFrames(const QString& fontFamily) {
    QImage image(kCols * kCell, kRows * kCell, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    for (int k = 0; k < kFrames; ++k) {
        p.save();
        p.translate((k % kCols) * kCell, (k / kCols) * kCell);
        p.setClipRect(QRect(0, 0, kCell, kCell));
        drawFrame(p, k, fontFamily);
        p.restore();
    }
    p.end();
    return image;
}

} // namespace kalimo::logo
