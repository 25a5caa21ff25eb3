// The windows on a screen of 480 x 300 pixels, smaller than the main window: every window lies
// within the screen, moved no further than it must.
#include "tests/support/calculator.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace kalimo::testing {
namespace {

class SmallScreen : public CalculatorTest {
  protected:
    static QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }
};

TEST_F(SmallScreen, ScreenIsTheSmallOne) {
    ASSERT_EQ(QGuiApplication::screens().size(), 1);
    ASSERT_EQ(available(), QRect(0, 0, 480, 300));
}

TEST_F(SmallScreen, MainWindowLargerThanTheScreenStandsAtItsTopLeft) {
    const QWidget* window = f().window().widget();
    ASSERT_GT(window->frameGeometry().width(), available().width());
    ASSERT_GT(window->frameGeometry().height(), available().height());
    EXPECT_EQ(window->frameGeometry().topLeft(), available().topLeft());
}

TEST_F(SmallScreen, AboutWindowMovesJustEnoughToLieWithinTheScreen) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        QRect frame;
        QTimer::singleShot(0, [&] {
            frame = f().about()->window().widget()->frameGeometry();
            click(f().about()->Command1);
        });
        click(f().Command);
        // Designed at (71, 76) with 456 x 239 pixels inside its frame: it would reach beyond the
        // right and the bottom edges, so it touches them.
        EXPECT_TRUE(available().contains(frame)) << frame.x() << "," << frame.y();
        EXPECT_EQ(frame.right(), available().right());
        EXPECT_EQ(frame.bottom(), available().bottom());
    }
}

TEST_F(SmallScreen, MessageBoxLiesWithinTheScreen) {
    // The program's own message box, not the one the tests read.
    forms::Application program("Kalimo");
    QRect frame;
    bool shown = false;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        shown = box->isVisible();
        frame = box->frameGeometry();
        static_cast<QMessageBox*>(box)->accept();
    });
    program.showMessage("La surface est calculée, mais le volume ne peut pas être calculé pour ces "
                        "dimensions.\n\nLe résultat est trop grand pour être calculé.");
    ASSERT_TRUE(shown);
    EXPECT_TRUE(available().contains(frame))
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
}

} // namespace
} // namespace kalimo::testing
