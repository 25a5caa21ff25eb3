// The calculator's main window as it first shows, its 32 controls built by hand in plain Qt
// Widgets, stopped at the end of its first paint: the floor for this window on Qt.
//
// Same size, places, texts, colours and shown controls as the calculator after its Load. The
// fonts come from the forms layer's own font functions, and the icon is decoded by the same
// decoder, so that what differs from the calculator is only how the window is built. The four
// picture grids are their bitmaps in read-only data (built-in files, as the calculator's
// description is), untouched until a cell is needed.
//
// Started with the argument "picks", it then makes the user's picks (bench/picks.h) as
// calculator_picks does and prints them the same way: each pick makes the shows, hides, texts and
// pictures that the calculator's handler makes, in the same order, the entries' rows and cells
// taken from the same catalogue.
#include "bench/first_paint.h"
#include "bench/picks.h"
#include "figures/catalogue.h"
#include "forms/application.h"
#include "forms/controls.h"
#include "forms/resource_bytes.h"
#include "forms/toolkit.h"
#include "grid_geometry.h"

#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

int px(int twips) {
    return int(std::lround(twips / 15.0));
}

// Places a control at a position given in twips, as the calculator's description gives it.
template <class W> W* place(W* widget, int left, int top, int width, int height) {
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

// One picture grid: a bitmap file as stored (rows bottom first, blue, green, red, each row
// padded to four bytes), cut into the grid's equal cells.
class Grid {
  public:
    Grid(forms::Bytes file, const kalimo::resources::GridGeometry& geometry)
        : rows_(geometry.rows), cols_(geometry.cols) {
        if (file.size() < 54 || file[0] != 'B' || file[1] != 'M' || read(file, 28, 2) != 24) {
            throw std::runtime_error(std::string(geometry.name) + " is no 24-bit bitmap");
        }
        width_ = int(std::int32_t(read(file, 18, 4)));
        height_ = int(std::int32_t(read(file, 22, 4)));
        if (width_ < cols_ || height_ < rows_) {
            throw std::runtime_error(std::string(geometry.name) +
                                     " is stored top row first or is smaller than its cells");
        }
        rowLength_ = (std::size_t(width_) * 3 + 3) / 4 * 4;
        const std::size_t offset = read(file, 10, 4);
        if (offset + rowLength_ * std::size_t(height_) > file.size()) {
            throw std::runtime_error(std::string(geometry.name) + " is cut short");
        }
        pixels_ = file.data() + offset;
    }

    // The little-endian number of `size` bytes at `offset`.
    static std::size_t read(forms::Bytes bytes, std::size_t offset, std::size_t size) {
        std::size_t value = 0;
        for (std::size_t i = size; i-- > 0;) {
            value = value << 8 | bytes[offset + i];
        }
        return value;
    }

    // Cell k, its rows copied from the stored bitmap into an image of its own, which Qt turns into
    // a pixmap.
    QPixmap cell(int k) const {
        const int cellWidth = width_ / cols_;
        const int cellHeight = height_ / rows_;
        const int left = (k % cols_) * cellWidth;
        const int top = (k / cols_) * cellHeight;
        QImage image(cellWidth, cellHeight, QImage::Format_BGR888);
        for (int y = 0; y < cellHeight; ++y) {
            std::memcpy(image.scanLine(y),
                        pixels_ + std::size_t(height_ - 1 - (top + y)) * rowLength_ +
                            std::size_t(left) * 3,
                        std::size_t(cellWidth) * 3);
        }
        return QPixmap::fromImage(std::move(image));
    }

  private:
    int rows_;
    int cols_;
    int width_ = 0;
    int height_ = 0;
    std::size_t rowLength_ = 0;
    const std::uint8_t* pixels_ = nullptr;
};

// The four grids, from their built-in bitmap files.
struct Grids {
    Grids()
        : formulasOfSolids(built("PicForVol")), solids(built("PicVol")),
          formulasOfPlanes(built("PicForSur")), planes(built("PicSur")) {}

    static Grid built(const char* name) {
        return Grid(forms::resourceBytes(QStringLiteral(":/hand_built/") + QLatin1String(name) +
                                         QStringLiteral(".bmp")),
                    kalimo::resources::grid(name));
    }

    Grid formulasOfSolids;
    Grid solids;
    Grid formulasOfPlanes;
    Grid planes;
};

// The window and the controls that the picks change, named after the calculator's.
class HandBuiltWindow {
  public:
    explicit HandBuiltWindow(forms::Bytes icon);

    void show() {
        window_.show();
        window_.raise();
        window_.activateWindow();
        surface_->setFocus(Qt::TabFocusReason);
    }

    // What "&Surfaces planes" and "&Volumes et surfaces non planes" do in the calculator: the
    // family's names into the list, its first entry shown, then the formula box sized for the
    // family and the result fields shown for it.
    void pickFamily(const Grids& grids, kalimo::Famille famille) {
        const bool plane = famille == kalimo::Famille::Surfaces;
        famille_ = famille;
        QStringList names;
        for (const kalimo::Figure& figure : kalimo::Catalogue(famille)) {
            names.push_back(QString::fromUtf8(figure.nom));
        }
        liste_->clear();
        liste_->addItems(names);
        liste_->setEditText(names.front());
        liste_->lineEdit()->setCursorPosition(0);
        prepare(grids, 0);
        formule_->resize(px(plane ? 2700 : 2940), px(plane ? 855 : 1281));
        label9_->setVisible(true);
        label10_->setVisible(!plane);
        resultSur_->setVisible(true);
        resultVol_->setVisible(!plane);
    }

    // An entry picked from the list: its text into the list's box, then the entry prepared.
    void pickEntry(const Grids& grids, std::size_t entry) {
        liste_->setEditText(liste_->itemText(int(entry)));
        liste_->lineEdit()->setCursorPosition(0);
        prepare(grids, entry);
    }

  private:
    // What the calculator does for an entry of the list: every row emptied and hidden, the
    // entry's rows captioned and shown, its diagram and formula, the result fields emptied and
    // shown for the family, the focus in the first row.
    void prepare(const Grids& grids, std::size_t entry) {
        const kalimo::Figure& figure = kalimo::Catalogue(famille_)[entry];
        const bool plane = famille_ == kalimo::Famille::Surfaces;
        for (QLineEdit* text : texts_) {
            text->clear();
        }
        for (QLineEdit* text : texts_) {
            text->setVisible(false);
        }
        for (QLabel* label : {captions_[0], captions_[1], captions_[2], captions_[3], units_[0],
                              units_[1], units_[2], units_[3], captions_[4], units_[4]}) {
            label->setVisible(false);
        }
        const std::size_t n = std::size_t(figure.nombreLignes());
        for (std::size_t row = 0; row < n; ++row) {
            captions_[row]->setText(QString::fromUtf8(figure.lignes[row].legende));
        }
        for (std::size_t row = 0; row < n; ++row) {
            units_[row]->setText(QString::fromUtf8(figure.lignes[row].unite));
        }
        for (std::size_t row = 0; row < n; ++row) {
            captions_[row]->setVisible(true);
            units_[row]->setVisible(true);
            texts_[row]->setVisible(true);
        }
        schema_->setPixmap((plane ? grids.planes : grids.solids).cell(figure.schema));
        formule_->setPixmap(
            (plane ? grids.formulasOfPlanes : grids.formulasOfSolids).cell(figure.formule));
        resultSur_->setVisible(true);
        label9_->setVisible(true);
        resultVol_->setVisible(false);
        label10_->setVisible(false);
        resultSur_->clear();
        resultVol_->clear();
        if (!plane) {
            resultVol_->setVisible(true);
            label10_->setVisible(true);
        }
        texts_[0]->setFocus(Qt::OtherFocusReason);
        if (figure.cacheVolume()) {
            label10_->setVisible(false);
            resultVol_->setVisible(false);
        }
    }

    QWidget window_;
    kalimo::Famille famille_ = kalimo::Famille::Surfaces;
    QPushButton* surface_;
    QComboBox* liste_;
    QLabel* schema_;
    QLabel* formule_;
    std::array<QLineEdit*, 5> texts_; // Text1 to Text5
    std::array<QLabel*, 5> captions_; // Label1 to Label4, Label11
    std::array<QLabel*, 5> units_;    // Label5 to Label8, Label12
    QLabel* label9_;                  // "Surface :"
    QLabel* label10_;                 // "Volume :"
    QLineEdit* resultSur_;
    QLineEdit* resultVol_;
};

HandBuiltWindow::HandBuiltWindow(forms::Bytes icon) {
    window_.setWindowTitle("Kalimo");
    window_.move(124, 103);
    window_.setFixedSize(535, 354);
    window_.setWindowIcon(QIcon(QPixmap::fromImage(forms::decodeIcon(icon))));

    // In the order the calculator creates them. The input rows and the result fields end up
    // hidden, as the calculator's Load leaves them.
    QWidget* const window = &window_;
    std::vector<QWidget*> hidden;
    texts_[4] = place(new QLineEdit(window), 1920, 4080, 855, 285);
    hidden.push_back(texts_[4]);
    formule_ = place(new QLabel(window), 4800, 2160, 2700, 855);
    schema_ = place(new QLabel(window), 4320, 240, 3420, 1855);
    for (QLabel* picture : {formule_, schema_}) {
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop); // from the top left, unscaled
    }
    resultVol_ = place(new QLineEdit(window), 5760, 4200, 2055, 285);
    hidden.push_back(resultVol_);
    resultSur_ = place(new QLineEdit(window), 5760, 3720, 2055, 285);
    hidden.push_back(resultSur_);
    auto* calcul = place(new QPushButton("&Calcul", window), 1680, 4680, 1215, 495);
    auto* command = place(new QPushButton("&A Propos", window), 5280, 4680, 1215, 495);
    auto* quitter = place(new QPushButton("&Quitter", window), 6720, 4680, 1215, 495);
    texts_[3] = place(new QLineEdit(window), 1920, 3600, 855, 285);
    texts_[2] = place(new QLineEdit(window), 1920, 3120, 855, 285);
    texts_[1] = place(new QLineEdit(window), 1920, 2640, 855, 285);
    texts_[0] = place(new QLineEdit(window), 1920, 2160, 855, 285);
    hidden.insert(hidden.end(), {texts_[3], texts_[2], texts_[1], texts_[0]});
    liste_ = place(new QComboBox(window), 360, 1200, 3135, 315);
    liste_->setEditable(true);
    liste_->setInsertPolicy(QComboBox::NoInsert);
    liste_->setCompleter(nullptr);
    liste_->setEditText("Cliquer sur un bouton pour commencer");
    liste_->lineEdit()->setCursorPosition(0);
    // The calculator's buttons wrap their captions; a plain button breaks where they wrap.
    auto* volume =
        place(new QPushButton("&Volumes et\nsurfaces non\nplanes", window), 2040, 240, 1455, 735);
    surface_ = place(new QPushButton("&Surfaces planes", window), 360, 240, 1455, 735);
    units_[4] = label(window, "Label12", 2880, 4080, 615, 255);
    captions_[4] = label(window, "Label11", 240, 4080, 1575, 255, true);
    hidden.insert(hidden.end(), {units_[4], captions_[4]});
    QLabel* formules = label(window, "Formules", 3720, 2400, 1095, 375);
    formules->setFont(bold12("Comic Sans MS"));
    makeBlue(formules);
    label10_ = label(window, "Volume :", 4440, 4200, 1335, 255);
    label10_->setFont(bold12("MS Sans Serif"));
    makeBlue(label10_);
    hidden.push_back(label10_);
    units_[3] = label(window, "Label8", 2880, 3600, 615, 255);
    units_[2] = label(window, "Label7", 2880, 3120, 615, 255);
    units_[1] = label(window, "Label6", 2880, 2640, 615, 255);
    units_[0] = label(window, "Label5", 2880, 2160, 615, 255);
    hidden.insert(hidden.end(), {units_[3], units_[2], units_[1], units_[0]});
    label9_ = label(window, "Surface :", 4440, 3720, 1215, 255);
    label9_->setFont(bold12("MS Sans Serif"));
    makeBlue(label9_);
    hidden.push_back(label9_);
    captions_[3] = label(window, "Label 4 :", 120, 3600, 1695, 255, true);
    captions_[2] = label(window, "Label 3 :", 240, 3120, 1575, 255, true);
    captions_[1] = label(window, "Label 2 :", 240, 2640, 1575, 255, true);
    captions_[0] = label(window, "Label 1 :", 240, 2160, 1575, 255, true);
    hidden.insert(hidden.end(), {captions_[3], captions_[2], captions_[1], captions_[0]});
    QWidget* const tabOrder[] = {surface_,  volume,     liste_,    texts_[0], texts_[1],
                                 texts_[2], texts_[3],  texts_[4], calcul,    command,
                                 quitter,   resultSur_, resultVol_};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) {
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }
    for (QPushButton* button : {calcul, command, quitter, volume, surface_}) {
        button->setAutoDefault(true); // Return presses the button that has the focus
    }
    for (QWidget* widget : hidden) {
        widget->setVisible(false);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    FirstPaintApplication qt(argc, argv);
    forms::initializeToolkit();
    const bool picks = argc > 1 && std::string_view(argv[1]) == "picks";

    HandBuiltWindow window(forms::resourceBytes(QStringLiteral(":/hand_built/kalimo.ico")));

    window.show();
    const int status = QApplication::exec(); // returns once the first paint has ended
    if (!picks) {
        return status;
    }
    try {
        // The four picture grids: a figure's cells are cut from them when it is shown, never
        // before the first paint.
        const Grids grids;
        bench::pickAndPrint(
            qt, {.surfaces = [&] { window.pickFamily(grids, kalimo::Famille::Surfaces); },
                 .volumes = [&] { window.pickFamily(grids, kalimo::Famille::Volumes); },
                 .entry = [&](std::size_t i) { window.pickEntry(grids, i); }});
    } catch (const std::exception& error) {
        std::fflush(stdout);
        std::fprintf(stderr, "hand_built_first_paint: %s\n", error.what());
        return 1;
    }
    return 0;
}
