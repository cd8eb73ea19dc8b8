#pragma once

#include <QString>
#include <memory>

class QWidget;
class RecentlyUsedWriter;

// The desktop's own programs and lists: a file opened in whatever program is
// registered for its type, and the desktop's recent documents.
class DesktopService {
public:
    virtual ~DesktopService() = default;
    // Hands the local file to the desktop; false when nothing opened it.
    virtual bool openFile(const QString& path, QWidget* owner) = 0;
    // Lists the local file, just opened or written, among the desktop's
    // recent documents; a failure is silent.
    virtual void addRecentDocument(const QString& path) = 0;
};

// The recent documents are written beside the window; its end waits for them.
class QtDesktopService : public DesktopService {
public:
    QtDesktopService();
    ~QtDesktopService() override;
    QtDesktopService(const QtDesktopService&) = delete;
    QtDesktopService& operator=(const QtDesktopService&) = delete;

    bool openFile(const QString& path, QWidget* owner) override;
    void addRecentDocument(const QString& path) override;
    // Returns once every file listed so far is written to the recent list.
    void waitForRecentDocuments();

private:
    std::unique_ptr<RecentlyUsedWriter> m_recent;
};
