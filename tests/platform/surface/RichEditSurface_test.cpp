// What the rich-text surface must do beyond the shared contract: the user's
// own edits through the widget keep the text lossless and line breaks in
// their kinds.
#include "platform/surface/RichEditSurface.h"
#include "platform/surface/SurfaceTextEdit.h"
#include "platform/surface/surface_contract.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMainWindow>
#include <QMimeData>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Types text the way a keyboard layout with these letters would deliver it.
void typeText(QWidget* widget, const QString& text) {
    // Each character goes out as its own KeyPress with Qt::Key_unknown and the character as the
    // event text, so no shortcut or navigation key can match it and only the text reaches the
    // widget; no release is sent.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

// Each test gets a shown, active main window whose central widget is the surface's widget, with
// focus on it, so QTest key clicks reach the widget and the window's shortcuts can fire.
class RichEditSurfaceTest : public ::testing::Test {
protected:
    RichEditSurfaceTest() {
        window.setCentralWidget(surface->widget());
        window.show();
        QApplication::setActiveWindow(&window);
        surface->widget()->setFocus();
    }

    QMainWindow window;
    // Members initialize in declaration order, so the window already exists when it is passed
    // here.
    RichEditSurface* surface = new RichEditSurface(&window);
};

TEST_F(RichEditSurfaceTest, EnterTypedByTheUserMakesCrLfInsideAnyKindOfText) {
    // The same three edits run on each kind of break, so the existing break after "ab" must
    // survive unchanged next to the new ones.
    for (const QString& text :
         {QStringLiteral("ab\ncd"), QStringLiteral("ab\rcd"), QStringLiteral("ab\r\ncd")}) {
        surface->setText(text);
        surface->setSelStart(1);
        QTest::keyClick(surface->widget(), Qt::Key_Return);
        // For "ab\ncd", Return at 1 gives "a\r\nb\ncd": the new break is CR LF whatever kind the
        // text already holds.
        EXPECT_EQ(surface->text(), QString(text).insert(1, QStringLiteral("\r\n")));
        // The caret lands after both characters of the new break: 1 + 2 = 3.
        EXPECT_EQ(surface->selStart(), 3);
        QTest::keyClick(surface->widget(), Qt::Key_Return, Qt::ShiftModifier);
        // Shift+Return at 3 adds a second CR LF right after the first.
        EXPECT_EQ(surface->text(), QString(text).insert(1, QStringLiteral("\r\n\r\n")));
        // No menu claims Ctrl+Enter here: it still makes a CR LF.
        QTest::keyClick(surface->widget(), Qt::Key_Enter, Qt::ControlModifier);
        EXPECT_EQ(surface->text(), QString(text).insert(1, QStringLiteral("\r\n\r\n\r\n")));
    }
}

TEST_F(RichEditSurfaceTest, BackspaceAndUndoKeepTheKindsOfTheOtherBreaks) {
    // Position 2 is just after the LF, so Backspace removes only that LF; the CR and the CR LF
    // later in the text must keep their kinds through undo and redo.
    surface->setText(QStringLiteral("a\nb\rc\r\nd"));
    surface->setSelStart(2);
    QTest::keyClick(surface->widget(), Qt::Key_Backspace);
    EXPECT_EQ(surface->text(), QStringLiteral("ab\rc\r\nd"));
    surface->widget()->undo();
    EXPECT_EQ(surface->text(), QStringLiteral("a\nb\rc\r\nd"));
    surface->widget()->redo();
    EXPECT_EQ(surface->text(), QStringLiteral("ab\rc\r\nd"));
}

TEST_F(RichEditSurfaceTest, TypedOrPastedCharactersStayAsTheyAre) {
    const QString nul(QChar(0));
    // Position 2 is just after the NUL, between it and "]".
    surface->setText(u"["_s + nul + u"]"_s);
    surface->setSelStart(2);
    // Typed right after a NUL, the character that shows NUL is the user's own.
    typeText(surface->widget(), QStringLiteral("\u2400ž€Ж"));
    EXPECT_EQ(surface->text(), u"["_s + nul + u"\u2400ž€Ж]"_s);

    // Pasted text keeps its line breaks and raises one change.
    QApplication::clipboard()->setText(QStringLiteral("x\ny\rz\r\n\U0001F600\u00a0"));
    // The spy starts after the typing, so it counts the paste alone.
    QSignalSpy changed(surface, &EditorSurface::textChanged);
    surface->widget()->paste();
    EXPECT_EQ(surface->text(), u"["_s + nul + u"\u2400ž€Жx\ny\rz\r\n\U0001F600\u00a0]"_s);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(RichEditSurfaceTest, NulShowsAsAPlaceholderAndIsReadAndCopiedAsNul) {
    const QString text = QStringLiteral("a") + QChar(0) + QStringLiteral("\nb\r\n\u00a0c");
    surface->setText(text);
    // In the raw document the NUL is held as U+2400 and the LF as U+2029, the paragraph separator.
    // text() and the clipboard still give back the NUL and the LF.
    EXPECT_EQ(surface->widget()->document()->toRawText().left(3), QStringLiteral("a\u2400\u2029"));
    EXPECT_EQ(surface->text(), text);
    surface->setSelStart(0);
    // textLength() covers the whole text, so the copy takes every character.
    surface->setSelLength(surface->textLength());
    surface->widget()->copy();
    EXPECT_EQ(QApplication::clipboard()->text(), text);
}

// Formatting raises none: the shared contract checks that.
TEST_F(RichEditSurfaceTest, EachUserEditRaisesOneChange) {
    surface->setText(QStringLiteral("hello"));
    // The spy starts after setText, so only the two edits below are counted.
    QSignalSpy changed(surface, &EditorSurface::textChanged);
    surface->setSelStart(1);
    surface->setSelLength(3);
    // Typing "x" over the selected "ell" gives "hxo" as one change, not a delete plus an insert.
    QTest::keyClicks(surface->widget(), QStringLiteral("x"));
    EXPECT_EQ(changed.count(), 1);
    // The caret sits after "x" at 2, so Return gives "hx\r\no".
    QTest::keyClick(surface->widget(), Qt::Key_Return);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(surface->text(), QStringLiteral("hx\r\no"));
}

TEST_F(RichEditSurfaceTest, MenuShortcutsWinOverTheWidgetsOwnKeys) {
    surface->setText(QStringLiteral("abc"));
    // With no action on the window, the widget's own Ctrl+A selects all three characters.
    QTest::keyClick(surface->widget(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(surface->selLength(), 3); // no menu claims the key yet

    // The selection is emptied so that a select-all by the widget would show up as 3 below.
    surface->setSelLength(0);
    int triggered = 0;
    auto* selectAll = new QAction(&window);
    selectAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    QObject::connect(selectAll, &QAction::triggered, [&triggered] { ++triggered; });
    window.addAction(selectAll);
    QTest::keyClick(surface->widget(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(triggered, 1);
    // The action took the key, so the widget did not select anything.
    EXPECT_EQ(surface->selLength(), 0);
}

// Alt or Ctrl with a key no menu takes types nothing and changes nothing.
TEST_F(RichEditSurfaceTest, AltOrCtrlWithAKeyNoMenuTakesTypesNothing) {
    surface->setText(QStringLiteral("abc"));
    surface->setSelStart(3);
    QSignalSpy changed(surface, &EditorSurface::textChanged);
    // Each of the four keys is tried with four modifier sets, sixteen clicks in all, none of which
    // may type or raise textChanged.
    for (const Qt::Key key : {Qt::Key_M, Qt::Key_P, Qt::Key_Q, Qt::Key_7}) {
        QTest::keyClick(surface->widget(), key, Qt::AltModifier);
        QTest::keyClick(surface->widget(), key, Qt::ControlModifier);
        QTest::keyClick(surface->widget(), key, Qt::AltModifier | Qt::ShiftModifier);
        QTest::keyClick(surface->widget(), key, Qt::AltModifier | Qt::ControlModifier);
    }
    EXPECT_EQ(surface->text(), QStringLiteral("abc"));
    EXPECT_EQ(changed.count(), 0);
    // A plain M still types, so the silence above came from the modifiers and not from a widget
    // that ignores keys.
    QTest::keyClick(surface->widget(), Qt::Key_M);
    EXPECT_EQ(surface->text(), QStringLiteral("abcm"));
}

TEST_F(RichEditSurfaceTest, MiddleButtonIsReportedAndPastesNothingAndRightOpensNoMenu) {
    surface->setText(QStringLiteral("abc"));
    QApplication::clipboard()->setText(QStringLiteral("xyz"));
    QSignalSpy middle(surface->widget(), &SurfaceTextEdit::middleButtonClicked);
    // The click goes to the viewport, where the widget receives mouse events; the clipboard holds
    // "xyz" so that a middle-button paste would be seen.
    QTest::mouseClick(surface->widget()->viewport(), Qt::MiddleButton, {}, QPoint(5, 5));
    EXPECT_EQ(middle.count(), 1);
    EXPECT_EQ(surface->text(), QStringLiteral("abc"));
    EXPECT_EQ(surface->widget()->contextMenuPolicy(), Qt::PreventContextMenu);
}

// 2000 lines of "line N\n" make the text large; the Enter at its start shifts every later position
// by two.
TEST_F(RichEditSurfaceTest, LargeLfDocumentMapsPositionsAfterAnEnterTypedAtItsStart) {
    QString text;
    for (int line = 0; line < 2000; ++line)
        text += QStringLiteral("line %1\n").arg(line);
    surface->setText(text);
    surface->setSelStart(0);
    QTest::keyClick(surface->widget(), Qt::Key_Return);
    const QString expected = QStringLiteral("\r\n") + text;
    // ASSERT stops the test here, because a wrong length would make nearEnd meaningless below.
    ASSERT_EQ(surface->textLength(), expected.size());
    const int nearEnd = expected.lastIndexOf(QStringLiteral("line 1999"));
    surface->setSelStart(nearEnd);
    surface->setSelLength(9);
    EXPECT_EQ(surface->selText(), QStringLiteral("line 1999"));
    EXPECT_EQ(surface->lineFromPosition(nearEnd), 2000);
    EXPECT_EQ(surface->text(), expected);
}

// A new whole text is a new document: nothing before it can be undone, and
// what a handler of its change formats belongs to it, not to an undo step.
TEST_F(RichEditSurfaceTest, NewWholeTextCannotBeUndoneAndItsHandlerFormatsItInPlace) {
    surface->setText(u"old"_s);
    surface->setSelStart(3);
    // "er" at 3 turns the text into "older" and leaves an undo step that the new whole text must
    // wipe out.
    surface->setSelText(u"er"_s);
    const ColorValue red = RgbColor(200, 0, 0);
    // The handler runs inside setText: it colors everything red and leaves the caret at 1. It is
    // disconnected right after, so later selection moves do not run it again.
    const auto connection = QObject::connect(surface, &EditorSurface::textChanged, [this, red] {
        surface->setSelStart(0);
        surface->setSelLength(surface->textLength());
        surface->setSelColor(red);
        surface->setSelStart(1);
    });
    surface->setText(u"a\nb\r\nc"_s);
    QObject::disconnect(connection);

    EXPECT_FALSE(surface->document()->isUndoAvailable());
    // Undo has nothing to undo, so the text and the caret that the handler set must both stay.
    surface->widget()->undo();
    EXPECT_EQ(Shown(surface->text()), "a\\nb\\r\\nc");
    EXPECT_EQ(surface->selStart(), 1);
    // In "a\nb\r\nc", positions 0, 2 and 5 are "a", "b" and "c", one on each side of both kinds of
    // break.
    for (const int p : {0, 2, 5}) {
        surface->setSelStart(p);
        surface->setSelLength(1);
        EXPECT_EQ(surface->selColor(), red) << "position " << p;
    }
}

// Another document shown in the widget brings its own text and break kinds;
// a fresh one starts empty with the editor's font, and edits go to the shown one.
TEST_F(RichEditSurfaceTest, ShownDocumentBringsItsOwnTextAndBreakKinds) {
    surface->setText(u"a\nb\rc\r\nd"_s);
    QTextDocument* first = surface->document();
    // The new document is parented to the window and starts empty, so it tests what a fresh
    // document shows.
    auto* second = new QTextDocument(&window);
    surface->setDocument(second);
    EXPECT_EQ(surface->textLength(), 0);
    EXPECT_EQ(surface->selFontName(), u"Courier New CE"_s);
    surface->setText(u"x\r\ny\r\nz"_s);
    // After setText the caret is at 0, so the CR LF goes to the front.
    QTest::keyClick(surface->widget(), Qt::Key_Return);
    EXPECT_EQ(Shown(surface->text()), "\\r\\nx\\r\\ny\\r\\nz");

    surface->setDocument(first);
    EXPECT_EQ(Shown(surface->text()), "a\\nb\\rc\\r\\nd");
    // "a\nb\rc\r\nd" has eight characters: a, LF, b, CR, c, CR, LF and d.
    EXPECT_EQ(surface->textLength(), 8);
    EXPECT_EQ(surface->lineFromPosition(7), 3);
    surface->setSelStart(7);
    // Backspace just after a CR LF removes both of its characters, leaving "cd" joined.
    QTest::keyClick(surface->widget(), Qt::Key_Backspace);
    EXPECT_EQ(Shown(surface->text()), "a\\nb\\rcd");
    // Switching back must show the second document's own text, with its edit still there.
    surface->setDocument(second);
    EXPECT_EQ(Shown(surface->text()), "\\r\\nx\\r\\ny\\r\\nz");
}

// Its timing is in bench/surface_bench; a quadratic layout would stall here.
TEST_F(RichEditSurfaceTest, AVeryLongLineWithoutSpacesLoadsAndLaysOut) {
    surface->setText(QString(400000, u'a'));
    // processEvents lets the widget lay out the long line before the length is read.
    QApplication::processEvents();
    EXPECT_EQ(surface->textLength(), 400000);
}

// The three edits that once changed the kind of the break before a line:
// the widget joined the lines and kept the data of the line after.
TEST_F(RichEditSurfaceTest, DeletingOrTypingOverALineWithItsBreakKeepsTheBreakBefore) {
    struct Case {
        const char* name;
        QString text;
        int start;
        // The keys act on a QWidget*; the cut case casts it to SurfaceTextEdit, which is what
        // surface->widget() returns.
        std::function<void(QWidget*)> keys;
        QString expected;
    };
    const auto selectLine = [](QWidget* w) { QTest::keyClick(w, Qt::Key_Down, Qt::ShiftModifier); };
    const Case cases[] = {
        {"b LF selected, X typed", u"a\rb\nc"_s, 2,
         [](QWidget* w) {
             QTest::keyClick(w, Qt::Key_Right, Qt::ShiftModifier);
             QTest::keyClick(w, Qt::Key_Right, Qt::ShiftModifier);
             typeText(w, u"X"_s);
         },
         u"a\rXc"_s},
        {"b LF selected, Delete", u"a\r\nb\nc"_s, 3,
         [](QWidget* w) {
             QTest::keyClick(w, Qt::Key_Right, Qt::ShiftModifier);
             QTest::keyClick(w, Qt::Key_Right, Qt::ShiftModifier);
             QTest::keyClick(w, Qt::Key_Delete);
         },
         u"a\r\nc"_s},
        {"Shift+Down, Delete", u"a\r\nb\nc"_s, 3,
         [&selectLine](QWidget* w) {
             selectLine(w);
             QTest::keyClick(w, Qt::Key_Delete);
         },
         u"a\r\nc"_s},
        {"Shift+Down, cut", u"a\nb\rc\r\n"_s, 2,
         [&selectLine](QWidget* w) {
             selectLine(w);
             static_cast<SurfaceTextEdit*>(w)->cut();
         },
         u"a\nc\r\n"_s},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE adds the case name to every failure inside this iteration.
        SCOPED_TRACE(c.name);
        surface->setText(c.text);
        surface->setSelStart(c.start);
        c.keys(surface->widget());
        EXPECT_EQ(Shown(surface->text()), Shown(c.expected));
        // Undo must bring back the whole original text, and redo the edited one, each in a single
        // step.
        surface->widget()->undo();
        EXPECT_EQ(Shown(surface->text()), Shown(c.text));
        surface->widget()->redo();
        EXPECT_EQ(Shown(surface->text()), Shown(c.expected));
    }
}

// Deleting the text between a lone CR and a lone LF leaves one CR LF break,
// which undo splits again in one step.
TEST_F(RichEditSurfaceTest, DeletingBetweenALoneCrAndALoneLfLeavesOneBreak) {
    surface->setText(u"a\rX\nb"_s);
    surface->setSelStart(2);
    QTest::keyClick(surface->widget(), Qt::Key_Delete);
    // Once X is gone, the CR and the LF sit next to each other and are read as one CR LF break, so
    // the text has two lines, not three.
    EXPECT_EQ(Shown(surface->text()), "a\\r\\nb");
    EXPECT_EQ(surface->lineCount(), 2);
    // The caret at 2 would fall between CR and LF, so it is moved past the LF to 3, the same rule
    // that TextModel::normalized applies.
    EXPECT_EQ(surface->selStart(), 3);
    surface->widget()->undo();
    EXPECT_EQ(Shown(surface->text()), "a\\rX\\nb");
    EXPECT_EQ(surface->lineCount(), 3);
}

// Thousands of random edits through the widget as a user makes them, and
// through the surface: after each, the text and the line count are the plain
// string model's. Undo must land on a text seen before; redoing as often
// returns to the last one. A failure names its seed and step.
TEST_F(RichEditSurfaceTest, RandomUserEditsKeepEveryBreakOutsideTheEditAsItWas) {
    SurfaceTextEdit* edit = surface->widget();
    QClipboard* clipboard = QApplication::clipboard();
    for (const unsigned seed : {11u, 12u, 13u}) {
        RandomText random(seed);
        TextModel model;
        // The empty text is seen from the start, because undo may go back to it.
        QSet<QString> seen{QString()};
        surface->setText(QString());
        for (int step = 0; step < 1500; ++step) {
            const std::string where =
                "seed " + std::to_string(seed) + " step " + std::to_string(step);
            // The length is read from the model before the step, and every random position below
            // is drawn within it.
            const int length = static_cast<int>(model.text.size());
            // 13 values, where 12 falls to default and does nothing, so some steps only recheck
            // the state.
            const int op = random.number(0, 12);
            const auto syncSelection = [&] {
                model.selStart = surface->selStart();
                model.selLength = surface->selLength();
            };
            switch (op) {
            case 0:
                // A new whole text replaces one longer than 200 characters, and otherwise comes
                // with one chance in four.
                if (length > 200 || random.number(0, 3) == 0) {
                    const QString text = random.pieces(20);
                    surface->setText(text);
                    model.setText(text);
                    // Undo cannot go back past a new whole text, so only that text stays in seen.
                    seen = {model.text};
                }
                break;
            case 1: {
                const int start = random.number(0, length);
                surface->setSelStart(start);
                model.setSelStart(start);
                // The length is drawn from what remains after the model's normalized start, so it
                // never runs past the end.
                const int selected = random.number(0, length - model.selStart);
                surface->setSelLength(selected);
                model.setSelLength(selected);
                break;
            }
            case 2: {
                static const Qt::Key Keys[] = {Qt::Key_Down,  Qt::Key_Up,  Qt::Key_Left,
                                               Qt::Key_Right, Qt::Key_End, Qt::Key_Home};
                const Qt::Key key = Keys[random.number(0, 5)];
                QTest::keyClick(edit, key,
                                random.number(0, 1) ? Qt::ShiftModifier : Qt::NoModifier);
                // The model does not simulate caret movement, so it takes the selection that the
                // surface reports.
                syncSelection();
                break;
            }
            case 3: {
                static const QString Typed[] = {u"a"_s, u"\u017e"_s, u"\u0416"_s, u" "_s,
                                                u"\u00a0"_s};
                const QString c = Typed[random.number(0, 4)];
                typeText(edit, c);
                model.replaceSelection(c);
                break;
            }
            case 4:
                QTest::keyClick(edit, Qt::Key_Return);
                model.replaceSelection(u"\r\n"_s);
                break;
            case 5:
                QTest::keyClick(edit, Qt::Key_Delete);
                // With no selection, Delete removes one unit: both characters of a CR LF, or else
                // one character.
                if (model.selLength == 0 && model.selStart < length)
                    model.selLength = model.unitAt(model.selStart);
                model.replaceSelection(QString());
                break;
            case 6:
                QTest::keyClick(edit, Qt::Key_Backspace);
                if (model.selLength == 0 && model.selStart > 0) {
                    // Backspace removes a CR LF as a whole. For "a\r\n" with the caret at 3,
                    // unitAt(1) is 2, so it goes back 2. The caret is never between CR and LF, so
                    // checking at start-2 is enough.
                    const int unit = model.selStart >= 2 ? model.unitAt(model.selStart - 2) : 1;
                    const int back = unit == 2 ? 2 : 1;
                    model.selStart -= back;
                    model.selLength = back;
                }
                model.replaceSelection(QString());
                break;
            case 7:
                edit->cut();
                // Cut with nothing selected changes nothing and raises no text change in the
                // model.
                if (model.selLength > 0) {
                    ASSERT_EQ(Shown(clipboard->text()), Shown(model.selText())) << where;
                    model.replaceSelection(QString());
                }
                break;
            case 8: {
                // pieces(4) may return an empty string; the trailing "b" keeps the pasted text at
                // least one character long.
                const QString pasted = random.pieces(4) + u"b"_s;
                clipboard->setText(pasted);
                edit->paste();
                model.replaceSelection(pasted);
                break;
            }
            case 9: {
                const QString text = random.pieces(3);
                surface->setSelText(text);
                model.replaceSelection(text);
                break;
            }
            case 10:
            case 11: {
                // Undo a few steps; half the time redo them all again.
                const QString before = model.text;
                int steps = 0;
                // Undo runs at most 1 to 4 times and stops early when nothing is left to undo.
                // Each undone text must be one that was seen before, with its line count matching
                // the model's.
                for (int i = random.number(1, 4); i > 0 && edit->document()->isUndoAvailable();
                     --i, ++steps) {
                    edit->undo();
                    const QString now = surface->text();
                    ASSERT_TRUE(seen.contains(now)) << where << " undid to " << Shown(now);
                    ASSERT_EQ(surface->lineCount(), TextModel{now}.lineCount()) << where;
                }
                // Op 11 redoes as many steps as were undone and must end on the text from before
                // the undo.
                if (op == 11) {
                    for (int i = 0; i < steps; ++i)
                        edit->redo();
                    ASSERT_EQ(Shown(surface->text()), Shown(before)) << where << " redone";
                }
                // The model does not track undo, so it takes the surface's text and selection from
                // here on.
                model.text = surface->text();
                syncSelection();
                break;
            }
            default:
                break;
            }
            // Every text reached is recorded, so later undos may land on it.
            seen.insert(model.text);
            ASSERT_EQ(Shown(surface->text()), Shown(model.text)) << where << " op " << op;
            ASSERT_EQ(surface->lineCount(), model.lineCount()) << where << " op " << op;
            // Only the start is compared, because setSelLength on the surface gets the raw drawn
            // length while the model normalizes it.
            ASSERT_EQ(surface->selStart(), model.selStart) << where << " op " << op;
        }
    }
}

} // namespace
