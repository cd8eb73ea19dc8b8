// Two copies of the real program started in one folder, as "Otevřít další
// okno" starts the second, both restore the same exit-autosave files and both
// write them at their ends: neither may undo what the other kept. A copy
// opens a file given on its command line into the first tab the last exit
// left empty, here tab 1, which changes that tab.
// The lock they take turns by may be held elsewhere past their wait, and
// their folder may take no new files.
#include "app/program_commands.h"
#include "app/tarvel_executable.h"
#include "core/files/file_io.h"
#include "core/files/shared_files_lock.h"
#include "core/plain_user.h"
#include "core/text/ansi_code_page.h"
#include "platform/surface/RichEditSurface.h"
#include "platform/testing/test_platform.h"
#include "shell/ProgramState.h"
#include "shell/command_registry.h"
#include "shell/main_window/MainForm.h"
#include "shell/start/main_procedure.h"

#include "core/files/folder_files.h"

#include <QScopeGuard>
#include <csignal>
#include <sys/file.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

const QByteArray TextOf[] = {"FIRST tab 1 text", "SECOND tab 1 text"};
const QByteArray None = "none";

QByteArray bytesOf(const QString& path) {
    return QFile::exists(path) ? ReadWholeFile(path) : None;
}

struct Ending {
    const char* ending;
    bool secondChanges = true;
    bool together = false;
    bool lockHeldElsewhere = false;
    bool readOnlyFolder = false; // and run by a user who may not write it
    int copies = 2;
    bool killed = false; // by the preloaded library, in its exit
};

class TwoCopies : public TarvelExecutable {
protected:
    // This process reads the same data folder as the copies.
    TwoCopies() { qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome())); }
    ~TwoCopies() override { qunsetenv("XDG_DATA_HOME"); }

    // The copies restore the same last session and run until each has done
    // so; then the first ends, then the second, or both at one moment as a
    // logout ends them.
    void runBoth(const Ending& e) {
        QFile lock(folder.filePath(SharedFilesLock::FileName));
        if (e.lockHeldElsewhere) {
            ASSERT_TRUE(lock.open(QIODevice::WriteOnly) && ::flock(lock.handle(), LOCK_EX) == 0);
        }
        std::array<QProcess, 2> copies;
        for (int copy = 0; copy < e.copies; ++copy) {
            const QString opened = folder.filePath(u"copy%1.txt"_s.arg(copy));
            WriteFileAtomically(opened, TextOf[copy]);
            if (e.readOnlyFolder) {
                copies.at(copy).setChildProcessModifier([] {
                    if (setgid(65534) != 0 || setuid(65534) != 0)
                        _exit(1);
                });
            }
        }
        if (e.readOnlyFolder) {
            for (const QString& name : QDir(folder.path()).entryList(QDir::Files)) {
                const QString file = folder.filePath(name);
                ASSERT_TRUE(
                    QFile::setPermissions(file, QFile::permissions(file) | QFile::WriteOther));
            }
            // The user's data folder is the user's to write.
            ASSERT_TRUE(QDir().mkpath(dataHome() + u"/tarvel-qor"_s));
            for (const QString& below : {u""_s, u"/.local"_s, u"/.local/share"_s})
                ASSERT_TRUE(OpenToEveryone(home() + below));
            ASSERT_EQ(::chmod(QFile::encodeName(dataHome() + u"/tarvel-qor"_s).constData(), 0777),
                      0);
            ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0555), 0);
        }
        for (int copy = 0; copy < e.copies; ++copy) {
            const QString opened = folder.filePath(u"copy%1.txt"_s.arg(copy));
            start(copies.at(copy), {copy == 0 || e.secondChanges ? opened : u"-NOMSG"_s});
            ASSERT_TRUE(copies.at(copy).waitForStarted(10000));
        }
        EXPECT_FALSE(copies.at(e.copies - 1).waitForFinished(2000));
        for (int copy = 0; copy < e.copies; ++copy) {
            ASSERT_EQ(copies.at(copy).state(), QProcess::Running);
            copies.at(copy).terminate();
            if (!e.together) {
                ASSERT_TRUE(copies.at(copy).waitForFinished(10000));
            }
        }
        for (int copy = 0; copy < e.copies; ++copy) {
            QProcess& done = copies.at(copy);
            ASSERT_TRUE(done.state() == QProcess::NotRunning || done.waitForFinished(10000));
            EXPECT_EQ(done.exitStatus(), e.killed ? QProcess::CrashExit : QProcess::NormalExit);
            EXPECT_EQ(done.exitCode(), e.killed ? SIGKILL : 0);
            const QByteArray told = done.readAllStandardError();
            EXPECT_FALSE(told.contains("Vyskytla se chyba")) << told.toStdString();
        }
        ASSERT_TRUE(OpenToEveryone(folder.path()));
    }

    // The next start, in this process, restores tab 1 from its file; the
    // notice it shows, if any.
    QString nextStartsNotice() {
        Program() = ProgramState{};
        platform.messageBox.shown.clear();
        CommandRegistry commands;
        RegisterProgramCommands(commands);
        auto* form = new MainForm(commands);
        Main(folder.path() + u"/"_s, u"-NOMSG"_s);
        EXPECT_EQ(EncodeAnsi(form->surface().text()), ReadWholeFile(tab1));
        const QString notice = platform.messageBox.shown.value(0).request.text;
        platform.unloadWindows(form);
        delete form;
        Program() = ProgramState{};
        return notice;
    }

    [[nodiscard]] QString dataHome() const { return home() + u"/.local/share"_s; }

    const QString tab1 = folder.filePath(u"autosave_tarvel_qor1.txt"_s);
    const QString toldBefore = u"Tentýž soubor změnilo více oken programu zároveň. Platí obsah z "
                               "okna zavřeného dříve, obsah z okna zavřeného později byl uschován "
                               "jako:\r\n"_s;
    const QString toldUnfinished = u"Předchozí ukončení programu nebylo dokončeno. Obsah, který "
                                   "při něm program zapisoval, byl uschován jako:\r\n"_s;
    TestPlatform platform;
};

