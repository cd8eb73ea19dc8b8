/*
 * Tests how documents are opened, saved, reloaded and re-encoded, driving the main form and the
 * shell's free functions against a test platform that records message boxes, file dialogs and
 * desktop recent-file calls. Each test starts from a fresh ProgramState, a form built on a
 * registry filled by RegisterShellCommands, and a temporary folder. Files are written as raw bytes
 * and read back with ReadWholeFile, so every save is checked byte for byte. Message box answers
 * must be queued before the action that asks, and the recorded boxes are inspected afterwards. A
 * trailing '*' in the window caption marks a modified document.
 */
#include "shell/files/document_files.h"

#include "core/files/file_io.h"
#include "core/text/ansi_code_page.h"
#include "core/text/document_encoding.h"
#include "platform/surface/RichEditSurface.h"
#include "platform/testing/test_platform.h"
#include "shell/ProgramState.h"
#include "shell/command_registry.h"
#include "shell/main_window/DocumentTabs.h"
#include "shell/main_window/MainForm.h"
#include "shell/main_window/MainMenu.h"
#include "shell/main_window/Toolbar.h"
#include "shell/shell_commands.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Fixture giving each test its own temporary folder, command registry, test platform and main
// form.
class DocumentFiles : public ::testing::Test {
protected:
    // Program state is reset before the form is built, so no test sees another's settings;
    // setCaption then starts each test with an untitled document whose caption has no '*'.
    DocumentFiles() {
        Program() = ProgramState{};
        RegisterShellCommands(commands);
        form = new MainForm(commands);
        form->documents().setCaption(QString(), false);
    }
    // The form is deleted while the platform and registry members still exist; clearing the
    // recent-menu filler drops any callback a test installed that captures that test's locals.
    ~DocumentFiles() override {
        delete form;
        SetRecentMenuFiller({});
    }

    // Every file lives inside the temporary folder, which is removed when the fixture is
    // destroyed.
    [[nodiscard]] QString path(const QString& name) const { return folder.filePath(name); }
    // ASSERT_TRUE in a void helper only leaves this helper on failure; the failure is still
    // recorded for the test.
    void writeFile(const QString& name, const QByteArray& bytes) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    EditorSurface& surface() { return form->surface(); }
    // Gives an empty string when no box was shown, so comparisons fail instead of reading past an
    // empty list.
    [[nodiscard]] QString lastBoxText() const {
        return platform.messageBox.shown.isEmpty() ? QString()
                                                   : platform.messageBox.shown.back().request.text;
    }
    [[nodiscard]] QString caption() const { return form->windowTitle(); }
    // Reads the first slot of the settings' recent list, which is the newest entry in
    // RecentListMovesInsertsAndDrops.
    [[nodiscard]] QString recent1() const { return Program().Settings.RecentFiles.front(); }

    // Declared first, so it is destroyed after every other member.
    QTemporaryDir folder;
    CommandRegistry commands;
    TestPlatform platform;
    MainForm* form = nullptr;
};

// LargestDocumentSize - 2 bytes of 'x' plus CRLF come to exactly LargestDocumentSize bytes, and
// textLength equals that, so the CR and LF count as two characters; the second file is one byte
// longer.
TEST_F(DocumentFiles, OpensTheLargestDocumentButNotOneByteMore) {
    const QString big = path(u"big.txt"_s);
    writeFile(u"big.txt"_s, QByteArray(LargestDocumentSize - 2, 'x') + "\r\n");
    writeFile(u"bigger.txt"_s, QByteArray(LargestDocumentSize + 1, 'y'));

    OpenDocument(big);
    EXPECT_EQ(surface().textLength(), LargestDocumentSize);
    // The caption holds the full path, while the tab shows the file name and keeps the full path
    // as its tooltip.
    EXPECT_EQ(caption(), u"Tarvel Qor (%1)"_s.arg(big));
    EXPECT_EQ(form->FileTab()->tabText(0), u"big.txt"_s);
    EXPECT_EQ(form->FileTab()->tabToolTip(0), big);

    // The refused file leaves the current path and the loaded text exactly as they were.
    OpenDocument(path(u"bigger.txt"_s));
    EXPECT_EQ(lastBoxText(), u"Nelze otevřít %1, Soubor příliš velký"_s.arg(path("bigger.txt")));
    EXPECT_EQ(Program().CurrentFilePath, big);
    EXPECT_EQ(surface().textLength(), LargestDocumentSize);
}

