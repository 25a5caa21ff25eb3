// The widgets behind the forms layer's controls, where Qt's own behave otherwise than the
// calculator's controls must.
#pragma once

#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

namespace forms {

inline constexpr double kTwipsPerPixel = 15.0;
int twipsToPixels(double twips);

// A label that wraps its caption at blanks within its width. A run of blanks that does not fit
// on the line ends it, and blanks at the start of a line are not drawn, so a long run of blanks
// starts the next words on a line of their own.
class WrappingLabel : public QWidget {
  public:
    explicit WrappingLabel(QWidget* parent);
    const QString& text() const { return text_; }
    void setText(const QString& text);
    void setRightAligned(bool right);
    // The lines as the label draws them, for its own painting and for tests.
    QStringList lines() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString text_;
    bool rightAligned_ = false;
};

// The editable drop-down list: no completion, no item added from the typed text. An item is
// picked (activated) only from the drop-down, by the arrow keys in the closed list, or by the
// wheel while the list has the focus. Return in its text and the end of editing (the focus
// leaving it) pick nothing, also when the typed text equals an item: the typed text stays. The
// wheel over a list without the focus goes on to the window.
class ListCombo : public QComboBox {
  public:
    explicit ListCombo(QWidget* parent);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

// A push button whose caption wraps at blanks within the button's inner margins, centred, its
// access letter underlined.
class CaptionButton : public QPushButton {
  public:
    explicit CaptionButton(QWidget* parent) : QPushButton(parent) {}
    // Where the caption is laid out: inside the frame, less the margin that the style keeps
    // between a push button's frame and its label.
    QRect captionRect() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// A graphical push button: its picture above its caption, in the frame of a push button. Return
// or Enter presses it while it has the focus, as Space does, and while it has the focus its frame
// shows it as a caption button's does.
class PictureButton : public QToolButton {
  public:
    explicit PictureButton(QWidget* parent) : QToolButton(parent) {}

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// A frame drawn as a desktop group box: its caption sits in the top border line, a little in
// from the left, and the inside starts below that line.
class FrameBox : public QWidget {
  public:
    explicit FrameBox(QWidget* parent);
    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption);
    // Where the caption is drawn, in the frame's own coordinates; empty without a caption.
    QRect captionRect() const;
    // The y of the top border line: the middle of the caption's height.
    int borderTop() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString caption_;
};

// Shows one image from its top left corner, unscaled and clipped to the box.
class PictureView : public QWidget {
  public:
    explicit PictureView(QWidget* parent);
    void setImage(const QImage& image);
    const QImage& image() const { return image_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage image_;
};

} // namespace forms
