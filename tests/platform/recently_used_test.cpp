/*
 * Tests for AddRecentlyUsed and RecentlyUsedWriter, which record files in an XBEL bookmark list;
 * each result is read back through GLib's GBookmarkFile. The first test adds two files, then
 * checks the entry count, the MIME type, the exec line and the list's permissions. It then checks
 * that a garbled list, a FIFO and a directory keep their size when given as the list, and that an
 * emptied list is written to. The second test checks that the writer keeps the order of its files,
 * both at a wait and at the end of its scope.
 */
#include "platform/recently_used.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <glib.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

TEST(RecentlyUsed, AddsTheFileBesideOtherEntriesAndLeavesAnUnreadableListAlone) {
    QTemporaryDir dir;
    const QString list = dir.filePath(u"data/recently-used.xbel"_s);
    const QString file = dir.filePath(u"můj dopis.txt"_s), pipe = dir.filePath(u"roura"_s);
    AddRecentlyUsed(list, dir.filePath(u"jiný.png"_s), {u"Jiný"_s, u"/usr/bin/jiny"_s});
    AddRecentlyUsed(list, file, {u"Tarvel Qor"_s, u"/opt/tarvel qor/tarvel"_s});
    g_autoptr(GBookmarkFile) read = g_bookmark_file_new();
    ASSERT_TRUE(g_bookmark_file_load_from_file(read, QFile::encodeName(list), nullptr));
    const QByteArray address = QUrl::fromLocalFile(file).toEncoded();
    g_autofree gchar* type = g_bookmark_file_get_mime_type(read, address, nullptr);
    g_autofree gchar* exec = nullptr; // as the desktop runs it, the address for "%u"
    g_bookmark_file_get_application_info(read, address, "Tarvel Qor", &exec, nullptr, nullptr,
                                         nullptr);
    EXPECT_EQ(g_bookmark_file_get_size(read), 2);
    EXPECT_STREQ(type, "text/plain");
    // The application path holds a space, so it comes back single-quoted, followed by the file's
    // encoded address.
    EXPECT_EQ(QByteArray(exec), "'/opt/tarvel qor/tarvel' " + address);
    // The list must not be readable by group or others.
    EXPECT_FALSE(QFile::permissions(list).testAnyFlags(QFile::ReadGroup | QFile::ReadOther));

    // Three bytes leave a list that cannot be read as XBEL; the FIFO and the directory are not
    // regular files either.
    ASSERT_TRUE(QFile::resize(list, 3) && mkfifo(QFile::encodeName(pipe), 0600) == 0);
    for (const QString& unreadable : {list, pipe, dir.path()}) {
        const qint64 size = QFileInfo(unreadable).size();
        AddRecentlyUsed(unreadable, file, {u"Tarvel Qor"_s, u"tarvel"_s});
        EXPECT_EQ(QFileInfo(unreadable).size(), size) << unreadable.toStdString();
    }
    ASSERT_TRUE(QFile::resize(list, 0)); // an emptied list is a list without entries
    AddRecentlyUsed(list, file, {u"Tarvel Qor"_s, u"tarvel"_s});
    EXPECT_GT(QFileInfo(list).size(), 0);
}

// The files go in beside the caller, every one and in the order given, also
// those given while a write runs; the writer's end finishes them.
TEST(RecentlyUsed, WriterListsEveryFileInTurnAndFinishesAtItsEnd) {
    QTemporaryDir dir;
    const QString list = dir.filePath(u"recently-used.xbel"_s);
    const auto listed = [&list] {
        g_autoptr(GBookmarkFile) read = g_bookmark_file_new();
        (void)g_bookmark_file_load_from_file(read, QFile::encodeName(list), nullptr);
        g_auto(GStrv) uris = g_bookmark_file_get_uris(read, nullptr);
        QStringList addresses;
        // g_bookmark_file_get_uris ends its array with a null pointer, so the loop stops there; a
        // list that fails to load yields an empty list.
        for (gchar** uri = uris; *uri != nullptr; ++uri)
            addresses << QString::fromUtf8(*uri);
        return addresses;
    };
    QStringList given;
    {
        RecentlyUsedWriter writer(list);
        for (int i = 0; i < 40; ++i) {
            const QString file = dir.filePath(u"%1.txt"_s.arg(i));
            given << QUrl::fromLocalFile(file).toString();
            writer.add(file, {u"Tarvel Qor"_s, u"tarvel"_s});
            // After twenty adds, waiting must show exactly those twenty, in order, before more are
            // given.
            if (i == 19) {
                writer.wait();
                EXPECT_EQ(listed(), given);
            }
        }
    }
    // The writer's destructor at the closing brace finishes the twenty files still pending.
    EXPECT_EQ(listed(), given);
}

} // namespace
