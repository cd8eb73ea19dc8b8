#pragma once

#include <QChar>
#include <QString>
#include <QtGlobal>
#include <vector>

// The rich-text widget keeps one paragraph per line and forgets how each line
// ended, so the surface records the kind of every line break itself.
enum class LineBreak : quint8 { CrLf = 0, Lf = 1, Cr = 2 };

// Characters the widget cannot hold as they are: NUL, which it cannot show,
// and those it takes for paragraph breaks or frames. Each shows as this
// stand-in instead. A stand-in for NUL, the common one, carries no format of
// its own, so a line of NULs stays one fragment of the widget's text; any
// other, and the same character typed or pasted by the user, has a character
// format that names what it is (see RichEditSurface).
inline constexpr QChar NulPlaceholder{0x2400};

[[nodiscard]] constexpr bool NeedsStandIn(QChar c) {
    return c.unicode() == 0 || c == QChar::ParagraphSeparator || c.unicode() == 0xFDD0 ||
           c.unicode() == 0xFDD1;
}

// A run of stand-in characters in a widget text whose format must name what
// they are: standsFor is the character each stands for, or the stand-in
// character itself where it is the user's own.
struct StandInRun {
    qsizetype start = 0;
    qsizetype length = 0;
    char16_t standsFor = 0;
};

// A text as the widget holds it: U+2029 for each line break, with the kinds of
// the breaks in order, and the runs of stand-in characters that are not for
// NUL.
struct ParagraphText {
    QString text;
    std::vector<LineBreak> breaks;
    std::vector<StandInRun> namedStandIns;
};

[[nodiscard]] ParagraphText ToParagraphText(const QString& text);
[[nodiscard]] int BreakLength(LineBreak kind);
[[nodiscard]] QString BreakText(LineBreak kind);

// Appends the line of a widget text from lineStart to lineEnd to out, each
// NUL within the named runs as the character its run names.
void AppendLine(QString& out, QStringView widgetText, qsizetype lineStart, qsizetype lineEnd,
                const std::vector<StandInRun>& named);

// Appends a widget text (U+2029 breaks, stand-ins already read as NUL) to out
// as program text, taking the kinds of its breaks from nextBreak(), called
// once per break, and the stand-ins whose format names another character
// than NUL from namedIn(lineStart), called in order for each line that holds
// a NUL and giving them at indexes of the widget text. A line goes in whole
// unless such a stand-in is in it.
template <typename NextBreak, typename NamedIn>
void AppendProgramText(QString& out, QStringView widgetText, NextBreak&& nextBreak,
                       NamedIn&& namedIn) {
    qsizetype lineStart = 0;
    for (;;) {
        const qsizetype lineBreak = widgetText.indexOf(QChar::ParagraphSeparator, lineStart);
        const qsizetype lineEnd = lineBreak < 0 ? widgetText.size() : lineBreak;
        if (widgetText.sliced(lineStart, lineEnd - lineStart).contains(QChar(0)))
            AppendLine(out, widgetText, lineStart, lineEnd, namedIn(lineStart));
        else
            out += widgetText.sliced(lineStart, lineEnd - lineStart);
        if (lineBreak < 0)
            return;
        out += BreakText(nextBreak());
        lineStart = lineBreak + 1;
    }
}
