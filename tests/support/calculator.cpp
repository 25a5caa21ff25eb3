/*
 * Drives the real main window the way a user does. SetUp builds an application that collects
 * messages and records quitting, then shows Form1 and waits until it is active; every action below
 * needs that active window. compute calls choose, which clicks the family button and calls pick
 * only when the list shows another entry. type and typeInList both go through typeInto. rowsShown
 * checks that the visible input rows form one block from the top.
 */
#include "tests/support/calculator.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <algorithm>

namespace kalimo::testing {

void CalculatorTest::SetUp() {
    application_ = std::make_unique<forms::Application>("Kalimo");
    application_->SetDecimalSeparator(".");
    application_->SetMessageSink(
        [this](const std::string&, const std::string& text) { messages.push_back(text); });
    application_->SetQuit([this] { quitCalled = true; });
    form1_ = std::make_unique<Form1>(*application_);
    form1_->window().Show();
    // Clicks and key presses go to the active window, so a test must not start before Form1 is
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form1_->window().widget()));
}

// Destroys in reverse order of creation, so the form goes before the application it was built
// with, then runs the events still queued.
void CalculatorTest::TearDown() {
    form1_.reset();
    application_.reset();
    QApplication::processEvents();
}

void CalculatorTest::click(forms::PushButton& button) {
    clickWidget(button.widget());
}

void CalculatorTest::clickWidget(QWidget* widget) {
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton);
}

void CalculatorTest::pick(const std::string& item) {
    auto* combo = static_cast<QComboBox*>(f().Liste.widget());
    const int index = combo->findText(QString::fromStdString(item), Qt::MatchExactly);
    ASSERT_GE(index, 0) << item << " is not in the list";
    // The item is clicked with the mouse in the opened drop-down, at the centre of the item's
    // rectangle in its view.
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    const QRect rect = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    QApplication::processEvents();
    // A desktop gives the keyboard back to the window once its drop-down closes; the offscreen
    // platform leaves no window active.
    QWidget* window = f().window().widget();
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
    }
}

namespace {

// Replaces the text of a field by typing it. QTest types ASCII only; any other character comes
// as a key carrying its text, a surrogate pair as one key.
void typeInto(QLineEdit* edit, const std::string& text) {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    const QString keys = QString::fromStdString(text);
    for (qsizetype i = 0; i < keys.size(); ++i) {
        // ASCII characters are sent as plain key clicks.
        if (keys[i].unicode() < 0x80) {
            QTest::keyClick(edit, char(keys[i].unicode()));
            continue;
        }
        // A high surrogate followed by its low half, as for an emoji, becomes one two-unit key; a
        // lone high surrogate at the end is sent alone.
        const qsizetype n = keys[i].isHighSurrogate() && i + 1 < keys.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, keys.mid(i, n), Qt::NoModifier);
        // Skips the low surrogate already sent, since the loop adds one more.
        i += n - 1;
    }
}

} // namespace

void CalculatorTest::type(forms::TextBox& box, const std::string& text) {
    typeInto(static_cast<QLineEdit*>(box.widget()), text);
}

void CalculatorTest::typeInList(const std::string& text) {
    typeInto(static_cast<QComboBox*>(f().Liste.widget())->lineEdit(), text);
}

void CalculatorTest::choose(const std::string& entry) {
    const auto& surfaces = f().NomsSurfaces;
    // An entry not listed among the surface names is taken as a volume.
    const bool plane = std::find(surfaces.begin(), surfaces.end(), entry) != surfaces.end();
    click(plane ? f().Surface : f().Volume);
    // The family button already selects its first entry, so picking it again would only reopen the
    // drop-down.
    if (f().Liste.Text() != entry) {
        pick(entry);
    }
}

void CalculatorTest::compute(const std::string& entry, const std::vector<std::string>& inputs) {
    choose(entry);
    forms::TextBox* boxes[] = {&f().Text1, &f().Text2, &f().Text3, &f().Text4, &f().Text5};
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        type(*boxes[i], inputs[i]);
    }
    click(f().Calcul);
}

int CalculatorTest::rowsShown() {
    forms::Control* rows[5][3] = {{&f().Label1, &f().Text1, &f().Label5},
                                  {&f().Label2, &f().Text2, &f().Label6},
                                  {&f().Label3, &f().Text3, &f().Label7},
                                  {&f().Label4, &f().Text4, &f().Label8},
                                  {&f().Label11, &f().Text5, &f().Label12}};
    int shown = 0;
    // Becomes true at the first hidden row; any later visible row then breaks the block. With rows
    // 1 and 2 shown, the result is 2. With rows 1, 2 and 4 shown, the result is -1.
    bool gap = false;
    for (auto& row : rows) {
        const bool all = row[0]->Visible() && row[1]->Visible() && row[2]->Visible();
        const bool none = !row[0]->Visible() && !row[1]->Visible() && !row[2]->Visible();
        // A row with only some of its three controls visible counts as broken.
        if (!all && !none) {
            return -1;
        }
        if (all) {
            if (gap) {
                return -1;
            }
            ++shown;
        } else {
            gap = true;
        }
    }
    return shown;
}

} // namespace kalimo::testing
