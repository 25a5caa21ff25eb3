// The about window driven through "&A Propos": its texts and layout, the turning logo (driven
// by Timer1.tick(), never by the clock), OK, a second showing and its stored description.
#include "about_window/stored_description.h"
#include "forms/description/little_endian.h"
#include "forms/widgets.h"
#include "tests/support/calculator.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <functional>

namespace kalimo::testing {
namespace {

using Kind = Variant::Kind;

const QString kParagraph = QString::fromUtf8(
    "Ce programme est le premier \"gros\" programme que je réalise. Je serais content de "
    "recevoir vos commentaires, vos idées d'amélioration (et il y en a) et les éventuels bugs "
    "découverts.");
const QString kClosing = QStringLiteral("Merci d'avance.  :-)");

class AboutWindow : public CalculatorTest {
  protected:
    // Presses "&A Propos", runs `inside` while the window is shown and presses OK unless
    // `inside` has hidden the window.
    void showAbout(const std::function<void(Form2&)>& inside) {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            ASSERT_NE(f().about(), nullptr);
            Form2& about = *f().about();
            EXPECT_TRUE(about.window().isShown());
            inside(about);
            ran = true;
            if (about.window().isShown()) {
                click(about.Command1);
            }
        });
        click(f().Command); // returns once OK has hidden the window
        ASSERT_TRUE(ran);
        ASSERT_NE(f().about(), nullptr);
        EXPECT_FALSE(f().about()->window().isShown());
    }

    // Shows the window once (Form_Load runs) and stops its clock: from then on only tick()
    // turns the logo.
    Form2& loadedWithoutClock() {
        showAbout([](Form2& about) { about.Timer1.SetInterval(0); });
        return *f().about();
    }

    static QString text(const forms::Label& label) {
        return QString::fromStdString(label.Caption());
    }
    static const forms::WrappingLabel& wrapping(const forms::Label& label) {
        return *static_cast<const forms::WrappingLabel*>(label.widget());
    }
};

bool showsCell(Form2& about, int k) {
    const QImage cell = about.Anime.Cell(k).image();
    return !cell.isNull() && about.Logo.GetPicture().image() == cell;
}

TEST_F(AboutWindow, FirstShowingLoadsOnceStartsTheLogoAndFocusesOk) {
    showAbout([](Form2& about) {
        EXPECT_EQ(about.Timer1.Interval(), 100);
        EXPECT_TRUE(about.Ima.isEmpty());
        EXPECT_TRUE(about.Logo.GetPicture().isNull());
        about.Timer1.SetInterval(0); // no tick from the clock in this test
        ASSERT_TRUE(QTest::qWaitForWindowActive(about.window().widget()));
        ASSERT_EQ(QApplication::focusWidget(), about.Command1.widget());
        QTest::keyClick(about.Command1.widget(), Qt::Key_Return); // presses OK
        EXPECT_FALSE(about.window().isShown());
    });
    Form2* const first = f().about();

    // Hidden, the window goes on counting.
    for (int i = 0; i < 7; ++i) {
        first->Timer1.tick();
    }
    showAbout([&](Form2& about) {
        EXPECT_EQ(&about, first);
        EXPECT_EQ(about.Timer1.Interval(), 0); // Form_Load did not run again
        EXPECT_EQ(about.Ima, Variant::integer(7));
        EXPECT_TRUE(showsCell(about, 7));
        // The window gives the focus back to OK when it is active again.
        EXPECT_EQ(about.window().widget()->focusWidget(), about.Command1.widget());
    });
    EXPECT_EQ(f().about(), first);
}

// A button as it is painted, with the focus given to it or to another control of its window, the
// focus not moved by the keyboard.
QImage paintedWithFocusOn(QWidget* button, QWidget* focus) {
    focus->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(focus->hasFocus()) << focus->objectName().toStdString();
    return button->grab().toImage();
}

