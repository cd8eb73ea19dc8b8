// Help and the two previews of the current document.
#include "core/files/file_io.h"
#include "core/files/special_files.h"
#include "core/text/ansi_code_page.h"
#include "platform/surface/RichEditSurface.h"
#include "platform/testing/test_platform.h"
#include "shell/ProgramState.h"
#include "shell/browser/frmBrowser.h"
#include "shell/command_registry.h"
#include "shell/main_window/MainForm.h"
#include "shell/main_window/MainMenu.h"
#include "shell/main_window/Toolbar.h"
#include "shell/shell_commands.h"
#include "shell/window_instances.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Fixture shared by every test in this file. The test platform records web views, message boxes
// and desktop opens, and the main form is built over the command registry. Each test gets its own
// temporary folder, which serves as the program folder.
class Previews : public ::testing::Test {
protected:
    Previews() {
        // Registers the shell commands into the same registry object the form was constructed
        // with; the menu actions that run() triggers are looked up through that form.
        RegisterShellCommands(commands);
        // Global program state is reset so nothing from an earlier test carries over. AppFolder is
        // given a trailing slash, so the help page is expected at the folder path plus the file
        // name.
        Program() = ProgramState{};
        Program().AppFolder = folder.path() + u"/"_s;
    }
    ~Previews() override {
        // Unloads the form's windows, including any browser a test opened, before the global state
        // is reset. This way the next test finds no loaded frmBrowser.
        platform.unloadWindows(&form);
        Program() = ProgramState{};
    }

    // Goes through the form's menu action, the same route a menu click takes.
    void run(MenuId id) { form.menu().action(id)->trigger(); }
    // The local file the browser was last sent to.
    QString shownFile() {
        // Returns an empty string when no web view was ever created, so tests can compare the
        // result without a null check.
        return platform.webViews.latest ? platform.webViews.latest->navigations.last().toLocalFile()
                                        : QString();
    }
    // Writes the bytes into the temporary folder and makes that path the current document, which
    // turns the document into a saved one for the preview commands. Returns the full path.
    QString savedFile(const QString& name, const QByteArray& bytes) {
        const QString path = folder.filePath(name);
        WriteFileAtomically(path, bytes);
        Program().CurrentFilePath = path;
        return path;
    }

    // Members are destroyed in reverse order: the form goes first, before the registry and
    // platform it was built with, and the folder goes last.
    QTemporaryDir folder;
    TestPlatform platform;
    CommandRegistry commands;
    MainForm form{commands};
};

// The test never writes tarvel.html, yet Help still navigates to it and shows the browser window.
TEST_F(Previews, HelpShowsThePageOfTheProgramFolderEvenWhenMissing) {
    run(MenuId::mnuhlp);
    EXPECT_EQ(shownFile(), folder.filePath(u"tarvel.html"_s));
    ASSERT_NE(LoadedWindowIfAny<frmBrowser>(), nullptr);
    EXPECT_TRUE(LoadedWindowIfAny<frmBrowser>()->isVisible());
}

// Both toolbar keys must start enabled. Help shows the help page, while Browser shows the saved
// current document itself.
TEST_F(Previews, ToolbarHelpAndBrowserButtonsShowTheBrowser) {
    for (const QString& key : {u"Help"_s, u"Browser"_s})
        EXPECT_TRUE(form.Toolbar1()->button(key)->isEnabled()) << key.toStdString();
    form.Toolbar1()->ButtonClick(u"Help"_s);
    EXPECT_EQ(shownFile(), folder.filePath(u"tarvel.html"_s));
    const QString path = savedFile(u"a.html"_s, "<P>a</P>");
    form.Toolbar1()->ButtonClick(u"Browser"_s);
    EXPECT_EQ(shownFile(), path);
}

