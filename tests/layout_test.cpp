// The main window as built from its stored description: every control at its place in twips
// (15 twips a pixel), the styled labels, and the Tab key through the shown controls.
#include "tests/support/calculator.h"

#include <QApplication>
#include <QIcon>
#include <QTest>
#include <algorithm>

namespace kalimo::testing {
namespace {

// Shares the calculator fixture; f() gives the main form, app() the application.
class Layout : public CalculatorTest {};

// Left, top, width and height in twips, converted with px before comparing with widget geometry.
struct Place {
    const char* name;
    int left, top, width, height;
};

// The designed places, in twips.
const Place kPlaces[] = {
    {"Text5", 1920, 4080, 855, 285},      {"Formule", 4800, 2160, 2700, 855},
    {"Schema", 4320, 240, 3420, 1855},    {"ResultVol", 5760, 4200, 2055, 285},
    {"ResultSur", 5760, 3720, 2055, 285}, {"Calcul", 1680, 4680, 1215, 495},
    {"Command", 5280, 4680, 1215, 495},   {"Quitter", 6720, 4680, 1215, 495},
    {"Text4", 1920, 3600, 855, 285},      {"Text3", 1920, 3120, 855, 285},
    {"Text2", 1920, 2640, 855, 285},      {"Text1", 1920, 2160, 855, 285},
    {"Liste", 360, 1200, 3135, 315},      {"Volume", 2040, 240, 1455, 735},
    {"Surface", 360, 240, 1455, 735},     {"Label12", 2880, 4080, 615, 255},
    {"Label11", 240, 4080, 1575, 255},    {"Label13", 3720, 2400, 1095, 375},
    {"Label10", 4440, 4200, 1335, 255},   {"Label8", 2880, 3600, 615, 255},
    {"Label7", 2880, 3120, 615, 255},     {"Label6", 2880, 2640, 615, 255},
    {"Label5", 2880, 2160, 615, 255},     {"Label9", 4440, 3720, 1215, 255},
    {"Label4", 120, 3600, 1695, 255},     {"Label3", 240, 3120, 1575, 255},
    {"Label2", 240, 2640, 1575, 255},     {"Label1", 240, 2160, 1575, 255},
};

// Rounds twips to the nearest pixel; 15 is odd, so there is never a tie: 1855 twips (Schema's
// height) gives 1862 / 15 = 124, and 285 gives exactly 19.
int px(int twips) {
    return (twips + 7) / 15;
}

TEST_F(Layout, EveryControlStandsAtItsPlaceInsideTheClientArea) {
    QWidget* window = f().window().widget();
    // 8025 / 15 = 535 and 5310 / 15 = 354 exactly.
    EXPECT_EQ(window->size(), QSize(535, 354)); // 8025 x 5310 twips
    for (const Place& p : kPlaces) {
        forms::Control* control = f().window().findControl(p.name);
        ASSERT_NE(control, nullptr) << p.name;
        ASSERT_NE(control->widget(), nullptr) << p.name;
        EXPECT_EQ(control->widget()->geometry(),
                  QRect(px(p.left), px(p.top), px(p.width), px(p.height)))
            << p.name;
        // Each control must lie wholly inside the window, not just start inside it.
        EXPECT_TRUE(QRect(QPoint(0, 0), window->size()).contains(control->widget()->geometry()))
            << p.name;
    }
    // The four picture grids are controls of the window but are never shown.
    for (const char* grid : {"PicForVol", "PicVol", "PicForSur", "PicSur"}) {
        auto& g = f().window().control<forms::PictureGrid>(grid);
        EXPECT_EQ(g.widget(), nullptr);
        EXPECT_FALSE(g.Visible());
    }
    // 28 placed controls plus the 4 grids, so the window holds no control that this test does not
    // check.
    EXPECT_EQ(f().window().controls().size(), 32u);
}

TEST_F(Layout, StyledLabelsAndPlaceholderCaptions) {
    struct Style {
        const char* name;
        const char* family;
    };
    for (const Style& s : {Style{"Label13", "Comic Sans MS"}, Style{"Label9", "MS Sans Serif"},
                           Style{"Label10", "MS Sans Serif"}}) {
        QWidget* label = f().window().findControl(s.name)->widget();
        EXPECT_TRUE(label->font().families().contains(s.family)) << s.name;
        EXPECT_EQ(label->font().pointSizeF(), 12.0) << s.name;
        EXPECT_TRUE(label->font().bold()) << s.name;
        // The three styled labels share 12-point bold type in pure blue; only the family differs.
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 255)) << s.name;
    }
    EXPECT_EQ(f().window().control<forms::Label>("Label13").Caption(), "Formules");
    EXPECT_EQ(f().Label9.Caption(), "Surface :");
    EXPECT_EQ(f().Label10.Caption(), "Volume :");
    // The placeholder captions as designed, never seen since the rows start hidden.
    EXPECT_EQ(f().Label1.Caption(), "Label 1 :");
    EXPECT_EQ(f().Label4.Caption(), "Label 4 :");
    EXPECT_EQ(f().Label11.Caption(), "Label11");
    EXPECT_EQ(f().Label5.Caption(), "Label5");
    // The & marks the letter of the access key.
    EXPECT_EQ(f().Surface.Caption(), "&Surfaces planes");
    EXPECT_EQ(f().Volume.Caption(), "&Volumes et surfaces non planes");
    EXPECT_EQ(f().Calcul.Caption(), "&Calcul");
    EXPECT_EQ(f().Command.Caption(), "&A Propos");
    EXPECT_EQ(f().Quitter.Caption(), "&Quitter");
}

