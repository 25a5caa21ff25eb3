#include "forms/window.h"

#include "forms/application.h"
#include "forms/description/grid_stream.h"
#include "forms/picture_grid.h"
#include "forms/toolkit.h"
#include "forms/widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <algorithm>

namespace forms {

QRect keptWithin(const QRect& frame, const QRect& available) {
    if (available.isEmpty()) {
        return frame;
    }
    QRect placed = frame;
    if (placed.right() > available.right()) {
        placed.moveRight(available.right());
    }
    if (placed.left() < available.left()) {
        placed.moveLeft(available.left());
    }
    if (placed.bottom() > available.bottom()) {
        placed.moveBottom(available.bottom());
    }
    if (placed.top() < available.top()) {
        placed.moveTop(available.top());
    }
    return placed;
}

class Window::WindowWidget : public QWidget {
  public:
    explicit WindowWidget(Window& owner) : owner_(owner) {}
    std::function<void()> onHidden;
    // Whether a modal window keeps this one from taking input, as the toolkit tells.
    bool blockedByModal = false;

  protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::WindowBlocked) {
            blockedByModal = true;
        } else if (event->type() == QEvent::WindowUnblocked) {
            blockedByModal = false;
        }
        return QWidget::event(event);
    }
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        owner_.closeRequested();
    }
    void hideEvent(QHideEvent* event) override {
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
        widget_->setFixedSize(twipsToPixels(area.width), twipsToPixels(area.height));
        widget_->move(twipsToPixels(area.left), twipsToPixels(area.top));
    }
    if (description.icon) {
        // Every size the icon holds: a title bar takes the small one, a task switcher the large.
        QIcon icon;
        for (const QImage& image : decodeIconImages(*description.icon)) {
            icon.addPixmap(QPixmap::fromImage(image));
        }
        if (!icon.isNull()) {
            widget_->setWindowIcon(icon);
        }
    }
    build(description, widget_.get());
    // Hiding the window ends the modal show under way.
    widget_->onHidden = [this] {
        if (modalLoop_ != nullptr) {
            modalLoop_->quit();
            modalLoop_ = nullptr;
        }
    };

    // Tab order: the controls that take the focus, by TabIndex.
    std::vector<std::pair<int, QWidget*>> order;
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
        QWidget::setTabOrder(order[i - 1].second, order[i].second);
    }
    for (const auto& [tabIndex, widget] : order) {
        tabOrder_.push_back(widget);
    }
    application_.registerWindow(this);
}

Window::~Window() {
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
            if (child.progId == kGridProgId) {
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
        if (!child.children.empty() && holder != nullptr) {
            build(child, holder);
        }
    }
}

Control* Window::findControl(std::string_view name) const {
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
    loaded_ = true;
    if (loadHandler_) {
        raise(loadHandler_);
    }
}

void Window::Show() {
    load();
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
    if (modalLoop_ != nullptr) {
        // Already shown modally: the show under way goes on and returns when the window is
        // hidden. A second wait inside the first would hold the first one for as long.
        present();
        return;
    }
    // The window active before this one takes the keyboard back once this one is hidden.
    const QPointer<QWidget> previous = QApplication::activeWindow();
    widget_->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    modalLoop_ = &loop;
    present();
    if (modalLoop_ == &loop) {
        loop.exec(QEventLoop::DialogExec);
    }
    if (modalLoop_ == &loop) {
        modalLoop_ = nullptr;
    }
    if (widget_->isHidden()) {
        widget_->setWindowModality(Qt::NonModal);
    }
    if (previous != nullptr && previous != widget_.get() && previous->isVisible()) {
        previous->activateWindow();
    }
}

void Window::Hide() {
    widget_->hide();
}

// Shows the window in front. Unless a shown control of the window already has the focus, it
// goes to the first control in tab order that can take it. A window about to appear is first
// kept on the screen it mostly lies on.
void Window::present() {
    if (widget_->isHidden()) {
        keepOnScreen();
    }
    widget_->show();
    widget_->raise();
    widget_->activateWindow();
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

// The window stays where it stands when it fits the available area of its screen (the one that
// holds most of it, else the window's own); otherwise it moves just enough to lie within it.
void Window::keepOnScreen() {
    widget_->winId(); // the platform's window, so that the frame is known where it can be
    const QRect frame = widget_->frameGeometry();
    QScreen* screen = nullptr;
    qint64 largest = 0;
    for (QScreen* candidate : QGuiApplication::screens()) {
        const QRect common = candidate->geometry().intersected(frame);
        const qint64 area = qint64(common.width()) * qint64(common.height());
        if (area > largest) {
            largest = area;
            screen = candidate;
        }
    }
    if (screen == nullptr) {
        screen = widget_->screen();
    }
    if (screen == nullptr) {
        return;
    }
    const QRect placed = keptWithin(frame, screen->availableGeometry());
    if (placed.topLeft() != frame.topLeft()) {
        widget_->move(placed.topLeft());
    }
}

QWidget* Window::widget() const {
    return widget_.get();
}

bool Window::isShown() const {
    return widget_->isVisible();
}

bool Window::blocked() const {
    return widget_->blockedByModal;
}

void Window::raise(const Handler& handler) const {
    application_.guard(handler);
}

void Window::closeRequested() {
    if (onClose_ == OnClose::EndProgram) {
        application_.End();
    } else {
        Hide();
    }
}

} // namespace forms