// A button that has the focus shows it, the about window's picture button OK as the main
// window's caption buttons: its painting changes, and its frame takes the caption button's mark.
TEST_F(AboutWindow, OkShowsTheFocusAsTheCaptionButtonsDo) {
    QWidget* calcul = f().Calcul.widget();
    const QImage calculFocused = paintedWithFocusOn(calcul, calcul);
    const QImage calculNot = paintedWithFocusOn(calcul, f().Quitter.widget());
    showAbout([&](Form2& about) {
        about.Timer1.SetInterval(0);
        ASSERT_TRUE(QTest::qWaitForWindowActive(about.window().widget()));
        QWidget* ok = about.Command1.widget();
        ASSERT_EQ(QApplication::focusWidget(), ok);
        const QImage focused = ok->grab().toImage();
        const QImage unfocused = paintedWithFocusOn(ok, about.Logo.widget());
        EXPECT_EQ(paintedWithFocusOn(ok, ok), focused);
        EXPECT_NE(focused, unfocused);
        ASSERT_NE(calculFocused, calculNot);
        // The frame, in the middle of its left edge.
        const QPoint at(0, ok->height() / 2);
        const QPoint atCalcul(0, calcul->height() / 2);
        EXPECT_EQ(focused.pixel(at), calculFocused.pixel(atCalcul));
        EXPECT_EQ(unfocused.pixel(at), calculNot.pixel(atCalcul));
    });
}

TEST_F(AboutWindow, EachTickShowsTheNextOfTwentyCells) {
    Form2& about = loadedWithoutClock();
    // Neighbouring frames differ, so a frame shown out of turn is seen.
    ASSERT_NE(about.Anime.Cell(0).image(), about.Anime.Cell(1).image());
    for (int tick = 1; tick <= 41; ++tick) {
        about.Timer1.tick();
        const int expected = tick % 20; // 1, ..., 19, 0 on the 20th tick, 1 on the 21st
        ASSERT_EQ(about.Ima.kind(), Kind::Integer) << "tick " << tick;
        ASSERT_EQ(about.Ima.integerValue(), expected) << "tick " << tick;
        ASSERT_TRUE(showsCell(about, expected)) << "tick " << tick;
    }
}

TEST_F(AboutWindow, TextsAsTheWindowShowsThem) {
    Form2& about = loadedWithoutClock();
    EXPECT_EQ(about.window().Caption(), "A Propos");
    EXPECT_EQ(about.Frame1.Caption(), "Introduction");
    EXPECT_EQ(about.Frame2.Caption(), "A propos du programme");
    EXPECT_EQ(about.Command1.Caption(), "&OK");
    EXPECT_EQ(about.Label2.Caption(),
              "Ce programme permet de calculer différents volumes et surfaces. Il suffit pour "
              "cela d'entrer les dimensions de la forme géométrique et de cliquer sur [Calcul].");

    // The paragraph, 99 blanks, the contact block, 114 blanks and the closing words.
    const QString all = text(about.Label1);
    EXPECT_EQ(all.size(), 592);
    const QString head = kParagraph + QString(99, u' ');
    const QString tail = QString(114, u' ') + kClosing;
    ASSERT_TRUE(all.startsWith(head));
    ASSERT_TRUE(all.endsWith(tail));
    const QString contact = all.mid(head.size(), all.size() - head.size() - tail.size());
    EXPECT_EQ(contact.size(), 177);
    EXPECT_EQ(contact.trimmed(), contact);
    EXPECT_TRUE(contact.contains(u"@example.org"));

    // Each part starts a line of its own, and every line fits the label.
    const QString contactStart = contact.section(u' ', 0, 0) + u' ';
    for (const forms::Label* label : {&about.Label1, &about.Label2}) {
        const forms::WrappingLabel& widget = wrapping(*label);
        const QStringList lines = widget.lines();
        const QFontMetrics metrics(widget.font());
        EXPECT_LE(lines.size() * metrics.lineSpacing(), widget.height()) << label->name();
        for (const QString& line : lines) {
            EXPECT_LE(metrics.horizontalAdvance(line.trimmed()), widget.width())
                << line.toStdString();
        }
    }
    const QStringList lines = wrapping(about.Label1).lines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.front().startsWith(u"Ce programme est"));
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [&](const QString& line) { return line.startsWith(contactStart); }),
              1);
    EXPECT_EQ(lines.back().trimmed(), kClosing);
}