TEST_F(TwoCopies, NeitherUndoesTheOthersTabAndTextsBothChangedAreKeptAndTold) {
    const Ending endings[] = {{"the first changes tab 1", false, false},
                              {"both change tab 1", true, false},
                              {"both change tab 1 and end together", true, true},
                              {"the first changes tab 1, past the lock's wait", false, true, true},
                              {"both change tab 1, past the lock's wait", true, true, true},
                              {.ending = "both change tab 1 in a folder that takes no new files",
                               .readOnlyFolder = true}};
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.ending);
        // What the program folder cannot keep, the user's data folder does.
        const QString keptIn =
            ending.readOnlyFolder ? dataHome() + u"/tarvel-qor/"_s : folder.path() + u"/"_s;
        const QString keptAside = keptIn + u"autosave_tarvel_qor1.txt.bak"_s;
        const QString note = keptIn + u"autosave_tarvel_qor_uschovano.txt"_s;
        WriteFileAtomically(tab1, {});
        QFile::remove(tab1 + u".bak"_s);
        QFile::remove(keptAside);
        runBoth(ending);

        // Ended together, either copy may end first.
        const QByteArray written = ReadWholeFile(tab1);
        const bool firstEndedFirst = !ending.together || written == TextOf[0];
        EXPECT_EQ(written, TextOf[firstEndedFirst ? 0 : 1]);
        EXPECT_EQ(bytesOf(keptAside),
                  ending.secondChanges ? TextOf[firstEndedFirst ? 1 : 0] : None);
        EXPECT_EQ(bytesOf(note),
                  ending.secondChanges ? (u"Záložka 1: "_s + keptAside + u"\n"_s).toUtf8() : None);
        // Nothing else is kept aside (the settings never are) or left behind.
        EXPECT_EQ(QDir(folder.path()).entryList({u"*.bak*"_s, u"*.tvq-tmp-*"_s}, QDir::Files),
                  keptIn == folder.path() + u"/"_s && ending.secondChanges
                      ? QStringList{u"autosave_tarvel_qor1.txt.bak"_s}
                      : QStringList{});
        EXPECT_EQ(nextStartsNotice(),
                  ending.secondChanges ? toldBefore + u"Záložka 1: "_s + keptAside : QString());
        EXPECT_FALSE(QFile::exists(note));
    }
}

