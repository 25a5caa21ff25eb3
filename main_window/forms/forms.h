// The forms layer: windows built from their descriptions, controls reached by name, and the few
// operations and events the calculator relies on (Caption, Text, Visible, Picture, Width, Height,
// Interval, SetFocus, Clear, AddItem, modal Show, Hide, End; Load, Click, Timer).
//
// Texts cross this layer as UTF-8 std::string, so the windows' logic and the figure procedures
// never see a toolkit type. Underneath, the windows are Qt widgets.
#pragma once

#include "main_window/forms/description.h"

#include <QImage>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QWidget;
class QTimer;

namespace forms {

class Application;
class Window;

using Handler = std::function<void()>;

// A picture as a picture box holds it. Cheap to copy (the pixels are shared).
class Picture {
  public:
    Picture() = default;
    explicit Picture(QImage image) : image_(std::move(image)) {}
    bool isNull() const { return image_.isNull(); }
    const QImage& image() const { return image_; }

  private:
    QImage image_;
};

// Decodes the image of an icon file (the largest image in it); a null image when the bytes are
// not an icon this layer can read.
QImage decodeIcon(Bytes iconFile);

// Every control of a window: reached by name, shown or hidden.
class Control {
  public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    ControlKind kind() const { return kind_; }

    // Visible: the control's own flag, whether or not its window is shown at the moment.
    bool Visible() const;
    void SetVisible(bool visible);

    // The widget behind the control (none for a timer or a picture grid). For the layer itself
    // and for tests that drive the real widgets.
    QWidget* widget() const { return widget_; }

  protected:
    Control(Window& window, const Description& description, QWidget* widget);
    Window& window() const { return window_; }

  private:
    Window& window_;
    std::string name_;
    ControlKind kind_;
    QWidget* widget_;
};

class Label : public Control {
  public:
    Label(Window& window, const Description& description, QWidget* parent);
    std::string Caption() const;
    void SetCaption(const std::string& caption);
};

class TextBox : public Control {
  public:
    TextBox(Window& window, const Description& description, QWidget* parent);
    std::string Text() const;
    void SetText(const std::string& text);
    void SetFocus();
};

// An editable drop-down list. Click is raised only when the user picks an item; typing, Return
// in its text and setting its text from the program raise nothing.
class ComboBox : public Control {
  public:
    ComboBox(Window& window, const Description& description, QWidget* parent);
    std::string Text() const;
    void SetText(const std::string& text);
    void Clear();
    void AddItem(const std::string& item);
    int ListCount() const;
    std::string List(int index) const;
    void OnClick(Handler handler);
};

class PushButton : public Control {
  public:
    PushButton(Window& window, const Description& description, QWidget* parent);
    std::string Caption() const;
    void OnClick(Handler handler);
};

// Shows one picture from its top left corner, unscaled. Width and Height are in twips.
class PictureBox : public Control {
  public:
    PictureBox(Window& window, const Description& description, QWidget* parent);
    const Picture& GetPicture() const { return picture_; }
    void SetPicture(const Picture& picture);
    float Width() const { return width_; }
    float Height() const { return height_; }
    void SetWidth(float twips);
    void SetHeight(float twips);

  private:
    void applySize();
    Picture picture_;
    float width_ = 0;
    float height_ = 0;
};

class Frame : public Control {
  public:
    Frame(Window& window, const Description& description, QWidget* parent);
};

// Raises Timer every Interval milliseconds while Interval is above 0, also while its window is
// hidden. Not shown.
class Timer : public Control {
  public:
    Timer(Window& window, const Description& description);
    ~Timer() override;
    std::int32_t Interval() const { return interval_; }
    void SetInterval(std::int32_t milliseconds);
    void OnTimer(Handler handler);
    // Raises one Timer event now, as a tick of the clock would.
    void tick();

  private:
    std::unique_ptr<QTimer> timer_;
    std::int32_t interval_ = 0;
    Handler handler_;
};

// A control of another provider, created from its ProgID and property stream. Not shown.
class OutsideControl : public Control {
  protected:
    OutsideControl(Window& window, const Description& description);
};

// A top-level window built from its description.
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

    void Show();      // modeless
    void ShowModal(); // returns once the window is hidden
    void Hide();
    bool loaded() const { return loaded_; }
    bool isShown() const;

    QWidget* widget() const;

    // Runs a handler of this window's controls under the application's guard.
    void raise(const Handler& handler) const;

  private:
    class WindowWidget;
    void build(const Description& description, QWidget* parent);
    void load();
    void closeRequested();
    void present();

    Application& application_;
    std::string name_;
    std::unique_ptr<WindowWidget> widget_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<QWidget*> tabOrder_; // the controls that take the focus, by TabIndex
    Handler loadHandler_;
    bool loaded_ = false;
    OnClose onClose_ = OnClose::Hide;
};

// The program as the toolkit runs it: the guard around every event, the message box, the user's
// number format and the end of the program.
class Application {
  public:
    using MessageSink = std::function<void(const std::string& title, const std::string& text)>;

    explicit Application(std::string title);

    const std::string& title() const { return title_; }

    // Runs an event handler: an error never leaves it. The user is told in a message box titled
    // with the program's name, and the program goes on.
    void guard(const Handler& handler);

    // The message box; tests replace it to read the message instead of showing a modal box.
    void SetMessageSink(MessageSink sink) { messageSink_ = std::move(sink); }
    void showMessage(const std::string& text);

    // The decimal separator of the user's number format (from LC_ALL, LC_NUMERIC, LANG).
    const std::string& decimalSeparator() const { return decimalSeparator_; }
    void SetDecimalSeparator(std::string separator) { decimalSeparator_ = std::move(separator); }

    // Ends the program at once: no further event runs, every window closes.
    void End();
    bool ended() const { return ended_; }
    // What ending does to the event loop; tests replace it so the test run goes on.
    void SetQuit(Handler quit) { quit_ = std::move(quit); }

    void registerWindow(Window* window);
    void unregisterWindow(Window* window);

  private:
    std::string title_;
    MessageSink messageSink_;
    std::string decimalSeparator_;
    Handler quit_;
    bool ended_ = false;
    std::vector<Window*> windows_;
};

// Toolkit set-up that must run once, after the QApplication exists: font look-alikes and the
// default font of the controls.
void initializeToolkit();

} // namespace forms
