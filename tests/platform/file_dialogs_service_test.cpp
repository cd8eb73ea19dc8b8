/*
 * Drives the Qt file dialogs behind QtFileDialogService in a temporary folder holding README,
 * INDEX.HTM, poznámky.txt and the subfolder podsložka. Each test registers a WhenModalShown
 * callback before calling the service. The callback inspects or steers the modal dialog and must
 * close it, since the modal call returns only once the dialog is closed. TypeAndAccept and
 * ListedFiles wrap the two common steps: confirming a typed name, and waiting for the folder
 * listing to fill.
 */
#include "platform/file_dialogs_service.h"
#include "platform/testing/modal_driver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString kFilter = u"Všechno (*.*)|*.*|htm dokument (*.htm)|*.htm"_s;

class QtFileDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // The three files are created empty, and the subfolder's name is not plain ASCII.
        for (const QString& name : {u"README"_s, u"INDEX.HTM"_s, u"poznámky.txt"_s}) {
            QFile file(path(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        ASSERT_TRUE(QDir(folder()).mkdir(u"podsložka"_s));
    }
    [[nodiscard]] QString folder() const { return m_dir.path(); }
    [[nodiscard]] QString path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

// Types a name into the dialog's name box and presses its OK button; a dialog
// that refuses closes with Cancel, so a test fails instead of hanging. Tells
// whether the dialog refused.
bool TypeAndAccept(QFileDialog* dialog, const QString& name) {
    dialog->findChild<QLineEdit*>(u"fileNameEdit"_s)->setText(name);
    // QFileDialog's accept is protected, so the call goes through QDialog, whose virtual accept
    // still runs the file dialog's own checks. A dialog still visible afterwards has refused the
    // name.
    static_cast<QDialog*>(dialog)->accept();
    const bool refused = dialog->isVisible();
    if (refused)
        dialog->reject();
    return refused;
}

// The files the dialog lists, each its first columns joined by "|", once its
// folder has been read (in a thread) and those columns are filled.
[[nodiscard]] QStringList ListedFiles(QFileDialog* dialog, int atLeast, int columns = 1) {
    // Rows are read from the list view's model under its root index, which is the folder being
    // shown.
    auto* view = dialog->findChild<QListView*>(u"listView"_s);
    QStringList names;
    bool filled = true;
    QElapsedTimer clock;
    clock.start();
    // Events are processed in 20 ms slices until there are enough rows and every requested cell is
    // non-empty, or for at most five seconds. A timeout returns whatever was listed so far.
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        names.clear();
        filled = true;
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < view->model()->rowCount(root); ++row) {
            QStringList cells;
            for (int column = 0; column < columns; ++column)
                cells << view->model()->index(row, column, root).data().toString();
            filled = filled && !cells.contains(QString());
            names.append(cells.join(u'|'));
        }
    } while ((names.size() < atLeast || !filled) && clock.elapsed() < 5000);
    // Sorted so that tests do not depend on the order of the listing.
    names.sort();
    return names;
}

TEST_F(QtFileDialogs, OpenShowsFiltersAndStartsInFolder) {
    QWidget owner;
    QStringList filters;
    QString selectedFilter, directory, title;
    QWidget* parent = nullptr;
    bool desktopsOwnAllowed = false;
    WhenModalShown<QFileDialog>([&](QFileDialog* dialog) {
        // The service must not force Qt's own dialog, so the desktop's own may be used.
        desktopsOwnAllowed = !dialog->testOption(QFileDialog::DontUseNativeDialog);
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        selectedFilter = dialog->selectedNameFilter();
        directory = dialog->directory().absolutePath();
        parent = dialog->parentWidget();
        dialog->reject();
    });
    // Rejecting the dialog gives an empty path.
    EXPECT_EQ(QtFileDialogService().openFile({kFilter, folder()}, &owner), QString());
    EXPECT_EQ(filters,
              QStringList({u"Všechno (*.*) (*)"_s, u"htm dokument (*.htm) (*.htm *.HTM)"_s}));
    // What the user sees: the description without the Qt patterns.
    EXPECT_EQ(selectedFilter, u"Všechno (*.*)"_s);
    EXPECT_EQ(directory, folder());
    EXPECT_EQ(parent, &owner);
    EXPECT_TRUE(desktopsOwnAllowed);
    EXPECT_EQ(title, u"Otevřít soubor"_s);
}

// Whatever the system's language, Qt's own dialog lists files in Czech.
TEST_F(QtFileDialogs, ListsTypesSizesAndDatesInCzech) {
    const QDir czech(path(u"podsložka"_s));
    // A fixed modification time makes the date column predictable.
    const QDateTime modified(QDate(2026, 12, 1), QTime(9, 5));
    for (const auto& [name, bytes] : {std::pair(u"obrázek.gif"_s, QByteArray("G")),
                                      {u"dopis.txt"_s, "abc"},
                                      {u"data.xyz"_s, QByteArray(2000, 0)}}) {
        QFile file(czech.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) && file.flush());
        ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    QStringList rows;
    WhenModalShown<QFileDialog>([&](QFileDialog* dialog) {
        // Four columns: name, size, type and modification date.
        rows = ListedFiles(dialog, 3, 4);
        dialog->reject();
    });
    (void)QtFileDialogService().openFile({kFilter, czech.path()}, nullptr);
    // 2000 bytes show as 1,95 KiB: 2000 / 1024 is 1.953, written with a decimal comma.
    EXPECT_EQ(rows, QStringList({u"data.xyz|1,95 KiB|neznámý|01.12.26 9:05"_s,
                                 u"dopis.txt|3 bajty|prostý textový dokument|01.12.26 9:05"_s,
                                 u"obrázek.gif|1 bajt|obrázek GIF|01.12.26 9:05"_s}));
}

