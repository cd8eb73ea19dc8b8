#include "platform/recently_used.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>

#include <glib.h>
#include <memory>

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

void AddRecentlyUsed(const QString& listFile, const QString& path,
                     const RecentDocumentProgram& program) {
    const QByteArray listName = QFile::encodeName(listFile);
    const QString absolute = QFileInfo(path).absoluteFilePath();
    GOwned<gchar> address(
        g_filename_to_uri(QFile::encodeName(absolute).constData(), nullptr, nullptr));
    if (!address)
        return;
    GOwned<gchar> folder(g_path_get_dirname(listName.constData()));
    if (g_mkdir_with_parents(folder.get(), 0700) != 0)
        return;
    GOwned<GBookmarkFile> list = ReadList(listName);
    if (!list)
        return;
    const QByteArray type = QMimeDatabase().mimeTypeForFile(absolute).name().toUtf8();
    g_bookmark_file_set_mime_type(list.get(), address.get(), type.constData());
    GOwned<gchar> executable(g_shell_quote(QFile::encodeName(program.executable).constData()));
    const QByteArray command = QByteArray(executable.get()) + " %u";
    g_bookmark_file_add_application(list.get(), address.get(), program.name.toUtf8().constData(),
                                    command.constData());
    gsize length = 0;
    GOwned<gchar> data(g_bookmark_file_to_data(list.get(), &length, nullptr));
    // The list tells which files the user works on: for the user's eyes only.
    if (data)
        (void)g_file_set_contents_full(listName.constData(), data.get(),
                                       static_cast<gssize>(length), G_FILE_SET_CONTENTS_CONSISTENT,
                                       0600, nullptr);
}
