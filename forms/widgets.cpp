#include "forms/widgets.h"

#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QWheelEvent>

namespace forms {

WrappingLabel::WrappingLabel(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void WrappingLabel::setText(const QString& text) {
    text_ = text;
    update();
}

void WrappingLabel::setRightAligned(bool right) {
    rightAligned_ = right;
    update();
}

QStringList WrappingLabel::lines() const {
    // Each word and the blank are measured once, in fractional pixels; a line is as wide as the
    // sum of its pieces, rounded as the toolkit rounds the width of a whole text.
    const QFontMetricsF metrics(font());
    const int available = width();
    const qreal blank = metrics.horizontalAdvance(QStringLiteral(" "));
    QStringList result;
    QString line;
    qreal lineWidth = 0;
    auto fits = [&](qreal piece) { return qRound(lineWidth + piece) <= available; };
    auto endLine = [&] {
        result.push_back(line);
        line.clear();
        lineWidth = 0;
    };
    qsizetype i = 0;
    const qsizetype n = text_.size();
    while (i < n) {
        const QChar c = text_.at(i);
        if (c == u'\n') {
            endLine();
            ++i;
        } else if (c == u'\r') {
            ++i;
        } else if (c == u' ') {
            if (!line.isEmpty()) {
                if (fits(blank)) {
                    line += c;
                    lineWidth += blank;
                } else {
                    endLine();
                }
            }
            ++i;
        } else {
            qsizetype end = i;
            while (end < n && text_.at(end) != u' ' && text_.at(end) != u'\n' &&
                   text_.at(end) != u'\r') {
                ++end;
            }
            const QString word = text_.mid(i, end - i);
            const qreal wordWidth = metrics.horizontalAdvance(word);
            if (!line.isEmpty() && !fits(wordWidth)) {
                endLine();
            }
            line += word;
            lineWidth += wordWidth;
            i = end;
        }
    }
    if (!line.isEmpty()) {
        result.push_back(line);
    }
    return result;
}

void WrappingLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(font());
    int y = metrics.ascent();
    for (QString line : lines()) {
        while (line.endsWith(u' ')) {
            line.chop(1);
        }
        const int x = rightAligned_ ? width() - metrics.horizontalAdvance(line) : 0;
        painter.drawText(x, y, line);
        y += metrics.lineSpacing();
        if (y - metrics.ascent() > height()) {
            break;
        }
    }
}

ListCombo::ListCombo(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setDuplicatesEnabled(true);
    setMaxVisibleItems(12);
    // Not the combo box's wheel focus: a wheel turned over the list must not take the focus.
    setFocusPolicy(Qt::StrongFocus);
    lineEdit()->installEventFilter(this);
}

static bool isReturn(QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) {
        return false;
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool ListCombo::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit() && isReturn(event)) {
        event->accept();
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

void ListCombo::keyPressEvent(QKeyEvent* event) {
    if (isReturn(event)) {
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

// Qt's editable combo box makes the typed text its current item when editing finishes, and
// reports that as activated; the line edit's signals are held while the focus leaves, so that
// never happens.
void ListCombo::focusOutEvent(QFocusEvent* event) {
    const QSignalBlocker holdEditingFinished(lineEdit());
    QComboBox::focusOutEvent(event);
}

void ListCombo::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

void CaptionButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.drawItemText(captionRect(), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                         palette(), isEnabled(), text(), QPalette::ButtonText);
}

// The style's button margin is the whitespace of both sides together.
QRect CaptionButton::captionRect() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    const int inset = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this) +
                      style()->pixelMetric(QStyle::PM_ButtonMargin, &option, this) / 2;
    return rect().marginsRemoved(QMargins(inset, inset, inset, inset));
}

void PictureButton::keyPressEvent(QKeyEvent* event) {
    if (isReturn(event)) {
        event->accept();
        click();
        return;
    }
    QToolButton::keyPressEvent(event);
}

// A caption button becomes the default button while it has the focus (it is auto-default), and
// the style marks the default button's frame; a tool button has no such state, and the style
// shows its focus only once the keyboard has moved it. So the frame is drawn as a push button's,
// the default one while the focus is here, and the picture and caption inside it as the tool
// button's own.
void PictureButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);

    QStyleOptionButton frame;
    frame.QStyleOption::operator=(option);
    frame.features = QStyleOptionButton::AutoDefaultButton;
    if (hasFocus()) {
        frame.features |= QStyleOptionButton::DefaultButton;
    }
    painter.drawControl(QStyle::CE_PushButtonBevel, frame);

    QStyleOptionToolButton label = option;
    const int border = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    label.rect = rect().marginsRemoved(QMargins(border, border, border, border));
    painter.drawControl(QStyle::CE_ToolButtonLabel, label);

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &frame, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

namespace {
constexpr int kCaptionIndent = 8; // from the frame's left edge to its caption
constexpr int kCaptionGap = 2;    // cleared of the border line either side of the caption
} // namespace

FrameBox::FrameBox(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void FrameBox::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

QRect FrameBox::captionRect() const {
    if (caption_.isEmpty()) {
        return {};
    }
    const QFontMetrics metrics(font());
    return {kCaptionIndent, 0, metrics.horizontalAdvance(caption_), metrics.height()};
}

int FrameBox::borderTop() const {
    return QFontMetrics(font()).height() / 2;
}

// The border is etched: a shadow line with a light line one pixel in and down.
void FrameBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect border(0, borderTop(), width() - 1, height() - borderTop() - 1);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(border.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(border.adjusted(1, 1, 0, 0));
    if (caption_.isEmpty()) {
        return;
    }
    const QRect caption = captionRect();
    painter.fillRect(caption.adjusted(-kCaptionGap, 0, kCaptionGap, 0), palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption_);
}

// A picture box takes the focus like any other control that is not a label.
PictureView::PictureView(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void PictureView::setImage(const QImage& image) {
    image_ = image;
    update();
}

void PictureView::paintEvent(QPaintEvent*) {
    if (image_.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

} // namespace forms
