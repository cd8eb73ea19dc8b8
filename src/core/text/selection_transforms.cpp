/*
 * Text transforms for the selection commands, each taking the whole text and returning a new one.
 * The case and code transforms go through the code page's AnsiUpper, AnsiLower, AnsiCode and Chr,
 * and the line transforms split and join on CR LF.
 */
#include "core/text/selection_transforms.h"

#include "core/text/ansi_code_page.h"
#include "core/text/random_text.h"

#include <QStringList>
#include <algorithm>
#include <utility>

namespace {

// Whether a character ends the word before it, so that the next one starts a word; NUL counts as
// such a separator.
bool StartsWord(QChar previous) {
    switch (previous.unicode()) {
    case 0:
    case u'\t':
    case u'\n':
    case 0x0B:
    case 0x0C:
    case u'\r':
    case u' ':
        return true;
    default:
        return false;
    }
}

const QString LineBreak = QStringLiteral("\r\n");

} // namespace

// wordStart is set from the character just written, so it decides the case of the next one: "aB
// cD" gives "Ab Cd".
QString ProperCase(const QString& text) {
    QString result(text.size(), Qt::Uninitialized);
    bool wordStart = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        result[i] = wordStart ? AnsiUpper(c) : AnsiLower(c);
        wordStart = StartsWord(c);
    }
    return result;
}

QString ReverseChars(const QString& text) {
    QString result = text;
    std::reverse(result.begin(), result.end());
    return result;
}

// Splitting on single blanks keeps empty words, so the empty word from a double blank is shuffled
// too and the join restores the same number of blanks.
QString ShuffleWords(const QString& text) {
    if (text.isEmpty())
        return {};
    QStringList words = text.split(u' ');
    const int last = static_cast<int>(words.size()) - 1;
    for (int i = 0; i <= last; ++i)
        std::swap(words[i], words[RandomInt(0, last)]);
    return words.join(u' ');
}

QString BlanksToLineBreaks(const QString& text) {
    return QString(text).replace(u' ', LineBreak);
}

QString NumberLines(const QString& text) {
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(LineBreak);
    // Numbers run from 0, so the width is that of the last index: 12 lines give width 2, numbered
    // "00 " to "11 ".
    const int width = static_cast<int>(QString::number(lines.size() - 1).size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        lines[i] = QStringLiteral("%1 ").arg(i, width, 10, QChar(u'0')) + lines.at(i);
    return lines.join(LineBreak);
}

QString ComplementCodes(const QString& text) {
    QString result(text.size(), Qt::Uninitialized);
    QChar* out = result.data();
    for (const QChar c : text) {
        // Code 65 becomes 191 and 191 goes back to 65; code 128 maps to itself.
        const int code = AnsiCode(c);
        *out++ = code != NoAnsiCode ? Chr(code == 0 ? 0 : 256 - code) : c;
    }
    return result;
}
