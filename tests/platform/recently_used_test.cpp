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
    EXPECT_EQ(QByteArray(exec), "'/opt/tarvel qor/tarvel' " + address);
    EXPECT_FALSE(QFile::permissions(list).testAnyFlags(QFile::ReadGroup | QFile::ReadOther));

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

} // namespace
