/*
 * Builds a Qt window and its controls from a Description tree, and routes the controls' events
 * through one guard. The Window constructor first creates the top-level widget and builds every
 * child control depth-first into controls_, nesting each one in its holder's widget. It then fixes
 * the tab order by TabIndex and registers itself with the Application. Every handler a control
 * raises goes through Window::raise to Application::guard, which catches every exception, shows it
 * in a message box, and runs nothing once End has been called. Positions and sizes arrive in
 * twips, and texts cross the layer as UTF-8 std::string.
 */
#include "main_window/forms/forms.h"

#include "figures/number_rules.h"
#include "main_window/forms/widgets.h"
#include "main_window/picture_grid/picture_grid.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFont>
#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace forms {

namespace {

QString qs(const std::string& text) {
    // The length is passed explicitly, so the whole std::string is converted, including any
    // embedded null bytes.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::string utf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

QRect geometryOf(const Description& d) {
    if (!d.position) {
        // With no stored position the control gets an empty QRect at 0,0, which gives it no
        // visible size until something resizes it.
        return {};
    }
    const Position& p = *d.position;
    return {twipsToPixels(p.left), twipsToPixels(p.top), twipsToPixels(p.width),
            twipsToPixels(p.height)};
}

// The descriptions name the fonts of another desktop; an installed look-alike is asked for
// first, so that no search for a missing family delays the first paint.
QStringList familiesFor(const QString& family) {
    if (family == u"MS Sans Serif") {
        return {"Liberation Sans", family};
    }
    if (family == u"Comic Sans MS") {
        return {"Comic Neue", family};
    }
    return {family};
}

QFont fontOf(const FontValue& value) {
    QFont font;
    font.setFamilies(familiesFor(QString::fromStdString(value.name)));
    // Sizes are stored in ten-thousandths of a point, so a size of 82500 becomes 8.25 points.
    font.setPointSizeF(double(value.size) / 10000.0);
    // Qt's weight range is 1 to 1000, so a stored weight of 0 becomes 1 and 1200 becomes 1000.
    font.setWeight(QFont::Weight(std::clamp<int>(value.weight, 1, 1000)));
    // Only bits 2, 4 and 8 of styleFlags are read; any other bits are ignored.
    font.setItalic((value.styleFlags & 2) != 0);
    font.setUnderline((value.styleFlags & 4) != 0);
    font.setStrikeOut((value.styleFlags & 8) != 0);
    return font;
}

QColor colourOf(std::uint32_t bgr) {
    // The colour is packed with red in the low byte, so 0x0000FF gives pure red and 0xFF0000 gives
    // pure blue; the top byte is ignored.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// Applies what every shown control shares: place, size, visibility, font and colour.
void applyCommon(QWidget* widget, const Description& d) {
    widget->setGeometry(geometryOf(d));
    if (d.font) {
        widget->setFont(fontOf(*d.font));
    }
    if (d.foreColor) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::WindowText, colourOf(*d.foreColor));
        palette.setColor(QPalette::Text, colourOf(*d.foreColor));
        palette.setColor(QPalette::ButtonText, colourOf(*d.foreColor));
        widget->setPalette(palette);
    }
    // Only an explicit 0 hides the control; a missing flag leaves the widget's default, so it
    // shows along with its parent.
    if (d.visible && *d.visible == 0) {
        widget->setVisible(false);
    }
}

// The user's number format, as the environment sets it (LC_ALL, LC_NUMERIC, LANG).
std::string userDecimalSeparator() {
    std::string separator = utf8(QLocale::system().decimalPoint());
    // An empty decimal point from the locale falls back to ".".
    return separator.empty() ? std::string(1, '.') : separator;
}

} // namespace

int twipsToPixels(double twips) {
    // The result is rounded to the nearest pixel, with halves rounded away from zero: 2.5 pixels
    // becomes 3 and -2.5 becomes -3.
    return int(std::lround(twips / kTwipsPerPixel));
}

