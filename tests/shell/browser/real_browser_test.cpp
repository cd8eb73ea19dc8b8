// The tests that start the real web engine, each reading back its page by
// its title.
#include "core/files/file_io.h"
#include "core/files/special_files.h"
#include "platform/browser/web_view.h"
#include "platform/testing/real_web_engine.h"
#include "platform/testing/test_platform.h"
#include "shell/ProgramState.h"
#include "shell/browser/browser_procedures.h"
#include "shell/browser/frmBrowser.h"
#include "shell/window_instances.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Shows path and waits for it; the browser it is shown in.
frmBrowser* ShownPage(const QString& path) {
    ShowFileInBrowser(path);
    frmBrowser* browser = LoadedWindowIfAny<frmBrowser>();
    if (browser == nullptr)
        return nullptr;
    QSignalSpy finished(&browser->brwWebBrowser(), &WebView::loadFinished);
    EXPECT_TRUE(finished.wait(60000));
    EXPECT_TRUE(!finished.isEmpty() && finished.front().front().toBool());
    return browser;
}

TEST(RealBrowser, ShowsALocalPageWhoseFolderNameHoldsABlankAndAHash) {
    SKIP_WHERE_THE_WEB_ENGINE_FAILS_THE_SANITIZER();
    TestPlatform platform;
    RealWebEngine engine;
    Program() = ProgramState{};
    QTemporaryDir folder(QDir::tempPath() + u"/tvq page #1 XXXXXX"_s);
    ASSERT_TRUE(folder.isValid());
    const QString page = folder.filePath(u"stránka 50%.html"_s);
    WriteFileAtomically(page, "<html><head><meta charset=\"utf-8\"><title>Zku\xc5\xa1"
                              "ebn\xc3\xad</title></head><body>x</body></html>");

    frmBrowser* browser = ShownPage(page);
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->windowTitle(), u"HTML testovací browser (Zkušební)"_s);
    EXPECT_EQ(QUrl(browser->brwWebBrowser().locationUrl()).toLocalFile(), page);
    EXPECT_EQ(browser->cboAddress()->itemText(0), browser->brwWebBrowser().locationUrl());
    delete browser;
    Program() = ProgramState{};
}

// A page gets of a local file what a file:// address gives: of a file of
// the system's own no more than the size it claims (none), what one holds
// that claims more than it holds, and nothing of a pipe, on the road of the
// page's own address or of a file:// one.
TEST(RealBrowser, APageReadsNoMoreOfALocalFileThanItsSizeAndNothingOfAPipe) {
    SKIP_WHERE_THE_WEB_ENGINE_FAILS_THE_SANITIZER();
    TestPlatform platform;
    RealWebEngine engine;
    Program() = ProgramState{};
    QTemporaryDir folder;
    const QString pipe = folder.filePath(u"pipe"_s);
    ASSERT_TRUE(MakeSpecialFile(pipe, SpecialFile::Pipe));
    const QString page = folder.filePath(u"page.html"_s);
    const QString fileAddress = QUrl::fromLocalFile(pipe).toString();
    WriteFileAtomically(page,
                        "<img src='pipe'><img src='" + fileAddress.toUtf8() + "'><iframe src='" +
                            fileAddress.toUtf8() +
                            "'></iframe><script>const x = new XMLHttpRequest();"
                            "x.open('GET', '/proc/self/environ', false); x.send();"
                            "const y = new XMLHttpRequest();"
                            "y.open('GET', '/sys/devices/system/cpu/online', false); y.send();"
                            "document.title = 'environ ' + x.responseText.length +"
                            "' online ' + y.responseText.trim();</script>");
    QFile online(u"/sys/devices/system/cpu/online"_s);
    if (!online.open(QIODevice::ReadOnly) || online.peek(4096).size() >= online.size())
        GTEST_SKIP() << "no sysfs file here holds less than its size says";
    const QString cpus = QString::fromLatin1(online.readAll().trimmed());
    RunGuarded(pipe, SpecialFile::Pipe, [&] {
        frmBrowser* browser = ShownPage(page);
        ASSERT_NE(browser, nullptr);
        EXPECT_EQ(browser->windowTitle(),
                  u"HTML testovací browser (environ 0 online %1)"_s.arg(cpus));
        delete browser;
    });
    Program() = ProgramState{};
}

} // namespace
