#include "platform/recently_used.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>

#include <glib.h>
#include <memory>
#include <utility>

namespace {

// GLib's own types, freed when they go out of scope.
struct GFreeDeleter {
    void operator()(gchar* text) const { g_free(text); }
    void operator()(GBookmarkFile* list) const { g_bookmark_file_free(list); }
};
template <typename T> using GOwned = std::unique_ptr<T, GFreeDeleter>;

// The list as it stands, or an empty one where there is none yet (or an empty
// file); nothing when a list is there but cannot be read or is kept from
// writing, so it is never overwritten. Anything but a regular file is not
// read at all: a pipe would block, and a link to /dev/null says "no list".
GOwned<GBookmarkFile> ReadList(const QByteArray& listFile) {
    GOwned<GBookmarkFile> list(g_bookmark_file_new());
    const QFileInfo info(QFile::decodeName(listFile));
    if (!info.exists() && !info.isSymLink())
        return list;
    if (!info.isFile() || !info.isWritable())
        return nullptr;
    if (info.size() == 0)
        return list;
    if (!g_bookmark_file_load_from_file(list.get(), listFile.constData(), nullptr))
        return nullptr;
    return list;
}

} // namespace

QString RecentlyUsedFile() {
    return QFile::decodeName(g_get_user_data_dir()) + QStringLiteral("/recently-used.xbel");
}

namespace {

// Adds the entries to the list in their order, reading and writing it once.
void AddAll(const QString& listFile, const std::vector<RecentlyUsedWriter::Entry>& entries) {
    const QByteArray listName = QFile::encodeName(listFile);
    GOwned<gchar> folder(g_path_get_dirname(listName.constData()));
    if (g_mkdir_with_parents(folder.get(), 0700) != 0)
        return;
    GOwned<GBookmarkFile> list = ReadList(listName);
    if (!list)
        return;
    const QMimeDatabase types;
    for (const auto& [path, program] : entries) {
        GOwned<gchar> address(
            g_filename_to_uri(QFile::encodeName(path).constData(), nullptr, nullptr));
        if (!address)
            continue;
        const QByteArray type = types.mimeTypeForFile(path).name().toUtf8();
        g_bookmark_file_set_mime_type(list.get(), address.get(), type.constData());
        GOwned<gchar> executable(g_shell_quote(QFile::encodeName(program.executable).constData()));
        const QByteArray command = QByteArray(executable.get()) + " %u";
        g_bookmark_file_add_application(list.get(), address.get(),
                                        program.name.toUtf8().constData(), command.constData());
    }
    gsize length = 0;
    GOwned<gchar> data(g_bookmark_file_to_data(list.get(), &length, nullptr));
    // The list tells which files the user works on: for the user's eyes only.
    if (data)
        (void)g_file_set_contents_full(listName.constData(), data.get(),
                                       static_cast<gssize>(length), G_FILE_SET_CONTENTS_CONSISTENT,
                                       0600, nullptr);
}

} // namespace

void AddRecentlyUsed(const QString& listFile, const QString& path,
                     const RecentDocumentProgram& program) {
    AddAll(listFile, {{QFileInfo(path).absoluteFilePath(), program}});
}

RecentlyUsedWriter::RecentlyUsedWriter(QString listFile) : m_listFile(std::move(listFile)) {}

RecentlyUsedWriter::~RecentlyUsedWriter() {
    {
        const std::lock_guard lock(m_lock);
        m_ending = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void RecentlyUsedWriter::add(const QString& path, const RecentDocumentProgram& program) {
    const std::lock_guard lock(m_lock);
    m_pending.push_back({QFileInfo(path).absoluteFilePath(), program});
    if (!m_thread.joinable())
        m_thread = std::thread([this] { writeUntilTheEnd(); });
    m_changed.notify_all();
}

void RecentlyUsedWriter::wait() {
    std::unique_lock lock(m_lock);
    m_changed.wait(lock, [this] { return m_pending.empty() && !m_writing; });
}

void RecentlyUsedWriter::writeUntilTheEnd() {
    std::unique_lock lock(m_lock);
    for (;;) {
        m_changed.wait(lock, [this] { return m_ending || !m_pending.empty(); });
        if (m_pending.empty())
            return;
        const std::vector<Entry> entries = std::exchange(m_pending, {});
        m_writing = true;
        lock.unlock();
        AddAll(m_listFile, entries);
        lock.lock();
        m_writing = false;
        m_changed.notify_all();
    }
}
