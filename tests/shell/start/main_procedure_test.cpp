/*
 * Drives the start procedure Main end to end against a temporary application folder and a test
 * platform that records message boxes, cursors, the clipboard and window frames. The fixture
 * writes the settings file, autosave files and other files into that folder, and each test then
 * calls Main with a command-line string and inspects the main form, the global program state and
 * the files left behind. Between starts in one test the main form is deleted and the program state
 * is reset, so each start sees only what is on disk. The covered areas are the first-run wizard,
 * the version notice, stored values out of range, the window place across restarts, restoring the
 * exit autosave, clipboard filling, files named on the command line, two copies sharing one
 * folder, the editor look, browser mode and command parsing.
 */
#include "shell/start/main_procedure.h"

#include "core/files/file_io.h"
#include "core/settings/app_version.h"
#include "core/settings/random_settings_files.h"
#include "core/settings/settings_file.h"
#include "platform/surface/RichEditSurface.h"
#include "platform/surface/surface_contract.h"
#include "platform/testing/modal_driver.h"
#include "platform/testing/test_platform.h"
#include "platform/twips.h"
#include "shell/ProgramState.h"
#include "shell/browser/frmBrowser.h"
#include "shell/dialogs/Visual.h"
#include "shell/files/exit_autosave.h"
#include "shell/main_window/MainForm.h"
#include "shell/main_window/editor_look.h"
#include "shell/start/Start.h"
#include "shell/start/settings_saving.h"
#include "shell/window_instances.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

class StartupTest : public ::testing::Test {
protected:
    StartupTest() {
        Program() = ProgramState{};
        // The folder path gets a trailing slash because file names are appended to it directly
        // throughout the tests.
        appFolder = folder.path() + u"/"_s;
    }
    // Deletes whatever main form the last start left, before the members are destroyed, so the
    // form never outlives the test platform or the temporary folder.
    ~StartupTest() override { delete MainForm::instance(); }

    void writeSettings(const SettingsRecord& settings = currentSettings()) {
        // Always writes the settings under the same name, the name the first-run test shows the
        // program creating.
        writeFile(u"tarvel.ini"_s, EncodeSettings(settings));
    }
    void writeFile(const QString& name, const QByteArray& bytes) {
        QFile file(appFolder + name);
        // ASSERT in a void helper returns only from the helper, so the test still goes on after a
        // failed open.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    [[nodiscard]] static SettingsRecord currentSettings() {
        // Carries this version's text, so a start from these settings treats the version as
        // unchanged and shows no notice.
        return FirstRunSettings(9000, 6000, AppVersionText());
    }
    // Settings of this version with the main window's place, in twips, and state.
    [[nodiscard]] static SettingsRecord placedAt(QRect place, qint32 state = 0) {
        SettingsRecord settings = currentSettings();
        settings.WindowLeft = place.x();
        settings.WindowTop = place.y();
        settings.WindowWidth = place.width();
        settings.WindowHeight = place.height();
        settings.MainWindowState = state;
        return settings;
    }
    [[nodiscard]] static QRect placeOf(const SettingsRecord& s) {
        // The inverse of placedAt: it reads back the stored place in twips, so the two can be
        // compared as rectangles.
        return {s.WindowLeft, s.WindowTop, s.WindowWidth, s.WindowHeight};
    }
    [[nodiscard]] int noticesShown() const {
        int count = 0;
        for (const auto& box : platform.messageBox.shown)
            count += box.request.text.startsWith(u"Od posledního spuštění") ? 1 : 0;
        return count;
    }
    // Valid only while a main form exists; calling it after the form is deleted would dereference
    // whatever instance() then returns.
    EditorSurface& surface() { return MainForm::instance()->surface(); }
    // The look of the selection, or of the text typed next at the caret.
    Look lookHere() {
        // The field order is colour, font name, size, bold and italic, and the whole Look is
        // compared at once against the expected value.
        return {surface().selColor(), surface().selFontName(), surface().selFontSize(),
                surface().selBold(), surface().selItalic()};
    }
    [[nodiscard]] static QString caption() { return MainForm::instance()->windowTitle(); }
    // Starts from the settings file as it stands and tells whether the main
    // window came up whole on the free part of the screen.
    [[nodiscard]] ::testing::AssertionResult startsWithTheWindowOnTheScreen() {
        Program() = ProgramState{};
        // The option parses as StartCommand::NoMessage, as the last test checks, so no start
        // screen comes between Main and the window.
        Main(appFolder, u"-NOMSG"_s);
        MainForm* form = MainForm::instance();
        // Returns false after its timeout when the window is never exposed, and this is reported
        // as a failure instead of a hang.
        if (!QTest::qWaitForWindowExposed(form))
            return ::testing::AssertionFailure() << "the window is not shown";
        const QRect frame = form->frameGeometry();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // The form is deleted before the frame is judged, so a failed check leaves no window
        // behind for the next case.
        delete form;
        // The frame includes the decorations, and the available geometry leaves out panels, so the
        // window's whole outer edge must fit the free area.
        if (!screen.contains(frame))
            return ::testing::AssertionFailure()
                   << "window " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                   << frame.height() << " is not within the screen";
        return ::testing::AssertionSuccess();
    }
    [[nodiscard]] static QByteArray linesOfSize(int size) {
        // Each line is 29 bytes long; for example, size 100 gives 100/29+1 = 4 copies (116 bytes)
        // cut to 100, and size 0 gives one copy cut to empty.
        QByteArray bytes = QByteArray("Lorem ipsum dolor sit amet.\r\n").repeated(size / 29 + 1);
        bytes.truncate(size);
        return bytes;
    }

