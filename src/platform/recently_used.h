#pragma once

#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

// The program as the desktop's recent documents name it: its name, and the
// executable that the desktop starts with a file's address to open it again.
struct RecentDocumentProgram {
    QString name;
    QString executable;
};

// The desktop's list of recently used files, which every GTK and KDE program
// shares: recently-used.xbel in the user's data folder.
[[nodiscard]] QString RecentlyUsedFile();

// Adds the local file at path to the list in listFile, with its type and the
// program that used it, keeping every other program's entries. A list that
// cannot be read or written (a folder, a pipe, a malformed file, no rights)
// is left as it is, silently: the file was used all the same.
void AddRecentlyUsed(const QString& listFile, const QString& path,
                     const RecentDocumentProgram& program);

// Adds files to the list in listFile on a thread of its own, since reading and
// rewriting a long list would hold the window: one write at a time, the files
// in the order given; files given during a write go in together at the next.
// Its end waits for every file given.
class RecentlyUsedWriter {
public:
    explicit RecentlyUsedWriter(QString listFile);
    ~RecentlyUsedWriter();
    RecentlyUsedWriter(const RecentlyUsedWriter&) = delete;
    RecentlyUsedWriter& operator=(const RecentlyUsedWriter&) = delete;

    // A relative path is taken from the current folder now.
    void add(const QString& path, const RecentDocumentProgram& program);
    // Returns once every file given so far has been written (or refused).
    void wait();

    struct Entry {
        QString path;
        RecentDocumentProgram program;
    };

private:
    void writeUntilTheEnd();

    const QString m_listFile;
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<Entry> m_pending;
    bool m_writing = false;
    bool m_ending = false;
    // Started with the first file, so a program that lists none runs no thread.
    std::thread m_thread;
};
