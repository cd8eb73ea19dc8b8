/*
 * Exercises the Meta window opened from its menu. Its combo lists sample META lines for the
 * current charset, followed by lines built from the user settings read when the window loaded, and
 * Command1 inserts the combo's text into the document. Hiding and showing again keeps those
 * settings lines, so they change only after the window is closed. The samples follow the
 * document's encoding on each showing.
 */
#include "html/head/Meta.h"

#include "core/html/html_head_lines.h"
#include "core/settings/app_version.h"
#include "html/html_window_test.h"

#include <QAbstractItemView>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

class MetaWindow : public HtmlWindowTest {
protected:
    Meta& open() {
        run(MenuId::MnuMeta);
        return LoadedWindow<Meta>();
    }
    static QComboBox* combo(const Meta& window) { return child<QComboBox>(window, u"Combo1"_s); }
};

TEST_F(MetaWindow, OffersSamplesAndTheSettingsOfItsLoadAndInsertsTheBoxText) {
    Program().Settings.UserName = QString();
    Program().Settings.UserEmail = u"jan@example.cz"_s;
    Meta& window = open();
    ASSERT_TRUE(window.isVisible());
    const QStringList loaded = MetaSettingsLines(QString(), u"jan@example.cz"_s, AppVersionText());
    EXPECT_EQ(itemsOf(combo(window)), MetaSampleLines(u"windows-1250"_s) + loaded);
    EXPECT_TRUE(loaded.contains(u"<META NAME=\"AUTHOR\" CONTENT=\"\">"_s));

    // Enter does not confirm; Ok before any choice inserts the prompt itself.
    select(u"ab"_s, 1, 1);
    QTest::keyClick(combo(window)->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(form.surface().text(), u"ab"_s);
    click(window, u"Command1"_s);
    // The prompt lands after the "a", and the "b" stays in place.
    EXPECT_EQ(form.surface().text(), u"aVyber meta-tagb"_s);
    EXPECT_FALSE(window.isVisible());

    Program().Settings.UserName = u"Jan"_s;
    open();
    // This is still the 16 samples plus the four settings lines of the first load, with an empty
    // author, although the user name has changed.
    EXPECT_EQ(combo(window)->count(), 20);
    EXPECT_EQ(itemsOf(combo(window)).mid(16), loaded);
    combo(window)->setEditText(u"<META \"vlastní\">"_s);
    select(QString(), 0, 0);
    click(window, u"Command1"_s);
    EXPECT_EQ(form.surface().text(), u"<META \"vlastní\">"_s);
    // Text typed into the combo is not added to its list.
    EXPECT_EQ(combo(window)->count(), 20);

    // Shown again over a UTF-8 document, its samples name that charset.
    Program().CurrentEncoding = DocumentEncoding::Utf8;
    EXPECT_EQ(itemsOf(combo(open())).mid(0, 16), MetaSampleLines(u"utf-8"_s));

    // Closed from its title bar, it loads again from the settings of now.
    open().close();
    EXPECT_TRUE(itemsOf(combo(open())).contains(u"<META NAME=\"AUTHOR\" CONTENT=\"Jan\">"_s));
}

TEST_F(MetaWindow, OpenListShowsItsLongestLinesWhole) {
    Program().Settings.UserName = u"Jan Novák"_s;
    // The long user name makes the AUTHOR line one of the widest the popup must fit.
    QComboBox* box = combo(open());
    box->showPopup();
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(list->isVisible());
    for (const QString& line : itemsOf(box))
        EXPECT_GE(list->viewport()->width(), list->fontMetrics().horizontalAdvance(line))
            << line.toStdString();
    box->hidePopup();
}

} // namespace
