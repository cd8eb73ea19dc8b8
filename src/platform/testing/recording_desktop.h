#pragma once

#include "platform/desktop_service.h"

#include <QStringList>

// Opens nothing; records every file handed to the desktop and answers as
// a desktop with (or without) a program for it would, and every file listed
// among its recent documents.
class RecordingDesktop : public DesktopService {
public:
    bool openFile(const QString& path, QWidget*) override {
        opened << path;
        return opens;
    }
    void addRecentDocument(const QString& path) override { recent << path; }

    QStringList opened;
    bool opens = true;
    QStringList recent;
};