// The wrap rule with every candidate line measured whole: a word or a blank joins the line when
// the line with it fits, a word that does not fit starts the next line, a blank that does not fit
// ends the line and is dropped, and blanks at the start of a line are dropped.
QStringList wrapMeasuringWholeLines(const QString& text, const QFont& font, int available) {
    const QFontMetrics metrics(font);
    QStringList lines;
    QString line;
    const auto fits = [&](const QString& piece) {
        return metrics.horizontalAdvance(line + piece) <= available;
    };
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text.at(i);
        if (c == u'\n') {
            lines.push_back(line);
            line.clear();
            ++i;
        } else if (c == u'\r') {
            ++i;
        } else if (c == u' ') {
            if (!line.isEmpty()) {
                if (fits(c)) {
                    line += c;
                } else {
                    lines.push_back(line);
                    line.clear();
                }
            }
            ++i;
        } else {
            qsizetype end = i;
            while (end < text.size() && text.at(end) != u' ' && text.at(end) != u'\n' &&
                   text.at(end) != u'\r') {
                ++end;
            }
            const QString word = text.mid(i, end - i);
            if (!line.isEmpty() && !fits(word)) {
                lines.push_back(line);
                line.clear();
            }
            line += word;
            i = end;
        }
    }
    if (!line.isEmpty()) {
        lines.push_back(line);
    }
    return lines;
}

// The labels measure each word once and add the widths up: the about window's texts break where
// whole lines measured break, at the labels' own width and at every width around it.
TEST_F(AboutWindow, TextsBreakWhereWholeLinesMeasuredBreak) {
    Form2& about = loadedWithoutClock();
    const forms::WrappingLabel& shown = wrapping(about.Label1);
    const QFont font = shown.font();
    ASSERT_EQ(wrapping(about.Label2).font(), font);
    // Also in a scalable font, where widths in pixels are fractional.
    QFont scalable = font;
    scalable.setFamilies({QStringLiteral("DejaVu Sans")});
    forms::WrappingLabel label(nullptr);
    const QString texts[] = {
        text(about.Label1),
        text(about.Label2),
        QStringLiteral("Un   deux\r\ntrois") + QString(60, u' ') + QStringLiteral("quatre\n\ncinq"),
    };
    for (const QFont& f : {font, scalable}) {
        label.setFont(f);
        for (const QString& t : texts) {
            SCOPED_TRACE(f.family().toStdString() + ", \"" + t.left(24).toStdString() + "\"");
            label.setText(t);
            for (int width = 1; width <= 400; ++width) {
                label.resize(width, shown.height());
                ASSERT_EQ(label.lines(), wrapMeasuringWholeLines(t, f, width)) << "width " << width;
            }
        }
    }
}

TEST_F(AboutWindow, LayoutInPixelsAndBoldFrameCaptionsOnly) {
    Form2& about = loadedWithoutClock();
    EXPECT_EQ(about.window().widget()->size(), QSize(456, 239));
    EXPECT_FALSE(about.window().widget()->windowIcon().isNull());
    EXPECT_EQ(about.Logo.widget()->size(), QSize(122, 122));
    EXPECT_TRUE(about.Frame1.widget()->font().bold());
    EXPECT_TRUE(about.Frame2.widget()->font().bold());
    EXPECT_FALSE(about.Label1.widget()->font().bold());
    EXPECT_FALSE(about.Label2.widget()->font().bold());
    EXPECT_EQ(about.Label1.widget()->parentWidget(), about.Frame2.widget());
    EXPECT_EQ(about.Label2.widget()->parentWidget(), about.Frame1.widget());

    auto* ok = qobject_cast<QToolButton*>(about.Command1.widget());
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(ok->icon().isNull());
    EXPECT_EQ(ok->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);

    EXPECT_EQ(about.Anime.Rows(), 5);
    EXPECT_EQ(about.Anime.Cols(), 4);
    for (std::int16_t k = 0; k < 20; ++k) {
        EXPECT_EQ(about.Anime.Cell(k).image().size(), QSize(122, 122)) << k;
    }
}

TEST_F(AboutWindow, StoredDescriptionHasItsExactSize) {
    const forms::Bytes bytes = kalimo::storedForm2Description();
    ASSERT_EQ(bytes.size(), 896599u);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xCC);
    EXPECT_EQ(bytes[4], 8); // control records after the window's
    const std::uint32_t count = forms::le::u32(bytes, 89);
    EXPECT_EQ(count, 896510u);
}

} // namespace
} // namespace kalimo::testing
