// Thousands of random user actions on the main window: clicks, typed and pasted texts (with
// control and direction characters among them), and quick bursts of access keys whose presses
// come while a modal window is up. After each one the program still runs, no modal window or
// modal loop is left, the rows shown are those of the figure prepared last, each result field is
// empty or holds a number text followed by its unit, and a message quotes what was typed without
// a character that could turn or cut the sentence. The seed is printed; KALIMO_SEED=<n> replays
// a run.
#include "tests/support/calculator.h"
#include "tests/support/pending_presses.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <regex>

namespace kalimo::testing {
namespace {

constexpr std::uint64_t kDefaultSeed = 20240611;
constexpr int kActions = 3000;

std::uint64_t seed() {
    if (const char* text = std::getenv("KALIMO_SEED"); text != nullptr && *text != '\0') {
        return std::strtoull(text, nullptr, 10);
    }
    return kDefaultSeed;
}

// " " or "-", then 0, or digits with no 0 in front and no trailing 0 after the point, or a
// mantissa with its exponent.
const std::regex
    kNumberText(R"([ -](0|[1-9]\d*(\.\d*[1-9])?|\.\d*[1-9]|[1-9](\.\d*[1-9])?E[+-]\d{2,3}))");

bool isResultText(const std::string& text, const std::string& unit) {
    if (text.empty()) {
        return true;
    }
    if (text.size() <= unit.size() || text.compare(text.size() - unit.size(), unit.size(), unit)) {
        return false;
    }
    return std::regex_match(text.substr(0, text.size() - unit.size()), kNumberText);
}

// Whether a message keeps its sentence whole: no control character but the line feeds that
// part its paragraphs, and no character that changes the direction of the text around it but
// the mark and the isolate that hold each quotation.
::testing::AssertionResult keepsItsSentence(const std::string& message) {
    static const char* const kTurning[] = {"\u061C", "\u200F", "\u202A", "\u202B",
                                           "\u202C", "\u202D", "\u202E", "\u2066",
                                           "\u2067", "\u2028", "\u2029", "\u0085"};
    for (const char c : message) {
        if (static_cast<unsigned char>(c) < 0x20 && c != '\n') {
            return ::testing::AssertionFailure() << "control character in: " << message;
        }
    }
    for (const char* turning : kTurning) {
        if (message.find(turning) != std::string::npos) {
            return ::testing::AssertionFailure() << "direction character in: " << message;
        }
    }
    std::size_t opened = 0;
    std::size_t at = 0;
    const std::string opening = "\u200E« \u2068";
    while ((at = message.find(opening, at)) != std::string::npos) {
        at += opening.size();
        const std::size_t end = message.find("\u2069", at);
        if (end == std::string::npos || message.find("\u2068", at) < end) {
            return ::testing::AssertionFailure() << "quotation not closed in: " << message;
        }
        ++opened;
        at = end;
    }
    std::size_t isolates = 0;
    for (std::size_t k = message.find("\u2068"); k != std::string::npos;
         k = message.find("\u2068", k + 1)) {
        ++isolates;
    }
    std::size_t marks = 0;
    for (std::size_t k = message.find("\u200E"); k != std::string::npos;
         k = message.find("\u200E", k + 1)) {
        ++marks;
    }
    if (isolates != opened || marks != opened) {
        return ::testing::AssertionFailure() << "isolate outside a quotation in: " << message;
    }
    return ::testing::AssertionSuccess();
}

class Robustness : public CalculatorTest {
  protected:
    std::mt19937_64 rng;
    std::unique_ptr<PendingPresses> pending;

    void SetUp() override {
        CalculatorTest::SetUp();
        pending = std::make_unique<PendingPresses>(std::vector<QAbstractButton*>{
            button(f().Surface), button(f().Volume), button(f().Calcul), button(f().Command),
            button(f().Quitter)});
    }

    static QAbstractButton* button(forms::PushButton& control) {
        return static_cast<QAbstractButton*>(control.widget());
    }

    std::size_t below(std::size_t n) { return std::size_t(rng() % n); }
    bool chance(int percent) { return below(100) < std::size_t(percent); }

    std::string randomText() {
        static const char* const pieces[] = {"0",
                                             "1",
                                             "2",
                                             "3.5",
                                             "12.5",
                                             "7",
                                             ".",
                                             ",",
                                             "-",
                                             "+",
                                             "e",
                                             "E",
                                             "e+",
                                             "E-",
                                             " ",
                                             "  ",
                                             "abc",
                                             "cm",
                                             "π",
                                             "数",
                                             "é",
                                             "😀",
                                             "1e308",
                                             "1e-320",
                                             "-1e308",
                                             "1E+200",
                                             "1e999",
                                             "4.9e-324",
                                             "1.7976931348623157e308",
                                             "0.1234567890123456",
                                             "-0",
                                             "&",
                                             "'",
                                             "\"",
                                             "%",
                                             "0,5",
                                             "1E+120",
                                             "-.5"};
        if (chance(3)) {
            static const char alphabet[] = "0123456789.,-+eE abcxyz";
            std::string text(100 + below(300), ' ');
            for (char& c : text) {
                c = alphabet[below(sizeof alphabet - 1)];
            }
            return text;
        }
        if (chance(30)) {
            return std::to_string(int(below(2000)) - 1000) + (chance(50) ? "." : "") +
                   std::to_string(below(1000));
        }
        std::string text;
        for (std::size_t n = below(5); n > 0; --n) {
            text += pieces[below(std::size(pieces))];
        }
        return text;
    }

