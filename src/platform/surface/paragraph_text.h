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
// stand-in instead, whose character format names the character it stands
// for. The same character typed or pasted by the user has no such format and
// stays itself (see RichEditSurface).
inline constexpr QChar NulPlaceholder{0x2400};

[[nodiscard]] constexpr bool NeedsStandIn(QChar c) {
    return c.unicode() == 0 || c == QChar::ParagraphSeparator || c.unicode() == 0xFDD0 ||
           c.unicode() == 0xFDD1;
}

// A run of stand-ins for one character in a widget text.
struct StandInRun {
    qsizetype start = 0;
    qsizetype length = 0;
    char16_t standsFor = 0;
};

// A text as the widget holds it: U+2029 for each line break, with the kinds of
// the breaks in order, and stand-ins, whose runs are listed.
struct ParagraphText {
    QString text;
    std::vector<LineBreak> breaks;
    std::vector<StandInRun> standIns;
    // The text holds the stand-in character as the user's own.
    bool holdsStandInCharacter = false;
    // Some stand-in stands for another character than NUL.
    bool standsForOtherThanNul = false;
};

[[nodiscard]] ParagraphText ToParagraphText(const QString& text);
[[nodiscard]] int BreakLength(LineBreak kind);
[[nodiscard]] QString BreakText(LineBreak kind);

// Appends a widget text (U+2029 breaks, stand-ins) to out as program text,
// taking the kinds of its breaks from nextBreak(), called once per break,
// and the character each stand-in stands for from standingFor(its index),
// called in increasing order of the index.
template <typename NextBreak, typename StandingFor>
void AppendProgramText(QString& out, QStringView widgetText, NextBreak&& nextBreak,
                       StandingFor&& standingFor) {
    // Characters between breaks and stand-ins go in as whole runs.
    qsizetype copied = 0;
    for (qsizetype i = 0; i < widgetText.size(); ++i) {
        const QChar c = widgetText[i];
        if (c != QChar::ParagraphSeparator && c != NulPlaceholder)
            continue;
        out += widgetText.sliced(copied, i - copied);
        if (c == QChar::ParagraphSeparator)
            out += BreakText(nextBreak());
        else
            out += standingFor(i);
        copied = i + 1;
    }
    out += widgetText.sliced(copied);
}