// ---------------------------------------------------------------------------------------------
// Controls

Control::Control(Window& window, const Description& description, QWidget* widget)
    : window_(window), name_(description.name), kind_(description.kind), widget_(widget) {
    // A Timer or an outside control has no widget. For the others, the object name lets tests find
    // the widget by the control's name.
    if (widget_ != nullptr) {
        widget_->setObjectName(qs(name_));
    }
}

Control::~Control() = default;

bool Control::Visible() const {
    // isHidden reads only the widget's own flag, so a control inside a hidden window still reports
    // true. A control without a widget always reports false.
    return widget_ != nullptr && !widget_->isHidden();
}

void Control::SetVisible(bool visible) {
    if (widget_ != nullptr) {
        widget_->setVisible(visible);
    }
}

Label::Label(Window& window, const Description& description, QWidget* parent)
    : Control(window, description, new WrappingLabel(parent)) {
    // The widget is the WrappingLabel created in the initializer list, which is why the
    // static_cast is used here and in Caption and SetCaption.
    auto* label = static_cast<WrappingLabel*>(widget());
    applyCommon(label, description);
    // An alignment of 1 right-aligns the text; any other value, or none at all, leaves it
    // left-aligned.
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

void TextBox::SetText(const std::string& text) {
    static_cast<QLineEdit*>(widget())->setText(qs(text));
}

void TextBox::SetFocus() {
    widget()->setFocus(Qt::OtherFocusReason);
}

ComboBox::ComboBox(Window& window, const Description& description, QWidget* parent)
    : Control(window, description, new ListCombo(parent)) {
    auto* combo = static_cast<ListCombo*>(widget());
    applyCommon(combo, description);
    combo->setEditText(qs(description.text.value_or(std::string())));
    // Setting the text moves the cursor to its end, so putting it back at 0 keeps the start of a
    // long text in view.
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
    // activated fires only when the user picks an item, not when the program sets the text or
    // index. Because the connection's context is the combo, it ends when the widget is destroyed.
    QObject::connect(combo, &QComboBox::activated, combo,
                     [this, handler = std::move(handler)](int) { window().raise(handler); });
}

PushButton::PushButton(Window& window, const Description& description, QWidget* parent)
    : Control(window, description,
              description.style && *description.style == 1
                  ? static_cast<QWidget*>(new PictureButton(parent))
                  : static_cast<QWidget*>(new CaptionButton(parent))) {
    auto* button = static_cast<QAbstractButton*>(widget());
    applyCommon(button, description);
    button->setText(qs(description.caption.value_or(std::string())));
    // qobject_cast tells which of the two button classes was created. Only a QPushButton gets
    // auto-default, and only a QToolButton gets the icon under its caption.
    if (auto* push = qobject_cast<QPushButton*>(button)) {
        push->setAutoDefault(true); // Return presses the button that has the focus
    }
    if (auto* tool = qobject_cast<QToolButton*>(button)) {
        tool->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        tool->setFocusPolicy(Qt::StrongFocus);
        if (description.picture) {
            const QImage image = decodeIcon(*description.picture);
            tool->setIcon(QIcon(QPixmap::fromImage(image)));
            // The icon size follows the decoded image, so the picture is shown at its own size.
            tool->setIconSize(image.size());
        }
    }
}

std::string PushButton::Caption() const {
    return utf8(static_cast<QAbstractButton*>(widget())->text());
}

void PushButton::OnClick(Handler handler) {
    auto* button = static_cast<QAbstractButton*>(widget());
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [this, handler = std::move(handler)] { window().raise(handler); });
}

PictureBox::PictureBox(Window& window, const Description& description, QWidget* parent)
    : Control(window, description, new PictureView(parent)) {
    applyCommon(widget(), description);
    if (description.position) {
        // The size is kept in twips so that SetWidth and SetHeight can each change one side and
        // keep the other. Without a stored position both start at 0, so setting only the width
        // leaves a height of 0 pixels.
        width_ = description.position->width;
        height_ = description.position->height;
    }
}

