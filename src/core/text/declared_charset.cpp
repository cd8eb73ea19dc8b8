#include "core/text/declared_charset.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

struct CharsetLabel {
    std::string_view label;
    DocumentEncoding encoding;
};

// The names browsers take for the three charsets, in lower case.
constexpr std::array kLabels{
    CharsetLabel{"utf-8", DocumentEncoding::Utf8},
    CharsetLabel{"utf8", DocumentEncoding::Utf8},
    CharsetLabel{"unicode-1-1-utf-8", DocumentEncoding::Utf8},
    CharsetLabel{"windows-1250", DocumentEncoding::Windows1250},
    CharsetLabel{"cp1250", DocumentEncoding::Windows1250},
    CharsetLabel{"x-cp1250", DocumentEncoding::Windows1250},
    CharsetLabel{"iso-8859-2", DocumentEncoding::Iso88592},
    CharsetLabel{"iso8859-2", DocumentEncoding::Iso88592},
    CharsetLabel{"iso88592", DocumentEncoding::Iso88592},
    CharsetLabel{"iso_8859-2", DocumentEncoding::Iso88592},
    CharsetLabel{"iso_8859-2:1987", DocumentEncoding::Iso88592},
    CharsetLabel{"iso-ir-101", DocumentEncoding::Iso88592},
    CharsetLabel{"latin2", DocumentEncoding::Iso88592},
    CharsetLabel{"l2", DocumentEncoding::Iso88592},
    CharsetLabel{"csisolatin2", DocumentEncoding::Iso88592},
};

[[nodiscard]] unsigned Unit(char c) {
    return static_cast<unsigned char>(c);
}
[[nodiscard]] unsigned Unit(QChar c) {
    return c.unicode();
}

// The page's first units as lower-case ASCII; any other unit becomes a byte
// that no name or markup holds.
template <typename View> class LowerPage {
public:
    explicit LowerPage(View page)
        : m_page(page.first(std::min(page.size(), DeclarationScanLength))) {}

    [[nodiscard]] qsizetype size() const { return m_page.size(); }
    // Past the end: a byte that ends any name.
    [[nodiscard]] char at(qsizetype i) const {
        if (i >= size())
            return '\0';
        const unsigned unit = Unit(m_page[i]);
        if (unit >= 'A' && unit <= 'Z')
            return static_cast<char>(unit - 'A' + 'a');
        return unit < 0x80 ? static_cast<char>(unit) : '\x7F';
    }
    [[nodiscard]] bool startsWith(qsizetype i, std::string_view text) const {
        if (i < 0 || i + static_cast<qsizetype>(text.size()) > size())
            return false;
        for (const char c : text)
            if (at(i++) != c)
                return false;
        return true;
    }
    [[nodiscard]] qsizetype find(std::string_view text, qsizetype from, qsizetype end) const {
        for (qsizetype i = from; i + static_cast<qsizetype>(text.size()) <= end; ++i)
            if (startsWith(i, text))
                return i;
        return -1;
    }

private:
    View m_page;
};

[[nodiscard]] bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

[[nodiscard]] bool IsLabelChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == ':' ||
           c == '.';
}

// The name a meta tag's "charset=" gives, between at and end, as its first
// unit and length (0 for none): the charset attribute and the http-equiv
// content alike hold it so.
struct LabelSpan {
    qsizetype at = 0;
    qsizetype length = 0;
};

template <typename View>
[[nodiscard]] LabelSpan MetaCharset(const LowerPage<View>& page, qsizetype at, qsizetype end) {
    for (at = page.find("charset", at, end); at >= 0; at = page.find("charset", at + 1, end)) {
        qsizetype value = at + 7;
        while (value < end && IsSpace(page.at(value)))
            ++value;
        if (value >= end || page.at(value) != '=')
            continue;
        ++value;
        while (value < end &&
               (IsSpace(page.at(value)) || page.at(value) == '"' || page.at(value) == '\''))
            ++value;
        qsizetype valueEnd = value;
        while (valueEnd < end && IsLabelChar(page.at(valueEnd)))
            ++valueEnd;
        if (valueEnd > value)
            return {value, valueEnd - value};
    }
    return {};
}

template <typename View>
[[nodiscard]] std::optional<DocumentEncoding> EncodingOfLabel(const LowerPage<View>& page,
                                                              LabelSpan span) {
    for (const CharsetLabel& known : kLabels)
        if (static_cast<qsizetype>(known.label.size()) == span.length &&
            page.startsWith(span.at, known.label))
            return known.encoding;
    return std::nullopt;
}

// Tags whose content is text, not markup: a "<meta" inside them is no tag.
constexpr std::array<std::string_view, 8> kTextTags{"script",  "style",    "title",  "textarea",
                                                    "noembed", "noframes", "iframe", "xmp"};

[[nodiscard]] bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// The tag name that starts at `at`, if it is one of kTextTags.
template <typename View>
[[nodiscard]] std::optional<std::string_view> TextTagAt(const LowerPage<View>& page, qsizetype at) {
    for (const std::string_view tag : kTextTags)
        if (page.startsWith(at, tag) &&
            !IsNameChar(page.at(at + static_cast<qsizetype>(tag.size()))))
            return tag;
    return std::nullopt;
}

// Where the text of a tag ends: at its closing tag from `from` on; -1 when
// it runs past the scanned bytes.
template <typename View>
[[nodiscard]] qsizetype EndOfText(const LowerPage<View>& page, qsizetype from,
                                  std::string_view tag) {
    for (qsizetype at = page.find("</", from, page.size()); at >= 0;
         at = page.find("</", at + 2, page.size()))
        if (page.startsWith(at + 2, tag))
            return at;
    return -1;
}

template <typename View> [[nodiscard]] std::optional<DocumentEncoding> Declared(View view) {
    const LowerPage<View> page(view);
    for (qsizetype at = page.find("<", 0, page.size()); at >= 0;
         at = page.find("<", at + 1, page.size())) {
        if (page.startsWith(at, "<!--")) {
            at = page.find("-->", at + 4, page.size());
        } else if (const std::optional<std::string_view> tag = TextTagAt(page, at + 1)) {
            at = EndOfText(page, at + 1, *tag);
        } else if (page.startsWith(at, "<meta") &&
                   (IsSpace(page.at(at + 5)) || page.at(at + 5) == '/')) {
            const qsizetype end = page.find(">", at, page.size());
            const LabelSpan label = MetaCharset(page, at + 5, end < 0 ? 0 : end);
            if (label.length > 0)
                return EncodingOfLabel(page, label);
            at = end;
        }
        if (at < 0)
            return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::optional<DocumentEncoding> DeclaredCharset(QByteArrayView bytes) {
    return Declared(bytes);
}

std::optional<DocumentEncoding> DeclaredCharset(QStringView text) {
    return Declared(text);
}