    QTemporaryDir folder;
    QString appFolder;
    // Declared last, so it is destroyed first among the members, but only after the destructor
    // body has already deleted the form.
    TestPlatform platform;
};

TEST_F(StartupTest, FirstRunRunsTheWizardWritesTheSettingsAndShowsNoNotice) {
    // The handler runs when the wizard is shown modally. It checks that the tab strip starts
    // disabled, fills the two text fields and clicks the button that ends the wizard, and the name
    // typed becomes the saved user name.
    WhenModalShown<Visual>([](Visual* wizard) {
        EXPECT_FALSE(wizard->TabStrip1()->isEnabled());
        wizard->Text1()->setText(u"Jana Nováková"_s);
        wizard->Text2()->setText(u"jana@example.cz"_s);
        QTest::mouseClick(wizard->Command16(), Qt::LeftButton);
    });
    Main(appFolder, u"-NOMSG"_s);

    // A first run writes both the settings file and the default rule file into the application
    // folder.
    EXPECT_TRUE(QFile::exists(appFolder + u"tarvel.ini"_s));
    EXPECT_TRUE(QFile::exists(appFolder + u"default.rqc"_s));
    EXPECT_EQ(Program().Settings.UserName, u"Jana Nováková"_s);
    EXPECT_EQ(Program().Settings.SavedVersion, AppVersionText());
    EXPECT_EQ(noticesShown(), 0);
    EXPECT_TRUE(MainForm::instance()->isVisible());
}

TEST_F(StartupTest, ChangedVersionShowsTheNoticeOnceAndRemembersTheNewVersion) {
    SettingsRecord old = currentSettings();
    // An older version text is stored, so this start must show the notice once and then store the
    // current version.
    old.SavedVersion = u"0.9.1b CZ"_s;
    old.SavedAt = u"01-02-2026 03:04:05"_s;
    writeSettings(old);
    Main(appFolder, u"-NOMSG"_s);
    ASSERT_EQ(noticesShown(), 1);
    EXPECT_EQ(Program().Settings.SavedVersion, AppVersionText());

    MainForm::instance()->close();
    delete MainForm::instance();
    // The notice count stays at one, so the version the first start stored keeps the second start
    // from showing the notice again.
    Main(appFolder, u"-NOMSG"_s);
    EXPECT_EQ(noticesShown(), 1);
}

