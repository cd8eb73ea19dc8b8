/*
 * Checks the helpers the shell shares against a test platform and a real main form. The form must
 * expose its editor surface, status bar and progress bar under fixed object names. The busy state
 * swaps the count panels for a message and a progress bar, then puts them back, and a scope object
 * ends that state even when an exception leaves it. Error reports go to a stop box owned by the
 * main form, and the editor font is recorded in program-wide state.
 */
#include "shell/shared_procedures.h"

#include "core/text/editor_surface.h"
#include "platform/surface/RichEditSurface.h"
#include "platform/testing/test_platform.h"
#include "shell/ProgramState.h"
#include "shell/main_window/MainForm.h"

#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

class SharedProcedures : public ::testing::Test {
protected:
    // The constructor body runs after the platform and the form are built, and it clears the
    // global program state, so no settings or applied look carry over from an earlier test.
    SharedProcedures() { Program() = ProgramState{}; }

    // Declared before the form, so it is built first and destroyed last, and the form never exists
    // without the test platform.
    TestPlatform platform;
    MainForm mainForm;
};

TEST_F(SharedProcedures, MainFormHostsTheSurfaceAndTheStatusBar) {
    EXPECT_NE(mainForm.findChild<QWidget*>(u"Text1"_s), nullptr);
    EXPECT_NE(mainForm.findChild<QStatusBar*>(u"Bar1"_s), nullptr);
    EXPECT_NE(mainForm.findChild<QProgressBar*>(u"Status"_s), nullptr);
    // The free accessor and the form's own surface must be the same object, because the shared
    // procedures reach the editor only through the accessor.
    EXPECT_EQ(&MainSurface(), static_cast<EditorSurface*>(&mainForm.surface()));
}

TEST_F(SharedProcedures, SetBusyShowsAndHidesTheBusyDisplay) {
    QWidget form;
    // The widget passed is the one whose cursor turns busy, as the recorded cursor calls at the
    // end of the test show.
    SetBusy(true, &form, u"Zaměňuji text ve výběru"_s);
    EXPECT_EQ(mainForm.panel(4)->text(), u"Zaměňuji text ve výběru"_s);
    EXPECT_FALSE(mainForm.Status()->isHidden());

    // The message has the bar to itself; the counts come back afterwards.
    const QList<QWidget*> counts{mainForm.panel(1), mainForm.panel(2), mainForm.panel(3),
                                 mainForm.Panel4Picture()};
    for (const QWidget* panel : counts)
        EXPECT_FALSE(panel->isVisibleTo(&mainForm)) << panel->objectName().toStdString();

    // When the busy state is cleared the text argument is not shown: panel 4 still holds the
    // earlier message afterwards.
    SetBusy(false, &form, u"ignored"_s);
    EXPECT_TRUE(mainForm.Status()->isHidden());
    for (const QWidget* panel : counts)
        EXPECT_TRUE(panel->isVisibleTo(&mainForm)) << panel->objectName().toStdString();
    EXPECT_EQ(mainForm.panel(4)->text(), u"Zaměňuji text ve výběru"_s);
    const QList<std::pair<QWidget*, bool>> expected{{&form, true}, {&form, false}};
    // The cursor is switched exactly twice, on and then off, both times for the widget passed in.
    EXPECT_EQ(platform.busyCursor.calls, expected);
}

TEST_F(SharedProcedures, BusyScopeEndsTheBusyStateWhenTheWorkThrows) {
    QWidget form;
    // The scope's destructor runs during stack unwinding, so the progress bar is hidden and the
    // cursor is released before the exception reaches the test.
    EXPECT_THROW(
        {
            BusyScope busy(&form, u"Pracuji"_s);
            EXPECT_FALSE(mainForm.Status()->isHidden());
            throw std::runtime_error("aborted");
        },
        std::runtime_error);
    EXPECT_TRUE(mainForm.Status()->isHidden());
    ASSERT_FALSE(platform.busyCursor.calls.isEmpty());
    EXPECT_EQ(platform.busyCursor.calls.back(), std::make_pair(&form, false));
}

TEST_F(SharedProcedures, ReportErrorShowsTheStopBoxTitledChyba) {
    // The code, the description and the source are each set on their own CRLF-ended line of the
    // box text, with a closing line after a blank line.
    ReportError(ProgramError(75, u"Přístup odepřen"_s, u"Tarvel"_s));
    ASSERT_EQ(platform.messageBox.shown.size(), 1);
    const MessageBoxRequest& box = platform.messageBox.shown.front().request;
    EXPECT_EQ(box.title, u"Chyba"_s);
    EXPECT_EQ(box.icon, MessageBoxIcon::Stop);
    EXPECT_EQ(box.buttons, MessageBoxButtons::Ok);
    EXPECT_EQ(box.text, QStringLiteral("Vyskytla se chyba:\r\nKód: 75\r\nPopis: Přístup odepřen\r\n"
                                       "Zdroj: Tarvel\r\n\r\nAkce byla přerušena.\r\n"));
    // The box is owned by the main form even though no owner was passed in.
    EXPECT_EQ(platform.messageBox.shown.front().owner, &mainForm);
}

TEST_F(SharedProcedures, ApplyEditorFontRemembersTheLookProgramWide) {
    // Text must already be present for the colour check at caret position 4 to read a colour from
    // existing characters.
    MainSurface().setText(u"Dobrý den"_s);
    ApplyEditorFont(RgbColor(0, 0, 128), true, false, u"Courier New CE"_s);
    EXPECT_EQ(Program().Applied.AppliedTextColor, RgbColor(0, 0, 128));
    EXPECT_TRUE(Program().Applied.AppliedBold);
    EXPECT_FALSE(Program().Applied.AppliedItalic);
    EXPECT_EQ(Program().Applied.AppliedFontName, u"Courier New CE"_s);
    MainSurface().setSelStart(4);
    // With the caret at 4, inside the text, the selection colour reads back the applied colour, so
    // the look reached the existing text and not only the stored state.
    EXPECT_EQ(MainSurface().selColor(), RgbColor(0, 0, 128));
}

} // namespace
