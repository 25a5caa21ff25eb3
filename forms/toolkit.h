// What the sources of the forms layer share of Qt: text conversions, fonts and the look that
// every shown control takes from its description. The windows never see it.
#pragma once

#include "forms/description/description.h"

#include <QFont>
#include <QString>
#include <string>

class QWidget;

namespace forms {

QString qs(const std::string& text);
std::string utf8(const QString& text);

// The font a description stores, as the toolkit shows it.
QFont fontOf(const FontValue& value);

// Applies what every shown control shares: place, size, visibility, font and colour.
void applyCommon(QWidget* widget, const Description& d);

} // namespace forms
