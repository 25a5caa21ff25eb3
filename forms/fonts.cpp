// Fonts: the descriptions name the fonts of another desktop. "MS Sans Serif" is shown in its own
// bitmap face where that face exists at the size needed; everything else in look-alikes.
#include "forms/application.h"
#include "forms/toolkit.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace forms {

namespace {

const QString kSansSerif = QStringLiteral("MS Sans Serif");

// Debian's fonts-wine ships "MS Sans Serif" as bitmap strikes of 13, 16 and 20 pixels. Qt's font
// database offers the first of them: the face at 8 points on a screen of 96 dots an inch, an em
// of 11 pixels, regular weight only.
const QString kSansSerifFile = QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf");
constexpr int kSansSerifStrikeEm = 11;

// A bitmap strike would be blown up on a high-density screen; an outline face stays sharp there.
bool normalDensity() {
    return qApp->devicePixelRatio() <= 1.0;
}

// Whether the bitmap face is loaded (initializeToolkit loads it on a normal-density screen).
bool bitmapSansSerifLoaded() {
    return normalDensity() && !QFontDatabase::styles(kSansSerif).isEmpty();
}

// The em in pixels of a font of that size on the primary screen.
int emPixels(double points) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
    return int(std::lround(points * dpi / 72.0));
}

// The look-alike of "MS Sans Serif" is Liberation Sans, which is wider. Narrowed to 95 % at
// regular weight it comes within two pixels of the stored face's width on the texts of both
// windows, so that captions wrap where they were laid out to. Bold stays as designed, the stored
// face's bold being wider still.
constexpr int kSansSerifLookAlikeStretch = 95;

// The families to ask for, best first, and the stretch, which is set in full so that no font
// takes the look-alike's from the font of the controls. A look-alike that is installed comes
// before a stored name that is not, so that no search for a missing family delays the first
// paint.
void chooseFamilies(QFont& font, const QString& family, double points, int weight) {
    if (family == kSansSerif) {
        const bool regular = weight < QFont::DemiBold;
        if (regular && emPixels(points) == kSansSerifStrikeEm && bitmapSansSerifLoaded()) {
            font.setFamilies({family, "Liberation Sans"});
            font.setStretch(QFont::Unstretched);
            return;
        }
        font.setFamilies({"Liberation Sans", family});
        font.setStretch(regular ? kSansSerifLookAlikeStretch : int(QFont::Unstretched));
        return;
    }
    font.setStretch(QFont::Unstretched);
    if (family == u"Comic Sans MS") {
        font.setFamilies({"Comic Neue", family});
        return;
    }
    font.setFamilies({family});
}

} // namespace

QFont fontOf(const FontValue& value) {
    const double points = double(value.size) / 10000.0;
    const int weight = std::clamp<int>(value.weight, 1, 1000);
    QFont font;
    chooseFamilies(font, QString::fromStdString(value.name), points, weight);
    font.setPointSizeF(points);
    font.setWeight(QFont::Weight(weight));
    font.setItalic((value.styleFlags & 2) != 0);
    font.setUnderline((value.styleFlags & 4) != 0);
    font.setStrikeOut((value.styleFlags & 8) != 0);
    return font;
}

void initializeToolkit() {
    // Only the one face file that is shown is loaded.
    if (normalDensity() && QFileInfo::exists(kSansSerifFile)) {
        QFontDatabase::addApplicationFont(kSansSerifFile);
    }
    FontValue standard;
    standard.name = "MS Sans Serif";
    standard.size = 82500;
    QApplication::setFont(fontOf(standard));
}

} // namespace forms
