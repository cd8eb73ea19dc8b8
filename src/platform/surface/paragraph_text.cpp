#include "platform/surface/paragraph_text.h"

#include <algorithm>

namespace {

// Adds the stand-in character at the end of text to the runs that name what
// they are.
void addNamed(std::vector<StandInRun>& runs, qsizetype at, char16_t standsFor) {
    if (!runs.empty() && runs.back().start + runs.back().length == at &&
        runs.back().standsFor == standsFor)
        ++runs.back().length;
    else
        runs.push_back({at, 1, standsFor});
}

} // namespace

ParagraphText ToParagraphText(const QString& text) {
    ParagraphText result;
    result.text.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r') {
            const bool pair = i + 1 < text.size() && text.at(i + 1) == u'\n';
            result.breaks.push_back(pair ? LineBreak::CrLf : LineBreak::Cr);
            result.text += QChar::ParagraphSeparator;
            i += pair ? 1 : 0;
        } else if (c == u'\n') {
            result.breaks.push_back(LineBreak::Lf);
            result.text += QChar::ParagraphSeparator;
        } else if (c.unicode() == 0) {
            result.text += NulPlaceholder;
        } else if (NeedsStandIn(c) || c == NulPlaceholder) {
            addNamed(result.namedStandIns, result.text.size(), c.unicode());
            result.text += NulPlaceholder;
        } else {
            result.text += c;
        }
    }
    return result;
}

int BreakLength(LineBreak kind) {
    return kind == LineBreak::CrLf ? 2 : 1;
}

QString BreakText(LineBreak kind) {
    switch (kind) {
    case LineBreak::Lf:
        return QStringLiteral("\n");
    case LineBreak::Cr:
        return QStringLiteral("\r");
    case LineBreak::CrLf:
        break;
    }
    // CrLf, and any value outside the three cases, writes CR LF.
    return QStringLiteral("\r\n");
}

void AppendLine(QString& out, QStringView widgetText, qsizetype lineStart, qsizetype lineEnd,
                const std::vector<StandInRun>& named) {
    qsizetype copied = lineStart;
    for (const StandInRun& run : named) {
        const qsizetype runEnd = std::min(run.start + run.length, lineEnd);
        for (qsizetype i = std::max(run.start, lineStart); i < runEnd; ++i) {
            // Within a run only positions still reading as NUL are replaced; any other character
            // there is copied as it stands.
            if (widgetText[i].unicode() != 0)
                continue;
            out += widgetText.sliced(copied, i - copied);
            out += QChar(run.standsFor);
            copied = i + 1;
        }
    }
    out += widgetText.sliced(copied, lineEnd - copied);
}
