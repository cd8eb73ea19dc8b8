#include "platform/file_dialogs_service.h"

#include "core/files/file_filter.h"
#include "platform/czech_file_dialog.h"
#include "platform/modal_turn.h"

#include <QDir>
#include <QFileDialog>

namespace {

// The desktop's own dialog where Qt's platform theme offers one (GTK, the
// desktop portal); Qt's own, in Czech, everywhere else. GTK's dialog shows
// only the title it is given, so both get the one a GTK program gives it.
void SetUp(QFileDialog& dialog, const QString& title, const QString& startFolder) {
    dialog.setWindowTitle(title);
    ListFilesInCzech(dialog);
    dialog.setDirectory(startFolder.isEmpty() ? QDir::currentPath() : startFolder);
}

void SetFilter(QFileDialog& dialog, const QString& filter) {
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    const QStringList filters = QtNameFilters(filter);
    if (filters.isEmpty())
        return;
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.first());
}

[[nodiscard]] QString Run(QFileDialog& dialog) {
    if (ExecForOpener(dialog) != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

} // namespace

QString QtFileDialogService::openFile(const FileDialogRequest& request, QWidget* owner) {
    QFileDialog dialog(owner);
    SetUp(dialog, QStringLiteral("Otevřít soubor"), request.startFolder);
    SetFilter(dialog, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Run(dialog);
}

// Qt asks before overwriting an existing file; no suffix is added to a bare name.
QString QtFileDialogService::saveFile(const FileDialogRequest& request, QWidget* owner) {
    QFileDialog dialog(owner);
    SetUp(dialog, QStringLiteral("Uložit soubor"), request.startFolder);
    SetFilter(dialog, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    return Run(dialog);
}

QString QtFileDialogService::chooseFolder(const QString& title, QWidget* owner) {
    QFileDialog dialog(owner);
    SetUp(dialog, title.isEmpty() ? QStringLiteral("Vybrat složku") : title, QDir::homePath());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return Run(dialog);
}
