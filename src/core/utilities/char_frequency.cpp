/*
 * Counts a text's characters by code-page code and turns the counts into a ranked table and a
 * graph. CountCodes builds the CodeTally that RankedFrequencies reads. DrawFrequencies scales the
 * counts to the highest one found by GraphMaximum. GraphPositionText maps a mouse x back to the
 * code under it, using the same spacing the graph uses.
 */
#include "core/utilities/char_frequency.h"

#include "core/text/ansi_code_page.h"
#include "core/utilities/code_table.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr int Blank = 32;
constexpr int LastListedCode = 255;
// Codes 1 to 256 at two pixels apart and codes 1 to 128 at four apart both end at x = 512.
constexpr int LastGraphCode = 256;
constexpr int NarrowLastCode = 128;

int HeightOf(int count, int maximum) {
    // Nothing to scale to: every point lies on the base line.
    if (maximum == 0)
        return GraphBaseline;
    // Heights are fractions of the 200-pixel base line, measured up from it: a count of 3 with
    // maximum 4 gives 150, so y = 50.
    const double height = static_cast<double>(count) / maximum * GraphBaseline;
    // lrint rounds a half to the even neighbour.
    return static_cast<int>(std::lrint(GraphBaseline - height));
}

} // namespace

CodeTally CountCodes(const QString& text) {
    CodeTally tally;
    for (const QChar c : text) {
        if (const int code = AnsiCode(c); code != NoAnsiCode)
            ++tally.counts[code];
    }
    // A NUL is in the length, though code 0 has no counter.
    tally.length = std::accumulate(tally.counts.begin(), tally.counts.end(), 0);
    // Zeroing after the sum keeps NULs in the length but leaves counts[0] at 0.
    tally.counts[0] = 0;
    return tally;
}

QString GeneralNumber(double value, const QLocale& locale) {
    // QString::number writes '.' and 'e' whatever the locale, so both are swapped afterwards for
    // the locale's separator and a capital E.
    QString text = QString::number(value, 'g', 15);
    text.replace(u'e', u'E');
    text.replace(u'.', locale.decimalPoint());
    return text;
}

std::vector<FrequencyRow> RankedFrequencies(const CodeTally& tally, const QLocale& locale) {
    const CodeCounts& counts = tally.counts;
    // This gives the 255 codes from 1 up; the stable sort by descending count keeps equal counts
    // in ascending code order.
    std::vector<int> codes(LastListedCode);
    std::iota(codes.begin(), codes.end(), 1);
    std::stable_sort(codes.begin(), codes.end(),
                     [&counts](int a, int b) { return counts[a] > counts[b]; });
    std::vector<FrequencyRow> rows;
    rows.reserve(codes.size());
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const int code = codes[i];
        // An empty tally gives 0 percent instead of dividing by zero.
        const double percent =
            tally.length > 0 ? static_cast<double>(counts[code]) / tally.length * 100 : 0;
        rows.push_back({.rank = QString::number(i + 1),
                        .count = QString::number(counts[code]),
                        .percent = GeneralNumber(percent, locale),
                        .code = QString::number(code),
                        .character = CharacterOfCode(code)});
    }
    return rows;
}

int GraphMaximum(const CodeCounts& counts, bool ignoreBlank) {
    int maximum = 0;
    for (int code = 1; code <= LastListedCode; ++code) {
        if (!(ignoreBlank && code == Blank))
            maximum = std::max(maximum, counts[code]);
    }
    return maximum;
}

FrequencyGraph DrawFrequencies(const CodeCounts& counts, const GraphOptions& options) {
    const int maximum = GraphMaximum(counts, options.ignoreBlank);
    const int lastCode = options.wide ? LastGraphCode : NarrowLastCode;
    // The narrow graph shows half the codes at twice the spacing, with a thicker pen.
    const int step = options.wide ? 2 : 4;
    FrequencyGraph graph;
    graph.penWidth = options.wide ? 1 : 3;
    if (options.lines) {
        graph.shape = options.wide ? FrequencyGraph::Shape::Curve : FrequencyGraph::Shape::Polyline;
        // The line shapes get a point for every code, zero counts included; here ignoreBlank only
        // affects the scale.
        for (int code = 1; code <= lastCode; ++code)
            graph.points.emplace_back(step * code, HeightOf(counts[code], maximum));
        return graph;
    }
    graph.shape = FrequencyGraph::Shape::Bars;
    for (int code = 1; code <= lastCode; ++code) {
        // Bars skip codes that do not occur, so a zero count draws nothing rather than a line of
        // no height.
        if (counts[code] <= 0 || (options.ignoreBlank && code == Blank))
            continue;
        const int x = step * code;
        graph.bars.emplace_back(x, HeightOf(counts[code], maximum), x, GraphBaseline);
    }
    return graph;
}

std::optional<QString> GraphPositionText(int x, bool wide) {
    // x / 2 > 255 rejects x from 512 on for both widths. The narrow graph then divides by 4, so x
    // = 130 reads code 65 when wide and 32 when narrow.
    if (x <= 0 || x / 2 > LastListedCode)
        return std::nullopt;
    const int code = wide ? x / 2 : x / 4;
    return QStringLiteral("Poloha: ") + QString::number(code) + QStringLiteral(" Znak: \"") +
           CharacterOfCode(code) + u'"';
}
