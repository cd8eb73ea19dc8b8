#include "platform/desktop_service.h"

#include "platform/recently_used.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

bool QtDesktopService::openFile(const QString& path, QWidget*) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void QtDesktopService::addRecentDocument(const QString& path) {
    AddRecentlyUsed(RecentlyUsedFile(), path,
                    {QCoreApplication::applicationName(), QCoreApplication::applicationFilePath()});
}
