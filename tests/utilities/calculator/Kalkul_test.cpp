/*
 * Tests the calculator window that the main menu's F7 item opens over the editor, and the same
 * window when the program starts with it alone. The tests drive it only through its key buttons,
 * found by caption, and its read-only display. They check the arithmetic, the error boxes,
 * insertion into the editor, hiding and closing, and where the converter is placed. Each test
 * relies on one shared rule: the operator keys are enabled together, and Command16's state is
 * always the opposite of theirs. The second fixture switches the start mode to "C" before showing
 * the calculator and counts calls to EndProgram instead of ending anything.
 */
#include "utilities/calculator/Kalkul.h"

#include "core/text/editor_surface.h"
#include "platform/surface/RichEditSurface.h"
#include "shell/main_window/MainMenu.h"
#include "utilities/calculator/Prev.h"
#include "utilities/utilities_window_test.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class KalkulTest : public UtilitiesWindowTest {
protected:
    // Triggers the menu action and returns the window it loaded; while that window lives, later
    // calls return the same instance, as the Zavři test checks.
    Kalkul& open() {
        form.menu().action(MenuId::mnucalk)->trigger();
        Kalkul* calculator = LoadedWindowIfAny<Kalkul>();
        EXPECT_NE(calculator, nullptr);
        return *calculator;
    }
    // Clicks the keys by caption, blank-separated, without their "&".
    static void type(const Kalkul& calculator, const QString& keys) {
        // Captions are split on blanks with empty parts skipped, and the "&" is stripped before
        // comparing, so "Vlož" matches "&Vlož"; if several keys match, the last one found is
        // clicked.
        for (const QString& caption : keys.split(u' ', Qt::SkipEmptyParts)) {
            QPushButton* found = nullptr;
            // Its own keys: alone it owns the converter, which has digit keys too.
            for (QPushButton* button :
                 calculator.findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)) {
                if (button->text().remove(u'&') == caption)
                    found = button;
            }
            // An ASSERT inside this void helper returns only from type(), so the remaining keys go
            // unclicked but the calling test carries on.
            ASSERT_NE(found, nullptr) << caption.toStdString();
            click(found);
        }
    }
    // Checks that every operator key has the front key's enabled state and that Command16 has the
    // opposite one, then returns the shared state, which is false while an operator waits for "=".
    [[nodiscard]] static bool operatorsEnabled(const Kalkul& calculator) {
        for (const QPushButton* key : calculator.operatorKeys()) {
            if (key->isEnabled() != calculator.operatorKeys().front()->isEnabled())
                ADD_FAILURE() << "operator keys differ";
        }
        EXPECT_NE(calculator.operatorKeys().front()->isEnabled(),
                  calculator.Command16()->isEnabled());
        return calculator.operatorKeys().front()->isEnabled();
    }
};

// The window is modeless and owned by the main form, and it starts with "0" in a display that
// cannot be typed into.
TEST_F(KalkulTest, F7ShowsItModelessAboveTheEditor) {
    EXPECT_TRUE(form.menu().action(MenuId::mnucalk)->isEnabled());
    EXPECT_EQ(form.menu().action(MenuId::mnucalk)->shortcut(), QKeySequence(Qt::Key_F7));
    Kalkul& calculator = open();
    EXPECT_TRUE(calculator.isVisible());
    EXPECT_FALSE(calculator.isModal());
    EXPECT_EQ(calculator.parentWidget(), &form);
    EXPECT_EQ(calculator.windowTitle(), u"Tarvel Qor - Kalkulátor"_s);
    EXPECT_EQ(calculator.Cislo()->text(), u"0"_s);
    EXPECT_TRUE(calculator.Cislo()->isReadOnly());
    EXPECT_EQ(calculator.Command19()->text(), u"&Vlož"_s);
    EXPECT_EQ(calculator.Command20()->text(), u"&Zavři"_s);
    EXPECT_EQ(calculator.Command35()->toolTip(), u"Převod mezi hex a dec"_s);
    EXPECT_TRUE(operatorsEnabled(calculator));
}

