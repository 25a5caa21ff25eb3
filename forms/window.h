// A top-level window built from its description.
#pragma once

#include "forms/controls.h"

#include <QRect>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class QEventLoop;

namespace forms {

class Application;

// Where a window whose frame is `frame` stands once kept on a screen whose available area is
// `available`: where it is when it fits; otherwise moved just enough to lie within the area. A
// window larger than the area along one direction has its left or top edge at the area's.
QRect keptWithin(const QRect& frame, const QRect& available);

class Window {
  public:
    enum class OnClose { EndProgram, Hide };

    Window(Application& application, const Description& description);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const std::string& name() const { return name_; }
    std::string Caption() const;
    Application& application() const { return application_; }

    // The control of that name and kind; throws std::logic_error when there is none.
    template <class T> T& control(std::string_view name) const {
        auto* found = dynamic_cast<T*>(findControl(name));
        if (found == nullptr) {
            throw std::logic_error("no control " + std::string(name) + " of that kind in " + name_);
        }
        return *found;
    }
    Control* findControl(std::string_view name) const;
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }

    // Load is raised once, before the window is first shown.
    void OnLoad(Handler handler) { loadHandler_ = std::move(handler); }
    void SetOnClose(OnClose onClose) { onClose_ = onClose; }

    void Show(); // modeless
    // Returns once the window is hidden. Asked again while the window is already shown
    // modally, it only brings the window to the front and returns at once.
    void ShowModal();
    void Hide();
    bool loaded() const { return loaded_; }
    bool isShown() const;
    // Whether a modal window other than this one keeps this one from taking input.
    bool blocked() const;

    QWidget* widget() const;

    // Runs a handler of this window's controls under the application's guard.
    void raise(const Handler& handler) const;

  private:
    class WindowWidget;
    void build(const Description& description, QWidget* parent);
    void load();
    void closeRequested();
    void present();
    void keepOnScreen();

    Application& application_;
    std::string name_;
    std::unique_ptr<WindowWidget> widget_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<QWidget*> tabOrder_; // the controls that take the focus, by TabIndex
    Handler loadHandler_;
    QEventLoop* modalLoop_ = nullptr; // the loop of the modal show under way, if any
    bool loaded_ = false;
    OnClose onClose_ = OnClose::Hide;
};

} // namespace forms
