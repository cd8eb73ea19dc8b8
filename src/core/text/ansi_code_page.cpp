/*
 * Converts between bytes and text in Windows-1250 through two tables, one for each direction, and
 * changes letter case inside the code page. The upper and lower case maps are built once each, on
 * first use, by running Qt's case rule over all 256 characters. A result that has no byte of its
 * own is dropped. Every string function fills a result of the input's length, one unit for each
 * unit.
 */
#include "core/text/ansi_code_page.h"

#include "core/text/ansi_code_page_table.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// Byte to byte case maps: a byte whose other case is missing from the code
// page, or is not a single character, maps to itself.
using CaseTable = std::array<std::uint8_t, 256>;

template <typename Convert> [[nodiscard]] CaseTable BuildCaseTable(Convert convert) {
    CaseTable t;
    for (int b = 0; b < 256; ++b) {
        // A converted character outside the code page gives NoAnsiCode, so the byte keeps itself;
        // for example, byte 97 "a" upper-cased gives "A", code 65, so t[97] is 65.
        const int converted = AnsiCode(convert(Chr(b)));
        t[b] = static_cast<std::uint8_t>(converted != NoAnsiCode ? converted : b);
    }
    return t;
}

[[nodiscard]] const CaseTable& UpperBytes() {
    static const CaseTable table = BuildCaseTable([](QChar c) { return c.toUpper(); });
    return table;
}

[[nodiscard]] const CaseTable& LowerBytes() {
    static const CaseTable table = BuildCaseTable([](QChar c) { return c.toLower(); });
    return table;
}

// A character outside the code page stays as it is.
[[nodiscard]] QChar MapCase(QChar c, const CaseTable& table) {
    const int code = AnsiCode(c);
    // AnsiCode is used, not Asc, so a character outside the page is not turned into the mapping of
    // byte 63.
    return code != NoAnsiCode ? Chr(table[code]) : c;
}

[[nodiscard]] QString MapCase(const QString& text, const CaseTable& table) {
    // Leaving the string uninitialized is fine because the loop writes each position exactly once.
    QString result(text.size(), Qt::Uninitialized);
    QChar* out = result.data();
    for (const QChar c : text)
        *out++ = MapCase(c, table);
    return result;
}

} // namespace

QString DecodeAnsi(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char b : bytes)
        *out++ = QChar(kWindows1250Characters[static_cast<unsigned char>(b)]);
    return text;
}

QByteArray EncodeAnsi(const QString& text) {
    QByteArray result(text.size(), Qt::Uninitialized);
    char* out = result.data();
    for (const QChar c : text)
        *out++ = static_cast<char>(Asc(c));
    return result;
}

bool IsAnsiText(const QString& text) {
    return std::all_of(text.begin(), text.end(), IsAnsiChar);
}

QString ReplaceNonAnsi(const QString& text) {
    QString result(text.size(), Qt::Uninitialized);
    QChar* out = result.data();
    for (const QChar c : text)
        *out++ = IsAnsiChar(c) ? c : QChar(u'?');
    return result;
}

QChar AnsiUpper(QChar c) {
    return MapCase(c, UpperBytes());
}

QChar AnsiLower(QChar c) {
    return MapCase(c, LowerBytes());
}

QString AnsiUpper(const QString& text) {
    return MapCase(text, UpperBytes());
}

QString AnsiLower(const QString& text) {
    return MapCase(text, LowerBytes());
}

bool IsNotLower(const QString& text) {
    if (text.isEmpty())
        return true;
    // Asc then Chr turns a character outside the page into "?", which is not lower case, so the
    // result is true.
    return !Chr(Asc(text.front())).isLower();
}