// Each key reaches its work; the exact outputs are the calculator's own tests.
TEST_F(KalkulTest, KeysComputeAndOperatorsWaitForEquals) {
    // Decimals use a comma: "0 , 1 + 0 , 2 =" shows "0,3", "9 - 5 0 = Abs" turns -41 into 41, and
    // in "5 + 3 CE 2 =" CE discards the 3, giving 7.
    const struct {
        const char16_t* keys;
        const char16_t* display;
    } cases[] = {
        {u"1 2 3 4 5 6 7 8 9 0 << >>", u"23456789"},
        {u"2 x^y 1 0 =", u"1024"},
        {u"8 log 2 =", u"3"},
        {u"0 , 1 + 0 , 2 =", u"0,3"},
        {u"9 - 5 0 = Abs", u"41"},
        {u"6 * 7 =", u"42"},
        {u"1 / 4 =", u"0,25"},
        {u"5 + 3 CE 2 =", u"7"},
        {u"1 6 Odmocnina Mocnina", u"16"},
        {u"3 0 Sinus", u"0,5"},
        {u"6 0 Cosinus", u"0,500000000000001"},
        {u"4 5 Tangens", u"0,999999999999998"},
        {u"4 5 Cotangens", u"1"},
        {u"2 , 7 Int", u"3"},
        {u"PI", u"3,14159265358979"},
        {u"e", u"2,718282"},
    };
    // Each case builds its own calculator on the stack, parented to the form and destroyed at the
    // end of the iteration, so no pending operation or display text carries over.
    for (const auto& c : cases) {
        Kalkul calculator(&form);
        type(calculator, QString::fromUtf16(c.keys));
        EXPECT_EQ(calculator.Cislo()->text().toStdString(),
                  QString::fromUtf16(c.display).toStdString())
            << QString::fromUtf16(c.keys).toStdString();
        EXPECT_TRUE(operatorsEnabled(calculator));
    }
    // None of these sequences may raise a box; boxesShown() lists any that did in the failure
    // message.
    EXPECT_TRUE(platform.messageBox.shown.isEmpty()) << boxesShown().join(u'\n').toStdString();

    // After "1 2 +" the display reads "0" and the operators are disabled until "=", which then
    // computes 12 + 3 = 15.
    Kalkul& calculator = open();
    type(calculator, u"1 2 +"_s);
    EXPECT_FALSE(operatorsEnabled(calculator));
    EXPECT_EQ(calculator.Cislo()->text(), u"0"_s);
    type(calculator, u"3 ="_s);
    EXPECT_TRUE(operatorsEnabled(calculator));
    EXPECT_EQ(calculator.Cislo()->text(), u"15"_s);
}

// Twenty draws, each of which must read "0", start with "0," or be in "E-" notation, with at most
// twelve characters.
TEST_F(KalkulTest, RandomKeyShowsANumberFromZeroBelowOne) {
    Kalkul& calculator = open();
    for (int draw = 0; draw < 20; ++draw) {
        type(calculator, u"rnd"_s);
        const QString shown = calculator.Cislo()->text();
        EXPECT_TRUE(shown == u"0"_s || shown.startsWith(u"0,"_s) || shown.contains(u"E-"_s))
            << shown.toStdString();
        EXPECT_LE(shown.size(), 12) << shown.toStdString();
    }
}

// The division error is reported in exactly one box, the display goes back to "0" and the operator
// keys are enabled again, so a following 4 + 2 gives 6.
TEST_F(KalkulTest, DivisionByZeroIsToldAndTheKeysRecover) {
    Kalkul& calculator = open();
    type(calculator, u"1 / 0 ="_s);
    EXPECT_EQ(boxesShown(), QStringList{u"Dělení: Není možno dělit nulou"_s});
    EXPECT_EQ(calculator.Cislo()->text(), u"0"_s);
    EXPECT_TRUE(operatorsEnabled(calculator));
    type(calculator, u"4 + 2 ="_s);
    EXPECT_EQ(calculator.Cislo()->text(), u"6"_s);
}

