/*
 * Tests the code-table window reached from both the insert menu and the HTML menu. A mouse release
 * on a table cell inserts that code in the form the chosen option gives: the character itself, a
 * numeric "&#N;" reference, or a character collected into a box, which Command4 later inserts into
 * the editor. The fixture puts "abcdef" in the editor with "bc" selected, and its helpers release
 * the mouse at a point or at a code's cell centre. Insertions go in front of the editor's
 * selection, and the window's choices carry over between openings because the same instance is
 * returned.
 */
#include "utilities/code_table/AsciiKod.h"

#include "core/text/editor_surface.h"
#include "platform/font_fallback.h"
#include "platform/surface/RichEditSurface.h"
#include "utilities/code_table/code_grid.h"
#include "utilities/utilities_window_test.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {

class AsciiKodTest : public UtilitiesWindowTest {
protected:
    // Selection starts at 1 with length 2, covering "bc", so insertions land right after "a".
    AsciiKodTest() {
        form.surface().setText(u"abcdef"_s);
        form.surface().setSelStart(1);
        form.surface().setSelLength(2);
    }
    AsciiKod& open() { return openFromMenu<AsciiKod>(MenuId::mnuASCII); }
    static void release(const AsciiKod& table, QPoint at) {
        QTest::mouseRelease(table.Picture1(), Qt::LeftButton, Qt::NoModifier, at);
    }
    static void releaseOn(const AsciiKod& table, int code) {
        release(table, table.Picture1()->cellCentre(code));
    }
};

// The HTML menu checks Option2, and opening again from the insert menu leaves that choice in
// place.
TEST_F(AsciiKodTest, TheHtmlMenuSelectsHtmlReferencesAndTheInsertMenuKeepsThem) {
    AsciiKod& table = open();
    EXPECT_EQ(table.windowTitle(), u"vložení ASCII kódu"_s);
    EXPECT_TRUE(table.Option1()->isChecked());
    table.hide();
    EXPECT_EQ(&openFromMenu<AsciiKod>(MenuId::MnuHTMLASCII), &table);
    EXPECT_TRUE(table.Option2()->isChecked());
    (void)open();
    EXPECT_TRUE(table.Option2()->isChecked());
}

// A release in a cell inserts by the selected option, in front of the
// editor's selection; the blank cell and points outside the cells give nothing.
TEST_F(AsciiKodTest, ReleasesInTheTableInsertByOption) {
    // Points 3 or 4 pixels beyond each edge of the table.
    AsciiKod& table = open();
    const QPoint outside[] = {{-3, 10},
                              {10, -3},
                              {table.Picture1()->width() + 4, 10},
                              {10, table.Picture1()->height() + 4}};
    // With every option, code 0's blank cell and the outside points insert and collect nothing.
    for (QRadioButton* option : {table.Option1(), table.Option2(), table.Option3()}) {
        option->click();
        releaseOn(table, 0);
        for (const QPoint at : outside)
            release(table, at);
    }
    EXPECT_EQ(form.surface().text(), u"abcdef"_s);
    EXPECT_TRUE(table.Text1()->text().isEmpty());

    // Code 0xF8 goes in as "&#345;" at 1, which moves the caret to 1 + 6 = 7 with no selection, so
    // the "č" from Option1 follows the reference.
    table.Option2()->click();
    releaseOn(table, 0xF8);
    EXPECT_EQ(form.surface().text(), u"a&#345;bcdef"_s);
    EXPECT_EQ(form.surface().selStart(), 7);
    EXPECT_EQ(form.surface().selLength(), 0);
    table.Option1()->click();
    releaseOn(table, 0xE8);
    EXPECT_EQ(form.surface().text(), u"a&#345;čbcdef"_s);

    // Option3 only collects into the box; Command4 inserts "šB" at the caret and empties the box,
    // so a second click adds nothing.
    table.Option3()->click();
    releaseOn(table, 0x9A);
    releaseOn(table, 66);
    EXPECT_EQ(table.Text1()->text(), u"šB"_s);
    EXPECT_EQ(form.surface().text(), u"a&#345;čbcdef"_s);
    click(table.Command4());
    EXPECT_EQ(form.surface().text(), u"a&#345;čšBbcdef"_s);
    EXPECT_TRUE(table.Text1()->text().isEmpty());
    click(table.Command4());
    EXPECT_EQ(form.surface().text(), u"a&#345;čšBbcdef"_s);
    // A NUL pasted into the box never reaches the document.
    table.Text1()->setText(u"x\0y"_s);
    click(table.Command4());
    EXPECT_EQ(form.surface().text(), u"a&#345;čšBxybcdef"_s);
}