// FAT, exFAT and many FUSE and network disks can neither swap nor link
// files: the exit still makes the missing files and writes the changed one;
// only past the lock's wait is a change kept aside, and told.
TEST_F(TwoCopies, OnADiskThatCannotSwapOrLinkTheExitMakesTheFilesAndLosesNoChange) {
    preload = QString::fromUtf8(REFUSE_SWAP_LINK);
    for (const bool lockHeldElsewhere : {false, true}) {
        for (const bool tab1Existed : {false, true}) {
            SCOPED_TRACE(std::to_string(lockHeldElsewhere) + std::to_string(tab1Existed));
            for (const QString& name : QDir(folder.path()).entryList({u"autosave*"_s, u"*.rqc"_s}))
                QFile::remove(folder.filePath(name));
            if (tab1Existed)
                WriteFileAtomically(tab1, {});
            runBoth({.ending = "", .lockHeldElsewhere = lockHeldElsewhere, .copies = 1});

            const bool keptAside = tab1Existed && lockHeldElsewhere;
            EXPECT_EQ(ReadWholeFile(tab1), keptAside ? QByteArray() : TextOf[0]);
            EXPECT_EQ(bytesOf(tab1 + u".bak"_s), keptAside ? TextOf[0] : None);
            for (const QString& name : {u"autosave_tarvel_qor5.txt"_s, u"default.rqc"_s})
                EXPECT_TRUE(QFile::exists(folder.filePath(name))) << name.toStdString();
            EXPECT_EQ(nextStartsNotice(),
                      keptAside ? toldBefore + u"Záložka 1: "_s + tab1 + u".bak"_s : QString());
        }
    }
}

// A copy killed during its exit leaves the temporary files of its writes:
// the next start tells what one holds beyond its file, as the text of an
// exit that did not finish, and removes the rest. Files named otherwise,
// the user's own copies among them, are not its own and stay as they are.
TEST_F(TwoCopies, AStartAfterAKilledExitTellsWhatItsTemporaryFilesHoldAndRemovesTheRest) {
    WriteFileAtomically(tab1, "tab 1 text");
    const QMap<QString, QByteArray> leftovers = {
        {u"autosave_tarvel_qor1.txt.tvq-tmp-k1ll3d"_s, "typed before the kill"},
        {u"autosave_tarvel_qor1.txt.tvq-tmp-s4me00"_s, "tab 1 text"},
        {u"tarvel.ini.tvq-tmp-a1b2c3"_s, "settings of the killed copy"}};
    const QMap<QString, QByteArray> others = {
        {u"autosave_tarvel_qor1.txt.tvq-tmp-Kill3d"_s, "not a temporary name"},
        {u"copy0.txt.tvq-tmp-abcdef"_s, "beside no shared file"},
        {u"tarvel.ini.241213"_s, ReadWholeFile(folder.filePath(u"tarvel.ini"_s))},
        {u"autosave_tarvel_qor1.txt.backup"_s, "a copy the user made"},
        {u"default.rqc.kopie1"_s, "colour rules the user kept"}};
    for (const QMap<QString, QByteArray>& files : {leftovers, others})
        for (auto file = files.cbegin(); file != files.cend(); ++file)
            WriteFileAtomically(folder.filePath(file.key()), file.value());

    EXPECT_EQ(nextStartsNotice(), toldUnfinished + u"Záložka 1: "_s + tab1 +
                                      u".bak\r\nNastavení: "_s +
                                      folder.filePath(u"tarvel.bak.ini"_s));
    QMap<QString, QByteArray> expected = FolderFiles(folder.path());
    EXPECT_EQ(expected.take(u"autosave_tarvel_qor1.txt.bak"_s), "typed before the kill");
    EXPECT_EQ(expected.take(u"tarvel.bak.ini"_s), "settings of the killed copy");
    for (auto other = others.cbegin(); other != others.cend(); ++other)
        EXPECT_EQ(expected.take(other.key()), other.value()) << other.key().toStdString();
    EXPECT_EQ(QStringList(expected.keys()),
              (QStringList{u"autosave_tarvel_qor1.txt"_s, u"tarvel"_s, u"tarvel.ini"_s}));
}