// Every failure is reported in the error box; the display keeps its text and
// a failed "=" leaves no operation pending.
TEST_F(KalkulTest, FailuresAreReportedAndTheDisplayStaysUsable) {
    // Each case gives the keys, the display text left behind and the code the error box must
    // contain; for example, the square root of -4 leaves "-4" and reports "Kód: 5", and 10 to the
    // power 400 leaves "400" and reports "Kód: 6".
    const struct {
        const char16_t* keys;
        const char16_t* display;
        const char16_t* code;
    } cases[] = {
        {u"0 Cotangens", u"0", u"Kód: 11"},       {u"8 log 1 =", u"1", u"Kód: 11"},
        {u"0 - 4 = Odmocnina", u"-4", u"Kód: 5"}, {u"1 0 x^y 4 0 0 =", u"400", u"Kód: 6"},
        {u"0 - 5 = << +", u"-", u"Kód: 13"},
    };
    for (const auto& c : cases) {
        // Cleared for each case because every case requires exactly one box of its own.
        platform.messageBox.shown.clear();
        Kalkul calculator(&form);
        type(calculator, QString::fromUtf16(c.keys));
        const std::string keys = QString::fromUtf16(c.keys).toStdString();
        EXPECT_EQ(calculator.Cislo()->text().toStdString(),
                  QString::fromUtf16(c.display).toStdString())
            << keys;
        // An ASSERT here, inside the loop, stops the whole test at the first case that shows no
        // box or more than one.
        ASSERT_EQ(platform.messageBox.shown.size(), 1) << keys;
        EXPECT_EQ(platform.messageBox.shown.front().request.title, u"Chyba"_s) << keys;
        EXPECT_TRUE(
            platform.messageBox.shown.front().request.text.contains(QString::fromUtf16(c.code)))
            << platform.messageBox.shown.front().request.text.toStdString();
        EXPECT_TRUE(operatorsEnabled(calculator)) << keys;
        // Still usable: a fresh calculation goes through.
        type(calculator, u"CE 2 + 2 ="_s);
        EXPECT_EQ(calculator.Cislo()->text(), u"4"_s) << keys;
    }
}

// With the focus on a key or on the display, a key's access character typed
// without Alt presses it.
TEST_F(KalkulTest, AccessCharactersPressTheKeysWithoutAlt) {
    // The caret sits after "= ", where a value inserted with Vlož will land.
    RichEditSurface& surface = form.surface();
    surface.setText(u"= "_s);
    surface.setSelStart(2);
    Kalkul& calculator = open();
    // Digits, "+" and "=" are typed as plain characters, with no Alt, on both the key and the
    // display, and Key_C clears through the "&CE" caption.
    for (QWidget* focus : {static_cast<QWidget*>(calculator.Command16()),
                           static_cast<QWidget*>(calculator.Cislo())}) {
        QTest::keyClicks(focus, u"12+30="_s);
        EXPECT_EQ(calculator.Cislo()->text(), u"42"_s);
        QTest::keyClick(focus, Qt::Key_C, Qt::NoModifier); // "&CE"
        EXPECT_EQ(calculator.Cislo()->text(), u"0"_s);
    }
    // "v" is the access character of "&Vlož", so the 7 lands at the caret and the text becomes "=
    // 7".
    QTest::keyClicks(calculator.Command16(), u"7v"_s);
    EXPECT_EQ(surface.text(), u"= 7"_s);
}

// The selection starts at 5 and covers " Kč"; the number goes in front of it rather than over it,
// giving "cena " + "12,5" + " Kč", and the clipboard stays empty.
TEST_F(KalkulTest, VlozInsertsTheNumberBeforeTheSelection) {
    RichEditSurface& surface = form.surface();
    surface.setText(u"cena  Kč"_s);
    surface.setSelStart(5);
    surface.setSelLength(3);
    Kalkul& calculator = open();
    type(calculator, u"1 2 , 5"_s);
    click(calculator.Command19());
    EXPECT_EQ(surface.text(), u"cena 12,5 Kč"_s);
    EXPECT_TRUE(calculator.isVisible());
    EXPECT_TRUE(platform.clipboard.text().isEmpty());
}