    // A text as it may come from the clipboard: the typed pieces with control, format and
    // direction characters and right-to-left letters among them.
    std::string pastedText() {
        static const std::string pieces[] = {"\u202E",
                                             "\u202B",
                                             "\u202A",
                                             "\u202C",
                                             "\u202D",
                                             "\u200E",
                                             "\u200F",
                                             "\u2066",
                                             "\u2067",
                                             "\u2068",
                                             "\u2069",
                                             "\u061C",
                                             std::string(1, '\0'),
                                             "\n",
                                             "\r\n",
                                             "\t",
                                             "\x7F",
                                             "\u0085",
                                             "\u2028",
                                             "\u2029",
                                             "\uFEFF",
                                             "\u200B",
                                             "\u200D",
                                             "\u0301",
                                             "عدد",
                                             "١٢",
                                             "שלום",
                                             "👨\u200D👩"};
        std::string text;
        for (std::size_t n = 1 + below(5); n > 0; --n) {
            text += chance(50) ? pieces[below(std::size(pieces))] : randomText();
        }
        return text;
    }

    std::string randomListText() {
        if (chance(60)) {
            const bool plane = chance(50);
            const std::string name = plane ? f().NomsSurfaces[1 + below(Form1::kSurfaces)]
                                           : f().NomsVolumes[1 + below(Form1::kVolumes)];
            if (chance(80)) {
                return name;
            }
            return chance(50) ? name + " " : name.substr(0, name.size() / 2);
        }
        return randomText();
    }

    forms::TextBox* randomShownBox() {
        std::vector<forms::TextBox*> shown;
        for (forms::TextBox* b : {&f().Text1, &f().Text2, &f().Text3, &f().Text4, &f().Text5}) {
            if (b->Visible()) {
                shown.push_back(b);
            }
        }
        return shown.empty() ? nullptr : shown[below(shown.size())];
    }

    // Pastes the text over the whole text of the field, as Ctrl+A then Ctrl+V do.
    static void paste(QLineEdit* edit, const std::string& text) {
        QGuiApplication::clipboard()->setText(
            QString::fromUtf8(text.data(), qsizetype(text.size())));
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    }