void PictureBox::SetPicture(const Picture& picture) {
    // The Picture is stored so that GetPicture returns what was set; the view only displays its
    // image.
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
    widget()->resize(twipsToPixels(width_), twipsToPixels(height_));
}

Frame::Frame(Window& window, const Description& description, QWidget* parent)
    : Control(window, description, new QGroupBox(parent)) {
    auto* box = static_cast<QGroupBox*>(widget());
    applyCommon(box, description);
    box->setTitle(qs(description.caption.value_or(std::string())));
}

Timer::Timer(Window& window, const Description& description)
    : Control(window, description, nullptr), timer_(std::make_unique<QTimer>()) {
    QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] { tick(); });
}

Timer::~Timer() = default;

void Timer::SetInterval(std::int32_t milliseconds) {
    interval_ = milliseconds;
    // Each call restarts the countdown from zero, even when the interval is unchanged; 0 or a
    // negative value stops the clock.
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
    // Once the program has ended, the first tick stops its own clock, so a hidden window's timer
    // does not keep firing.
    if (window().application().ended()) {
        timer_->stop();
        return;
    }
    if (handler_) {
        window().raise(handler_);
    }
}

OutsideControl::OutsideControl(Window& window, const Description& description)
    : Control(window, description, nullptr) {}

// ---------------------------------------------------------------------------------------------
// Windows

class Window::WindowWidget : public QWidget {
  public:
    explicit WindowWidget(Window& owner) : owner_(owner) {}
    std::function<void()> onHidden;

  protected:
    // The close button never closes the widget. The owning Window decides, ending the program or
    // hiding the window according to onClose_.
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        owner_.closeRequested();
    }
    void hideEvent(QHideEvent* event) override {
        // onHidden runs after Qt has processed the hide; ShowModal uses it to leave its event
        // loop.
        QWidget::hideEvent(event);
        if (onHidden) {
            onHidden();
        }
    }

  private:
    Window& owner_;
};

Window::Window(Application& application, const Description& description)
    : application_(application), name_(description.name),
      widget_(std::make_unique<WindowWidget>(*this)) {
    widget_->setObjectName(qs(name_));
    widget_->setWindowTitle(qs(description.caption.value_or(std::string())));
    if (description.clientArea) {
        const ClientArea& area = *description.clientArea;
        // The client area fixes the window's size, so the user cannot resize it.
        widget_->setFixedSize(twipsToPixels(area.width), twipsToPixels(area.height));
        widget_->move(twipsToPixels(area.left), twipsToPixels(area.top));
    }
    if (description.icon) {
        const QImage icon = decodeIcon(*description.icon);
        if (!icon.isNull()) {
            widget_->setWindowIcon(QIcon(QPixmap::fromImage(icon)));
        }
    }
    // The controls must exist before the tab order is built, because the loop below looks each one
    // up by name.
    build(description, widget_.get());

    // Tab order: the controls that take the focus, by TabIndex.
    std::vector<std::pair<int, QWidget*>> order;
    // The description tree is walked with an explicit stack. The visiting order does not matter
    // because the list is sorted afterwards. Controls with no TabIndex, no widget or NoFocus are
    // left out, and equal TabIndex values keep no defined order between them.
    std::vector<const Description*> stack{&description};
    while (!stack.empty()) {
        const Description* d = stack.back();
        stack.pop_back();
        for (const Description& child : d->children) {
            stack.push_back(&child);
            Control* control = findControl(child.name);
            if (control != nullptr && control->widget() != nullptr && child.tabIndex &&
                control->widget()->focusPolicy() != Qt::NoFocus) {
                order.emplace_back(*child.tabIndex, control->widget());
            }
        }
    }
    std::sort(order.begin(), order.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < order.size(); ++i) {
        // Neighbours are chained pairwise. Widgets with TabIndex 0, 1 and 2 give setTabOrder(0,1)
        // and then setTabOrder(1,2).
        QWidget::setTabOrder(order[i - 1].second, order[i].second);
    }
    for (const auto& [tabIndex, widget] : order) {
        tabOrder_.push_back(widget);
    }
    // The window registers only after everything else succeeded. If build throws, the constructor
    // never finishes, no destructor runs, and End never sees a half-built window.
    application_.registerWindow(this);
}