// Zavři and Escape only hide the window, taking the converter with them, so reopening returns the
// same calculator with 42 + still pending; 1 = then gives 43.
TEST_F(KalkulTest, ZavriAndEscHideItWithTheConverterAndKeepTheCalculation) {
    Kalkul& calculator = open();
    type(calculator, u"4 2 +"_s);
    click(calculator.Command35());
    Prev* converter = LoadedWindowIfAny<Prev>();
    ASSERT_NE(converter, nullptr);
    EXPECT_TRUE(converter->isVisible());
    EXPECT_EQ(converter->parentWidget(), &form);

    click(calculator.Command20());
    EXPECT_FALSE(calculator.isVisible());
    EXPECT_FALSE(converter->isVisible());
    EXPECT_EQ(&open(), &calculator);
    EXPECT_TRUE(calculator.isVisible());
    type(calculator, u"1 ="_s);
    EXPECT_EQ(calculator.Cislo()->text(), u"43"_s);

    click(calculator.Command35());
    QTest::keyClick(&calculator, Qt::Key_Escape);
    EXPECT_FALSE(calculator.isVisible());
    EXPECT_FALSE(converter->isVisible());
    EXPECT_EQ(LoadedWindowIfAny<Kalkul>(), &calculator);
    EXPECT_TRUE(platform.messageBox.shown.isEmpty());
}

