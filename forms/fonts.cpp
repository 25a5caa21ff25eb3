// Fonts: the descriptions name the fonts of another desktop, shown here in look-alikes.
#include "forms/application.h"
#include "forms/toolkit.h"

#include <QApplication>
#include <algorithm>

namespace forms {

namespace {

// The descriptions name the fonts of another desktop; an installed look-alike is asked for
// first, so that no search for a missing family delays the first paint.
QStringList familiesFor(const QString& family) {
    if (family == u"MS Sans Serif") {
        return {"Liberation Sans", family};
    }
    if (family == u"Comic Sans MS") {
        return {"Comic Neue", family};
    }
    return {family};
}

} // namespace

QFont fontOf(const FontValue& value) {
    QFont font;
    font.setFamilies(familiesFor(QString::fromStdString(value.name)));
    font.setPointSizeF(double(value.size) / 10000.0);
    font.setWeight(QFont::Weight(std::clamp<int>(value.weight, 1, 1000)));
    font.setItalic((value.styleFlags & 2) != 0);
    font.setUnderline((value.styleFlags & 4) != 0);
    font.setStrikeOut((value.styleFlags & 8) != 0);
    return font;
}

void initializeToolkit() {
    QFont standard;
    standard.setFamilies(familiesFor("MS Sans Serif"));
    standard.setPointSizeF(8.25);
    QApplication::setFont(standard);
}

} // namespace forms
