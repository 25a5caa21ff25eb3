/*
 * Wraps Qt widgets as the form's controls, each built from a Description whose position is in
 * twips and turned into pixels. The Control base keeps the window, name, kind and widget; the
 * timer and the outside control have no widget. Every handler runs through window().raise, so
 * events reach the application's guard. A button drops its presses while its window is blocked,
 * and a timer stops itself once the application has ended. qs and utf8 convert between UTF-8
 * strings and QString.
 */
#include "forms/controls.h"

#include "forms/application.h"
#include "forms/toolkit.h"
#include "forms/widgets.h"
#include "forms/window.h"

#include <QComboBox>
#include <QIcon>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <cmath>

namespace forms {

namespace {

// A control without a position gets a default QRect, so it sits at the origin with zero size.
QRect geometryOf(const Description& d) {
    if (!d.position) {
        return {};
    }
    const Position& p = *d.position;
    // Each of the four values is rounded on its own; the right edge is not rounded separately, so
    // two touching controls can end up a pixel apart or overlapping.
    return {twipsToPixels(p.left), twipsToPixels(p.top), twipsToPixels(p.width),
            twipsToPixels(p.height)};
}

// The low byte is red, the next green, the third blue, and the top byte is ignored: 0x0000FF gives
// (255, 0, 0) and 0xFF0000 gives (0, 0, 255).
QColor colourOf(std::uint32_t bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

} // namespace

QString qs(const std::string& text) {
    // The length is passed, so zero bytes inside the text are kept.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::string utf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

// Applies what every shown control shares: place, size, visibility, font and colour.
void applyCommon(QWidget* widget, const Description& d) {
    widget->setGeometry(geometryOf(d));
    // Without a font in the description, the widget keeps the font it inherits.
    if (d.font) {
        widget->setFont(fontOf(*d.font));
    }
    if (d.foreColor) {
        QPalette palette = widget->palette();
        // All three roles are set, so labels, edit fields and button captions all take the colour.
        palette.setColor(QPalette::WindowText, colourOf(*d.foreColor));
        palette.setColor(QPalette::Text, colourOf(*d.foreColor));
        palette.setColor(QPalette::ButtonText, colourOf(*d.foreColor));
        widget->setPalette(palette);
    }
    // Only an explicit 0 hides the widget; an absent or non-zero value leaves it as Qt shows it.
    if (d.visible && *d.visible == 0) {
        widget->setVisible(false);
    }
}

int twipsToPixels(double twips) {
    // lround rounds halves away from zero: a quotient of 2.5 gives 3, and −2.5 gives −3.
    return int(std::lround(twips / kTwipsPerPixel));
}

Control::Control(Window& window, const Description& description, QWidget* widget)
    : window_(window), name_(description.name), kind_(description.kind), widget_(widget) {
    // The widget is null for the timer and the outside control.
    if (widget_ != nullptr) {
        widget_->setObjectName(qs(name_));
    }
}

Control::~Control() = default;

bool Control::Visible() const {
    // isHidden reflects the widget's own flag, so a control inside a hidden window still counts as
    // visible.
    return widget_ != nullptr && !widget_->isHidden();
}

void Control::SetVisible(bool visible) {
    if (widget_ != nullptr) {
        widget_->setVisible(visible);
    }
}

Label::Label(Window& window, const Description& description, QWidget* parent)
    : Control(window, description, new WrappingLabel(parent)) {
    auto* label = static_cast<WrappingLabel*>(widget());
    applyCommon(label, description);
    // Only alignment 1 aligns right; any other value, or none, leaves the text left-aligned.
    label->setRightAligned(description.alignment && *description.alignment == 1);
    label->setText(qs(description.caption.value_or(std::string())));
}

std::string Label::Caption() const {
    return utf8(static_cast<WrappingLabel*>(widget())->text());
}

void Label::SetCaption(const std::string& caption) {
    static_cast<WrappingLabel*>(widget())->setText(qs(caption));
}

TextBox::TextBox(Window& window, const Description& description, QWidget* parent)
    : Control(window, description, new QLineEdit(parent)) {
    applyCommon(widget(), description);
}

std::string TextBox::Text() const {
    return utf8(static_cast<QLineEdit*>(widget())->text());
}

// A text set by the program shows from its start, however long: the caret goes to its start, as
// in the list's text field.
void TextBox::SetText(const std::string& text) {
    auto* edit = static_cast<QLineEdit*>(widget());
    edit->setText(qs(text));
    edit->setCursorPosition(0);
}

void TextBox::SetFocus() {
    widget()->setFocus(Qt::OtherFocusReason);
}

// Only the edit text is set here; the list starts empty, and the caret goes to the start.
ComboBox::ComboBox(Window& window, const Description& description, QWidget* parent)
    : Control(window, description, new ListCombo(parent)) {
    auto* combo = static_cast<ListCombo*>(widget());
    applyCommon(combo, description);
    combo->setEditText(qs(description.text.value_or(std::string())));
    combo->lineEdit()->setCursorPosition(0);
}

std::string ComboBox::Text() const {
    return utf8(static_cast<ListCombo*>(widget())->currentText());
}

void ComboBox::SetText(const std::string& text) {
    auto* combo = static_cast<ListCombo*>(widget());
    combo->setEditText(qs(text));
    combo->lineEdit()->setCursorPosition(0); // the text shows from its start
}

void ComboBox::Clear() {
    static_cast<ListCombo*>(widget())->clear();
}

void ComboBox::AddItem(const std::string& item) {
    // Adding the first item would make it current and replace the text; the text stays.
    auto* combo = static_cast<ListCombo*>(widget());
    const QString text = combo->currentText();
    combo->addItem(qs(item));
    combo->setEditText(text);
}

int ComboBox::ListCount() const {
    return static_cast<ListCombo*>(widget())->count();
}

std::string ComboBox::List(int index) const {
    return utf8(static_cast<ListCombo*>(widget())->itemText(index));
}

void ComboBox::OnClick(Handler handler) {
    auto* combo = static_cast<ListCombo*>(widget());
    // activated comes only from a choice by the user, not from SetText or AddItem. Unlike a button
    // press, it runs even while the window is blocked.
    QObject::connect(combo, &QComboBox::activated, combo,
                     [this, handler = std::move(handler)](int) { window().raise(handler); });
}

// Style 1 makes a picture button, any other a caption button. The casts below pick out whichever
// of the two was made.
PushButton::PushButton(Window& window, const Description& description, QWidget* parent)
    : Control(window, description,
              description.style && *description.style == 1
                  ? static_cast<QWidget*>(new PictureButton(parent))
                  : static_cast<QWidget*>(new CaptionButton(parent))) {
    auto* button = static_cast<QAbstractButton*>(widget());
    applyCommon(button, description);
    button->setText(qs(description.caption.value_or(std::string())));
    if (auto* push = qobject_cast<QPushButton*>(button)) {
        push->setAutoDefault(true); // Return presses the button that has the focus
    }
    if (auto* tool = qobject_cast<QToolButton*>(button)) {
        // With StrongFocus, Tab and a click both give the tool button the focus, so Return can
        // press it.
        tool->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        tool->setFocusPolicy(Qt::StrongFocus);
        if (description.picture) {
            const QImage image = decodeIcon(*description.picture);
            tool->setIcon(QIcon(QPixmap::fromImage(image)));
            // The icon shows at the image's own size, unscaled.
            tool->setIconSize(image.size());
        }
    }
}

std::string PushButton::Caption() const {
    return utf8(static_cast<QAbstractButton*>(widget())->text());
}

void PushButton::OnClick(Handler handler) {
    auto* button = static_cast<QAbstractButton*>(widget());
    // While a modal window keeps this one from taking input, no press of its buttons runs. The
    // press of an access key comes a moment after the key, and may come only once a modal
    // window has opened: it is dropped then, as the keys typed into the modal window are.
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [this, handler = std::move(handler)] {
                         if (!window().blocked()) {
                             window().raise(handler);
                         }
                     });
}

PictureBox::PictureBox(Window& window, const Description& description, QWidget* parent)
    : Control(window, description, new PictureView(parent)) {
    applyCommon(widget(), description);
    if (description.position) {
        // The size is kept in twips so that each setter can resize using the other, stored
        // dimension.
        width_ = description.position->width;
        height_ = description.position->height;
    }
}

void PictureBox::SetPicture(const Picture& picture) {
    picture_ = picture;
    static_cast<PictureView*>(widget())->setImage(picture.image());
}

void PictureBox::SetWidth(float twips) {
    width_ = twips;
    applySize();
}

void PictureBox::SetHeight(float twips) {
    height_ = twips;
    applySize();
}

void PictureBox::applySize() {
    // Only the size changes; the position stays where it is.
    widget()->resize(twipsToPixels(width_), twipsToPixels(height_));
}

Frame::Frame(Window& window, const Description& description, QWidget* parent)
    : Control(window, description, new FrameBox(parent)) {
    auto* box = static_cast<FrameBox*>(widget());
    applyCommon(box, description);
    box->setCaption(qs(description.caption.value_or(std::string())));
}

std::string Frame::Caption() const {
    return utf8(static_cast<FrameBox*>(widget())->caption());
}

Timer::Timer(Window& window, const Description& description)
    : Control(window, description, nullptr), timer_(std::make_unique<QTimer>()) {
    // The connection's context is the timer itself, so it ends with the timer, which the Timer
    // owns. Nothing ticks until SetInterval starts it.
    QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] { tick(); });
}

Timer::~Timer() = default;

void Timer::SetInterval(std::int32_t milliseconds) {
    interval_ = milliseconds;
    // A positive interval starts the timer again from now, even if it was already running. Zero or
    // a negative value stops it.
    if (interval_ > 0) {
        timer_->start(interval_);
    } else {
        timer_->stop();
    }
}

void Timer::OnTimer(Handler handler) {
    handler_ = std::move(handler);
}

void Timer::tick() {
    // Once the program has ended, the first tick stops the timer, so no handler runs after End.
    if (window().application().ended()) {
        timer_->stop();
        return;
    }
    // A tick without a handler does nothing, so the handler may be set before or after the
    // interval.
    if (handler_) {
        window().raise(handler_);
    }
}

// With no widget, Visible is always false and SetVisible does nothing.
OutsideControl::OutsideControl(Window& window, const Description& description)
    : Control(window, description, nullptr) {}

} // namespace forms