// A page that names no charset, or one that cannot hold its text, is written
// in UTF-8 with its mark, which every browser honours; any other in the
// charset it names, whatever the document's own encoding.
TEST_F(Previews, InternalPreviewOfAnUntitledDocumentShowsItsTextAsAPage) {
    const QString plain = u"<P>Žluťoučký\r\nkůň</P>"_s;
    const QString named = u"<meta charset=windows-1250><P>kůň</P>"_s;
    const QString utf8 = u"<meta charset=\"utf-8\"><P>Příliš žluťoučký kůň</P>"_s;
    const QString iso = u"<meta charset=iso-8859-2><P>š „ž“</P>"_s;
    // Expected bytes per case. The plain page names no charset, so it gets the UTF-8 mark. The
    // windows-1250 page is encoded by EncodeAnsi. The utf-8 page gets no mark. The iso-8859-2 page
    // holds „ and “, which that charset lacks, so it falls back to the marked UTF-8.
    const std::pair<QString, QByteArray> cases[] = {
        {plain, "\xEF\xBB\xBF" + plain.toUtf8()},
        {named, EncodeAnsi(named)},
        {utf8, utf8.toUtf8()},
        {iso, "\xEF\xBB\xBF" + iso.toUtf8()},
    };
    for (const auto& [text, bytes] : cases) {
        form.surface().setText(text);
        run(MenuId::Mnu_Internal_Browser);
        const QString shown = shownFile();
        EXPECT_TRUE(shown.endsWith(u".html"_s));
        // Each copy must be a temporary .html file whose name starts with tvq. It is removed after
        // its case, so the next case starts without it.
        EXPECT_EQ(QFileInfo(shown).fileName().left(3), u"tvq"_s);
        EXPECT_EQ(ReadWholeFile(shown), bytes) << text.toStdString();
        QFile::remove(shown);
    }
}

TEST_F(Previews, InternalPreviewOfASavedDocumentShowsTheFileAsSaved) {
    // The blank and '#' in the name check that the path survives the trip to a web address and
    // back. The surface text is then changed, yet the file on disk is what is shown, and it is not
    // rewritten.
    const QString path = savedFile(u"strana #1.html"_s, "<P>saved</P>");
    form.surface().setText(u"<P>changed</P>"_s);
    run(MenuId::Mnu_Internal_Browser);
    EXPECT_EQ(shownFile(), path);
    EXPECT_EQ(ReadWholeFile(path), QByteArray("<P>saved</P>"));
}

TEST_F(Previews, PreviewThatCannotBeWrittenIsReportedAndNotShown) {
    const QByteArray before = qgetenv("TMPDIR");
    // Qt takes its temporary path from TMPDIR on Unix, so pointing it at a folder that does not
    // exist makes writing the copy fail. The old value is restored only after both commands have
    // run.
    qputenv("TMPDIR", QFile::encodeName(folder.filePath(u"missing/folder"_s)));
    form.surface().setText(u"<P>x</P>"_s);
    run(MenuId::Mnu_Internal_Browser);
    run(MenuId::mnutest);
    qputenv("TMPDIR", before);
    EXPECT_EQ(LoadedWindowIfAny<frmBrowser>(), nullptr);
    EXPECT_TRUE(platform.desktop.opened.isEmpty());
    // One error box per command: neither the internal nor the desktop preview shows anything.
    ASSERT_EQ(platform.messageBox.shown.size(), 2);
    EXPECT_EQ(platform.messageBox.shown.front().request.title, u"Chyba"_s);
}

TEST_F(Previews, DesktopPreviewOfAnUntitledDocumentOpensItsCopyWithoutAsking) {
    form.surface().setText(u"<B>x</B>"_s);
    run(MenuId::mnutest);
    EXPECT_TRUE(platform.messageBox.shown.isEmpty());
    ASSERT_EQ(platform.desktop.opened.size(), 1);
    EXPECT_TRUE(platform.desktop.opened.front().endsWith(u".html"_s));
    // An untitled document gets no question. Its copy carries the UTF-8 mark followed by the text.
    EXPECT_EQ(ReadWholeFile(platform.desktop.opened.front()), QByteArray("\xEF\xBB\xBF<B>x</B>"));
    QFile::remove(platform.desktop.opened.front());
}

// A saved page is named as itself, not as a temporary file.
TEST_F(Previews, DesktopPreviewWithNoProgramForPagesSaysWhereThePageIs) {
    // The desktop reports that it could not open the page. The first run, on untitled text, gives
    // a notice naming "dočasném souboru" and the temporary path. The second, on a saved page
    // answered Yes, names "souboru" and the saved path. That makes three boxes: notice, question,
    // notice.
    platform.desktop.opens = false;
    form.surface().setText(u"<B>x</B>"_s);
    run(MenuId::mnutest);
    const QString page = savedFile(u"page.html"_s, "saved");
    platform.messageBox.queue(MessageBoxAnswer::Yes);
    run(MenuId::mnutest);
    ASSERT_EQ(platform.desktop.opened.size(), 2);
    ASSERT_EQ(platform.messageBox.shown.size(), 3);
    const MessageBoxRequest& notice = platform.messageBox.shown.front().request;
    const QString told = u"Stránku se nepodařilo zobrazit: v systému není nastaven žádný "
                         "program pro otevírání stránek HTML.\r\nStránka je uložena v %1 "
                         "\"%2\"."_s;
    EXPECT_EQ(notice.text, told.arg(u"dočasném souboru"_s, platform.desktop.opened.front()));
    EXPECT_EQ(notice.icon, MessageBoxIcon::Exclamation);
    EXPECT_EQ(platform.messageBox.shown.back().request.text, told.arg(u"souboru"_s, page));
    QFile::remove(platform.desktop.opened.front());
}