TEST_F(StartupTest, StoredValuesOutOfPlaceComeUpSane) {
    SettingsRecord settings = currentSettings();
    // The text and background colours are set equal, which would make the text invisible, and the
    // window state is set to a value outside those used elsewhere here.
    settings.EditorTextColor = RgbColor(200, 0, 0);
    settings.EditorBackColor = RgbColor(200, 0, 0);
    settings.MainWindowState = 5;
    writeSettings(settings);
    Main(appFolder, u"-NOMSG"_s);

    // Both colours fall back to black on white, and the unknown state falls back to 0, a window
    // neither maximised nor minimised.
    EXPECT_EQ(Program().Settings.EditorTextColor, RgbColor(0, 0, 0));
    EXPECT_EQ(Program().Settings.EditorBackColor, RgbColor(255, 255, 255));
    EXPECT_EQ(surface().backColor(), RgbColor(255, 255, 255));
    EXPECT_EQ(Program().Settings.MainWindowState, 0);
    EXPECT_FALSE(MainForm::instance()->isMaximized() || MainForm::instance()->isMinimized());
}

// A damaged file or one from a larger screen once made a window too big to
// paint; every value out of range comes up usable.
TEST_F(StartupTest, EachValueOutOfRangeStartsWithTheWindowOnTheScreen) {
    constexpr qint32 huge = 1 << 30;
    constexpr qint32 most = std::numeric_limits<qint32>::max();
    constexpr qint32 least = std::numeric_limits<qint32>::min();
    using R = SettingsRecord;
    // Pointers to members let one loop set any qint32 field of the record to each listed value.
    const struct {
        const char* name;
        qint32 R::*field;
        std::vector<qint32> values;
    } cases[] = {
        {"WindowWidth", &R::WindowWidth, {huge, most, 0, -9000, least}},
        {"WindowHeight", &R::WindowHeight, {huge, 0, -1}},
        {"WindowLeft", &R::WindowLeft, {huge, most, -huge, least}},
        {"WindowTop", &R::WindowTop, {huge, -9000}},
        {"EditorTextColor", &R::EditorTextColor, {-1, huge}},
        {"EditorBackColor", &R::EditorBackColor, {least}},
        {"SnapDistance", &R::SnapDistance, {most, -1}},
        {"MainWindowState", &R::MainWindowState, {huge, -1}},
        {"AutosaveMinutes", &R::AutosaveMinutes, {most, 0, -5}},
        {"AutosaveMode", &R::AutosaveMode, {least, 7}},
    };
    for (const auto& c : cases) {
        for (const qint32 value : c.values) {
            SettingsRecord settings = currentSettings();
            // Only one field differs from the current settings in each start, so a failure points
            // at that single field and value.
            settings.*c.field = value;
            writeSettings(settings);
            EXPECT_TRUE(startsWithTheWindowOnTheScreen()) << c.name << " " << value;
        }
    }
    // The font size is a quint8, so 0 and 255 are its two ends.
    for (const quint8 size : {0, 255}) {
        SettingsRecord settings = currentSettings();
        settings.EditorFontSize = size;
        writeSettings(settings);
        EXPECT_TRUE(startsWithTheWindowOnTheScreen()) << "EditorFontSize " << int(size);
    }
}

TEST_F(StartupTest, AnySettingsFileStartsWithTheWindowOnTheScreen) {
    // A fixed seed makes the 40 drawn files the same on every run, so a failure can be repeated
    // from the hex dump.
    RandomSettingsFiles files(20260106);
    for (int drawn = 0; drawn < 40; ++drawn) {
        const QByteArray bytes = files.next();
        writeFile(u"tarvel.ini"_s, bytes);
        // ASSERT stops at the first bad file, so the output names exactly one file.
        ASSERT_TRUE(startsWithTheWindowOnTheScreen()) << "file " << bytes.toHex().toStdString();
    }
}

