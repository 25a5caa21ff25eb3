// The controls of a window: reached by name, with the few properties, methods and events the
// calculator relies on. Texts cross this layer as UTF-8 std::string, so the windows' logic
// never sees a toolkit type.
#pragma once

#include "forms/description/description.h"

#include <QImage>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;
class QTimer;

namespace forms {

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
// Every image of an icon file that this layer can read, in the file's order.
std::vector<QImage> decodeIconImages(Bytes iconFile);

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

// A one-line text field. A text set by the program shows from its start.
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
    std::string Caption() const;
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

} // namespace forms
