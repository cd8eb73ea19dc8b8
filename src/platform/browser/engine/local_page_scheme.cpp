#include "platform/browser/engine/local_page_scheme.h"

#include "platform/browser/local_pages.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QTimer>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

using namespace Qt::StringLiterals;

namespace {

// Enough of a page to find the declaration of its character set, which
// stands in its head, and to tell the encoding of a text.
constexpr qint64 ReadForCharset = 1 << 20;

// A local file as the engine reads a file:// address: a regular file only,
// and no more of it than the size the system gives for it. A file of the
// system's own that claims no size (/proc/self/environ) so gives nothing,
// and one that waits for data (/proc/kmsg) is never read. One that holds
// less than it claims (a sysfs file, or one cut short while it is read)
// ends where its bytes do: the engine waits for the rest of the size it was
// told until the device is at its end.
class LocalFile : public QIODevice {
public:
    explicit LocalFile(const QFileInfo& info, QObject* parent = nullptr)
        : QIODevice(parent), m_file(info.filePath()), m_size(info.size()),
          m_regular(info.isFile()) {}

    // Opens it for reading unless it is no regular file: a pipe or a device
    // would hold the whole program waiting for data.
    [[nodiscard]] bool openRegular() {
        return m_regular && m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) &&
               !m_file.isSequential() && open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    [[nodiscard]] bool isSequential() const override { return false; }
    [[nodiscard]] qint64 size() const override { return m_size; }
    bool seek(qint64 position) override {
        return m_file.seek(position) && QIODevice::seek(position);
    }

protected:
    qint64 readData(char* data, qint64 most) override {
        const qint64 left = m_size - m_file.pos();
        const qint64 read = m_file.read(data, qBound<qint64>(0, left, most));
        if (read <= 0 && left > 0 && most > 0)
            m_size = m_file.pos();
        return qMax<qint64>(read, 0);
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QFile m_file;
    qint64 m_size;
    const bool m_regular;
};

// The desktop's list of types knows some endings of pages as mere text; the
// engine's own list, which it used for a file:// page, takes them as pages.
QByteArray mimeTypeOf(const QFileInfo& info, LocalFile& file) {
    static const QStringList PageEndings = {QStringLiteral("html"), QStringLiteral("htm"),
                                            QStringLiteral("shtml"), QStringLiteral("shtm")};
    if (PageEndings.contains(info.suffix().toLower()))
        return QByteArrayLiteral("text/html");
    const QMimeType type = QMimeDatabase().mimeTypeForFileNameAndData(info.fileName(), &file);
    file.seek(0);
    return type.name().toLatin1();
}

// The first bytes of a file, as far as its character set is looked for.
// When the file goes on, they end at their last byte below 128, a character
// of its own in UTF-8 too, so no character cut in two looks like a fault.
QByteArray firstBytes(LocalFile& file) {
    QByteArray bytes = file.read(ReadForCharset);
    file.seek(0);
    if (file.size() > bytes.size()) {
        qsizetype end = bytes.size();
        while (end > 0 && static_cast<unsigned char>(bytes[end - 1]) >= 128)
            --end;
        bytes.truncate(end);
    }
    return bytes;
}

// The character set a local file opened for reading must be served with;
// "" when the engine reads it right as it is.
QByteArray charsetToName(LocalFile& file, const QByteArray& mimeType) {
    return mimeType.startsWith("text/") ? LocalPageCharset(mimeType, firstBytes(file))
                                        : QByteArray();
}

class LocalFileHandler : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void requestStarted(QWebEngineUrlRequestJob* job) override {
        const QUrl shown = ShownAddress(job->requestUrl());
        const QFileInfo info(shown.toLocalFile());
        if (info.isDir()) {
            job->redirect(shown);
            return;
        }
        auto* file = new LocalFile(info, job);
        if (!file->openRegular()) {
            job->fail(info.exists() ? QWebEngineUrlRequestJob::RequestDenied
                                    : QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        const QByteArray mimeType = mimeTypeOf(info, *file);
        const QByteArray charset = charsetToName(*file, mimeType);
        job->reply(charset.isEmpty() ? mimeType : mimeType + ";charset=" + charset, file);
    }
};

// The character set the local file at a file:// address must be read in,
// "" when the engine reads it right as it is.
QByteArray charsetOf(const QUrl& address) {
    const QFileInfo info(address.toLocalFile());
    LocalFile file(info);
    return file.openRegular() ? charsetToName(file, mimeTypeOf(info, file)) : QByteArray();
}

bool needsCharsetNamed(const QUrl& address) {
    return !charsetOf(address).isEmpty();
}

// The engine hands a reply of the page's own address to the page in pieces
// of this size, each after the page has used the last, so a longer page
// loads far slower that way than from its file:// address, which the page
// gets whole.
constexpr qint64 ReplyPiece = 64 * 1024;

// A local page longer than that is loaded from its file:// address, and
// loaded again through the page's own only if the engine took it in
// another character set (see LocalPage::finishLoad); a short page, where
// the engine's own guess is least sure, takes the page's own road at once.
bool loadsWhole(const QUrl& address) {
    return QFileInfo(address.toLocalFile()).size() > ReplyPiece;
}

// Keeps every address naming a pipe or a device from the engine, whoever
// asks for it: a page, a frame, a picture or a script. A local frame that
// needs its character set named takes the road of the scheme above.
class LocalFileGuard : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        const QUrl address = info.requestUrl();
        if (NamesSpecialFile(address))
            info.block(true);
        else if (info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeSubFrame &&
                 address.isLocalFile() && EngineAddress(address) != address &&
                 needsCharsetNamed(address))
            info.redirect(EngineAddress(address));
    }
};

// What a page says of the character set the engine took it in, and the
// mark of the program's own before it.
const QString CharsetOfPage = QStringLiteral("document.characterSet");
const QString CharsetReport = QStringLiteral("tarvel-charset:");

} // namespace

