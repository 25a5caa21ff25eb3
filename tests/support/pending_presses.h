// Presses of buttons still to come. The toolkit presses a button for its access key a moment
// (about 100 ms) after the key: it shows the button pressed at once and runs the press from a
// timer of the button, possibly once a modal window has opened. A press is to come while one of
// the buttons has a timer running.
#pragma once

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QPointer>
#include <vector>

namespace kalimo::testing {

class PendingPresses {
  public:
    explicit PendingPresses(const std::vector<QAbstractButton*>& buttons)
        : buttons_(buttons.begin(), buttons.end()) {}

    bool any() const {
        const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        for (const QPointer<QAbstractButton>& button : buttons_) {
            if (button != nullptr && !dispatcher->registeredTimers(button).isEmpty()) {
                return true;
            }
        }
        return false;
    }

  private:
    std::vector<QPointer<QAbstractButton>> buttons_;
};

} // namespace kalimo::testing
