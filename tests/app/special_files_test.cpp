// Every window that reads or writes a file the user names, given a pipe or a
// device instead of a file: each answers at once with a message naming it,
// and the program goes on with its document as it was.
#include "whole_program.h"

#include "core/files/special_files.h"
#include "html/images/Obrazek.h"
#include "shell/browser/frmBrowser.h"
#include "shell/files/Otevri.h"
#include "shell/files/file_browser_lists.h"
#include "shell/window_instances.h"
#include "utilities/ciphers/RND_Sifra.h"
#include "utilities/line_ends/Dos_Unix_conv.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QString NotRegular = u"Není obyčejný soubor (je to složka, roura nebo zařízení)"_s;

// Drives the whole program through its menu commands and windows. File dialogs answer from queued
// paths, and every message box shown is recorded in platform.messageBox.shown, so a row can be
// judged by the boxes it left.
class SpecialFiles : public WholeProgram {
protected:
    void run(MenuId id) { commands.run(id, form); }
    // Queues the path for the next open dialog. It must come before the click or command that
    // opens the dialog, or that dialog finds no answer.
    void chooseNext(const QString& path) { platform.fileDialogs.openAnswers << path; }
    static void click(QWidget& window, const QString& button) {
        auto* found = window.findChild<QPushButton*>(button);
        // A missing button fails the test with the button's name, ends only this helper and skips
        // the click.
        ASSERT_NE(found, nullptr) << button.toStdString();
        QTest::mouseClick(found, Qt::LeftButton);
    }
    [[nodiscard]] QString path(const QString& name) const { return dir.filePath(name); }
    // Writes an ordinary regular file. A short write fails, so a later check never runs against a
    // half-written input.
    void writeFile(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    // Returns the texts of the boxes from index first on. The caller passes the count taken before
    // its action, so boxes left by earlier rows are ignored.
    [[nodiscard]] QStringList boxTextsFrom(qsizetype first) const {
        QStringList texts;
        for (qsizetype i = first; i < platform.messageBox.shown.size(); ++i)
            texts << platform.messageBox.shown.at(i).request.text;
        return texts;
    }

    // The special files are made here under each row's own name and removed after the row. The
    // same names can then be made again as the other kind.
    QTemporaryDir dir;
};

TEST_F(SpecialFiles, EveryWindowRefusesAPipeOrADeviceWithAMessage) {
    struct Row {
        const char* name;
        // The special file's name in the test folder.
        QString fileName;
        // A writer is given only the pipe: were the fault back, it would
        // replace the device itself.
        bool writes;
        // Gets the special file's full path. The help page and the line-end copy rows ignore it,
        // because there the program derives the name itself: from AppFolder, or from copy.txt.
        std::function<void(const QString& special)> act;
    };
    const Row rows[] = {
        {"open", u"open.txt"_s, false,
         [this](const QString& special) {
             chooseNext(special);
             run(MenuId::mnu_open_st);
         }},
        {"insert from file", u"insertxt"_s, false,
         [this](const QString& special) {
             chooseNext(special);
             run(MenuId::mnuzesouboru);
         }},
        {"line-end conversion", u"lines.txt"_s, false,
         [this](const QString& special) {
             run(MenuId::mnu_utiliti_dos_unix);
             Dos_Unix_conv& window = LoadedWindow<Dos_Unix_conv>();
             chooseNext(special);
             // Command4 chooses the input through the queued open dialog, and Command1 then
             // converts it.
             click(window, u"Command4"_s);
             click(window, u"Command1"_s);
         }},
        {"cipher table", u"table.rqt"_s, false,
         [this](const QString& special) {
             run(MenuId::mnu_rnd_encrypt);
             chooseNext(special);
             click(LoadedWindow<RND_Sifra>(), u"Command3"_s);
         }},
        {"colour rule set", u"rules.rqc"_s, false,
         [this](const QString& special) {
             chooseNext(special);
             run(MenuId::MnuColorOpenSet);
         }},
        {"picture size", u"picture.png"_s, false,
         [this](const QString& special) {
             Obrazek& dialog = LoadedWindow<Obrazek>();
             // Shown modeless, so the click runs without a modal loop waiting for an answer.
             dialog.showModeless();
             chooseNext(special);
             click(dialog, u"FileChoose"_s);
         }},
        {"open window's preview", u"listed.txt"_s, false,
         [this](const QString& special) {
             // Listed as a file, then put in its place before the click.
             ASSERT_TRUE(QFile::rename(special, path(u"moved"_s)));
             writeFile(u"listed.txt"_s, "text");
             Otevri& window = LoadedWindow<Otevri>();
             ASSERT_TRUE(window.showFolder(dir.path()));
             window.show();
             ASSERT_TRUE(QFile::remove(special));
             ASSERT_TRUE(QFile::rename(path(u"moved"_s), special));
             QListWidget& list = *window.File1();
             const QList<QListWidgetItem*> found =
                 list.findItems(u"listed.txt"_s, Qt::MatchExactly);
             ASSERT_EQ(found.size(), 1);
             // Clicks the item's centre in the viewport, as a mouse does, so the list's own click
             // handling runs.
             QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                               list.visualItemRect(found.front()).center());
         }},
        {"help page", u"tarvel.html"_s, false,
         [this](const QString&) {
             // The program looks for tarvel.html in AppFolder, so pointing AppFolder at the test
             // folder makes the special file the help page.
             Program().AppFolder = dir.path() + u'/';
             run(MenuId::mnuhlp);
         }},
        {"internal preview", u"page.html"_s, false,
         [this](const QString& special) {
             Program().CurrentFilePath = special;
             run(MenuId::Mnu_Internal_Browser);
         }},
        {"test in the desktop's browser", u"tested.html"_s, false,
         [this](const QString& special) {
             Program().CurrentFilePath = special;
             platform.messageBox.queue(MessageBoxAnswer::Yes);
             run(MenuId::mnutest);
         }},
        {"browser's own open", u"browsed.html"_s, false,
         [this](const QString& special) {
             frmBrowser& browser = LoadedWindow<frmBrowser>();
             chooseNext(special);
             browser.button(u"Open"_s)->trigger();
         }},
        {"browser's typed address", u"typed.html"_s, false,
         [](const QString& special) {
             frmBrowser& browser = LoadedWindow<frmBrowser>();
             browser.cboAddress()->setEditText(QUrl::fromLocalFile(special).toString());
             browser.navigateToTyped();
         }},
        {"save", u"saved.txt"_s, true,
         [this](const QString& special) {
             platform.fileDialogs.saveAnswers << special;
             run(MenuId::mnu_save_st);
         }},
        {"line-end conversion's copy", u"copy.unx"_s, true,
         [this](const QString&) {
             // The copy's name comes from the input's: copy.txt becomes copy.unx, which is this
             // row's pipe.
             writeFile(u"copy.txt"_s, "a\r\nb");
             run(MenuId::mnu_utiliti_dos_unix);
             Dos_Unix_conv& window = LoadedWindow<Dos_Unix_conv>();
             chooseNext(path(u"copy.txt"_s));
             click(window, u"Command4"_s);
             click(window, u"Command1"_s);
         }},
    };
    // Put on the surface before every row and compared after it, so a refused file cannot replace
    // or clear the document.
    const QString document = u"Dokument, který nesmí přijít nazmar."_s;
    for (const SpecialFile kind : {SpecialFile::Pipe, SpecialFile::Device}) {
        for (const Row& row : rows) {
            if (row.writes && kind == SpecialFile::Device)
                continue;
            SCOPED_TRACE(std::string(row.name) + " of a " + NameOf(kind));
            const QString special = path(row.fileName);
            ASSERT_TRUE(MakeSpecialFile(special, kind));
            surface().setText(document);
            // Taken before the action, so the checks below see only this row's boxes.
            const qsizetype boxesBefore = platform.messageBox.shown.size();
            RunGuarded(special, kind, [&] { row.act(special); });

            const QStringList boxes = boxTextsFrom(boxesBefore);
            // The last box's text, or "nothing", printed when one of the two checks below fails.
            const std::string told = boxes.isEmpty() ? "nothing" : boxes.back().toStdString();
            EXPECT_TRUE(!boxes.isEmpty() && boxes.back().contains(NotRegular)) << told;
            EXPECT_TRUE(!boxes.isEmpty() && boxes.back().contains(special)) << told;
            EXPECT_EQ(surface().text(), document);
            // The program must not have replaced the pipe or device with a regular file.
            EXPECT_TRUE(IsStillSpecial(special, kind));
            // Nothing may be handed to the desktop, for example by the row that tests in the
            // desktop's browser.
            EXPECT_TRUE(platform.desktop.opened.isEmpty());
            // No web view exists unless a row created one, so its navigations are checked only
            // when there is one.
            if (platform.webViews.latest) {
                EXPECT_TRUE(platform.webViews.latest->navigations.isEmpty());
            }
            // Cleanup puts the folder, the windows and CurrentFilePath, which two rows set, back
            // as they were for the next row.
            ASSERT_TRUE(QFile::remove(special));
            platform.unloadWindows(&form);
            Program().CurrentFilePath.clear();
        }
    }
}

} // namespace
