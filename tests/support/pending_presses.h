// Presses of buttons still to come. The toolkit presses a button for its access key a moment
// (about 100 ms) after the key: it shows the button pressed at once and runs the press later,
// possibly once a modal window has opened. Every press is shown (pressed) and then let go
// (released, just before it runs); those shown and not yet let go are still to come.
#pragma once

#include <QAbstractButton>
#include <QObject>
#include <vector>

namespace kalimo::testing {

class PendingPresses {
  public:
    explicit PendingPresses(const std::vector<QAbstractButton*>& buttons) {
        for (QAbstractButton* button : buttons) {
            QObject::connect(button, &QAbstractButton::pressed, &context_, [this] { ++shown_; });
            QObject::connect(button, &QAbstractButton::released, &context_, [this] { ++ended_; });
        }
    }
    bool any() const { return shown_ > ended_; }
    int ended() const { return ended_; }

  private:
    QObject context_;
    int shown_ = 0;
    int ended_ = 0;
};

} // namespace kalimo::testing
