#include "forms/quoted_text.h"

#include <QChar>
#include <QString>
#include <QStringDecoder>
#include <QTextBoundaryFinder>

namespace forms {

namespace {

// Whether the code point is shown by its code: it shows nothing, or it acts on the text around
// it. The joiners only choose the shapes of the letters around them.
bool shownByCode(char32_t c) {
    if (c == 0x200C || c == 0x200D) {
        return false;
    }
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

// "<U+0007>", "<U+E0041>": at least four hexadecimal digits, written with characters that every
// font has.
QString codeOf(char32_t c) {
    return QStringLiteral("<U+%1>").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

std::string quotedText(std::string_view text) {
    // U+FFFD for every byte that starts no well-formed sequence; a byte order mark at the start
    // is kept, to be shown by its code.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    const QString typed = decoder(QByteArrayView(text.data(), qsizetype(text.size())));

    QString body;
    int width = 0;
    bool cut = false;
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, typed);
    qsizetype start = 0;
    for (qsizetype end = clusters.toNextBoundary(); end > start;
         start = end, end = clusters.toNextBoundary()) {
        // One cluster, as it shows, and the room it takes.
        QString shown;
        int codes = 0;
        bool asItIs = false;
        for (qsizetype i = start; i < end;) {
            char32_t c = typed[i].unicode();
            qsizetype units = 1;
            if (typed[i].isHighSurrogate() && i + 1 < end && typed[i + 1].isLowSurrogate()) {
                c = QChar::surrogateToUcs4(typed[i], typed[i + 1]);
                units = 2;
            }
            if (shownByCode(c)) {
                const QString code = codeOf(c);
                shown += code;
                codes += int(code.size());
            } else {
                shown += QStringView(typed).mid(i, units);
                asItIs = true;
            }
            i += units;
        }
        const int room = codes + (asItIs ? 1 : 0);
        if (width + room > kQuoteWidth) {
            cut = true;
            break;
        }
        width += room;
        body += shown;
    }

    // The left-to-right mark keeps the sentence left to right also where the text is laid out
    // by a toolkit that looks inside isolates for the direction of a paragraph that begins with
    // the quotation.
    QString result = QStringLiteral(u"\u200E« \u2068") + body + QChar(0x2069);
    if (cut) {
        result += QChar(0x2026);
    }
    result += QStringLiteral(u" »");
    const QByteArray bytes = result.toUtf8();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

} // namespace forms