TEST_F(Layout, TabVisitsTheShownControlsInTabIndexOrder) {
    click(f().Volume); // rows 1 and 2 and both result fields shown
    // The list ends with Surface again, so the last Tab must wrap round to the first control; the
    // rows still hidden are absent.
    forms::Control* order[] = {&f().Surface,   &f().Volume,    &f().Liste,   &f().Text1,
                               &f().Text2,     &f().Calcul,    &f().Command, &f().Quitter,
                               &f().ResultSur, &f().ResultVol, &f().Schema,  &f().Formule,
                               &f().Surface};
    // Focus starts on Surface, the first entry, and each Tab is sent to whatever widget then holds
    // focus.
    f().Surface.widget()->setFocus();
    for (std::size_t i = 1; i < std::size(order); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        QWidget* expected = order[i]->widget();
        // Focus may land on a child widget inside a control's widget, which counts as reaching
        // that control.
        EXPECT_TRUE(focus == expected || expected->isAncestorOf(focus))
            << "after " << order[i - 1]->name() << " expected " << order[i]->name() << ", got "
            << (focus ? focus->objectName().toStdString() : "nothing");
    }
}

// Each window carries every image of its icon file: the about window's eye its 16 x 16, as
// drawn for a title bar, and its 32 x 32, not one scaled from the other; the main window's icon
// holds one image of 32 x 32.
TEST_F(Layout, WindowsCarryEveryImageOfTheirIcons) {
    // The about window is built for this test alone, on the same application.
    Form2 about(app());
    struct Case {
        forms::Window* window;
        QList<QSize> sizes;
    };
    const Case cases[] = {{&f().window(), {QSize(32, 32)}},
                          {&about.window(), {QSize(16, 16), QSize(32, 32)}}};
    for (const Case& c : cases) {
        const QIcon icon = c.window->widget()->windowIcon();
        QList<QSize> sizes = icon.availableSizes();
        // The sizes are sorted by width before comparing, since the order availableSizes gives is
        // not relied on; all sizes are square, so width alone orders them.
        std::sort(sizes.begin(), sizes.end(),
                  [](const QSize& a, const QSize& b) { return a.width() < b.width(); });
        EXPECT_EQ(sizes, c.sizes) << c.window->name();
    }
    const QIcon eye = about.window().widget()->windowIcon();
    const QImage small = eye.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage large = eye.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(small.size(), QSize(16, 16));
    // The 16 x 16 image must differ from both a fast and a smooth downscale of the 32 x 32 image,
    // which shows it was drawn on its own.
    EXPECT_NE(small, large.scaled(16, 16));
    EXPECT_NE(small, large.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace
} // namespace kalimo::testing
