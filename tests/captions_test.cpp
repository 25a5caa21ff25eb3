// Every caption and text that the two windows show, measured against its control in the font the
// control really uses: no line is cut off, whichever entry of the catalogue is prepared.
#include "figures/catalogue.h"
#include "forms/widgets.h"
#include "tests/support/calculator.h"

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QStyleOptionButton>
#include <QToolButton>

namespace kalimo::testing {
namespace {

class Captions : public CalculatorTest {};

// The lines of a label as it draws them, each whole inside the label.
void expectWhole(const forms::WrappingLabel& label, const std::string& name) {
    const QFontMetrics metrics(label.font());
    const QStringList lines = label.lines();
    for (QString line : lines) {
        while (line.endsWith(u' ')) {
            line.chop(1);
        }
        EXPECT_LE(metrics.horizontalAdvance(line), label.width())
            << name << ": \"" << line.toStdString() << "\" is cut off at the right";
    }
    if (!lines.isEmpty()) {
        const int bottom = int(lines.size() - 1) * metrics.lineSpacing() + metrics.height();
        EXPECT_LE(bottom, label.height())
            << name << ": \"" << lines.back().toStdString() << "\" is cut off at the bottom ("
            << lines.size() << " lines)";
    }
}

// The rectangle that a push button keeps for its caption: inside its frame, less the margin that
// the style keeps between a push button's frame and its label (the button margin counts both
// sides). A caption within it touches no part of the frame.
QRect innerTextRect(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    const QStyle* style = button.style();
    const int inset = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &button) +
                      style->pixelMetric(QStyle::PM_ButtonMargin, &option, &button) / 2;
    return button.rect().marginsRemoved(QMargins(inset, inset, inset, inset));
}

// Where a button paints its caption: the pixels that differ between a button like it painted with
// its caption and without, in the button's own coordinates.
QRect paintedCaption(const forms::CaptionButton& button) {
    forms::CaptionButton twin(nullptr);
    twin.setFont(button.font());
    twin.setPalette(button.palette());
    twin.resize(button.size());
    twin.setText(button.text());
    const QImage with = twin.grab().toImage();
    twin.setText(QString());
    const QImage without = twin.grab().toImage();
    QRect ink;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) != without.pixel(x, y)) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    const qreal ratio = with.devicePixelRatio();
    return QRectF(ink.x() / ratio, ink.y() / ratio, ink.width() / ratio, ink.height() / ratio)
        .toAlignedRect();
}

// A push button's caption, wrapped at blanks, inside the button's inner rectangle: as the font
// measures it, and as the button paints it.
void expectWhole(const forms::CaptionButton& button, const std::string& name) {
    const QRect inner = innerTextRect(button);
    const QRect text =
        QFontMetrics(button.font())
            .boundingRect(inner, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                          button.text());
    EXPECT_TRUE(inner.contains(text))
        << name << ": caption needs " << text.width() << " x " << text.height() << ", has "
        << inner.width() << " x " << inner.height();
    const QRect ink = paintedCaption(button);
    EXPECT_FALSE(ink.isEmpty()) << name;
    EXPECT_TRUE(inner.contains(ink))
        << name << ": caption painted over columns " << ink.left() << " to " << ink.right()
        << ", rows " << ink.top() << " to " << ink.bottom() << "; inside the margins lie columns "
        << inner.left() << " to " << inner.right() << ", rows " << inner.top() << " to "
        << inner.bottom();
}

// The graphical button: its picture and caption at their own size.
void expectWhole(const QToolButton& button, const std::string& name) {
    const QSize needed = button.sizeHint();
    EXPECT_LE(needed.width(), button.width()) << name;
    EXPECT_LE(needed.height(), button.height()) << name;
}

// A frame's caption inside the frame, and its controls below the caption and the border line,
// inside the border.
void expectWhole(const forms::FrameBox& frame, const std::string& name) {
    const QRect caption = frame.captionRect();
    EXPECT_EQ(caption.width(), QFontMetrics(frame.font()).horizontalAdvance(frame.caption()));
    EXPECT_TRUE(frame.rect().contains(caption)) << name;
    const QRect inside(1, std::max(caption.bottom(), frame.borderTop()) + 2, frame.width() - 2,
                       frame.height() - frame.borderTop() - 3);
    for (const QWidget* child : frame.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        EXPECT_TRUE(inside.contains(child->geometry()))
            << name << ": " << child->objectName().toStdString() << " is not clear of the border";
    }
}

// The list's text, shown from its start, whole in the list's text field. The field keeps two
// pixels clear at either end.
void expectWhole(const QComboBox& list, const std::string& name) {
    const QLineEdit* edit = list.lineEdit();
    const QMargins margins = edit->textMargins();
    const int room = edit->contentsRect().width() - margins.left() - margins.right() - 4;
    const int width = QFontMetrics(edit->font()).horizontalAdvance(edit->text());
    EXPECT_LE(width, room) << name << ": \"" << edit->text().toStdString() << "\" is cut off";
}

// Every shown control of a window that carries a caption or a text of the program's.
void expectEveryCaptionWhole(const forms::Window& window, const std::string& when) {
    for (const auto& control : window.controls()) {
        const QWidget* widget = control->widget();
        if (widget == nullptr || !widget->isVisibleTo(window.widget())) {
            continue;
        }
        const std::string name = when + ", " + control->name();
        if (const auto* label = dynamic_cast<const forms::WrappingLabel*>(widget)) {
            expectWhole(*label, name);
        } else if (const auto* button = dynamic_cast<const forms::CaptionButton*>(widget)) {
            expectWhole(*button, name);
        } else if (const auto* tool = qobject_cast<const QToolButton*>(widget)) {
            expectWhole(*tool, name);
        } else if (const auto* frame = dynamic_cast<const forms::FrameBox*>(widget)) {
            expectWhole(*frame, name);
        } else if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
            expectWhole(*list, name);
        }
    }
}

TEST_F(Captions, MainWindowAtStartAndForEveryEntry) {
    expectEveryCaptionWhole(f().window(), "at start");
    for (Famille famille : {Famille::Surfaces, Famille::Volumes}) {
        for (const Figure& figure : Catalogue(famille)) {
            choose(figure.nom);
            ASSERT_EQ(f().Liste.Text(), figure.nom);
            expectEveryCaptionWhole(f().window(), figure.nom);
        }
    }
}

TEST_F(Captions, AboutWindow) {
    Form2 about(app());
    about.window().Show();
    about.Timer1.SetInterval(0);
    expectEveryCaptionWhole(about.window(), "about");
    about.window().Hide();
}

// The stored "MS Sans Serif" at 8.25 points shows in its own face, where the font package that
// the set-up installs provides it; the bold and larger captions in the outline look-alike.
TEST_F(Captions, StoredFaceWhereItsStrikeServes) {
    if (qApp->devicePixelRatio() > 1.0) {
        GTEST_SKIP() << "a high-density screen shows outline faces only";
    }
    EXPECT_EQ(QFontInfo(f().Label1.widget()->font()).family(), "MS Sans Serif");
    EXPECT_EQ(QFontInfo(f().Liste.widget()->font()).family(), "MS Sans Serif");
    EXPECT_EQ(QFontInfo(f().Label9.widget()->font()).family(), "Liberation Sans");
    Form2 about(app());
    EXPECT_EQ(QFontInfo(about.Frame1.widget()->font()).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(about.Label2.widget()->font()).family(), "MS Sans Serif");
}

} // namespace
} // namespace kalimo::testing