// The window's frame goes where it was: a saved position read back at the
// next start is the same position, start after start, also for a maximised
// window's normal place.
TEST_F(StartupTest, TheWindowComesBackWhereItWasStartAfterStart) {
    // State 0 is a normal window and 2 a maximised one. For the maximised case the stored
    // rectangle is its normal place.
    for (const qint32 state : {0, 2}) {
        writeSettings(placedAt({1500, 1200, 7500, 6000}, state));
        for (int start = 1; start <= 3; ++start) {
            Main(appFolder, u"-NOMSG"_s);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(MainForm::instance()));
            // SaveSettings copies the window's current place back into the program state.
            // Comparing it after three starts catches any drift that grows a little with each
            // round trip.
            SaveSettings();
            EXPECT_EQ(placeOf(Program().Settings), QRect(1500, 1200, 7500, 6000))
                << "state " << state << ", start " << start;
            if (state == 0) {
                // 1500 and 1200 twips land the frame's corner at 100 and 80 pixels, fifteen twips
                // to a pixel in this setup.
                EXPECT_EQ(MainForm::instance()->frameGeometry().topLeft(), QPoint(100, 80));
            }
            MainForm::instance()->close();
            delete MainForm::instance();
        }
    }

    // Behind the start screen the window is never shown, and stays put too.
    writeSettings(placedAt({1500, 1200, 9000, 6000}));
    // With no arguments the start screen comes up and the main window stays hidden, yet saving
    // must still keep the stored place unchanged.
    Main(appFolder, QString());
    ASSERT_FALSE(MainForm::instance()->isVisible());
    SaveSettings();
    EXPECT_EQ(placeOf(Program().Settings), QRect(1500, 1200, 9000, 6000));
}

// Under a window manager that frames the window, with a panel over the
// bottom of the screen, the window comes back as the user left it start
// after start: its frame where it stood, its inside as large, also where the
// snapping or the placement picker sized it to the whole screen.
TEST_F(StartupTest, TheWindowComesBackAsLeftUnderAFramingWindowManager) {
    // Makes the test platform frame each window and cover the bottom of the screen with a panel.
    platform.frames.frameOnAPanelledScreen();
    const struct {
        const char* name;
        QRect left; // the frame's corner and the inside's size
        qint32 state;
    } cases[] = {
        {"in the middle", {300, 200, 400, 250}, 0},
        {"full height over the panel", {0, 0, 392, 572}, 0},
        {"the whole screen", {0, 0, 792, 572}, 0},
        {"maximised, at its normal place", {100, 80, 500, 300}, 2},
    };
    for (const auto& c : cases) {
        // Both the corner and the size are scaled to twips, because that is the unit the settings
        // store.
        const QRect place(c.left.topLeft() * TwipsPerPixel, c.left.size() * TwipsPerPixel);
        writeSettings(placedAt(place, c.state));
        for (int start = 1; start <= 3; ++start) {
            SCOPED_TRACE(std::string(c.name) + ", start " + std::to_string(start));
            Main(appFolder, u"-NOMSG"_s);
            MainForm& form = *MainForm::instance();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
            if (c.state == 0) {
                // The frame keeps the stored corner and adds 8 pixels of width and 28 of height to
                // the inside. For example, the middle case {300,200,400,250} must frame at 300,200
                // with size 408x278.
                EXPECT_EQ(platform.frames.frameOf(form), c.left.adjusted(0, 0, 8, 28));
            }
            SaveSettings();
            // The saved place equals the written place on every start, so the frame's border is
            // never added to the stored size again and again.
            EXPECT_EQ(placeOf(Program().Settings), place);
            form.close();
            delete &form;
        }
    }
}

// One that cannot be read (here a link to itself) starts its tab empty
// without a word and stays as it is.
TEST_F(StartupTest, AutosaveFilesUpToTheLimitAreRestoredALargerOneIsKeptAside) {
    writeSettings();
    // Tab 1 is exactly at the size limit and tab 2 is one byte over it; tab 3 is small and tab 4
    // is a link to itself.
    writeFile(u"autosave_tarvel_qor1.txt"_s, linesOfSize(1442401));
    writeFile(u"autosave_tarvel_qor2.txt"_s, linesOfSize(1442402));
    writeFile(u"autosave_tarvel_qor3.txt"_s, QByteArray("tři\r\n"));
    const QString unreadable = ExitAutosavePath(appFolder, 4);
    // ASSERT stops the test where the link cannot be made, since the unreadable case would then
    // not be tested.
    ASSERT_TRUE(QFile::link(unreadable, unreadable));
    Main(appFolder, u"-NOMSG"_s);

    const QString keptAside = ExitAutosavePath(appFolder, 2) + u".bak"_s;
    // The whole limit-size file reaches the surface, which shows the first tab.
    EXPECT_EQ(surface().textLength(), 1442401);
    // Documents is indexed from 0 while autosave files count from 1, so index 1 is tab 2, whose
    // file was too large and leaves the tab empty.
    EXPECT_EQ(Program().Documents[1].Text, QString());
    EXPECT_EQ(Program().Documents[2].Text, u"tři\r\n"_s);
    // The oversized file is moved, not copied: the original name is gone and the .bak holds all of
    // its bytes.
    EXPECT_FALSE(QFile::exists(ExitAutosavePath(appFolder, 2)));
    EXPECT_EQ(QFile(keptAside).size(), 1442402);
    EXPECT_EQ(QFileInfo(unreadable).symLinkTarget(), unreadable);
    ASSERT_EQ(platform.messageBox.shown.size(), 1);
    // The one box shown names the .bak path; the unreadable file adds no box.
    EXPECT_TRUE(platform.messageBox.shown.front().request.text.contains(keptAside));
}

