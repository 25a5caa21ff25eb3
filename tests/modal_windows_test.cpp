// Modal windows under quick typing: an access key's press comes a moment after its key, when a
// modal window may already be up. No window is shown modally inside itself, and no press runs on
// a window that a modal window blocks.
#include "tests/support/calculator.h"
#include "tests/support/pending_presses.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>

namespace kalimo::testing {
namespace {

class ModalWindows : public CalculatorTest {
  protected:
    static int loopLevel() { return QThread::currentThread()->loopLevel(); }

    void SetUp() override {
        CalculatorTest::SetUp();
        // A modal show that never returns would hold the test for ever: after a while, every
        // event loop under way is ended and the test fails.
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] {
            ADD_FAILURE() << "a modal show did not return";
            QCoreApplication::exit(1);
        });
        watchdog.start(10000);
        pending = std::make_unique<PendingPresses>(std::vector<QAbstractButton*>{
            button(f().Surface), button(f().Volume), button(f().Calcul), button(f().Command),
            button(f().Quitter)});
    }

    QAbstractButton* button(forms::PushButton& control) {
        return static_cast<QAbstractButton*>(control.widget());
    }

    // Types a key into the window, as the platform delivers it to the active window.
    void typeInto(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QWindow* handle = window->windowHandle();
        ASSERT_NE(handle, nullptr);
        if (QGuiApplication::focusWindow() != handle) {
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(handle));
        }
        QTest::keyClick(handle, key, modifiers);
    }

    void TearDown() override {
        watchdog.stop();
        // Whatever a failed test left up.
        while (QWidget* modal = QApplication::activeModalWidget()) {
            modal->hide();
        }
        CalculatorTest::TearDown();
    }

    QTimer watchdog;
    // Presses of the main window's buttons still to come.
    std::unique_ptr<PendingPresses> pending;

    // The message box as the program shows it, modal with a loop of its own; `inside` runs
    // while it is up, then the box is closed.
    void showMessagesInBoxes(std::function<void(QMessageBox&)> inside) {
        app().SetMessageSink([this, inside](const std::string& title, const std::string& text) {
            messages.push_back(text);
            QMessageBox box(QMessageBox::Warning, QString::fromStdString(title),
                            QString::fromStdString(text), QMessageBox::Ok,
                            QApplication::activeWindow());
            QTimer::singleShot(0, &box, [&box, inside] {
                inside(box);
                box.accept();
            });
            box.exec();
        });
    }
};

TEST_F(ModalWindows, ShowingTheAboutWindowAgainWhileItIsUpOnlyActivatesIt) {
    const int base = loopLevel();
    int levelAtOk = -1;
    bool shownAfterSecondShow = false;
    QTimer::singleShot(0, [&] {
        Form2& about = *f().about();
        QTimer::singleShot(0, [&] {
            levelAtOk = loopLevel();
            click(about.Command1);
        });
        about.window().ShowModal(); // returns at once, before OK
        shownAfterSecondShow = about.window().isShown();
    });
    click(f().Command); // returns once OK has hidden the window
    EXPECT_EQ(levelAtOk, base + 1);
    EXPECT_TRUE(shownAfterSecondShow);
    EXPECT_FALSE(f().about()->window().isShown());
    EXPECT_EQ(loopLevel(), base);
}

TEST_F(ModalWindows, AboutWindowHiddenAndShownAgainInsideItsShowReturnsEachTime) {
    const int base = loopLevel();
    int rounds = 0;
    QTimer::singleShot(0, [&] {
        Form2& about = *f().about();
        about.window().Hide(); // ends the first show
        QTimer::singleShot(0, [&] { click(about.Command1); });
        about.window().ShowModal(); // a show of its own, ended by OK
        ++rounds;
    });
    click(f().Command);
    ++rounds;
    EXPECT_EQ(rounds, 2);
    EXPECT_FALSE(f().about()->window().isShown());
    EXPECT_EQ(loopLevel(), base);
}

TEST_F(ModalWindows, AccessKeyThenReturnOnAProposOpensTheAboutWindowOnce) {
    QAbstractButton* aPropos = button(f().Command);
    aPropos->setFocus();
    const int base = loopLevel();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        typeInto(f().window().widget(), Qt::Key_A, Qt::AltModifier);
        ASSERT_TRUE(pending->any()); // its press is to come
        int inside = -1;
        bool shownAfterThePress = false;
        QTimer::singleShot(0, [&] {
            // The about window is up; the access key's press comes now.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !pending->any(); }));
            inside = loopLevel();
            shownAfterThePress = f().about()->window().isShown();
            click(f().about()->Command1);
        });
        typeInto(f().window().widget(), Qt::Key_Return); // presses "&A Propos", which has focus
        EXPECT_EQ(inside, base + 1);
        EXPECT_TRUE(shownAfterThePress);
        EXPECT_FALSE(f().about()->window().isShown());
        EXPECT_EQ(loopLevel(), base);
    }
}

TEST_F(ModalWindows, AccessKeyPressThatComesBehindTheMessageBoxIsDropped) {
    choose("Polygone régulier de n cotés");
    type(f().Text1, "abc");
    // Should the about window open, OK closes it so that the test goes on.
    bool aboutShown = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (f().about() != nullptr && f().about()->window().isShown()) {
            aboutShown = true;
            click(f().about()->Command1);
        }
    });
    closer.start(10);
    showMessagesInBoxes([&](QMessageBox&) {
        // The press of Alt+A comes while the box is up.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !pending->any(); }));
    });
    typeInto(f().window().widget(), Qt::Key_C, Qt::AltModifier);
    typeInto(f().window().widget(), Qt::Key_A, Qt::AltModifier);
    ASSERT_TRUE(button(f().Calcul)->isDown());
    ASSERT_TRUE(button(f().Command)->isDown());
    ASSERT_TRUE(pending->any());
    ASSERT_TRUE(QTest::qWaitFor([&] { return messages.size() == 1 && !pending->any(); }));
    EXPECT_FALSE(aboutShown);
    EXPECT_EQ(f().about(), nullptr);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ModalWindows, AccessKeyTypedWhileTheMessageBoxIsUpIsDropped) {
    choose("Ellipse");
    type(f().Text1, "abc");
    bool pendingAfterTheKey = true;
    showMessagesInBoxes([&](QMessageBox& box) {
        typeInto(&box, Qt::Key_A, Qt::AltModifier);
        pendingAfterTheKey = pending->any();
    });
    click(f().Calcul);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_FALSE(pendingAfterTheKey);
    EXPECT_EQ(f().about(), nullptr);
}

TEST_F(ModalWindows, NoPressOfTheMainWindowRunsWhileTheAboutWindowIsUp) {
    bool listFilled = true;
    QTimer::singleShot(0, [&] {
        // As the toolkit presses a button for its access key.
        button(f().Surface)->click();
        button(f().Command)->click();
        listFilled = f().Liste.ListCount() > 0;
        click(f().about()->Command1); // the about window's own buttons work
    });
    click(f().Command);
    EXPECT_FALSE(listFilled);
    EXPECT_FALSE(f().about()->window().isShown());
    // Once the window is hidden, the main window's buttons work again.
    button(f().Surface)->click();
    EXPECT_EQ(f().Liste.ListCount(), Form1::kSurfaces);
}

} // namespace
} // namespace kalimo::testing