Window::~Window() {
    // Unregistering comes first, so End can no longer hide this window. The controls are then
    // destroyed while the top-level widget that parents their widgets still exists.
    application_.unregisterWindow(this);
    controls_.clear();
}

void Window::build(const Description& description, QWidget* parent) {
    for (const Description& child : description.children) {
        std::unique_ptr<Control> control;
        switch (child.kind) {
        case ControlKind::Label:
            control = std::make_unique<Label>(*this, child, parent);
            break;
        case ControlKind::TextBox:
            control = std::make_unique<TextBox>(*this, child, parent);
            break;
        case ControlKind::ComboBox:
            control = std::make_unique<ComboBox>(*this, child, parent);
            break;
        case ControlKind::PushButton:
            control = std::make_unique<PushButton>(*this, child, parent);
            break;
        case ControlKind::PictureBox:
            control = std::make_unique<PictureBox>(*this, child, parent);
            break;
        case ControlKind::Frame:
            control = std::make_unique<Frame>(*this, child, parent);
            break;
        case ControlKind::Timer:
            control = std::make_unique<Timer>(*this, child);
            break;
        case ControlKind::Outside:
            // Among outside controls, only a PictureGrid's ProgID is known. Any other ProgID, like
            // a nested Window kind, leaves control empty and ends in the logic_error below.
            if (child.progId == PictureGrid::kProgId) {
                control = std::make_unique<PictureGrid>(*this, child);
            }
            break;
        case ControlKind::Window:
            break;
        }
        if (!control) {
            throw std::logic_error("control " + child.name + " of a kind this toolkit lacks");
        }
        QWidget* holder = control->widget();
        // A control that stores no font shows the window's, also inside a frame whose caption
        // has a font of its own.
        if (holder != nullptr && parent != widget_.get() && !child.font) {
            QFont font = widget_->font();
            font.setResolveMask(QFont::AllPropertiesResolved);
            holder->setFont(font);
        }
        controls_.push_back(std::move(control));
        // Children are nested in their holder's widget; the children of a control without a widget
        // are not built.
        if (!child.children.empty() && holder != nullptr) {
            build(child, holder);
        }
    }
}

Control* Window::findControl(std::string_view name) const {
    // This is a linear search, so with duplicate names the first control built wins.
    for (const auto& control : controls_) {
        if (control->name() == name) {
            return control.get();
        }
    }
    return nullptr;
}

std::string Window::Caption() const {
    return utf8(widget_->windowTitle());
}

void Window::load() {
    if (loaded_) {
        return;
    }
    // loaded_ is set before Load runs, so a Show called from inside the Load handler does not run
    // Load a second time.
    loaded_ = true;
    if (loadHandler_) {
        raise(loadHandler_);
    }
}

void Window::Show() {
    load();
    // A Load handler that called End leaves the window unshown.
    if (application_.ended()) {
        return;
    }
    present();
}

