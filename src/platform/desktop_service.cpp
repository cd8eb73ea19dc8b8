/*
 * Opens files through QDesktopServices and lists recent documents through a RecentlyUsedWriter
 * made at construction for RecentlyUsedFile(), passing the application's name and path;
 * waitForRecentDocuments blocks on that writer.
 */
#include "platform/desktop_service.h"

#include "platform/recently_used.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

QtDesktopService::QtDesktopService()
    : m_recent(std::make_unique<RecentlyUsedWriter>(RecentlyUsedFile())) {}

QtDesktopService::~QtDesktopService() = default;

bool QtDesktopService::openFile(const QString& path, QWidget*) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void QtDesktopService::addRecentDocument(const QString& path) {
    m_recent->add(path,
                  {QCoreApplication::applicationName(), QCoreApplication::applicationFilePath()});
}

void QtDesktopService::waitForRecentDocuments() {
    m_recent->wait();
}