// In a folder that takes no new files, an exit killed at any step of its
// write in place of a tab's text or of the settings leaves what it wrote in
// the user's data folder: the next start names it there, unless the file
// holds it whole.
TEST_F(TwoCopies, AnExitKilledWritingInPlaceLeavesItsContentForTheNextStartToName) {
    preload = QString::fromUtf8(KILL_IN_WRITE);
    const auto unset = qScopeGuard([] {
        qunsetenv("TARVEL_KILL_AT");
        qunsetenv("TARVEL_KILL_FILE");
    });
    const QString keptIn = dataHome() + u"/tarvel-qor/"_s;
    const QString tabKept = u"Záložka 1: "_s + keptIn + u"autosave_tarvel_qor1.txt.bak2"_s;
    const QString settingsKept = u"Nastavení: "_s + keptIn + u"tarvel.bak.ini"_s;
    const struct {
        const char* file;
        const char* step;
        QByteArray old; // tab 1's text before
        QString named;  // the line naming what was kept, "" for none
    } kills[] = {
        // First, while the settings the copy changes (its recent files) are
        // as the folder's file holds them.
        {"/tarvel.ini", "pwrite", "tab 1 text", settingsKept},
        {"/autosave_tarvel_qor1.txt", "fallocate", "tab 1 text", tabKept},
        {"/autosave_tarvel_qor1.txt", "pwrite", "tab 1 text", tabKept}, // the old text, then zeros
        {"/autosave_tarvel_qor1.txt", "ftruncate", "the longer tab 1 text of the last exit",
         tabKept}, // the new text, then the old one's tail
        {"/autosave_tarvel_qor1.txt", "fsync", "tab 1 text", {}}};
    for (const auto& kill : kills) {
        SCOPED_TRACE(std::string(kill.file) + " " + kill.step);
        qputenv("TARVEL_KILL_FILE", kill.file);
        qputenv("TARVEL_KILL_AT", kill.step);
        WriteFileAtomically(tab1, kill.old);
        // With every tab restored, the file named at the start replaces tab
        // 1's text, which that start keeps aside first.
        for (int tab = 2; tab <= 5; ++tab)
            WriteFileAtomically(folder.filePath(u"autosave_tarvel_qor%1.txt"_s.arg(tab)), "tab");
        QDir(keptIn).removeRecursively();
        runBoth({.ending = "", .readOnlyFolder = true, .copies = 1, .killed = true});

        const QString notice = nextStartsNotice();
        EXPECT_EQ(notice.contains(toldUnfinished), !kill.named.isEmpty()) << notice.toStdString();
        EXPECT_TRUE(notice.contains(kill.named)) << notice.toStdString();
        QMap<QString, QByteArray> kept = FolderFiles(keptIn);
        EXPECT_EQ(kept.take(u"autosave_tarvel_qor1.txt.bak"_s), kill.old);
        if (kill.named == tabKept) {
            EXPECT_EQ(kept.take(u"autosave_tarvel_qor1.txt.bak2"_s), TextOf[0]);
        }
        if (kill.named == settingsKept) {
            // The settings list the file the copy opened.
            EXPECT_TRUE(kept.take(u"tarvel.bak.ini"_s)
                            .contains(QFile::encodeName(folder.filePath(u"copy0.txt"_s))));
        }
        EXPECT_EQ(QStringList(kept.keys()), QStringList());
    }
}

} // namespace
