/*
 * Drives the settings dialog on its own, without a main window: the first-run wizard through a
 * hook that runs once the dialog is shown modally, the user page's refusals and its password rule,
 * the autosave controls' round trip through a SettingsRecord and across unloading, the tab frames,
 * the save and close buttons and the snap reset. Every test starts and ends with a fresh program
 * state. Teardown first deletes windows that scheduled their own deletion, then unloads the rest
 * through the test platform. Message boxes are recorded by the same platform, so tests can assert
 * that none appeared.
 */
#include "shell/dialogs/Visual.h"

#include "core/files/file_io.h"
#include "core/settings/settings_file.h"
#include "platform/testing/modal_driver.h"
#include "platform/testing/test_platform.h"
#include "platform/twips.h"
#include "shell/ProgramState.h"
#include "shell/start/Start.h"
#include "shell/window_instances.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class VisualDialog : public ::testing::Test {
protected:
    void SetUp() override { Program() = ProgramState{}; }
    void TearDown() override {
        flushUnloads();
        platform.unloadWindows();
        Program() = ProgramState{};
    }

    // Lets a window that unloaded itself go, as the event loop would.
    static void flushUnloads() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A real press and release through QTest, so the widget's own click handling runs as it would
    // for a user.
    static void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    // Types text key by key; QTest::keyClicks knows only ASCII.
    static void type(QWidget* widget, const QString& text) {
        for (const QChar character : text) {
            // Each character is sent as a press whose text is that character and whose key is
            // unknown, so the edit inserts non-ASCII letters too; no release follows.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
            QApplication::sendEvent(widget, &press);
        }
    }

    TestPlatform platform;
};

TEST_F(VisualDialog, FirstRunWizardLocksTheTabStripAndStoresTheTypedUser) {
    // Start is loaded first so its Label9 can be checked after confirmation.
    Start& start = LoadedWindow<Start>();
    Visual& dialog = LoadedWindow<Visual>();
    // The name and e-mail are prefilled; the hook replaces only the name, so the stored e-mail
    // must be the prefilled one.
    dialog.setUserFields(u"root"_s, u"root@stroj.cz"_s);
    bool locked = false;
    int shownTab = -1;
    // Runs inside the modal loop once the dialog shows: it records whether the tab strip is locked
    // and which tab is current, retypes the name and confirms with Command16.
    WhenModalShown<Visual>([&](Visual* shown) {
        locked = !shown->TabStrip1()->isEnabled();
        shownTab = shown->TabStrip1()->currentIndex();
        shown->Text1()->clear();
        type(shown->Text1(), u"Jana Nováková"_s);
        click(shown->Command16());
    });
    // A script that fails to close the modal dialog must not hang the run.
    QTimer::singleShot(8000, &dialog, [&dialog] {
        ADD_FAILURE() << "modal dialog left open";
        dialog.reject();
    });
    // Returns only when the modal dialog closes, by confirmation or by the timer's reject.
    dialog.runFirstRunWizard();

    EXPECT_TRUE(locked);
    // The wizard shows tab index 2 with the strip disabled, and the strip is enabled again after
    // it returns.
    EXPECT_EQ(shownTab, 2);
    EXPECT_TRUE(dialog.TabStrip1()->isEnabled());
    EXPECT_TRUE(platform.messageBox.shown.isEmpty());
    EXPECT_EQ(Program().Settings.UserName, u"Jana Nováková"_s);
    EXPECT_EQ(Program().Settings.UserEmail, u"root@stroj.cz"_s);
    // Start's Label9 shows the stored name after a fixed prefix.
    EXPECT_EQ(start.Label9()->text(), u"Licencováno : Jana Nováková"_s);
    // Confirming unloads the dialog.
    flushUnloads();
    EXPECT_FALSE(platform.windows.contains(&dialog));
}