// Open takes only an existing file: Qt warns about a missing one and stays open.
TEST_F(QtFileDialogs, EveryFileFilterListsNameWithoutDotAndOpenTakesOnlyExistingFiles) {
    QStringList all, htm;
    bool warned = false;
    bool refused = false;
    WhenModalShown<QFileDialog>([&](QFileDialog* dialog) {
        // The first filter lists README as well, because * matches a name with no dot.
        all = ListedFiles(dialog, 4);
        dialog->selectNameFilter(dialog->nameFilters().value(1));
        // The htm filter keeps INDEX.HTM, in capitals, plus the subfolder.
        htm = ListedFiles(dialog, 1);
        dialog->selectNameFilter(dialog->nameFilters().value(0));
        // Registered before accepting, so that it catches the warning about the missing file.
        WhenModalShown<QMessageBox>([&](QMessageBox* box) {
            warned = true;
            box->accept();
        });
        dialog->findChild<QLineEdit*>(u"fileNameEdit"_s)->setText(u"chybí.txt"_s);
        static_cast<QDialog*>(dialog)->accept();
        refused = dialog->isVisible();
        // README exists, so this confirmation is taken and openFile returns the file's full path.
        TypeAndAccept(dialog, u"README"_s);
    });
    EXPECT_EQ(QtFileDialogService().openFile({kFilter, folder()}, nullptr), path(u"README"_s));
    EXPECT_EQ(all, QStringList({u"INDEX.HTM"_s, u"README"_s, u"podsložka"_s, u"poznámky.txt"_s}));
    EXPECT_EQ(htm, QStringList({u"INDEX.HTM"_s, u"podsložka"_s}));
    EXPECT_TRUE(warned);
    EXPECT_TRUE(refused);
}

TEST_F(QtFileDialogs, SaveKeepsNameWithoutExtension) {
    QString title;
    WhenModalShown<QFileDialog>([&](QFileDialog* dialog) {
        title = dialog->windowTitle();
        // Even with the htm filter chosen, no extension is added to the typed name.
        dialog->selectNameFilter(dialog->nameFilters().value(1));
        TypeAndAccept(dialog, u"nový"_s);
    });
    EXPECT_EQ(QtFileDialogService().saveFile({kFilter, folder()}, nullptr), path(u"nový"_s));
    EXPECT_EQ(title, u"Uložit soubor"_s);
}

// Qt's own question comes before the path is returned; No keeps the dialog open.
TEST_F(QtFileDialogs, SaveAsksBeforeOverwriting) {
    // Yes returns the existing file's path. No keeps the dialog open, TypeAndAccept then cancels
    // it, and the service returns an empty string.
    for (const bool overwrite : {true, false}) {
        SCOPED_TRACE(overwrite);
        bool asked = false;
        bool stillOpen = false;
        WhenModalShown<QFileDialog>([&](QFileDialog* dialog) {
            WhenModalShown<QMessageBox>([&](QMessageBox* box) {
                asked = true;
                box->button(overwrite ? QMessageBox::Yes : QMessageBox::No)->click();
            });
            stillOpen = TypeAndAccept(dialog, u"README"_s);
        });
        const QString answer = QtFileDialogService().saveFile({kFilter, folder()}, nullptr);
        EXPECT_TRUE(asked);
        EXPECT_EQ(stillOpen, !overwrite);
        EXPECT_EQ(answer, overwrite ? path(u"README"_s) : QString());
    }
}

TEST_F(QtFileDialogs, ChooseFolderReturnsTheFolderOrNothingOnCancel) {
    QString title, start;
    bool foldersOnly = false;
    WhenModalShown<QFileDialog>([&](QFileDialog* dialog) {
        title = dialog->windowTitle();
        start = dialog->directory().absolutePath();
        foldersOnly = dialog->fileMode() == QFileDialog::Directory;
        // Moves to the test folder, since the dialog starts in the home folder.
        dialog->setDirectory(folder());
        TypeAndAccept(dialog, u"podsložka"_s);
    });
    EXPECT_EQ(QtFileDialogService().chooseFolder(u"Vyberte"_s, nullptr), path(u"podsložka"_s));
    EXPECT_EQ(title, u"Vyberte"_s);
    EXPECT_EQ(start, QDir::homePath());
    EXPECT_TRUE(foldersOnly);

    WhenModalShown<QFileDialog>([&title](QFileDialog* dialog) {
        title = dialog->windowTitle();
        dialog->reject();
    });
    // An empty title makes the dialog use its default one.
    EXPECT_EQ(QtFileDialogService().chooseFolder(QString(), nullptr), QString());
    EXPECT_EQ(title, u"Vybrat složku"_s);
}

} // namespace
