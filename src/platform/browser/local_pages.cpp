#include "platform/browser/local_pages.h"

#include "core/text/document_encoding.h"

#include <QFileInfo>
#include <QList>

namespace {

const QString FileScheme = QStringLiteral("file");
const QString LocalHost = QStringLiteral("local");

bool startsWith(const QByteArray& bytes, qsizetype at, QByteArrayView text) {
    return QByteArrayView(bytes).sliced(at).startsWith(text);
}

bool hasByteOrderMark(const QByteArray& bytes) {
    return bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFE\xFF") ||
           bytes.startsWith("\xFF\xFE");
}

bool isNameByte(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
           (byte >= '0' && byte <= '9');
}

// A "charset=" with a value, as an attribute of its own or inside the
// content of an http-equiv meta tag.
bool namesCharset(const QByteArray& lower) {
    for (qsizetype at = lower.indexOf("charset"); at >= 0; at = lower.indexOf("charset", at + 1)) {
        qsizetype value = at + 7;
        while (value < lower.size() && (lower[value] == ' ' || lower[value] == '\t'))
            ++value;
        if (value >= lower.size() || lower[value] != '=')
            continue;
        ++value;
        while (value < lower.size() && QByteArrayView(" \t\"'").contains(lower[value]))
            ++value;
        if (value < lower.size() && isNameByte(lower[value]))
            return true;
    }
    return false;
}

// Tags whose content is text, not markup: a "<meta" inside them is no tag.
const QList<QByteArray> TextTags = {"script", "style",   "title",    "textarea",
                                    "xmp",    "noembed", "noframes", "iframe"};
// Tags that leave the page's head open.
const QList<QByteArray> HeadTags = {"html", "head",  "meta",   "title",    "base",
                                    "link", "style", "script", "noscript", "object"};
// The engine looks for a meta tag in at least this many bytes, and further
// on while the head goes on.
constexpr qsizetype ScannedUnconditionally = 1024;

} // namespace

// The engine's own look for a declaration; every "<" is looked at once, so
// a page of nothing else takes no longer than its reading.
bool PageNamesCharset(const QByteArray& page) {
    const QByteArray bytes = page.toLower();
    if (bytes.startsWith("<?xml")) {
        const qsizetype end = bytes.indexOf("?>");
        if (bytes.first(end < 0 ? bytes.size() : end).contains("encoding"))
            return true;
    }
    bool inHead = true;
    for (qsizetype at = 0;;) {
        at = bytes.indexOf('<', at);
        if (at < 0 || (!inHead && at >= ScannedUnconditionally))
            return false;
        if (startsWith(bytes, at, "<!--")) {
            at = bytes.indexOf("-->", at + 4);
            if (at < 0)
                return false;
            continue;
        }
        const bool closing = startsWith(bytes, at, "</");
        qsizetype name = at + (closing ? 2 : 1);
        qsizetype nameEnd = name;
        while (nameEnd < bytes.size() && isNameByte(bytes[nameEnd]))
            ++nameEnd;
        if (nameEnd == name) {
            ++at;
            continue;
        }
        qsizetype end = bytes.indexOf('>', nameEnd);
        if (end < 0)
            end = bytes.size();
        const QByteArray tagName = bytes.sliced(name, nameEnd - name);
        if (!closing && tagName == "meta" && namesCharset(bytes.sliced(nameEnd, end - nameEnd)))
            return true;
        at = end;
        if (!closing && TextTags.contains(tagName)) {
            const qsizetype closeTag = bytes.indexOf("</" + tagName, end);
            at = closeTag < 0 ? bytes.size() : closeTag;
        }
        if (!HeadTags.contains(tagName) || (closing && (tagName == "head" || tagName == "html")))
            inHead = false;
    }
}

QUrl EngineAddress(const QUrl& address) {
    if (address.scheme() != FileScheme ||
        !(address.host().isEmpty() || address.host() == u"localhost"))
        return address;
    QUrl engine = address;
    engine.setScheme(QString::fromLatin1(LocalPageScheme));
    engine.setHost(LocalHost);
    return engine;
}

QUrl ShownAddress(const QUrl& address) {
    if (address.scheme() != QLatin1String(LocalPageScheme))
        return address;
    QUrl shown = address;
    shown.setScheme(FileScheme);
    shown.setHost(QString());
    return shown;
}

bool NamesSpecialFile(const QUrl& address) {
    const QUrl shown = ShownAddress(address);
    if (!shown.isLocalFile())
        return false;
    const QFileInfo info(shown.toLocalFile());
    return info.exists() && !info.isFile() && !info.isDir();
}

QByteArray LocalPageCharset(const QByteArray& mimeType, const QByteArray& bytes) {
    const bool page = mimeType == "text/html";
    // Style sheets and scripts take the page's character set, XML its own
    // declaration or UTF-8; the engine shows any other text as it is.
    const bool text =
        mimeType.startsWith("text/") &&
        !QList<QByteArray>{"text/css", "text/javascript", "text/xml"}.contains(mimeType);
    if (!text || hasByteOrderMark(bytes) || (page && PageNamesCharset(bytes)))
        return {};
    return CharsetName(DetectEncoding(bytes)).toLatin1();
}