TEST_F(VisualDialog, RefusedUserPageKeepsDialogOpenAndStoresNothing) {
    // Each case has exactly one fault: no name, no e-mail, or a confirmation that differs from the
    // password only in the case of its first letter, so the comparison is case-sensitive.
    const struct {
        QString name, email;
        bool passwordOn;
        QString password, confirmation, message;
    } cases[] = {
        {{}, u"a@b.cz"_s, false, {}, {}, u"Vyplňte prosím své jméno."_s},
        {u"Eva"_s, {}, false, {}, {}, u"Vyplňte prosím E-m@il."_s},
        {u"Eva"_s, u"a@b.cz"_s, true, u"Heslo"_s, u"heslo"_s,
         u"Zkontrolujete zprávnot zadaného hesla."_s},
    };
    // A stored name that must survive every refusal.
    Program().Settings.UserName = u"před"_s;
    Visual& dialog = LoadedWindow<Visual>();
    dialog.show();
    for (const auto& c : cases) {
        dialog.setUserFields(c.name, c.email);
        dialog.Check1()->setChecked(c.passwordOn);
        dialog.Text3()->setText(c.password);
        dialog.Text4()->setText(c.confirmation);
        click(dialog.Command16());
        // Each refusal adds one message box and keeps the dialog visible.
        ASSERT_FALSE(platform.messageBox.shown.isEmpty());
        EXPECT_EQ(platform.messageBox.shown.last().request.text, c.message);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(Program().Settings.UserName, u"před"_s);
    }
    // Three boxes in all, one per case, each titled "Config" with the information icon and owned
    // by the dialog.
    ASSERT_EQ(platform.messageBox.shown.size(), 3);
    const auto& shown = platform.messageBox.shown.last();
    EXPECT_EQ(shown.request.title, u"Config"_s);
    EXPECT_EQ(shown.request.icon, MessageBoxIcon::Information);
    EXPECT_EQ(shown.owner, &dialog);
}

// The password boxes are open only with Check1 on and keep their texts when
// it goes off; confirmed with it off, the lock password is switched off,
// never set to what the boxes still hold unconfirmed.
TEST_F(VisualDialog, ConfirmedUserPageStoresPasswordOnlyWhenSwitchedOn) {
    // Each case gives whether the boxes are typed into with Check1 on, what they hold, Check1's
    // state at confirmation and the lock password expected afterwards.
    const struct {
        bool typeWithCheckOn;
        QString password, confirmation;
        bool checkAtConfirm;
        QString stored;
    } cases[] = {
        {false, {}, {}, false, {}},
        {true, u"Tajne"_s, u"Tajne"_s, true, u"Tajne"_s},
        {true, u"abc"_s, u"xyz"_s, false, {}},
        {true, {}, {}, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.password.toStdString());
        // The old password is non-empty each time, so an empty result shows that confirming wrote
        // it.
        Program().Settings.LockPassword = u"staré"_s;
        // Confirming unloads the dialog, so after the first case each iteration loads a fresh one
        // after the previous flush.
        Visual& dialog = LoadedWindow<Visual>();
        dialog.show();
        dialog.setUserFields(u"Eva"_s, u"eva@pc.cz"_s);
        EXPECT_FALSE(dialog.Text3()->isEnabled());
        if (c.typeWithCheckOn) {
            click(dialog.Check1());
            type(dialog.Text3(), c.password);
            type(dialog.Text4(), c.confirmation);
        }
        // Check1 is clicked only when it differs from the state wanted at confirmation, so the
        // third case types with it on and confirms with it off.
        if (dialog.Check1()->isChecked() != c.checkAtConfirm)
            click(dialog.Check1());
        EXPECT_EQ(dialog.Text3()->isEnabled(), c.checkAtConfirm);
        EXPECT_EQ(dialog.Text4()->isEnabled(), c.checkAtConfirm);
        click(dialog.Command16());
        // The fourth case confirms an empty matching pair with Check1 on, stores an empty password
        // and shows no message.
        EXPECT_EQ(Program().Settings.LockPassword, c.stored);
        EXPECT_FALSE(dialog.isVisible());
        flushUnloads();
    }
    EXPECT_TRUE(platform.messageBox.shown.isEmpty());
}