void RegisterLocalPageScheme() {
    QWebEngineUrlScheme scheme(LocalPageScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    // As file:// pages: they may read other local files.
    scheme.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(scheme);
}

void ServeLocalPages() {
    QWebEngineProfile* profile = QWebEngineProfile::defaultProfile();
    profile->installUrlSchemeHandler(LocalPageScheme, new LocalFileHandler(profile));
    profile->setUrlRequestInterceptor(new LocalFileGuard(profile));
}

QUrl AddressToLoad(const QUrl& address) {
    const QUrl shown = ShownAddress(address);
    const QUrl engine = EngineAddress(shown);
    if (engine == shown || (address == shown && loadsWhole(shown)))
        return shown;
    return needsCharsetNamed(shown) ? engine : shown;
}

LocalPage::LocalPage(QWebEngineProfile* profile, std::function<void(const QString& path)> refused,
                     QObject* parent)
    : QWebEnginePage(profile, parent), m_refused(std::move(refused)) {
    // Told as soon as the page is read, so a long page is not held up at its
    // end by the question.
    QWebEngineScript report;
    report.setInjectionPoint(QWebEngineScript::DocumentReady);
    report.setWorldId(QWebEngineScript::ApplicationWorld);
    report.setSourceCode(u"console.log('%1' + %2)"_s.arg(CharsetReport, CharsetOfPage));
    scripts().insert(report);
    connect(this, &QWebEnginePage::loadStarted, this, [this] { m_taken.clear(); });
}

bool LocalPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    if (NamesSpecialFile(url)) {
        // Told once the engine is done deciding, so its report waits on no
        // navigation.
        if (isMainFrame && m_refused)
            QTimer::singleShot(0, this,
                               [this, path = ShownAddress(url).toLocalFile()] { m_refused(path); });
        return false;
    }
    // Going back, forward or again keeps the address the history holds; the
    // engine's own address names the character set only where it is needed.
    const bool fromHistory = type == NavigationTypeBackForward || type == NavigationTypeReload;
    const QUrl address = isMainFrame && !fromHistory ? AddressToLoad(url) : url;
    if (address == url)
        return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    QTimer::singleShot(0, this, [this, address] { load(address); });
    return false;
}

void LocalPage::finishLoad(bool ok, const std::function<void(bool ok)>& finished) {
    const QUrl address = url();
    const QByteArray charset = ok && address.isLocalFile() && EngineAddress(address) != address
                                   ? charsetOf(address)
                                   : QByteArray();
    if (charset.isEmpty())
        finished(ok);
    else if (!m_taken.isEmpty())
        takeCharset(m_taken, address, charset, finished);
    else
        runJavaScript(CharsetOfPage, QWebEngineScript::ApplicationWorld,
                      [this, address, charset, finished](const QVariant& taken) {
                          takeCharset(taken.toString(), address, charset, finished);
                      });
}

void LocalPage::takeCharset(const QString& taken, const QUrl& address, const QByteArray& charset,
                            const std::function<void(bool ok)>& finished) {
    if (taken.compare(QLatin1String(charset), Qt::CaseInsensitive) == 0)
        finished(true);
    else
        load(EngineAddress(address));
}

void LocalPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level,
                                         const QString& message, int line, const QString& source) {
    if (message.startsWith(CharsetReport))
        m_taken = message.sliced(CharsetReport.size());
    else
        QWebEnginePage::javaScriptConsoleMessage(level, message, line, source);
}