// A tab holding characters Windows-1250 lacks is kept as UTF-8 at the exit
// and comes back whole; a Windows-1250 tab keeps its bytes.
TEST_F(StartupTest, TextBeyondTheCodePageComesBackWholeAfterARestart) {
    writeSettings();
    // Both tabs start from the same code-page bytes; only tab 1 is given characters outside the
    // code page.
    writeFile(u"autosave_tarvel_qor1.txt"_s, "K\xF9\xF2\r\n");
    writeFile(u"autosave_tarvel_qor2.txt"_s, "K\xF9\xF2\r\n");
    Main(appFolder, u"-NOMSG"_s);
    // These characters lie outside Windows-1250, and one of them lies beyond the basic plane, so
    // it takes a surrogate pair in QString.
    const QString pasted = u"\u2192 \U0001F600 \u0416 \u0151"_s;
    surface().setSelStart(surface().textLength());
    surface().setSelText(pasted);
    // Answers Yes to the question the exit asks, so the close goes through and the exit autosave
    // runs.
    platform.messageBox.queue(MessageBoxAnswer::Yes);
    ASSERT_TRUE(MainForm::instance()->close());
    delete MainForm::instance();
    // Tab 1 is written as UTF-8 of its whole text, while tab 2, left untouched, keeps its original
    // single-byte content.
    EXPECT_EQ(ReadWholeFile(ExitAutosavePath(appFolder, 1)), (u"Kůň\r\n"_s + pasted).toUtf8());
    EXPECT_EQ(ReadWholeFile(ExitAutosavePath(appFolder, 2)), QByteArray("K\xF9\xF2\r\n"));

    Program() = ProgramState{};
    Main(appFolder, u"-NOMSG"_s);
    EXPECT_EQ(surface().text(), u"Kůň\r\n"_s + pasted);
    // The restored tab reports UTF-8, so its bytes were read as UTF-8 and not through the code
    // page.
    EXPECT_EQ(MainForm::instance()->EncodingPanel()->text(), u"UTF-8"_s);
    EXPECT_EQ(platform.messageBox.unanswered, 0);
}

// A text too long for a document is left on the clipboard without a word:
// the exit autosave would write it, and every start set it aside again.
TEST_F(StartupTest, ClipboardTextUpToADocumentFillsAnEmptyFirstTabUnmodified) {
    writeSettings();
    // The bound is on the bytes kept at the exit: an arrow takes three.
    for (const QString& clipboard : {u"ze schránky"_s, QString::fromLatin1(linesOfSize(1442401)),
                                     QString::fromLatin1(linesOfSize(1442402)),
                                     QString::fromLatin1(linesOfSize(1442400)) + u"\u2192"_s}) {
        SCOPED_TRACE(clipboard.size());
        platform.clipboard.setText(clipboard);
        Main(appFolder, u"-NOMSG"_s);
        // The test measures the clipboard text in UTF-8 bytes, not in characters, when it decides
        // whether the first tab should take it.
        EXPECT_EQ(surface().text(), clipboard.toUtf8().size() <= 1442401 ? clipboard : QString());
        // The caption holds empty parentheses, because clipboard text has no file path.
        EXPECT_EQ(caption(), u"Tarvel Qor ()"_s);
        // The tab is not marked modified, so closing it raises no save question.
        EXPECT_FALSE(Program().Documents[0].Modified);
        EXPECT_TRUE(platform.messageBox.shown.isEmpty());
        delete MainForm::instance();
        // The loop runs several starts in one test, so each pass removes the form and clears the
        // state it left.
        Program() = ProgramState{};
    }
}