// A name that does not exist and a folder opened as a file each show one box, and neither touches
// the text or the current path.
TEST_F(DocumentFiles, MissingAndUnreadableFilesAreToldAndChangeNothing) {
    surface().setText(u"keep"_s);
    OpenDocument(path(u"none.txt"_s));
    EXPECT_EQ(lastBoxText(), u"Soubor %1 nenalezen!"_s.arg(path("none.txt")));

    // The folder exists but cannot be read as a document, so this box is titled Chyba rather than
    // reporting a missing file.
    OpenDocument(folder.path());
    ASSERT_EQ(platform.messageBox.shown.size(), 2);
    EXPECT_EQ(platform.messageBox.shown.back().request.title, u"Chyba"_s);
    EXPECT_EQ(surface().text(), u"keep"_s);
    EXPECT_EQ(Program().CurrentFilePath, QString());
}

// The text mixes LF, lone CR and CRLF; the saved bytes equal EncodeAnsi of that text, so the save
// leaves line ends as they are.
TEST_F(DocumentFiles, SaveWritesTheExactBytesAndMakesThePathCurrent) {
    const QString kun = path(u"kun.txt"_s);
    const QString text = DecodeAnsi("Žluťoučký\nkůň\rúpěl\r\n");
    surface().setText(text);
    // setText alone marks the document modified.
    ASSERT_TRUE(caption().endsWith(u'*'));
    SaveDocument(kun, surface().text());
    EXPECT_EQ(ReadWholeFile(kun), EncodeAnsi(text));
    EXPECT_EQ(caption(), u"Tarvel Qor (%1)"_s.arg(kun));
    EXPECT_EQ(recent1(), kun);

    // Saving again asks, even for the document's own path; No writes nothing.
    surface().setText(u"changed"_s);
    platform.messageBox.queue(MessageBoxAnswer::No);
    SaveDocument(kun, surface().text());
    // The question is shown and No is taken, so the file keeps the first save's bytes.
    EXPECT_TRUE(lastBoxText().startsWith(u"Opravdu uložit "_s));
    EXPECT_EQ(ReadWholeFile(kun), EncodeAnsi(text));
    // Only the first save reached the desktop recent list.
    EXPECT_EQ(platform.desktop.recent, QStringList{kun});
}

// A page pasted into a new tab is first saved in the charset it declares, so
// that browsers show what it says; where that cannot hold it, as before.
TEST_F(DocumentFiles, AnUntitledPageIsFirstSavedInTheCharsetItDeclares) {
    // The first two pages can be held by the charset they declare; the third declares iso-8859-2
    // but holds characters the test expects to be written by EncodeAnsi under windows-1250.
    const QString utf8 = u"<meta charset=utf-8>Příliš žluťoučký kůň"_s;
    const QString quoted = u"<meta charset=iso-8859-2>š„ž“"_s;
    const struct {
        QString text;
        QByteArray saved;
        QString shown;
    } cases[] = {
        {utf8, utf8.toUtf8(), u"UTF-8"_s},
        {u"<meta charset=iso-8859-2>šž"_s, "<meta charset=iso-8859-2>\xB9\xBE", u"ISO-8859-2"_s},
        {quoted, EncodeAnsi(quoted), u"windows-1250"_s}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        // Each case starts untitled, unmodified and set to Windows1250, so only the page's
        // declaration can change the encoding written.
        form->documents().setCaption(QString(), false);
        form->documents().setEncoding(DocumentEncoding::Windows1250);
        surface().setText(c.text);
        // Each file is named after the encoding the case expects, so no case overwrites another's
        // file.
        SaveDocument(path(c.shown), surface().text());
        EXPECT_EQ(ReadWholeFile(path(c.shown)), c.saved);
        EXPECT_EQ(form->EncodingPanel()->text(), c.shown);
    }
}

