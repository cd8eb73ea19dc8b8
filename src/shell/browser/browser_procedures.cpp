/*
 * Checks files for the program's own browser window, opens them there, and prepares the temporary
 * pages that previews show. ShowFileInBrowser passes a path through BrowserMayShowFile and then
 * turns it into an address for ShowUrlInBrowser, which hands it to the program's single frmBrowser
 * window. TempPageBytes chooses the bytes a preview page is written in, and WriteTempFile stores
 * them. When only this program reads the file, WriteTempFile also records it in the program's list
 * of temporary files.
 */
#include "shell/browser/browser_procedures.h"

#include "core/files/file_io.h"
#include "core/files/path_helpers.h"
#include "core/shell/browser_rules.h"
#include "core/text/declared_charset.h"
#include "core/text/program_error.h"
#include "platform/browser/local_pages.h"
#include "shell/ProgramState.h"
#include "shell/browser/frmBrowser.h"
#include "shell/files/document_files.h"
#include "shell/shared_procedures.h"
#include "shell/window_instances.h"

#include <QFileInfo>

bool BrowserMayShowFile(const QString& path, const QString& title) {
    // The browser would wait on a pipe for ever or read a device without end.
    if (CheckRegularFile(path) == FileReadFailure::NotRegular) {
        ReportError(NotRegularFileError(path));
        return false;
    }
    // It lays a page out whole in memory, and gigabytes would keep it busy
    // for good.
    const qint64 size = QFileInfo(path).size();
    // A file of exactly LargestReadFile bytes still passes, and only larger ones are refused and
    // told under title.
    if (size <= LargestReadFile)
        return true;
    TellFileTooLong(path, size, title);
    return false;
}

void ShowFileInBrowser(const QString& path) {
    // An empty path is skipped before any check, so nothing is reported for it.
    if (!path.isEmpty() && BrowserMayShowFile(path))
        ShowUrlInBrowser(BrowserFileAddress(path));
}

void ShowUrlInBrowser(const QString& url) {
    if (!url.isEmpty())
        LoadedWindow<frmBrowser>().showUrl(url);
}

void ShowBrowserAlone() {
    frmBrowser& browser = LoadedWindowAlone<frmBrowser>();
    browser.setStandAlone();
    ShowOwned(browser);
}

QByteArray TempPageBytes(const QString& text, DocumentEncoding encoding) {
    std::optional<QByteArray> bytes;
    // A page's own declared charset wins unless it names the same charset as the document's
    // encoding, in which case the document's encoding is kept.
    if (const std::optional<DocumentEncoding> declared = DeclaredCharset(text))
        bytes = EncodeWhole(text, SameCharset(*declared, encoding) ? encoding : *declared);
    else
        bytes = EncodeDocument(text, encoding);
    // The engine must find the declaration too, or it would guess.
    if (bytes && PageNamesCharset(*bytes))
        return std::move(*bytes);
    // Reached when encoding failed or the bytes name no charset the engine finds. UTF-8 with its
    // mark holds any text.
    return EncodeDocument(text, DocumentEncoding::Utf8Bom);
}

QString WriteTempFile(const QString& extension, const QByteArray& bytes, TempFileReader reader) {
    try {
        const QString path = MakeTempFileName(extension);
        WriteFileAtomically(path, bytes);
        // Only files this program alone reads are recorded, so RemoveTempFiles deletes them at the
        // end. Desktop copies stay.
        if (reader == TempFileReader::ThisProgram)
            Program().TempFiles << path;
        return path;
    } catch (const ProgramError& error) {
        ReportError(error);
        return {};
    }
}
