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
// text that names no character set through the scheme above, anything
// else (a folder, whose listing only the engine's file:// reading makes, or
// a page that names its character set) as itself.
[[nodiscard]] QUrl AddressToLoad(const QUrl& address);

// A page whose links to local files take the same road; one to a pipe or
// a device is refused, refused told its path when the page itself would
// have gone there.
class LocalPage : public QWebEnginePage {
public:
    LocalPage(QWebEngineProfile* profile, std::function<void(const QString& path)> refused,
              QObject* parent)
        : QWebEnginePage(profile, parent), m_refused(std::move(refused)) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

private:
    std::function<void(const QString& path)> m_refused;
};
