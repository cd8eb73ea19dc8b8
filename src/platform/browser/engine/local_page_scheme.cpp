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
        // A pipe or a device would hold the whole program waiting for data.
        if (!info.isFile() || !file->open(QIODevice::ReadOnly) || file->isSequential()) {
            job->fail(info.exists() ? QWebEngineUrlRequestJob::RequestDenied
                                    : QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        const QByteArray mimeType = mimeTypeOf(info);
        const QByteArray head =
            mimeType.startsWith("text/") ? file->peek(ReadForCharset) : QByteArray();
        job->reply(LocalPageContentType(mimeType, head), file);
    }
};

bool isLocalFolder(const QUrl& address) {
    return address.isLocalFile() && QFileInfo(address.toLocalFile()).isDir();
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
    return isLocalFolder(shown) ? shown : EngineAddress(shown);
}

bool LocalPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    const QUrl address = isMainFrame ? AddressToLoad(url) : url;
    if (address == url)
        return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    QTimer::singleShot(0, this, [this, address] { load(address); });
    return false;
}
