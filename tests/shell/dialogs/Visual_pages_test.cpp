// The settings dialog's text, view and window pages working on the main
// window.
#include "shell/dialogs/Visual.h"

#include "platform/surface/RichEditSurface.h"
#include "platform/testing/test_platform.h"
#include "platform/twips.h"
#include "shell/ProgramState.h"
#include "shell/colour_picking.h"
#include "shell/command_registry.h"
#include "shell/dialogs/PlacementPicker.h"
#include "shell/main_window/MainForm.h"
#include "shell/main_window/MainMenu.h"
#include "shell/main_window/Toolbar.h"
#include "shell/main_window/UpravToolbar.h"
#include "shell/shell_commands.h"
#include "shell/window_instances.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each test gets a main window built over a registry filled with the shell commands, shown with a
// short accented text and a fresh program state; the settings dialog is then opened on top of it.
class VisualPages : public ::testing::Test {
protected:
    VisualPages() {
        Program() = ProgramState{};
        form.show();
        form.surface().setText(u"Dobrý den"_s);
    }
    // Teardown runs in this order: the scripted colour picker is removed so a later test gets
    // none, windows that scheduled their own deletion go before the platform unloads the rest, and
    // the program state is cleared last.
    ~VisualPages() override {
        InstallColourPicker({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform.unloadWindows();
        Program() = ProgramState{};
    }

    // Fills the registry and hands it back, so the form's member initializer can register the
    // commands and pass the same registry in one expression.
    static CommandRegistry& registered(CommandRegistry& registry) {
        RegisterShellCommands(registry);
        return registry;
    }
    // The look of the whole editor text: selects it all, as a reader would.
    void selectAll() {
        form.surface().setSelStart(0);
        form.surface().setSelLength(form.surface().textLength());
    }
    // Opens the Visual instance that LoadedWindow gives and shows it, so clicks, focus and
    // visibility behave as on screen.
    Visual& dialog() {
        Visual& visual = LoadedWindow<Visual>();
        visual.show();
        return visual;
    }
    // Positions are given in thirds of the widget: on a 300 by 150 picker, {2.5, 0.5} becomes
    // (250, 25), the middle of the top-right cell of a three by three grid. The move is sent with
    // no button held.
    static void moveOver(QWidget* widget, QPointF units) {
        const QPoint at(static_cast<int>(units.x() * widget->width() / 3),
                        static_cast<int>(units.y() * widget->height() / 3));
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
    // Sends a left-button release with no press before it; the picker checks act on the release
    // alone.
    static void releaseAt(QWidget* widget, QPoint at) {
        QMouseEvent up(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton,
                       Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &up);
    }

    QTemporaryDir folder;
    TestPlatform platform;
    // Declaration order matters: commands must exist before form, whose initializer registers into
    // it.
    CommandRegistry commands;
    MainForm form{registered(commands)};
};

TEST_F(VisualPages, SizeBoxSettlesWhatIsTypedOrPasted) {
    Visual& visual = dialog();
    QLineEdit* box = visual.Combo1()->lineEdit();
    // An emptied box shows "1" at once, so the typing replaces what it shows.
    box->selectAll();
    // The line edit takes the keys one by one; the third digit does not stay, so "123" ends as
    // "12" rather than settling to 1.
    QTest::keyClicks(box, u"123"_s);
    EXPECT_EQ(visual.Combo1()->currentText(), u"12"_s);
    EXPECT_EQ(visual.preview().size, 12);

    // Each pasted text and what the box settles to: a non-number, an empty text and a negative
    // number become 1, "8.5" loses its fraction to 8, and 17 stays.
    const std::pair<QString, QString> pasted[] = {{u"abc"_s, u"1"_s},
                                                  {u"8.5"_s, u"8"_s},
                                                  {u""_s, u"1"_s},
                                                  {u"-3"_s, u"1"_s},
                                                  {u"17"_s, u"17"_s}};
    for (const auto& [text, settled] : pasted) {
        visual.Combo1()->setEditText(text);
        EXPECT_EQ(visual.Combo1()->currentText(), settled) << text.toStdString();
        // The preview size and Label1's point size follow the settled text, not the pasted one.
        EXPECT_EQ(visual.preview().size, settled.toDouble()) << text.toStdString();
        EXPECT_EQ(visual.Label1()->font().pointSizeF(), settled.toDouble());
    }
}

TEST_F(VisualPages, LoadingTakesTheEditorsLookAndKnownFontOnly) {
    // Each font comes with the radio option expected to be checked when the dialog loads; a null
    // option marks a font the dialog does not know.
    const struct {
        QString font;
        QRadioButton* (Visual::*option)() const;
    } cases[] = {
        {u"Terminal"_s, &Visual::Option3},
        {u"MS Sans Serif"_s, &Visual::Option1},
        {u"Courier New CE"_s, &Visual::Option2},
        // Another font leaves the options and the preview font as designed.
        {u"DejaVu Sans"_s, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.font.toStdString());
        selectAll();
        form.surface().setSelFontName(c.font);
        form.surface().setSelFontSize(14);
        form.surface().setSelBold(true);
        // Italic is set only in the unknown-font case, so Check3 is seen in both states across the
        // cases while bold stays on throughout.
        form.surface().setSelItalic(c.option == nullptr);
        form.surface().setSelColor(RgbColor(10, 20, 30));
        form.surface().setBackColor(RgbColor(200, 210, 220));
        // Each case builds a new dialog straight on the form rather than through LoadedWindow, so
        // it reads the look just set; it is deleted at the end of the iteration.
        Visual& visual = *new Visual(&form);
        EXPECT_TRUE(visual.Check2()->isChecked());
        EXPECT_EQ(visual.Check3()->isChecked(), c.option == nullptr);
        EXPECT_EQ(visual.Combo1()->currentText(), u"14"_s);
        const PreviewLook& look = visual.preview();
        EXPECT_EQ(look.textColor, RgbColor(10, 20, 30));
        EXPECT_EQ(look.backColor, RgbColor(200, 210, 220));
        EXPECT_EQ(look.size, 14);
        if (c.option) {
            // Calls the case's member-function pointer to get the option that must be on.
            EXPECT_TRUE((visual.*c.option)()->isChecked());
            EXPECT_EQ(look.fontName, c.font);
        } else {
            for (QRadioButton* option : {visual.Option1(), visual.Option2(), visual.Option3()})
                EXPECT_FALSE(option->isChecked());
            // The unknown font leaves the preview on "Courier New CE" instead of copying the
            // editor's font name.
            EXPECT_EQ(look.fontName, u"Courier New CE"_s);
        }
        delete &visual;
    }
}

TEST_F(VisualPages, ResetGivesCourierEightBlackOnWhitePlain) {
    // Every colour choice answers (1, 2, 3), so pressing the two colour buttons gives the preview
    // a colour that the reset must undo.
    InstallColourPicker([](ColorValue) { return RgbColor(1, 2, 3); });
    Visual& visual = dialog();
    visual.Check2()->click();
    visual.Check3()->click();
    visual.Option3()->click();
    visual.Combo1()->setEditText(u"24"_s);
    visual.Command8()->click();
    visual.Command9()->click();
    // Checks that the changes took hold before the reset, so the checks below prove something.
    ASSERT_EQ(visual.preview().textColor, RgbColor(1, 2, 3));

    // Command3 resets: Option2 is the only option on, bold and italic are off, the size is 8 and
    // the preview equals a default PreviewLook.
    visual.Command3()->click();
    EXPECT_TRUE(visual.Option2()->isChecked());
    EXPECT_FALSE(visual.Option1()->isChecked() || visual.Option3()->isChecked());
    EXPECT_FALSE(visual.Check2()->isChecked() || visual.Check3()->isChecked());
    EXPECT_EQ(visual.Combo1()->currentText(), u"8"_s);
    EXPECT_EQ(visual.preview(), PreviewLook{});
    EXPECT_EQ(visual.Label1()->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(visual.Label1()->palette().color(QPalette::Text), QColor(Qt::black));
}

TEST_F(VisualPages, ApplyCarriesThePreviewToTheWholeTextAndTheMenu) {
    // After the reset the text colour starts black and the background white, so the text turns
    // green and the background light yellow, and the two surface colours below can be told apart.
    InstallColourPicker([](ColorValue from) {
        return from == RgbColor(0, 0, 0) ? RgbColor(0, 128, 0) : RgbColor(255, 255, 192);
    });
    Visual& visual = dialog();
    visual.Command3()->click();
    visual.Option1()->click();
    visual.Check2()->click();
    visual.Combo1()->setEditText(u"17"_s);
    visual.Command8()->click();
    visual.Command9()->click();
    // Nothing reaches the editor before "Aplikuj".
    selectAll();
    EXPECT_FALSE(form.surface().selBold());

    // Command1 applies the preview: font, size, bold, italic and text colour to the whole text,
    // the background to the surface, and the checks to the bold, italic and size 17 menu entries.
    visual.Command1()->click();
    selectAll();
    EXPECT_EQ(form.surface().selFontName(), u"MS Sans Serif"_s);
    EXPECT_EQ(form.surface().selFontSize(), 17);
    EXPECT_TRUE(form.surface().selBold());
    EXPECT_FALSE(form.surface().selItalic());
    EXPECT_EQ(form.surface().selColor(), RgbColor(0, 128, 0));
    EXPECT_EQ(form.surface().backColor(), RgbColor(255, 255, 192));
    EXPECT_TRUE(form.menu().action(MenuId::mnuEditBold)->isChecked());
    EXPECT_FALSE(form.menu().action(MenuId::mnuitalic)->isChecked());
    EXPECT_TRUE(form.menu().action(MenuId::mnu17)->isChecked());
    // The applied font name and text colour are also recorded in the program state.
    EXPECT_EQ(Program().Applied.AppliedFontName, u"MS Sans Serif"_s);
    EXPECT_EQ(Program().Applied.AppliedTextColor, RgbColor(0, 128, 0));
}

// The dialog opens on the family that draws the preview, "Courier New CE"
// being missing; keeping that family keeps the name.
TEST_F(VisualPages, FontDialogGivesFamilyAndSizeOnlyAndCancelKeepsThePreview) {
    Visual& visual = dialog();
    visual.Command3()->click();
    visual.Check2()->click();
    visual.Combo1()->setEditText(u"12"_s);
    // Asks Qt which family the label's font really resolved to; it is read again later because the
    // preview font changes.
    const auto drawn = [&visual] { return QFontInfo(visual.Label1()->font()).family(); };
    const QString fallback = drawn();
    // Three scripted answers, one for each press of Command10: the resolved family at 14 points,
    // "DejaVu Serif" at 10.5, and a cancel.
    platform.fontDialog.queue(FontChoice{fallback, 14});
    platform.fontDialog.queue(FontChoice{u"DejaVu Serif"_s, 10.5});
    platform.fontDialog.queue(std::nullopt);

    visual.Command10()->click();
    ASSERT_EQ(platform.fontDialog.asked.size(), 1);
    // The first request starts from the resolved family and the box's size 12, with the dialog as
    // owner.
    EXPECT_EQ(platform.fontDialog.asked[0].initial, (FontChoice{fallback, 12}));
    EXPECT_EQ(platform.fontDialog.asked[0].owner, &visual);
    EXPECT_EQ(visual.preview().fontName, u"Courier New CE"_s);
    EXPECT_EQ(visual.preview().size, 14);
    EXPECT_EQ(visual.Combo1()->currentText(), u"14"_s);

    // A real family change replaces the name and takes the fractional size into the box, and the
    // bold set earlier stays.
    visual.Command10()->click();
    EXPECT_EQ(visual.preview().fontName, u"DejaVu Serif"_s);
    EXPECT_EQ(visual.preview().size, 10.5);
    EXPECT_EQ(visual.Combo1()->currentText(), u"10.5"_s);
    EXPECT_TRUE(visual.preview().bold);

    visual.Command10()->click();
    // The third request opens at 10, not 10.5, for the family now drawn; the cancel leaves the
    // name and size as they were.
    EXPECT_EQ(platform.fontDialog.asked[2].initial, (FontChoice{drawn(), 10}));
    EXPECT_EQ(visual.preview().fontName, u"DejaVu Serif"_s);
    EXPECT_EQ(visual.preview().size, 10.5);

    // A size of ten and a half points is applied as ten.
    visual.Command1()->click();
    selectAll();
    EXPECT_EQ(form.surface().selFontSize(), 10);
}

TEST_F(VisualPages, BarButtonsToggleTheBarsWithTheirMenuEntries) {
    Visual& visual = dialog();
    // Each bar button comes with the menu entry and the bar it toggles; all three start shown.
    const struct {
        QPushButton* button;
        MenuId entry;
        QWidget* bar;
    } cases[] = {
        {visual.Command12(), MenuId::MnuTS, form.Toolbar1()},
        {visual.Command13(), MenuId::MnuSBS, form.statusBar()},
        {visual.Command14(), MenuId::mnuFTS, form.FileTab()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(MainMenuEntry(c.entry).name);
        ASSERT_TRUE(form.menu().action(c.entry)->isChecked());
        // The first click hides the bar and unchecks its entry; the second click restores both.
        c.button->click();
        EXPECT_FALSE(form.menu().action(c.entry)->isChecked());
        EXPECT_TRUE(c.bar->isHidden());
        c.button->click();
        EXPECT_TRUE(form.menu().action(c.entry)->isChecked());
        EXPECT_FALSE(c.bar->isHidden());
    }
}

// The toolbar's customising window and the folder chooser are the menu's own.
TEST_F(VisualPages, CustomiseAndFolderButtonsDoWhatTheirMenuEntriesDo) {
    Visual& visual = dialog();
    // The button is found by object name; clicking it leaves the toolbar customising window loaded
    // and visible.
    visual.findChild<QPushButton*>(u"Command15"_s)->click();
    const auto* customise = LoadedWindowIfAny<UpravToolbar>();
    ASSERT_NE(customise, nullptr);
    EXPECT_TRUE(customise->isVisible());
    // The customising list holds one row per toolbar action.
    EXPECT_EQ(customise->List1()->count(), form.Toolbar1()->actions().size());

    // The folder answer is queued before the click, so the chooser returns at once; the request
    // records the dialog as its owner.
    platform.fileDialogs.folderAnswers << folder.path();
    visual.findChild<QPushButton*>(u"getDir"_s)->click();
    ASSERT_EQ(platform.fileDialogs.folderRequests.size(), 1);
    EXPECT_EQ(platform.fileDialogs.folderRequests.front().owner, &visual);
}

TEST_F(VisualPages, PickerNamesTheCellUnderTheMouseAndPlacesTheMainWindow) {
    Visual& visual = dialog();
    // The picker is on the window tab, which is selected first.
    visual.selectTab(Visual::Tab::Window);
    PlacementPicker* picker = visual.PicPos();
    moveOver(picker, {2.5, 0.5});
    EXPECT_EQ(visual.LabPos()->text(), u"Vpravo nahoře"_s);
    // The outline covers the top-right quarter of the picker in the same third units: x from 1.5
    // to 2.975 and y from 0 to 1.5.
    EXPECT_EQ(picker->outline(), QRectF(QPointF(1.5, 0), QPointF(2.975, 1.5)));

    const QSize screen = form.screen()->geometry().size();
    // Expected pixels take a twips round trip: the total is turned into twips, scaled by part,
    // rounded to a whole twip and turned back, so the half-screen values carry the same rounding.
    const auto pixels = [](int total, double part) {
        return TwipsToPixels(static_cast<int>(std::nearbyint(PixelsToTwips(total) * part)));
    };
    // The centre maximises; any other cell restores the window, then places it.
    releaseAt(picker, picker->rect().center());
    EXPECT_TRUE(form.windowState() & Qt::WindowMaximized);
    // A point two pixels inside the bottom-right corner is in the bottom-right cell: the window
    // takes half the screen width and height and sits at the screen's midpoint.
    releaseAt(picker, {picker->width() - 2, picker->height() - 2});
    EXPECT_FALSE(form.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(form.size(), QSize(pixels(screen.width(), 0.5), pixels(screen.height(), 0.5)));
    EXPECT_EQ(form.pos(), QPoint(pixels(screen.width(), 0.5), pixels(screen.height(), 0.5)));

    // Outside every cell: restored, not placed, the name stays.
    form.resize(300, 200);
    // The window is resized and maximised first, so the release outside can show that it restores
    // without resizing.
    form.setWindowState(Qt::WindowMaximized);
    // At 3.5 thirds the pointer is past the picker's right edge, and moving there clears the
    // outline.
    moveOver(picker, {3.5, 1.0});
    EXPECT_EQ(visual.LabPos()->text(), u"Vpravo nahoře"_s);
    EXPECT_TRUE(picker->outline().isEmpty());
    releaseAt(picker, {picker->width() + 20, 5});
    EXPECT_FALSE(form.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(form.size(), QSize(300, 200));
}

TEST_F(VisualPages, SnapDistanceOutsideTheBarIsClampedWhenLoaded) {
    // Each stored distance with the bar value it shows: 5000 is cut to 1450, -20 and 0 are raised
    // to 10, and 700 is inside the range and stays.
    const std::pair<qint32, int> cases[] = {{5000, 1450}, {-20, 10}, {0, 10}, {700, 700}};
    for (const auto& [stored, shown] : cases) {
        Program().Settings.SnapDistance = stored;
        // Built on the stack for each case and destroyed at the end of the iteration; loading must
        // leave the stored setting untouched.
        Visual visual(&form);
        EXPECT_EQ(visual.VScroll7()->value(), shown) << stored;
        EXPECT_EQ(visual.Label12()->text(), QString::number(shown)) << stored;
        EXPECT_EQ(Program().Settings.SnapDistance, stored) << "only OK stores it";
    }
}

} // namespace