TEST_F(StartupTest, AFilePathOnTheCommandLineIsOpenedWithoutItTheEditorWaits) {
    writeSettings();
    // With an empty command line the editor stays hidden and waits behind the start screen.
    Main(appFolder, QString());
    EXPECT_FALSE(MainForm::instance()->isVisible());
    delete MainForm::instance();

    writeFile(u"dopis.txt"_s, QByteArray("Vážení\r\n"));
    const QString path = appFolder + u"dopis.txt"_s;
    // Only the path is given, without -NOMSG, and the file is opened, shown in the caption and put
    // first among the recent files.
    Main(appFolder, path);
    EXPECT_EQ(surface().text(), u"Vážení\r\n"_s);
    EXPECT_EQ(caption(), u"Tarvel Qor (%1)"_s.arg(path));
    EXPECT_EQ(Program().Settings.RecentFiles.front(), path);
}

// A path given from the folder the program was started in names the same
// file later, from anywhere.
TEST_F(StartupTest, ARelativePathOnTheCommandLineBecomesAbsolute) {
    writeSettings();
    ASSERT_TRUE(QDir().mkdir(appFolder + u"texty"_s));
    writeFile(u"texty/dopis.txt"_s, QByteArray("Vážení\r\n"));
    const QString startFolder = QDir::currentPath();
    // The current folder is switched so the relative path resolves against the application folder.
    // It is restored at once so later tests are not affected.
    ASSERT_TRUE(QDir::setCurrent(appFolder));
    Main(appFolder, u"./texty/dopis.txt"_s);
    QDir::setCurrent(startFolder);

    // canonicalPath resolves any symbolic links in the temporary folder's path, so the expected
    // path is the fully resolved absolute form.
    const QString path = QDir(appFolder).canonicalPath() + u"/texty/dopis.txt"_s;
    EXPECT_EQ(surface().text(), u"Vážení\r\n"_s);
    EXPECT_EQ(caption(), u"Tarvel Qor (%1)"_s.arg(path));
    EXPECT_EQ(Program().CurrentFilePath, path);
    EXPECT_EQ(Program().Settings.RecentFiles.front(), path);
    // The tab shows only the file name while the caption and the state keep the full path.
    EXPECT_EQ(MainForm::instance()->FileTab()->tabText(0), u"dopis.txt"_s);
}

// A file named at the start takes the first tab the last exit left empty;
// where every tab holds a text, the one it replaces is kept and the next
// start names it.
TEST_F(StartupTest, AFileNamedAtTheStartLosesNoRestoredText) {
    writeSettings();
    writeFile(u"dopis.txt"_s, QByteArray("dopis\r\n"));
    const struct {
        int restoredTabs;
        int fileTab;
        QString restoredTextIn;
    } cases[] = {{1, 2, ExitAutosavePath(appFolder, 1)},
                 {5, 1, ExitAutosavePath(appFolder, 1) + u".bak"_s}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.restoredTabs);
        for (int tab = 1; tab <= row.restoredTabs; ++tab)
            writeFile(u"autosave_tarvel_qor%1.txt"_s.arg(tab), QByteArray::number(tab));
        Main(appFolder, appFolder + u"dopis.txt"_s);
        EXPECT_EQ(MainForm::instance()->FileTab()->currentIndex() + 1, row.fileTab);
        ASSERT_TRUE(MainForm::instance()->close());
        delete MainForm::instance();
        // At the exit the opened file's text is autosaved in the tab it took.
        EXPECT_EQ(ReadWholeFile(ExitAutosavePath(appFolder, row.fileTab)), "dopis\r\n");
        EXPECT_EQ(ReadWholeFile(row.restoredTextIn), "1");

        Program() = ProgramState{};
        platform.messageBox.shown.clear();
        Main(appFolder, u"-NOMSG"_s);
        // value(0) gives a default request when no box was shown, which leaves the text empty so
        // named comes out false.
        const QString told = platform.messageBox.shown.value(0).request.text;
        const bool named =
            told.contains(u"nahradil v záložce 1 text obnovený z předchozího ukončení"_s) &&
            told.contains(row.restoredTextIn);
        // Only the five-tab case, where a restored text was set aside, names it at the next start.
        EXPECT_EQ(named, row.restoredTabs == 5);
        delete MainForm::instance();
        Program() = ProgramState{};
    }
}