// close(), unlike hiding, lets the calculator be deleted once deferred deletes run, while the
// converter, owned by the form, survives hidden; the next open() starts again from "0".
TEST_F(KalkulTest, ClosingItFromTheTitleBarStartsAfreshNextTime) {
    Kalkul& calculator = open();
    type(calculator, u"7 +"_s);
    click(calculator.Command35());
    const QPointer<Prev> converter = LoadedWindowIfAny<Prev>();
    calculator.close();
    EXPECT_FALSE(converter->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(LoadedWindowIfAny<Kalkul>(), nullptr);
    EXPECT_FALSE(converter.isNull());
    EXPECT_TRUE(platform.messageBox.shown.isEmpty());

    Kalkul& fresh = open();
    EXPECT_EQ(fresh.Cislo()->text(), u"0"_s);
    EXPECT_TRUE(operatorsEnabled(fresh));
}

// Right of the calculator, else left, else below, within the work area of
// its monitor: two side by side, each as wide as the two windows together.
TEST_F(KalkulTest, ConverterOpensBesideTheCalculatorOnItsMonitor) {
    // Two monitors, each w by h; the second sits at x = w, and its work area starts 30 pixels
    // lower, at y = 130. In the last case the calculator sits at 2w - c.width(), and the free
    // space to its left ends exactly at x = w, which is where the converter goes.
    platform.frames.frameOnAPanelledScreen();
    Kalkul& calculator = open();
    click(calculator.Command35());
    Prev& converter = *LoadedWindowIfAny<Prev>();
    const QSize c = platform.frames.frameOf(calculator).size();
    const int w = c.width() + platform.frames.frameOf(converter).width();
    const int h = c.height() + platform.frames.frameOf(converter).height();
    platform.frames.monitorList = {{{0, 0, w, h}, {0, 0, w, h}},
                                   {{w, 100, w, h}, {w, 130, w, h - 30}}};
    const QPoint cases[][2] = {// the calculator's frame corner, the converter's
                               {{0, 0}, {c.width(), 0}},
                               {{w - c.width(), 0}, {0, 0}},
                               {{1, 0}, {1, c.height()}},
                               {{2 * w - c.width(), 130}, {w, 130}}};
    for (const auto& [calculatorAt, converterAt] : cases) {
        // The converter is hidden first so that each click reopens it and places it afresh.
        converter.hide();
        platform.frames.placeFrame(calculator, calculatorAt, calculator.size());
        click(calculator.Command35());
        EXPECT_EQ(platform.frames.frameOf(converter).topLeft(), converterAt) << calculatorAt.x();
    }
}

// The start mode is set before ShowCalculatorAlone(), and EndProgram only counts into ends. The
// calculator has no parent here, so the destructor deletes it.
class KalkulAloneTest : public KalkulTest {
protected:
    KalkulAloneTest() {
        Program().StartMode = u"C"_s;
        Program().EndProgram = [this] { ++ends; };
        ShowCalculatorAlone();
    }
    ~KalkulAloneTest() override { delete LoadedWindowIfAny<Kalkul>(); }

    [[nodiscard]] static Kalkul& calculator() { return *LoadedWindowIfAny<Kalkul>(); }
    // Expects exactly one box: the quit question with Yes and No buttons, the Stop icon and the
    // second button as default. An ASSERT failure returns only from this helper.
    void expectQuestion() {
        ASSERT_EQ(platform.messageBox.shown.size(), 1);
        const MessageBoxRequest& question = platform.messageBox.shown.front().request;
        EXPECT_EQ(question.text, u"OPRAVDU UKONČIT Kalkulačku (Tarvel Qor) ?"_s);
        EXPECT_EQ(question.title, u"Konec"_s);
        EXPECT_EQ(question.buttons, MessageBoxButtons::YesNo);
        EXPECT_EQ(question.icon, MessageBoxIcon::Stop);
        EXPECT_EQ(question.defaultButton, 2);
    }

    int ends = 0;
};

// With no owner, the keys read "&Clip" and "&Quit", and Clip puts 2^8 = 256 on the clipboard while
// the editor text stays untouched.
TEST_F(KalkulAloneTest, ShownWithoutOwnerAndClipGoesToTheClipboard) {
    ASSERT_NE(LoadedWindowIfAny<Kalkul>(), nullptr);
    EXPECT_TRUE(calculator().isVisible());
    EXPECT_EQ(calculator().parentWidget(), nullptr);
    EXPECT_EQ(calculator().Command19()->text(), u"&Clip"_s);
    EXPECT_EQ(calculator().Command20()->text(), u"&Quit"_s);
    form.surface().setText(u"dopis"_s);
    type(calculator(), u"2 x^y 8 ="_s);
    click(calculator().Command19());
    EXPECT_EQ(platform.clipboard.text(), u"256"_s);
    EXPECT_EQ(form.surface().text(), u"dopis"_s);
}

// The converter is owned by the calculator rather than the form, which stays hidden.
TEST_F(KalkulAloneTest, TheConverterBelongsToTheCalculator) {
    click(calculator().Command35());
    ASSERT_NE(LoadedWindowIfAny<Prev>(), nullptr);
    EXPECT_EQ(LoadedWindowIfAny<Prev>()->parentWidget(), &calculator());
    // Beside it, so that "&Quit" stays within reach.
    EXPECT_FALSE(platform.frames.frameOf(*LoadedWindowIfAny<Prev>())
                     .intersects(platform.frames.frameOf(calculator())));
    EXPECT_TRUE(LoadedWindowIfAny<Prev>()->isVisible());
    EXPECT_FALSE(form.isVisible());
}

// Answering No keeps the calculator and its pending 6 * (so 7 = gives 42), hides the converter and
// does not end the program.
TEST_F(KalkulAloneTest, QuitAsksAndNoKeepsItRunning) {
    type(calculator(), u"6 *"_s);
    click(calculator().Command35());
    platform.messageBox.queue(MessageBoxAnswer::No);
    click(calculator().Command20());
    expectQuestion();
    EXPECT_TRUE(calculator().isVisible());
    EXPECT_FALSE(LoadedWindowIfAny<Prev>()->isVisible());
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(Program().Ending);
    type(calculator(), u"7 ="_s);
    EXPECT_EQ(calculator().Cislo()->text(), u"42"_s);
}

// Escape and the close box both ask the question; Yes calls EndProgram once, sets Ending and hides
// the window.
TEST_F(KalkulAloneTest, EscAndTheCloseBoxAskTooAndYesEndsTheProgram) {
    platform.messageBox.queue(MessageBoxAnswer::No);
    QTest::keyClick(&calculator(), Qt::Key_Escape);
    expectQuestion();
    EXPECT_TRUE(calculator().isVisible());

    platform.messageBox.shown.clear();
    platform.messageBox.queue(MessageBoxAnswer::Yes);
    calculator().close();
    expectQuestion();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(Program().Ending);
    EXPECT_FALSE(calculator().isVisible());
}

} // namespace