TEST_F(VisualDialog, AutosaveControlsTakeAndGiveTheRecordsOptions) {
    // Minutes kept within the slider's 1 to 10; an unknown mode is mode 0.
    const struct {
        bool on;
        qint32 minutes, mode;
        QRadioButton* (Visual::*selected)() const;
        qint32 minutesBack, modeBack;
    } cases[] = {
        {true, 5, 1, &Visual::OptSou, 5, 1},
        {true, 3, 7, &Visual::OptHla, 3, 0},
        {false, 0, -1, &Visual::OptHla, 1, 0},
        {true, 12, 2, &Visual::OptDC, 10, 2},
    };
    // One dialog serves all cases; each case writes a record into the controls and then reads them
    // back into a fresh record.
    Visual& dialog = LoadedWindow<Visual>();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.minutes) + "/" + std::to_string(c.mode));
        SettingsRecord record;
        record.AutosaveOn = c.on;
        record.AutosaveMinutes = c.minutes;
        record.AutosaveMode = c.mode;
        dialog.writeAutosaveOptions(record);
        EXPECT_EQ(dialog.ChkTime()->isChecked(), c.on);
        // The label shows the kept minutes followed by " minut", so 12 reads "10 minut" and 0
        // reads "1 minut".
        EXPECT_EQ(dialog.LblTime()->text(), QString::number(c.minutesBack) + u" minut"_s);
        EXPECT_TRUE((dialog.*c.selected)()->isChecked());
        const QWidget* choices[] = {dialog.SLTime(), dialog.OptHla(), dialog.OptSou(),
                                    dialog.OptDC()};
        // The slider and the three mode options are enabled exactly when autosave is on.
        for (const QWidget* choice : choices)
            EXPECT_EQ(choice->isEnabled(), c.on);

        SettingsRecord back;
        dialog.readAutosaveOptions(back);
        EXPECT_EQ(back.AutosaveOn, c.on);
        EXPECT_EQ(back.AutosaveMinutes, c.minutesBack);
        // Reading back gives the kept values, not the written ones: 12 comes back as 10, 0 as 1,
        // and modes 7 and -1 as 0.
        EXPECT_EQ(back.AutosaveMode, c.modeBack);
    }
}

TEST_F(VisualDialog, AutosaveChoicesOutliveUnloading) {
    Visual& dialog = LoadedWindow<Visual>();
    // The autosave tab is selected so its controls are shown and can take focus and clicks.
    dialog.selectTab(Visual::Tab::Autosave);
    dialog.show();
    click(dialog.ChkTime());
    ASSERT_TRUE(dialog.SLTime()->isEnabled());
    dialog.SLTime()->setFocus();
    // With focus on the slider, PageUp moves it one page step, and the label then reads six
    // minutes.
    QTest::keyClick(dialog.SLTime(), Qt::Key_PageUp);
    click(dialog.OptDC());
    EXPECT_EQ(dialog.LblTime()->text(), u"6 minut"_s);

    // The dialog is deleted outright, so the fresh one can only get the choices from state that
    // outlives it.
    delete &dialog;
    Visual& fresh = LoadedWindow<Visual>();
    EXPECT_TRUE(fresh.ChkTime()->isChecked());
    EXPECT_TRUE(fresh.SLTime()->isEnabled());
    EXPECT_EQ(fresh.SLTime()->value(), 6);
    EXPECT_EQ(fresh.LblTime()->text(), u"6 minut"_s);
    EXPECT_TRUE(fresh.OptDC()->isChecked());
}

TEST_F(VisualDialog, EachTabShowsItsFrameOnly) {
    const QString frames[] = {u"Frame2"_s, u"Frame1"_s, u"Frame3"_s, u"Frame4"_s, u"Frame5"_s};
    Visual& dialog = LoadedWindow<Visual>();
    dialog.show();
    QTabBar* strip = dialog.TabStrip1();
    ASSERT_EQ(strip->count(), 5);
    // Tabs are clicked from last to first, and frames[i] is the frame that tab i must show alone:
    // tab 0 shows Frame2 and tab 1 Frame1.
    for (int i = 4; i >= 0; --i) {
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(i).center());
        for (int j = 0; j < 5; ++j) {
            auto* frame = dialog.findChild<QGroupBox*>(frames[j]);
            ASSERT_NE(frame, nullptr) << frames[j].toStdString();
            EXPECT_EQ(frame->isVisible(), i == j) << i << " " << j;
        }
    }
}