void Window::ShowModal() {
    load();
    if (application_.ended()) {
        return;
    }
    // The window active before this one takes the keyboard back once this one is hidden.
    const QPointer<QWidget> previous = QApplication::activeWindow();
    widget_->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    // The lambda captures the local loop by reference, so onHidden is cleared below before the
    // loop goes out of scope.
    widget_->onHidden = [&loop] { loop.quit(); };
    present();
    // A quit before exec has no effect, so if the window were already hidden here, exec would
    // never return; the loop runs only while the window is still shown.
    if (!widget_->isHidden()) {
        loop.exec(QEventLoop::DialogExec);
    }
    widget_->onHidden = nullptr;
    // The modality is reset so that a later Show of this window is modeless.
    widget_->setWindowModality(Qt::NonModal);
    if (previous != nullptr && previous != widget_.get() && previous->isVisible()) {
        previous->activateWindow();
    }
}

void Window::Hide() {
    widget_->hide();
}

// Shows the window in front. Unless a shown control of the window already has the focus, it
// goes to the first control in tab order that can take it.
void Window::present() {
    widget_->show();
    widget_->raise();
    widget_->activateWindow();
    // On a second showing the control that last had the focus keeps it, for example OK in the
    // about window.
    if (const QWidget* focus = widget_->focusWidget();
        focus != nullptr && focus->isVisible() && focus->isEnabled()) {
        return;
    }
    for (QWidget* widget : tabOrder_) {
        if (widget->isVisible() && widget->isEnabled()) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

QWidget* Window::widget() const {
    return widget_.get();
}

bool Window::isShown() const {
    return widget_->isVisible();
}

void Window::raise(const Handler& handler) const {
    // Every control event funnels through the application, so End and the error box apply to all
    // windows.
    application_.guard(handler);
}

void Window::closeRequested() {
    // Windows hide by default; only a window set to EndProgram ends the program when closed.
    if (onClose_ == OnClose::EndProgram) {
        application_.End();
    } else {
        Hide();
    }
}

// ---------------------------------------------------------------------------------------------
// Application

Application::Application(std::string title)
    : title_(std::move(title)), decimalSeparator_(userDecimalSeparator()) {
    messageSink_ = [](const std::string& boxTitle, const std::string& text) {
        // The warning box is parented to the active window and exec blocks until the user closes
        // it.
        QMessageBox box(QMessageBox::Warning, qs(boxTitle), qs(text), QMessageBox::Ok,
                        QApplication::activeWindow());
        box.exec();
    };
    quit_ = [] { QCoreApplication::exit(0); };
}

void Application::guard(const Handler& handler) {
    // After End, every raised handler is skipped, including timer ticks and clicks still queued.
    if (ended_) {
        return;
    }
    try {
        handler();
    } catch (const kalimo::NumberError& error) {
        // A NumberError's own text is shown. Any other exception, std::exception or not, gets one
        // of the fixed messages below.
        showMessage(error.what());
    } catch (const std::bad_alloc&) {
        showMessage("La mémoire manque pour terminer cette opération ; elle a été abandonnée.");
    } catch (...) {
        showMessage("Une erreur inattendue est survenue ; l'opération a été abandonnée.");
    }
}

void Application::showMessage(const std::string& text) {
    if (messageSink_) {
        messageSink_(title_, text);
    }
}

void Application::End() {
    // ended_ is set before the windows are hidden, so any handler raised while hiding does
    // nothing. Hiding a modal window also quits its loop through onHidden.
    if (ended_) {
        return;
    }
    ended_ = true;
    for (Window* window : windows_) {
        window->Hide();
    }
    if (quit_) {
        quit_();
    }
}

void Application::registerWindow(Window* window) {
    windows_.push_back(window);
}

void Application::unregisterWindow(Window* window) {
    // std::erase removes every entry equal to the pointer, so a window registered twice is fully
    // removed.
    std::erase(windows_, window);
}

void initializeToolkit() {
    // The application-wide default font is an 8.25-point look-alike family. It must be set after
    // the QApplication exists and before any window is built, since windows read their font when
    // they are built.
    QFont standard;
    standard.setFamilies(familiesFor("MS Sans Serif"));
    standard.setPointSizeF(8.25);
    QApplication::setFont(standard);
}

} // namespace forms
