#pragma once

#include <QUrl>
#include <QWebEnginePage>
#include <functional>

// Makes the engine know the scheme of local_pages.h: runs before anything
// of the engine starts, since its first profile fixes the schemes it knows.
void RegisterLocalPageScheme();

// Makes the engine read local files through that scheme, and keeps pipes
// and devices from it on every road.
void ServeLocalPages();

// The address the engine loads for an address asked for: a local page or
// text that names no character set through the scheme above, unless it is
// long and asked for by its file:// address; anything else (a folder, whose
// listing only the engine's file:// reading makes, or a page that names its
// character set) as itself.
[[nodiscard]] QUrl AddressToLoad(const QUrl& address);

// A page whose links to local files take the same road; one to a pipe or
// a device is refused, refused told its path when the page itself would
// have gone there.
class LocalPage : public QWebEnginePage {
public:
    LocalPage(QWebEngineProfile* profile, std::function<void(const QString& path)> refused,
              QObject* parent);

    // Calls finished once a load has ended with the page in the character
    // set the program reads it in; a page the engine took in another is
    // loaded again through the address that names it.
    void finishLoad(bool ok, const std::function<void(bool ok)>& finished);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                  int line, const QString& source) override;

private:
    void takeCharset(const QString& taken, const QUrl& address, const QByteArray& charset,
                     const std::function<void(bool ok)>& finished);

    std::function<void(const QString& path)> m_refused;
    // The character set the engine took the page of the current load in, as
    // the page reported it once read; "" until then.
    QString m_taken;
};