// Another copy started in the same folder writes the rules and the settings
// at its exit while this one runs; this copy's exit keeps what it did not
// change as the other wrote it. The main window's size counts as a setting.
TEST_F(StartupTest, RulesAndSettingsAnotherCopyWroteStayUnlessThisCopyChangedThemSince) {
    ColorRuleSet others;
    others.Rules << ColorRule{RgbColor(255, 0, 0), u"<b>"_s, u"</b>"_s};
    // The other copy's settings have a smaller window and a recent file that this copy never had.
    SettingsRecord othersSettings = placedAt({0, 0, 6000, 4500});
    othersSettings.RecentFiles[0] = u"/home/jana/dopis.txt"_s;
    const QString keptAside = appFolder + u"default.bak.rqc"_s;
    enum Change { Nothing, Window, RulesSizeAndWindow };
    for (const Change change : {Nothing, Window, RulesSizeAndWindow}) {
        SCOPED_TRACE(change);
        Program() = ProgramState{};
        writeSettings();
        // The rule file is removed so this copy's start writes its own default rules, as the
        // first-run test shows happening.
        QFile::remove(appFolder + u"default.rqc"_s);
        Main(appFolder, u"-NOMSG"_s);
        // These are written after this copy has started, which imitates another copy exiting while
        // this one runs.
        writeSettings(othersSettings);
        writeFile(u"default.rqc"_s, EncodeColorRuleSet(others));
        ColorRuleSet mine = Program().ColorRules;
        if (change == RulesSizeAndWindow) {
            mine.Rules << ColorRule{RgbColor(0, 0, 255), u"<i>"_s, u"</i>"_s};
            Program().ColorRules = mine;
            // The rules are changed together with the font size, so both count as changed since
            // the start.
            SetEditorFontSize(17);
        }
        if (change != Nothing)
            MainForm::instance()->resize(700, 500);
        platform.messageBox.queue(MessageBoxAnswer::Yes);
        ASSERT_TRUE(MainForm::instance()->close());
        delete MainForm::instance();

        const bool rules = change == RulesSizeAndWindow;
        // The rule file always keeps the other copy's rules. This copy's changed rules go to the
        // side file and never overwrite them.
        EXPECT_EQ(ReadWholeFile(appFolder + u"default.rqc"_s), EncodeColorRuleSet(others));
        EXPECT_EQ(QFile::exists(keptAside) ? ReadWholeFile(keptAside) : QByteArray(),
                  rules ? EncodeColorRuleSet(mine) : QByteArray());
        const SettingsRecord saved = DecodeSettings(ReadWholeFile(appFolder + u"tarvel.ini"_s), {});
        EXPECT_EQ(saved.EditorFontSize, rules ? 17 : othersSettings.EditorFontSize);
        // Nothing is zero, so any change writes this copy's empty first recent entry over the
        // other copy's.
        EXPECT_EQ(saved.RecentFiles[0], change ? QString() : othersSettings.RecentFiles[0]);
        EXPECT_EQ(QSize(saved.WindowWidth, saved.WindowHeight),
                  change ? QSize(10500, 7500) : QSize(6000, 4500));
    }
}