// Saving into a folder that does not exist must fail without changing which file is current, its
// modified mark or either recent list.
TEST_F(DocumentFiles, AFailedSaveIsReportedAndNeverShownAsSaved) {
    writeFile(u"old.txt"_s, "old");
    OpenDocument(path(u"old.txt"_s));
    surface().setText(u"new text"_s);
    const QString unwritable = path(u"missing/folder/x.txt"_s);
    SaveDocument(unwritable, surface().text());

    EXPECT_EQ(platform.messageBox.shown.back().request.title, u"Chyba"_s);
    EXPECT_EQ(Program().CurrentFilePath, path(u"old.txt"_s));
    EXPECT_TRUE(caption().endsWith(u'*'));
    EXPECT_EQ(ReadWholeFile(path(u"old.txt"_s)), QByteArray("old"));
    EXPECT_NE(recent1(), unwritable);
    EXPECT_EQ(platform.desktop.recent, QStringList{path(u"old.txt"_s)});
}

// With nothing selected no save dialog is opened at all; the dialog runs only once there is a
// selection.
TEST_F(DocumentFiles, SaveSelectionWritesOnlyTheSelectionAndKeepsTheDocument) {
    surface().setText(u"jedna dva"_s);
    SaveSelectionAs();
    EXPECT_TRUE(platform.fileDialogs.saveRequests.isEmpty());

    // Selection start 6 and length 3 pick "dva" from "jedna dva".
    surface().setSelStart(6);
    surface().setSelLength(3);
    platform.fileDialogs.saveAnswers << path(u"vyber.txt"_s);
    SaveSelectionAs();
    EXPECT_EQ(ReadWholeFile(path(u"vyber.txt"_s)), QByteArray("dva"));
    // Saving a selection makes its file recent but never current: the document stays untitled.
    EXPECT_EQ(Program().CurrentFilePath, QString());
    EXPECT_EQ(recent1(), path(u"vyber.txt"_s));
    EXPECT_EQ(platform.desktop.recent, QStringList{path(u"vyber.txt"_s)});
}

// The opened file is unmodified, yet NewDocument still asks, and No returns false and keeps the
// text.
TEST_F(DocumentFiles, NewDocumentEmptiesTheTabOnlyAfterYes) {
    writeFile(u"a.txt"_s, "abc");
    OpenDocument(path(u"a.txt"_s));
    platform.messageBox.queue(MessageBoxAnswer::No);
    EXPECT_FALSE(NewDocument());
    EXPECT_EQ(surface().text(), u"abc"_s);

    platform.messageBox.queue(MessageBoxAnswer::Yes);
    EXPECT_TRUE(NewDocument());
    EXPECT_EQ(surface().text(), QString());
    // Yes leaves an empty caption path and an empty tab title and tooltip, while the recent list
    // keeps the file that was open.
    EXPECT_EQ(caption(), u"Tarvel Qor ()"_s);
    EXPECT_EQ(form->FileTab()->tabText(0), QString());
    EXPECT_EQ(form->FileTab()->tabToolTip(0), QString());
    EXPECT_EQ(recent1(), path(u"a.txt"_s));
}