    // A quick burst of keys into the active window: access keys of the main window, Return and
    // Space. The toolkit runs an access key's press a moment later, so presses come while a
    // modal window (the about window, a message box) is up. Messages open real modal boxes
    // meanwhile; a modal window is closed once no press is to come, and the user may type into
    // it before.
    std::string burst() {
        static const Qt::Key letters[] = {Qt::Key_S, Qt::Key_V, Qt::Key_C, Qt::Key_A};
        std::string name = "burst";
        app().SetMessageSink([this](const std::string& title, const std::string& text) {
            messages.push_back(text);
            QMessageBox box(QMessageBox::Warning, QString::fromStdString(title),
                            QString::fromStdString(text), QMessageBox::Ok,
                            QApplication::activeWindow());
            box.exec();
        });
        // Decided here, so that the run does not depend on how often the closer looks.
        const bool typeIntoModal = chance(30);
        const Qt::Key modalKey = letters[below(std::size(letters))];
        const int baseLevel = QThread::currentThread()->loopLevel();
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&, this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr) {
                return;
            }
            // One modal loop a modal window, no window shown over a message box.
            const QWidgetList windows = QApplication::topLevelWidgets();
            const auto modals = std::count_if(windows.begin(), windows.end(), [](QWidget* w) {
                return w->isVisible() && w->isModal();
            });
            const auto boxes = std::count_if(windows.begin(), windows.end(), [](QWidget* w) {
                return w->isVisible() && qobject_cast<QMessageBox*>(w) != nullptr;
            });
            EXPECT_LE(QThread::currentThread()->loopLevel(), baseLevel + modals);
            if (boxes > 0 && f().about() != nullptr) {
                EXPECT_FALSE(f().about()->window().isShown()) << "about window over a box";
            }
            if (pending->any()) {
                return;
            }
            if (typeIntoModal && modal->windowHandle() != nullptr) {
                QTest::keyClick(modal->windowHandle(), modalKey, Qt::AltModifier);
            }
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                box->accept();
            } else if (f().about() != nullptr && modal == f().about()->window().widget()) {
                click(f().about()->Command1);
            }
        });
        // A modal show that never returned would hold the run for ever: it is ended.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] {
            ADD_FAILURE() << "a modal show did not return";
            QCoreApplication::exit(1);
        });
        watchdog.start(10000);
        closer.start(1);
        for (std::size_t n = 2 + below(4); n > 0; --n) {
            // The keys go to the active window: the main window, or the modal window that a
            // press has opened meanwhile.
            QWidget* active = QApplication::activeModalWidget();
            if (active == nullptr) {
                active = f().window().widget();
            }
            QWindow* window = active->windowHandle();
            if (QGuiApplication::focusWindow() != window) {
                active->activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(window));
            }
            if (chance(75)) {
                const Qt::Key key = letters[below(std::size(letters))];
                QTest::keyClick(window, key, Qt::AltModifier);
                name += std::string(" Alt+") + char(key);
            } else {
                const bool space = chance(50);
                QTest::keyClick(window, space ? Qt::Key_Space : Qt::Key_Return);
                name += space ? " Space" : " Return";
            }
        }
        const bool settled = QTest::qWaitFor(
            [this] { return !pending->any() && QApplication::activeModalWidget() == nullptr; });
        app().SetMessageSink(
            [this](const std::string&, const std::string& text) { messages.push_back(text); });
        return settled ? name : name + " (still busy)";
    }

    // One action; returns its name for the failure report.
    std::string act() {
        switch (below(20)) {
        case 0:
            click(f().Surface);
            return "Surfaces planes";
        case 1:
            click(f().Volume);
            return "Volumes";
        case 2:
        case 3:
            if (f().Liste.ListCount() > 0) {
                const std::string item =
                    f().Liste.List(int(below(std::size_t(f().Liste.ListCount()))));
                pick(item);
                return "pick " + item;
            }
            return "pick in an empty list";
        case 4:
        case 5: {
            const std::string text = randomListText();
            typeInList(text);
            return "list text \"" + text + "\"";
        }
        case 6:
            QTimer::singleShot(0, [this] { click(f().about()->Command1); });
            click(f().Command);
            return "A Propos";
        case 7:
            if (chance(25)) {
                return burst();
            }
            [[fallthrough]];
        case 8: {
            const std::string text = pastedText();
            if (forms::TextBox* b = chance(80) ? randomShownBox() : nullptr) {
                paste(static_cast<QLineEdit*>(b->widget()), text);
                return b->name() + " pasted";
            }
            paste(static_cast<QComboBox*>(f().Liste.widget())->lineEdit(), text);
            return "list text pasted";
        }
        default:
            if (chance(45)) {
                click(f().Calcul);
                return "Calcul";
            }
            if (forms::TextBox* b = randomShownBox()) {
                const std::string text = randomText();
                type(*b, text);
                return b->name() + " \"" + text + "\"";
            }
            return "no box shown";
        }
    }
};

TEST_F(Robustness, RandomUserActions) {
    const std::uint64_t s = seed();
    std::printf("KALIMO_SEED=%llu\n", static_cast<unsigned long long>(s));
    std::fflush(stdout);
    rng.seed(s);
    const int loopLevel = QThread::currentThread()->loopLevel();
    for (int i = 0; i < kActions; ++i) {
        const std::size_t before = messages.size();
        const std::string action = act();
        SCOPED_TRACE("action " + std::to_string(i) + ": " + action +
                     " (KALIMO_SEED=" + std::to_string(s) + ")");
        ASSERT_FALSE(app().ended());
        ASSERT_FALSE(quitCalled);
        // No modal window, no modal loop and no press is left behind.
        ASSERT_EQ(QApplication::activeModalWidget(), nullptr);
        ASSERT_EQ(QThread::currentThread()->loopLevel(), loopLevel);
        ASSERT_FALSE(pending->any());
        if (f().about() != nullptr) {
            ASSERT_FALSE(f().about()->window().isShown());
        }
        const int rows = f().Masque.isEmpty() ? 0 : f().Masque.integerValue();
        ASSERT_EQ(rowsShown(), rows);
        ASSERT_TRUE(isResultText(f().ResultSur.Text(), " cm2")) << f().ResultSur.Text();
        ASSERT_TRUE(isResultText(f().ResultVol.Text(), " cm3")) << f().ResultVol.Text();
        // Only a computation tells the user anything, and then once: a burst of keys may
        // compute once a key.
        const bool burst = action.starts_with("burst");
        const std::size_t keys = std::size_t(std::count(action.begin(), action.end(), ' '));
        ASSERT_LE(messages.size(), before + (action == "Calcul" ? 1 : burst ? keys : 0));
        for (std::size_t m = before; m < messages.size(); ++m) {
            ASSERT_TRUE(keepsItsSentence(messages[m]));
        }
    }
}

} // namespace
} // namespace kalimo::testing