// What the settings keep is the look last given to the whole text, whatever
// the caret stands on, and the size shows on the text restored at the next start.
TEST_F(StartupTest, TheEditorLookAndSizeComeBackAfterARestart) {
    const ColorValue blue = RgbColor(0, 0, 255);
    const ColorValue grey = RgbColor(194, 194, 194);
    const struct {
        const char* name;
        QByteArray restored;
        std::function<void()> use;
        Look expected;
        ColorValue back;
    } cases[] = {
        {"an empty tab",
         {},
         [] {},
         {blue, u"Arial CE"_s, 14, true, false},
         RgbColor(255, 255, 255)},
        {"a highlighted tag at the caret",
         "<b>x</b>\r\ny",
         [this] {
             // The first three characters, the opening tag, are coloured red, and the caret is put
             // inside them. The saved look must still be the whole text's look and not the red at
             // the caret.
             surface().setColorRuns({{0, 3, RgbColor(255, 0, 0)}});
             surface().setSelStart(1);
         },
         {blue, u"Arial CE"_s, 14, true, false},
         RgbColor(255, 255, 255)},
        {"the DOS look",
         "text",
         [] { ApplyDosLook(); },
         {grey, u"Courier New CE"_s, 8, false, false},
         RgbColor(0, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Program() = ProgramState{};
        SettingsRecord settings = currentSettings();
        settings.EditorTextColor = blue;
        settings.EditorBold = true;
        settings.EditorFontName = u"Arial CE"_s;
        settings.EditorFontSize = 14;
        writeSettings(settings);
        writeFile(u"autosave_tarvel_qor1.txt"_s, c.restored);
        Main(appFolder, u"-NOMSG"_s);
        // Runs after the restored text is on the surface and before the exit saves the settings.
        c.use();
        platform.messageBox.queue(MessageBoxAnswer::Yes);
        ASSERT_TRUE(MainForm::instance()->close());
        delete MainForm::instance();

        Program() = ProgramState{};
        Main(appFolder, u"-NOMSG"_s);
        EXPECT_EQ(surface().backColor(), c.back);
        EXPECT_EQ(Program().Settings.EditorFontSize, c.expected.size);
        for (const int position : {0, 1, 4}) {
            surface().setSelStart(position);
            // A one-character selection is used where the text reaches past the position, and only
            // the caret otherwise. An empty tab checks the look of text typed next at each
            // position.
            surface().setSelLength(surface().textLength() > position ? 1 : 0);
            EXPECT_EQ(lookHere(), c.expected) << "position " << position;
        }
        delete MainForm::instance();
    }
}

TEST_F(StartupTest, BrowserOptionRunsTheBrowserAloneAndNoToTheEndKeepsItRunning) {
    writeSettings();
    int ended = 0;
    // Replaces the program's end with a counter, so the test can see whether quitting was
    // attempted.
    Program().EndProgram = [&ended] { ++ended; };
    Main(appFolder, u"-Browser"_s);
    EXPECT_EQ(Program().StartMode, u"B"_s);
    frmBrowser* browser = LoadedWindowIfAny<frmBrowser>();
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->isVisible());
    EXPECT_FALSE(MainForm::instance()->isVisible());
    // The browser runs alone: neither the main window nor the start screen is visible.
    EXPECT_FALSE(LoadedWindow<Start>().isVisible());
    EXPECT_EQ(browser->button(u"Close"_s)->toolTip(), u"Ukončit program"_s);

    // The No answer is queued for the quit question, so closing the browser must leave it visible
    // and the program not ended.
    platform.messageBox.queue(MessageBoxAnswer::No);
    browser->close();
    EXPECT_TRUE(browser->isVisible());
    EXPECT_EQ(ended, 0);
    ASSERT_EQ(platform.messageBox.shown.size(), 1);
    EXPECT_EQ(platform.messageBox.shown.front().request.text,
              u"OPRAVDU UKONČIT Browser (Tarvel Qor) ?"_s);
}

// Options match only as whole words, in any letter case. Extra words after an option make the
// whole line a file path, and a quoted path with a space is also a file.
TEST(StartCommand, OptionsAreWholeWordsInAnyCase) {
    const std::vector<std::pair<QString, StartCommand>> cases{
        {QString(), StartCommand::None},        {u"-calc"_s, StartCommand::Calculator},
        {u"-CaLc"_s, StartCommand::Calculator}, {u"-CALC x"_s, StartCommand::OpenFile},
        {u"-NOMSG"_s, StartCommand::NoMessage}, {u"-nomsg"_s, StartCommand::NoMessage},
        {u"-browser"_s, StartCommand::Browser}, {u"\"/tmp/a b.txt\""_s, StartCommand::OpenFile},
    };
    for (const auto& [arguments, command] : cases)
        EXPECT_EQ(ParseStartCommand(arguments), command) << arguments.toStdString();
}

} // namespace
