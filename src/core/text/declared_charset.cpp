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
    LowerPage(View page, qsizetype length) : m_page(page.first(std::min(page.size(), length))) {}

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
// Tags that leave the page's head open.
constexpr std::array<std::string_view, 10> kHeadTags{
    "html", "head", "meta", "title", "base", "link", "style", "script", "noscript", "object"};

[[nodiscard]] bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// The tag of the list whose name stands from `at` to nameEnd.
template <typename View, std::size_t N>
[[nodiscard]] std::optional<std::string_view>
TagNamed(const LowerPage<View>& page, qsizetype at, qsizetype nameEnd,
         const std::array<std::string_view, N>& tags) {
    for (const std::string_view tag : tags)
        if (static_cast<qsizetype>(tag.size()) == nameEnd - at && page.startsWith(at, tag))
            return tag;
    return std::nullopt;
}

// Where the text of a tag ends: at its closing tag from `from` on; -1 when
// it runs past the page.
template <typename View>
[[nodiscard]] qsizetype EndOfText(const LowerPage<View>& page, qsizetype from,
                                  std::string_view tag) {
    for (qsizetype at = page.find("</", from, page.size()); at >= 0;
         at = page.find("</", at + 2, page.size()))
        if (page.startsWith(at + 2, tag))
            return at;
    return -1;
}

// How far a page is looked at for its declaration: its first units alone,
// or on past them while its head goes on, as the browser's engine looks.
enum class Search { FirstUnits, Head };

// The name the page's first meta tag naming a charset gives, as its span;
// a tag that does not end on the page names none. Every "<" is looked at
// once, so a page of nothing else takes no longer than its reading.
template <typename View>
[[nodiscard]] LabelSpan FirstMetaCharset(const LowerPage<View>& page, Search search) {
    bool inHead = true;
    for (qsizetype at = page.find("<", 0, page.size()); at >= 0;
         at = page.find("<", at + 1, page.size())) {
        if (search == Search::Head && !inHead && at >= DeclarationScanLength)
            return {};
        if (page.startsWith(at, "<!--")) {
            at = page.find("-->", at + 4, page.size());
            if (at < 0)
                return {};
            continue;
        }
        const bool closing = page.at(at + 1) == '/';
        const qsizetype name = at + (closing ? 2 : 1);
        qsizetype nameEnd = name;
        while (IsNameChar(page.at(nameEnd)))
            ++nameEnd;
        if (nameEnd == name)
            continue;
        const qsizetype end = page.find(">", nameEnd, page.size());
        if (end < 0)
            return {};
        const std::array<std::string_view, 1> meta{"meta"};
        if (!closing && TagNamed(page, name, nameEnd, meta)) {
            if (const LabelSpan label = MetaCharset(page, nameEnd, end); label.length > 0)
                return label;
        }
        at = end;
        if (const auto text = TagNamed(page, name, nameEnd, kTextTags); text && !closing) {
            at = EndOfText(page, end, *text);
            if (at < 0)
                return {};
        }
        const std::array<std::string_view, 2> wholePage{"head", "html"};
        if (!TagNamed(page, name, nameEnd, kHeadTags) ||
            (closing && TagNamed(page, name, nameEnd, wholePage)))
            inHead = false;
    }
    return {};
}

template <typename View> [[nodiscard]] std::optional<DocumentEncoding> Declared(View view) {
    const LowerPage<View> page(view, DeclarationScanLength);
    const LabelSpan label = FirstMetaCharset(page, Search::FirstUnits);
    if (label.length == 0)
        return std::nullopt;
    return EncodingOfLabel(page, label);
}

} // namespace

std::optional<DocumentEncoding> DeclaredCharset(QByteArrayView bytes) {
    return Declared(bytes);
}

std::optional<DocumentEncoding> DeclaredCharset(QStringView text) {
    return Declared(text);
}

bool PageNamesCharset(QByteArrayView bytes) {
    const LowerPage<QByteArrayView> page(bytes, bytes.size());
    if (page.startsWith(0, "<?xml")) {
        const qsizetype end = page.find("?>", 0, page.size());
        if (page.find("encoding", 0, end < 0 ? page.size() : end) >= 0)
            return true;
    }
    return FirstMetaCharset(page, Search::Head).length > 0;
}
