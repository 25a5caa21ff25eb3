// The windows on a screen of 480 x 300 pixels, smaller than the main window: every window lies
// within the screen, moved no further than it must, and a message box shows its whole text.
#include "tests/support/calculator.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <functional>

namespace kalimo::testing {
namespace {

class SmallScreen : public CalculatorTest {
  protected:
    static QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }
};

std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

// Whether the label's whole text shows inside it: laid out as the label wraps it, no line is
// wider than the label and the lines fit in its height.
::testing::AssertionResult showsWholeText(const QLabel* label) {
    const QRect room = label->contentsRect();
    QString text = label->text();
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, label->font());
    QTextOption option;
    option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        height += line.height();
        if (line.naturalTextWidth() > room.width()) {
            layout.endLayout();
            return ::testing::AssertionFailure() << "a line of " << line.naturalTextWidth()
                                                 << " pixels in a label of " << room.width();
        }
    }
    layout.endLayout();
    if (height > room.height()) {
        return ::testing::AssertionFailure()
               << height << " pixels of lines in a label of " << room.height();
    }
    return ::testing::AssertionSuccess();
}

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

// Shows the message in the program's own message box (not the one the tests read), hands the box
// to `inspect` while it is up, and checks that its frame lies within the screen.
void showInTheProgramsBox(const std::string& message,
                          const std::function<void(const QMessageBox&)>& inspect = {}) {
    forms::Application program("Kalimo");
    QRect frame;
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->isVisible();
        frame = box->frameGeometry();
        if (inspect) {
            inspect(*box);
        }
        box->accept();
    });
    program.showMessage(message);
    ASSERT_TRUE(shown);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(frame))
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
}

TEST_F(SmallScreen, MessageBoxLiesWithinTheScreen) {
    showInTheProgramsBox("La surface est calculée, mais le volume ne peut pas être calculé pour "
                         "ces dimensions.\n\nLe résultat est trop grand pour être calculé.");
}

// Forty invisible characters pasted into a box: the message quotes as many of their codes as
// fill the room of forty characters, and the program's message box shows all of it within the
// screen.
TEST_F(SmallScreen, MessageQuotingInvisibleCharactersShowsWholeWithinTheScreen) {
    struct Case {
        const char* what;
        std::string pasted;
        std::string shown;
    };
    const Case cases[] = {
        {"forty control characters", repeated("\a", 40), repeated("<U+0007>", 5)},
        {"forty format characters", repeated("\u202E", 40), repeated("<U+202E>", 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        choose("Ellipse");
        auto* edit = static_cast<QLineEdit*>(f().Text1.widget());
        QGuiApplication::clipboard()->setText(QString::fromStdString(c.pasted));
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(f().Text1.Text(), c.pasted);
        click(f().Calcul);
        ASSERT_EQ(messages.size(), 1u);
        const std::string message = messages[0];
        messages.clear();
        EXPECT_EQ(message, "\u200E« \u2068" + c.shown + "\u2069… » n'est pas un nombre.");

        showInTheProgramsBox(message, [&](const QMessageBox& box) {
            const auto* label = box.findChild<QLabel*>("qt_msgbox_label");
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), QString::fromStdString(message));
            EXPECT_TRUE(showsWholeText(label));
        });
    }
}

} // namespace
} // namespace kalimo::testing
