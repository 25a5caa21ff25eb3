// The calculator's main window as it first shows, its 32 controls built by hand in plain Qt
// Widgets, stopped at the end of its first paint: the floor for this window on Qt.
//
// Same size, places, texts, colours and shown controls as the calculator after its Load. The
// fonts come from the forms layer's own font functions, and the icon is decoded by the same
// decoder, so that what differs from the calculator is only how the window is built. The four
// picture grids are their bitmaps in read-only data (built-in files, as the calculator's
// description is), untouched until a cell is needed.
#include "bench/first_paint.h"
#include "forms/application.h"
#include "forms/controls.h"
#include "forms/resource_bytes.h"
#include "forms/toolkit.h"

#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <cmath>
#include <iterator>
#include <vector>

namespace {

// Places a control at a position given in twips, as the calculator's description gives it.
template <class W> W* place(W* widget, int left, int top, int width, int height) {
    const auto px = [](int twips) { return int(std::lround(twips / 15.0)); };
    widget->setGeometry(px(left), px(top), px(width), px(height));
    return widget;
}

QLabel* label(QWidget* parent, const char* text, int left, int top, int width, int height,
              bool right = false) {
    auto* l = place(new QLabel(QString::fromUtf8(text), parent), left, top, width, height);
    l->setAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    return l;
}

void makeBlue(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    widget->setPalette(palette);
}

QFont bold12(const char* family) {
    forms::FontValue value;
    value.name = family;
    value.size = 120000;
    value.weight = 700;
    return forms::fontOf(value);
}

} // namespace

int main(int argc, char* argv[]) {
    FirstPaintApplication qt(argc, argv);
    forms::initializeToolkit();

    QWidget window;
    window.setWindowTitle("Kalimo");
    window.move(124, 103);
    window.setFixedSize(535, 354);
    window.setWindowIcon(QIcon(QPixmap::fromImage(
        forms::decodeIcon(forms::resourceBytes(QStringLiteral(":/hand_built/kalimo.ico"))))));
    // The four picture grids: a figure's cells are cut from them when it is shown, never
    // before the first paint.
    [[maybe_unused]] const forms::Bytes grids[] = {
        forms::resourceBytes(QStringLiteral(":/hand_built/PicForVol.bmp")),
        forms::resourceBytes(QStringLiteral(":/hand_built/PicVol.bmp")),
        forms::resourceBytes(QStringLiteral(":/hand_built/PicForSur.bmp")),
        forms::resourceBytes(QStringLiteral(":/hand_built/PicSur.bmp")),
    };

    // In the order the calculator creates them. The input rows and the result fields end up
    // hidden, as the calculator's Load leaves them.
    std::vector<QWidget*> hidden;
    auto* text5 = place(new QLineEdit(&window), 1920, 4080, 855, 285);
    hidden.push_back(text5);
    place(new QLabel(&window), 4800, 2160, 2700, 855); // Formule
    place(new QLabel(&window), 4320, 240, 3420, 1855); // Schema
    auto* resultVol = place(new QLineEdit(&window), 5760, 4200, 2055, 285);
    hidden.push_back(resultVol);
    auto* resultSur = place(new QLineEdit(&window), 5760, 3720, 2055, 285);
    hidden.push_back(resultSur);
    auto* calcul = place(new QPushButton("&Calcul", &window), 1680, 4680, 1215, 495);
    auto* command = place(new QPushButton("&A Propos", &window), 5280, 4680, 1215, 495);
    auto* quitter = place(new QPushButton("&Quitter", &window), 6720, 4680, 1215, 495);
    auto* text4 = place(new QLineEdit(&window), 1920, 3600, 855, 285);
    auto* text3 = place(new QLineEdit(&window), 1920, 3120, 855, 285);
    auto* text2 = place(new QLineEdit(&window), 1920, 2640, 855, 285);
    auto* text1 = place(new QLineEdit(&window), 1920, 2160, 855, 285);
    hidden.insert(hidden.end(), {text4, text3, text2, text1});
    auto* liste = place(new QComboBox(&window), 360, 1200, 3135, 315);
    liste->setEditable(true);
    liste->setInsertPolicy(QComboBox::NoInsert);
    liste->setCompleter(nullptr);
    liste->setEditText("Cliquer sur un bouton pour commencer");
    liste->lineEdit()->setCursorPosition(0);
    // The calculator's buttons wrap their captions; a plain button breaks where they wrap.
    auto* volume =
        place(new QPushButton("&Volumes et\nsurfaces non\nplanes", &window), 2040, 240, 1455, 735);
    auto* surface = place(new QPushButton("&Surfaces planes", &window), 360, 240, 1455, 735);
    hidden.push_back(label(&window, "Label12", 2880, 4080, 615, 255));
    hidden.push_back(label(&window, "Label11", 240, 4080, 1575, 255, true));
    QLabel* formules = label(&window, "Formules", 3720, 2400, 1095, 375);
    formules->setFont(bold12("Comic Sans MS"));
    makeBlue(formules);
    QLabel* volumeCaption = label(&window, "Volume :", 4440, 4200, 1335, 255);
    volumeCaption->setFont(bold12("MS Sans Serif"));
    makeBlue(volumeCaption);
    hidden.push_back(volumeCaption);
    hidden.push_back(label(&window, "Label8", 2880, 3600, 615, 255));
    hidden.push_back(label(&window, "Label7", 2880, 3120, 615, 255));
    hidden.push_back(label(&window, "Label6", 2880, 2640, 615, 255));
    hidden.push_back(label(&window, "Label5", 2880, 2160, 615, 255));
    QLabel* surfaceCaption = label(&window, "Surface :", 4440, 3720, 1215, 255);
    surfaceCaption->setFont(bold12("MS Sans Serif"));
    makeBlue(surfaceCaption);
    hidden.push_back(surfaceCaption);
    hidden.push_back(label(&window, "Label 4 :", 120, 3600, 1695, 255, true));
    hidden.push_back(label(&window, "Label 3 :", 240, 3120, 1575, 255, true));
    hidden.push_back(label(&window, "Label 2 :", 240, 2640, 1575, 255, true));
    hidden.push_back(label(&window, "Label 1 :", 240, 2160, 1575, 255, true));
    QWidget* const tabOrder[] = {surface, volume, liste,   text1,   text2,     text3,    text4,
                                 text5,   calcul, command, quitter, resultSur, resultVol};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) {
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }
    for (QPushButton* button : {calcul, command, quitter, volume, surface}) {
        button->setAutoDefault(true); // Return presses the button that has the focus
    }
    for (QWidget* widget : hidden) {
        widget->setVisible(false);
    }

    window.show();
    window.raise();
    window.activateWindow();
    surface->setFocus(Qt::TabFocusReason);
    return QApplication::exec();
}
