#pragma once

#include <QUrl>
#include <QWebEnginePage>

// Makes the engine know the scheme of local_pages.h: runs before anything
// of the engine starts, since its first profile fixes the schemes it knows.
void RegisterLocalPageScheme();

// Makes the engine read local files through that scheme.
void ServeLocalPages();

// The address the engine loads for an address asked for: a local page or
// text that names no character set through the scheme above, anything
// else (a folder, whose listing only the engine's file:// reading makes, or
// a page that names its character set) as itself.
[[nodiscard]] QUrl AddressToLoad(const QUrl& address);

// A page whose links to local files take the same road.
class LocalPage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
};
