#include "platform/browser/engine/local_page_scheme.h"

#include "platform/browser/local_pages.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QTimer>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

namespace {

// Enough of a page to find the declaration of its character set, which
// stands in its head.
constexpr qint64 ReadForCharset = 1 << 20;

// The desktop's list of types knows some endings of pages as mere text; the
// engine's own list, which it used for a file:// page, takes them as pages.
QByteArray mimeTypeOf(const QFileInfo& info) {
    static const QStringList PageEndings = {QStringLiteral("html"), QStringLiteral("htm"),
                                            QStringLiteral("shtml"), QStringLiteral("shtm")};
    if (PageEndings.contains(info.suffix().toLower()))
        return QByteArrayLiteral("text/html");
    return QMimeDatabase().mimeTypeForFile(info).name().toLatin1();
}

// The content type of a local file opened for reading; the file is read
// from its start afterwards.
QByteArray contentTypeOf(const QFileInfo& info, QFile& file) {
    const QByteArray mimeType = mimeTypeOf(info);
    return LocalPageContentType(mimeType, mimeType.startsWith("text/") ? file.peek(ReadForCharset)
                                                                       : QByteArray());
}

// Opens the file for reading unless it is no plain file: a pipe or a
// device would hold the whole program waiting for data.
bool openPlainFile(const QFileInfo& info, QFile& file) {
    return info.isFile() && file.open(QIODevice::ReadOnly) && !file.isSequential();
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
        auto* file = new QFile(info.filePath(), job);
        if (!openPlainFile(info, *file)) {
            job->fail(info.exists() ? QWebEngineUrlRequestJob::RequestDenied
                                    : QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        job->reply(contentTypeOf(info, *file), file);
    }
};

// The engine reads a large page through an address of its own at half the
// speed of a file:// address, so only a page that needs the character set
// named takes that road.
bool needsCharsetNamed(const QUrl& address) {
    const QFileInfo info(address.toLocalFile());
    QFile file(info.filePath());
    return openPlainFile(info, file) && contentTypeOf(info, file) != mimeTypeOf(info);
}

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
}

QUrl AddressToLoad(const QUrl& address) {
    const QUrl shown = ShownAddress(address);
    const QUrl engine = EngineAddress(shown);
    return engine != shown && needsCharsetNamed(shown) ? engine : shown;
}

bool LocalPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    // Going back, forward or again keeps the address the history holds; the
    // engine's own address names the character set only where it is needed.
    const bool fromHistory = type == NavigationTypeBackForward || type == NavigationTypeReload;
    const QUrl address = isMainFrame && !fromHistory ? AddressToLoad(url) : url;
    if (address == url)
        return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    QTimer::singleShot(0, this, [this, address] { load(address); });
    return false;
}