// Fills all ten slots with /f1 to /f10, then checks that an existing entry moves to the front, a
// new one is inserted with the last entry dropped, and an empty path changes nothing.
TEST_F(DocumentFiles, RecentListMovesInsertsAndDrops) {
    auto& list = Program().Settings.RecentFiles;
    for (int i = 0; i < 10; ++i)
        list[i] = u"/f%1"_s.arg(i + 1);
    const auto listed = [&list] { return QStringList(list.begin(), list.end()).join(u' '); };
    int fills = 0;
    // Counts refills of the recent menu; the total of 2 shows that the empty path triggers none.
    SetRecentMenuFiller([&fills](const std::array<QString, 10>&) { ++fills; });

    AddRecentFile(u"/f4"_s);
    EXPECT_EQ(listed(), u"/f4 /f1 /f2 /f3 /f5 /f6 /f7 /f8 /f9 /f10"_s);
    // A path differing only in case is another file; the full list drops its last.
    AddRecentFile(u"/F4"_s);
    EXPECT_EQ(listed(), u"/F4 /f4 /f1 /f2 /f3 /f5 /f6 /f7 /f8 /f9"_s);
    AddRecentFile(QString());
    EXPECT_EQ(listed(), u"/F4 /f4 /f1 /f2 /f3 /f5 /f6 /f7 /f8 /f9"_s);
    EXPECT_EQ(fills, 2);
}

// Entries are numbered from 1, so number 2 opens slot 1, and number 11 is past the ten slots and
// leaves the text alone.
TEST_F(DocumentFiles, RecentEntriesOpenByNumber) {
    writeFile(u"b.txt"_s, "bbb");
    Program().Settings.RecentFiles[1] = path(u"b.txt"_s);
    OpenRecentFile(2);
    EXPECT_EQ(surface().text(), u"bbb"_s);
    OpenRecentFile(11);
    EXPECT_EQ(surface().text(), u"bbb"_s);
}

// Unsaved text is never replaced without the user's word, whichever way the
// file is opened; an unmodified document opens without a question.
TEST_F(DocumentFiles, OpeningOverUnsavedTextAsksFirstAndNoChangesNothing) {
    writeFile(u"novy.txt"_s, EncodeAnsi(u"nový"_s));
    const QString opened = path(u"novy.txt"_s);
    // Three ways of opening a file that must all ask the same question over unsaved text.
    struct Opener {
        const char* name;
        std::function<void()> open;
    };
    const Opener openers[] = {
        {"open dialog",
         [&] {
             // The queued answer is what the open dialog returns when the menu entry shows it.
             platform.fileDialogs.openAnswers << opened;
             form->menu().action(MenuId::mnu_open_st)->trigger();
         }},
        {"recent entry",
         [&] {
             Program().Settings.RecentFiles[0] = opened;
             OpenRecentFile(1);
         }},
        {"toolbar recent menu",
         [&] {
             // AddRecentFile puts the file in first place, which the toolbar's recent item 1 then
             // opens.
             AddRecentFile(opened);
             form->Toolbar1()->recentItem(1)->trigger();
         }},
    };
    for (const Opener& opener : openers) {
        SCOPED_TRACE(opener.name);
        // Each route starts untitled and modified, with earlier boxes cleared, so the box counts
        // below belong to this route alone.
        Program().CurrentFilePath.clear();
        form->documents().setCaption(QString(), false);
        surface().setText(u"rozepsáno"_s);
        ASSERT_TRUE(caption().endsWith(u'*'));
        // Kept to show that answering No leaves the tab's tooltip unchanged.
        const QString toolTip = form->FileTab()->tabToolTip(0);
        platform.messageBox.shown.clear();

        platform.messageBox.queue(MessageBoxAnswer::No);
        opener.open();
        ASSERT_EQ(platform.messageBox.shown.size(), 1);
        const MessageBoxRequest& question = platform.messageBox.shown.front().request;
        EXPECT_EQ(question.text, u"Dokument není uložen. Opravdu ho nahradit?"_s);
        EXPECT_EQ(question.title, u"Otevřít"_s);
        EXPECT_EQ(question.buttons, MessageBoxButtons::YesNo);
        EXPECT_EQ(question.icon, MessageBoxIcon::Exclamation);
        EXPECT_EQ(surface().text(), u"rozepsáno"_s);
        EXPECT_EQ(caption(), u"Tarvel Qor ()*"_s);
        EXPECT_EQ(Program().CurrentFilePath, QString());
        EXPECT_EQ(form->FileTab()->tabToolTip(0), toolTip);

        platform.messageBox.queue(MessageBoxAnswer::Yes);
        opener.open();
        // Yes adds only the one question to the list, then the file replaces the text and the
        // caption loses its '*'.
        EXPECT_EQ(platform.messageBox.shown.size(), 2);
        EXPECT_EQ(surface().text(), u"nový"_s);
        EXPECT_EQ(caption(), u"Tarvel Qor (%1)"_s.arg(opened));

        // The document just opened is unmodified: no question.
        opener.open();
        EXPECT_EQ(platform.messageBox.shown.size(), 2);
        // No answer is left queued, so the third open asked nothing.
        EXPECT_EQ(platform.messageBox.unanswered, 0);
    }
}