// The view page's caption stands in its frame's top line, inset.
TEST_F(VisualDialog, ViewPageCaptionStandsInItsFramesTopLine) {
    auto* frame = LoadedWindow<Visual>().findChild<QGroupBox*>(u"Frame1"_s);
    // The option is filled the way the group box fills it to paint, so the style reports the
    // rectangles it would draw with.
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    const auto part = [&](QStyle::SubControl control) {
        return frame->style()->subControlRect(QStyle::CC_GroupBox, &option, control, frame);
    };
    const QRect caption = part(QStyle::SC_GroupBoxLabel), line = part(QStyle::SC_GroupBoxFrame);
    EXPECT_TRUE(caption.top() < line.top() && line.top() < caption.bottom());
    EXPECT_GT(caption.left(), line.left());
}

TEST_F(VisualDialog, EveryPagesCloseButtonHidesAndSaveButtonWritesSettings) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The folder gets a trailing slash because the settings path is built by appending the file
    // name.
    Program().AppFolder = folder.path() + u"/"_s;
    const QString settingsPath = Program().AppFolder + u"tarvel.ini"_s;
    Visual& dialog = LoadedWindow<Visual>();
    // The close and save button names for each of four pages.
    for (const auto& [closeName, saveName] :
         {std::pair(u"Command2"_s, u"Command11"_s), std::pair(u"Command17"_s, u"Command18"_s),
          std::pair(u"Command19"_s, u"Command20"_s), std::pair(u"Command7"_s, u"Command21"_s)}) {
        SCOPED_TRACE(saveName.toStdString());
        auto* close = dialog.findChild<QPushButton*>(closeName);
        auto* save = dialog.findChild<QPushButton*>(saveName);
        ASSERT_TRUE(close && save);
        dialog.show();
        QFile::remove(settingsPath);
        // The setting holds 1 and the slider 4, so a file holding 4 shows that saving takes the
        // slider's value.
        Program().Settings.AutosaveMinutes = 1;
        dialog.SLTime()->setValue(4);
        save->click();
        ASSERT_TRUE(QFile::exists(settingsPath));
        EXPECT_EQ(DecodeSettings(ReadWholeFile(settingsPath), {}).AutosaveMinutes, 4);
        EXPECT_TRUE(dialog.isVisible());
        close->click();
        EXPECT_FALSE(dialog.isVisible());
        // Close only hides the dialog: it stays among the platform's windows.
        EXPECT_TRUE(platform.windows.contains(&dialog));
    }
    EXPECT_TRUE(platform.messageBox.shown.isEmpty());
}

TEST_F(VisualDialog, SnapResetMovesBarButOnlyOkStoresIt) {
    Program().Settings.SnapDistance = 300;
    Visual& dialog = LoadedWindow<Visual>();
    EXPECT_EQ(dialog.Label12()->text(), u"300"_s);
    // Command6 moves the bar to 240 and updates the label, while the stored distance stays 300.
    click(dialog.Command6());
    EXPECT_EQ(dialog.VScroll7()->value(), 240);
    EXPECT_EQ(dialog.Label12()->text(), u"240"_s);
    EXPECT_EQ(Program().Settings.SnapDistance, 300);
    // The preview shows a black band as wide as the snap distance.
    const QImage preview = dialog.Picture1()->pixmap().toImage();
    const int band = TwipsToPixels(240);
    EXPECT_EQ(preview.pixelColor(band - 1, 5), QColor(Qt::black));
    EXPECT_EQ(preview.pixelColor(band + 1, 5), QColor(Qt::white));
    // Command5 is the button that stores the bar's value.
    click(dialog.Command5());
    EXPECT_EQ(Program().Settings.SnapDistance, 240);
}

} // namespace
