#include "platform/browser/local_pages.h"

#include "core/text/declared_charset.h"
#include "core/text/document_encoding.h"

#include <QFileInfo>
#include <QList>

namespace {

const QString FileScheme = QStringLiteral("file");
const QString LocalHost = QStringLiteral("local");

bool hasByteOrderMark(const QByteArray& bytes) {
    // The UTF-8 mark and the two UTF-16 marks, big- and little-endian.
    return bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFE\xFF") ||
           bytes.startsWith("\xFF\xFE");
}

} // namespace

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
    // A missing path is false; one that exists but is neither a regular file nor a folder is true.
    return info.exists() && !info.isFile() && !info.isDir();
}

QByteArray LocalPageCharset(const QByteArray& mimeType, const QByteArray& bytes) {
    const bool page = mimeType == "text/html";
    // Style sheets and scripts take the page's character set, XML its own
    // declaration or UTF-8; the engine shows any other text as it is.
    const bool text =
        mimeType.startsWith("text/") &&
        !QList<QByteArray>{"text/css", "text/javascript", "text/xml"}.contains(mimeType);
    // Empty means no character set is named: the file is not text of that kind, a mark settles it,
    // or a page declares its own.
    if (!text || hasByteOrderMark(bytes) || (page && PageNamesCharset(bytes)))
        return {};
    return CharsetName(DetectEncoding(bytes)).toLatin1();
}