// Reloading asks its own question only.
TEST_F(DocumentFiles, ReloadOverUnsavedTextAsksOnlyItsOwnQuestion) {
    // Reload over changed text shows only its own box, titled Reload, and Yes brings back the
    // saved text with an unmodified caption.
    writeFile(u"a.txt"_s, EncodeAnsi(u"uloženo"_s));
    OpenDocument(path(u"a.txt"_s));
    surface().setText(u"změněno"_s);
    platform.messageBox.queue(MessageBoxAnswer::Yes);
    form->menu().action(MenuId::Mnu_Reload_File)->trigger();
    ASSERT_EQ(platform.messageBox.shown.size(), 1);
    EXPECT_EQ(platform.messageBox.shown.front().request.title, u"Reload"_s);
    EXPECT_EQ(surface().text(), u"uloženo"_s);
    EXPECT_EQ(caption(), u"Tarvel Qor (%1)"_s.arg(path(u"a.txt"_s)));
}

// Every kind of document keeps what was pasted into it; an unchanged file
// saves byte for byte, and one whose encoding lacks a pasted character asks.
TEST_F(DocumentFiles, PastedCharactersSaveInTheDocumentsEncodingOrAsTheUserAnswers) {
    // The expected "no" bytes show three of these four characters written as '?' under
    // windows-1250, the emoji counting as one, while the last keeps a byte of its own.
    const QString pasted = u"\u2192 \U0001F600 \u0416 \u0151"_s;
    const QString whole = u"Kůň\r\n"_s + pasted;
    // Cases with no answer expect no question about missing characters.
    const std::optional<MessageBoxAnswer> none;
    // reopenedIn reopens the file in another encoding before saving; selection saves the pasted
    // part through the selection menu entry instead of a fast save.
    const struct {
        const char* name;
        QByteArray bytes;
        std::optional<DocumentEncoding> reopenedIn;
        bool selection;
        std::optional<MessageBoxAnswer> answer;
        QByteArray saved;
        QString shown;
    } cases[] = {
        {"yes", "K\xF9\xF2\r\n", {}, false, MessageBoxAnswer::Yes, whole.toUtf8(), u"UTF-8"_s},
        {"no",
         "K\xF9\xF2\r\n",
         {},
         false,
         MessageBoxAnswer::No,
         "K\xF9\xF2\r\n? ? ? \xF5",
         u"windows-1250"_s},
        {"cancel",
         "K\xF9\xF2\r\n",
         {},
         false,
         MessageBoxAnswer::Cancel,
         "K\xF9\xF2\r\n",
         u"windows-1250"_s},
        {"selection",
         "K\xF9\xF2\r\n",
         {},
         true,
         MessageBoxAnswer::Yes,
         pasted.toUtf8(),
         u"windows-1250"_s},
        {"iso-8859-2", "K\xF9\xF2\r\n", DocumentEncoding::Iso88592, false, MessageBoxAnswer::Yes,
         whole.toUtf8(), u"UTF-8"_s},
        {"utf-8", u"Kůň\r\n"_s.toUtf8(), {}, false, none, whole.toUtf8(), u"UTF-8"_s},
        {"utf-8 bom",
         "\xEF\xBB\xBF" + u"Kůň\r\n"_s.toUtf8(),
         {},
         false,
         none,
         "\xEF\xBB\xBF" + whole.toUtf8(),
         u"UTF-8 BOM"_s},
        {"utf-16",
         EncodeDocument(u"Kůň\r\n"_s, DocumentEncoding::Utf16Le),
         {},
         false,
         none,
         EncodeDocument(whole, DocumentEncoding::Utf16Le),
         u"UTF-16"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(u"doc.txt"_s);
        writeFile(u"doc.txt"_s, c.bytes);
        form->documents().setCaption(QString(), false);
        OpenDocument(file);
        if (c.reopenedIn)
            ReopenDocumentIn(*c.reopenedIn);
        // The first fast save writes the unchanged document back byte for byte; the two Yes
        // answers cover any questions it asks.
        platform.messageBox.shown.clear();
        for (int i = 0; i < 2; ++i)
            platform.messageBox.queue(MessageBoxAnswer::Yes);
        form->menu().action(MenuId::Mnu_SaveFast)->trigger();
        EXPECT_EQ(ReadWholeFile(file), c.bytes);

        // The paste goes at the end of the text, after the first line's five characters Kůň, CR
        // and LF.
        surface().setSelStart(surface().textLength());
        surface().setSelText(pasted);
        EXPECT_EQ(surface().text(), whole);
        // Starting at 5 with the whole text length as length selects everything from the paste
        // onwards.
        surface().setSelStart(c.selection ? 5 : 0);
        surface().setSelLength(c.selection ? surface().textLength() : 0);
        const QString target = c.selection ? path(u"vyber.txt"_s) : file;
        if (c.selection)
            platform.fileDialogs.saveAnswers << target;
        // Two Yes answers are queued for a fast save's questions; the selection route gets its
        // target from the save dialog instead.
        for (int i = 0; i < (c.selection ? 0 : 2); ++i)
            platform.messageBox.queue(MessageBoxAnswer::Yes);
        // The case's own answer goes last in the queue, for the question about characters the
        // encoding lacks.
        if (c.answer)
            platform.messageBox.queue(*c.answer);
        form->menu().action(c.selection ? MenuId::mnuulvyb : MenuId::Mnu_SaveFast)->trigger();
        EXPECT_EQ(ReadWholeFile(target), c.saved);
        // The question names the target file and appears exactly in the cases that queue an
        // answer.
        EXPECT_EQ(lastBoxText().startsWith(u"Dokument %1 obsahuje znaky"_s.arg(target)),
                  c.answer.has_value());
        EXPECT_EQ(platform.messageBox.unanswered, 0);
        EXPECT_EQ(surface().text(), whole);
        // After Cancel or a selection save the document itself stays unsaved, so its caption keeps
        // the '*'.
        EXPECT_EQ(caption().endsWith(u'*'), c.answer == MessageBoxAnswer::Cancel || c.selection);
        EXPECT_EQ(form->EncodingPanel()->text(), c.shown);
    }
}

// The status bar names the current document's encoding; its menu reopens the
// file in another one or sets the one the next save writes.
TEST_F(DocumentFiles, TheStatusBarNamesTheEncodingAndItsMenuChangesIt) {
    const QString czech = u"Příliš žluťoučký kůň"_s;
    const QString file = path(u"a.txt"_s);
    QMenu* menu = form->EncodingPanel()->menu();
    // aboutToShow is emitted first so the menu brings its entries up to date; a disabled entry is
    // left untriggered, so choosing it does nothing.
    const auto choose = [menu](const QString& entry) {
        Q_EMIT menu->aboutToShow();
        QAction* action = menu->findChild<QAction*>(entry);
        if (action->isEnabled())
            action->trigger();
    };
    const auto shown = [this] { return form->EncodingPanel()->text(); };
    choose(u"ReopenInUTF-8"_s); // an untitled document has no file to reopen
    EXPECT_EQ(shown(), u"windows-1250"_s);
    const struct {
        QByteArray bytes;
        QString shown;
    } files[] = {{czech.toUtf8(), u"UTF-8"_s},
                 {"\xEF\xBB\xBF" + czech.toUtf8(), u"UTF-8 BOM"_s},
                 {EncodeDocument(czech, DocumentEncoding::Utf16Be), u"UTF-16"_s},
                 {EncodeAnsi(czech), u"windows-1250"_s}};
    // Each file's encoding is found from its bytes alone: UTF-8, UTF-8 with BOM, big-endian UTF-16
    // shown as UTF-16, and windows-1250.
    for (const auto& f : files) {
        writeFile(u"a.txt"_s, f.bytes);
        OpenDocument(file);
        EXPECT_EQ(surface().text(), czech);
        EXPECT_EQ(shown(), f.shown);
    }
    // Bytes UTF-8 cannot read: the default answer keeps them through a save.
    choose(u"ReopenInUTF-8"_s);
    // The box counts the 9 bytes of the windows-1250 file that UTF-8 cannot read; with no answer
    // queued, the default answer keeps the document as it is.
    EXPECT_TRUE(lastBoxText().contains(u"(počet bajtů:\u00A09)"_s));
    form->menu().action(MenuId::Mnu_SaveFast)->trigger();
    EXPECT_EQ(ReadWholeFile(file), EncodeAnsi(czech));
    EXPECT_EQ(shown(), u"windows-1250"_s);
    writeFile(u"a.txt"_s, "\xB9");
    OpenDocument(file);
    // The panel names the encoding of the selected tab.
    form->documents().selectTab(2);
    EXPECT_EQ(shown(), u"windows-1250"_s);
    form->documents().selectTab(1);
    const qsizetype boxes = platform.messageBox.shown.size();
    // Reopening the single-byte file in ISO-8859-2 shows no box, and the program's current
    // encoding follows.
    choose(u"ReopenInISO-8859-2"_s); // every byte reads back: nothing to ask
    EXPECT_EQ(platform.messageBox.shown.size(), boxes);
    EXPECT_EQ(surface().text(), u"š"_s);
    EXPECT_EQ(shown(), u"ISO-8859-2"_s);
    EXPECT_EQ(Program().CurrentEncoding, DocumentEncoding::Iso88592);

    // Choosing a save encoding changes only what the next save writes, and it marks the document
    // modified.
    choose(u"SaveInUTF-8 BOM"_s);
    EXPECT_EQ(shown(), u"UTF-8 BOM"_s);
    EXPECT_TRUE(caption().endsWith(u'*'));
    platform.messageBox.queue(MessageBoxAnswer::No);
    // Reopening over that change asks the same question as opening; No keeps the chosen UTF-8 BOM.
    choose(u"ReopenInwindows-1250"_s); // unsaved changes: No keeps them
    EXPECT_EQ(lastBoxText(), u"Dokument není uložen. Opravdu ho nahradit?"_s);
    EXPECT_EQ(shown(), u"UTF-8 BOM"_s);
    platform.messageBox.queue(MessageBoxAnswer::Yes);
    SaveDocument(file, surface().text());
    // The save writes the BOM followed by the text in UTF-8.
    EXPECT_EQ(ReadWholeFile(file), QByteArray("\xEF\xBB\xBF\xC5\xA1"));
    platform.messageBox.queue(MessageBoxAnswer::Yes);
    // A new document goes back to windows-1250.
    NewDocument();
    EXPECT_EQ(shown(), u"windows-1250"_s);
}

} // namespace