// The scroll bar sets the chosen code: Label1 shows it padded to width, Label6 in decimal, Label7
// in hex, Label8 as a reference and LblBin as eight binary digits.
TEST_F(AsciiKodTest, ScrollBarChoosesAndTheMouseOnlyShowsCodes) {
    AsciiKod& table = open();
    table.HScroll1()->setValue(10);
    EXPECT_EQ(table.Label1()->text(), u" 10"_s);
    EXPECT_EQ(table.Label6()->text(), u"10"_s);
    EXPECT_EQ(table.Label7()->text(), u"0A"_s);
    EXPECT_EQ(table.Label8()->text(), u"&#10;"_s);
    EXPECT_EQ(table.LblBin()->text(), u"00001010"_s);

    table.HScroll1()->setValue(65);
    // Hovering over 0xE8 updates the code labels and the preview, but Label1, Label2 and Command3
    // stay with the scroll choice 65, "A".
    moveMouseOver(table.Picture1(), table.Picture1()->cellCentre(0xE8));
    EXPECT_EQ(table.Label6()->text(), u"232"_s);
    EXPECT_EQ(table.Label8()->text(), u"&#269;"_s);
    EXPECT_EQ(table.Picture2()->character(), u"č"_s);
    EXPECT_EQ(table.Label1()->text(), u" 65"_s);
    EXPECT_EQ(table.Label2()->text(), u"A"_s);
    click(table.Command3());
    EXPECT_EQ(table.Text1()->text(), u"A"_s);

    // Code 0 has no character to collect.
    table.HScroll1()->setValue(0);
    click(table.Command3());
    EXPECT_EQ(table.Text1()->text(), u"A"_s);

    // The first fallback family for the chosen font is applied to the table, the sample, the box
    // and the preview.
    table.Combo1()->setCurrentText(u"Courier New"_s);
    const QString family = FontFamiliesFor(u"Courier New"_s).front();
    for (const QWidget* widget :
         {static_cast<QWidget*>(table.Picture1()), static_cast<QWidget*>(table.Label2()),
          static_cast<QWidget*>(table.Text1()), static_cast<QWidget*>(table.Picture2())})
        EXPECT_EQ(widget->font().families().front(), family) << widget->objectName().toStdString();

    click(table.Command2());
    EXPECT_FALSE(table.isVisible());
}

// A collected character goes in at the start of the box's selection, however
// the selection was made, and never over it; by the button or by the table.
TEST_F(AsciiKodTest, CollectedCharactersGoInFrontOfTheSelection) {
    AsciiKod& table = open();
    table.Option3()->click();
    table.HScroll1()->setValue(66);
    // A length of -1 at 1 selects "A" with the caret at 0, so B goes in first ("BAXY"); a length
    // of -2 at 3 selects "XY" with the caret at 1 ("ABXY").
    const struct {
        int start;
        int length; // Negative: made backwards, the caret at the start.
        QString collected;
    } cases[] = {
        {0, 1, u"BAXY"_s},  {1, -1, u"BAXY"_s}, {1, 2, u"ABXY"_s},
        {3, -2, u"ABXY"_s}, {2, 0, u"AXBY"_s},  {3, 0, u"AXYB"_s},
    };
    // The same cases are run through Command3 and through a release on the table.
    for (const bool byTable : {false, true}) {
        for (const auto& c : cases) {
            table.Text1()->setText(u"AXY"_s);
            table.Text1()->setSelection(c.start, c.length);
            if (byTable)
                releaseOn(table, 66);
            else
                click(table.Command3());
            EXPECT_EQ(table.Text1()->text(), c.collected) << c.start << " " << c.length;
            EXPECT_FALSE(table.Text1()->hasSelectedText());
        }
    }
}

// With "Přímo vkládát" selected a printable character or Enter typed in the
// window is typed into the editor as well; other keys are not.
TEST_F(AsciiKodTest, TypedCharactersReachTheEditorOnlyWhenInsertingDirectly) {
    // The default option types into the editor: "x" at the caret and Return as "\r\n", while
    // Backspace, Ctrl+B and Tab are not passed on and the box stays empty.
    AsciiKod& table = open();
    form.surface().setSelLength(0);
    QTest::keyClick(table.Text1(), Qt::Key_X, Qt::NoModifier);
    QTest::keyClick(table.Text1(), Qt::Key_Backspace);
    QTest::keyClick(table.Text1(), Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(table.Text1(), Qt::Key_Tab);
    QTest::keyClick(table.Text1(), Qt::Key_Return);
    EXPECT_EQ(form.surface().text(), u"ax\r\nbcdef"_s);
    EXPECT_TRUE(table.Text1()->text().isEmpty());

    table.Option3()->click();
    QTest::keyClick(table.Text1(), Qt::Key_Y);
    EXPECT_EQ(table.Text1()->text(), u"y"_s);
    EXPECT_EQ(form.surface().text(), u"ax\r\nbcdef"_s);
}

} // namespace