// Asked whether to show the saved version: a page itself, anything else
// only as a page copy, never the file itself to run.
TEST_F(Previews, DesktopPreviewOfASavedDocumentAsksFirst) {
    struct Case {
        const char* name;
        QString file;
        MessageBoxAnswer answer;
        bool opensTheFileItself;
        QByteArray shown;
    };
    // A page answered Yes opens the file itself. A script answered Yes opens a page copy of its
    // saved bytes without a mark. A page answered No opens a marked copy of the edited text.
    const Case cases[] = {
        {"saved page, yes", u"page.html"_s, MessageBoxAnswer::Yes, true, "saved"},
        {"saved script, yes", u"run.bat"_s, MessageBoxAnswer::Yes, false, "saved"},
        {"saved page, no", u"page.htm"_s, MessageBoxAnswer::No, false,
         "\xEF\xBB\xBF"
         "edited"},
    };
    for (const Case& c : cases) {
        // The recorders are cleared per case, so front() refers to this case's question and open.
        platform.desktop.opened.clear();
        platform.messageBox.shown.clear();
        const QString path = savedFile(c.file, "saved");
        form.surface().setText(u"edited"_s);
        platform.messageBox.queue(c.answer);
        run(MenuId::mnutest);
        ASSERT_EQ(platform.messageBox.shown.size(), 1) << c.name;
        const MessageBoxRequest& question = platform.messageBox.shown.front().request;
        EXPECT_EQ(question.text, u"Soubor je uložen, zobrazit uloženou verzi ?"_s);
        EXPECT_EQ(question.title, u"Nový"_s);
        EXPECT_EQ(question.buttons, MessageBoxButtons::YesNo);
        EXPECT_EQ(question.icon, MessageBoxIcon::Exclamation);
        ASSERT_EQ(platform.desktop.opened.size(), 1) << c.name;
        const QString opened = platform.desktop.opened.front();
        EXPECT_EQ(opened == path, c.opensTheFileItself) << c.name;
        EXPECT_TRUE(opened.endsWith(u".html"_s) || opened.endsWith(u".htm"_s)) << c.name;
        EXPECT_EQ(ReadWholeFile(opened), c.shown) << c.name;
        if (opened != path)
            QFile::remove(opened);
    }
}

// Each page or text handed to a browser is a temporary file. Those only this
// program reads go when it ends; those handed to the desktop's browser stay,
// as it may read or reload them later. A file of the same kind that this run
// did not make stays too.
TEST_F(Previews, OnlyTheTemporaryFilesThisRunReadsItselfGoAtTheEnd) {
    // Every file made goes into a folder this test owns. The folder sits beside a tvq-named file
    // written beforehand, which stands for another run's file and must survive.
    QTemporaryDir temp;
    const TempFolderOverride tempFolder(temp.path());
    const QString othersFile = temp.filePath(u"tvqAbCdEf.html"_s);
    WriteFileAtomically(othersFile, "another instance");
    const std::tuple<const char*, MenuId, bool> makers[] = {
        {"checkpoint view", MenuId::mnu_chp_v, false},
        {"preview", MenuId::Mnu_Internal_Browser, false},
        {"Testuj html", MenuId::mnutest, false},
        {"Testuj html of a saved script", MenuId::mnutest, true},
    };
    QStringList made;
    for (const auto& [name, id, ofASavedFile] : makers) {
        if (ofASavedFile) {
            savedFile(u"run.bat"_s, "saved");
            platform.messageBox.queue(MessageBoxAnswer::Yes); // show the saved version
        }
        run(id);
        // The desktop command's file is found among the desktop opens; the others are found in the
        // browser's last navigation.
        made << (id == MenuId::mnutest ? platform.desktop.opened.last() : shownFile());
        EXPECT_EQ(QFileInfo(made.last()).absolutePath(), temp.path()) << name;
        EXPECT_TRUE(QFileInfo::exists(made.last())) << name;
    }

    RemoveTempFiles();

    // After RemoveTempFiles a made file exists exactly when it was handed to the desktop. So the
    // checkpoint view and preview copies go, while both Testuj html copies stay.
    for (const QString& file : made)
        EXPECT_EQ(QFileInfo::exists(file), platform.desktop.opened.contains(file))
            << file.toStdString();
    EXPECT_TRUE(QFileInfo::exists(othersFile));
}

} // namespace
