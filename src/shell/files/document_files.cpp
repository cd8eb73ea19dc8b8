#include "shell/files/document_files.h"

#include "core/files/file_io.h"
#include "core/files/path_helpers.h"
#include "core/files/recent_files.h"
#include "core/text/declared_charset.h"
#include "core/text/editor_surface.h"
#include "core/text/reopen_check.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "shell/ProgramState.h"
#include "shell/files/file_dialogs.h"
#include "shell/files/file_windows.h"
#include "shell/main_window/DocumentTabs.h"
#include "shell/main_window/MainForm.h"
#include "shell/shared_procedures.h"

#include <QFileInfo>
#include <new>

const QString DocumentFileFilter = QStringLiteral(
    "Všechno (*.*)|*.*|jen text (*.txt)|*.txt|dávky (*.bat)|*.bat|Html dokument (*.html)|*.html|"
    "htm dokument (*.htm)|*.htm|ini soubor (*.ini)|*.ini|Php stránky (*.php)|*.php|"
    "Php3 stránky (*.php3)|*.php3|Include soubory (*.inc)|*.inc");

namespace {

RecentMenuFiller& recentMenuFiller() {
    static RecentMenuFiller filler;
    return filler;
}

void tellAboutFile(const QString& text) {
    (void)ShowMessageBox(text, QStringLiteral("Soubor"), MessageBoxButtons::Ok,
                         MessageBoxIcon::None);
}

// Asked for every existing file, the document's own path included.
bool overwriteConfirmed(const QString& path) {
    if (!FileExists(path))
        return true;
    return ShowMessageBox(
               QStringLiteral("Opravdu uložit %1?\r\nSoubor již existuje a bude přepsán!")
                   .arg(path),
               QStringLiteral("Soubor"), MessageBoxButtons::YesNo,
               MessageBoxIcon::Exclamation) == MessageBoxAnswer::Yes;
}

// Text encoded for a file, and the encoding it is in.
struct EncodedText {
    QByteArray bytes;
    DocumentEncoding encoding;
};

// The text as it is written to path: in the preferred encoding where that
// holds it, else in the document's own, or, where that lacks some of its
// characters, as the user chose; nothing for Cancel.
std::optional<EncodedText> encodedForSaving(const QString& path, const QString& text,
                                            std::optional<DocumentEncoding> preferred,
                                            DocumentEncoding own) {
    for (const std::optional<DocumentEncoding> encoding : {preferred, std::optional(own)})
        if (encoding)
            if (std::optional<QByteArray> bytes = EncodeWhole(text, *encoding))
                return EncodedText{std::move(*bytes), *encoding};
    const QString name = EncodingName(own);
    switch (ShowMessageBox(
        QStringLiteral("Dokument %1 obsahuje znaky, které kódování %2 neumí zapsat.\r\nUložit "
                       "jej v kódování UTF-8?\r\n\r\nAno: uloží se v UTF-8.\r\nNe: uloží se v "
                       "kódování %2 a tyto znaky budou nahrazeny otazníkem.\r\nZrušit: neuloží "
                       "se nic.")
            .arg(path, name),
        QStringLiteral("Kódování"), MessageBoxButtons::YesNoCancel, MessageBoxIcon::Question)) {
    case MessageBoxAnswer::Yes:
        return EncodedText{EncodeDocument(text, DocumentEncoding::Utf8), DocumentEncoding::Utf8};
    case MessageBoxAnswer::No:
        return EncodedText{EncodeDocument(text, own), own};
    default:
        return std::nullopt;
    }
}

// A document with no file yet is first saved in the charset its page
// declares, so that browsers read its bytes as the page says; a document
// already in that charset keeps its own form of it (UTF-8 with its mark).
std::optional<DocumentEncoding> declaredForFirstSave(const QString& text) {
    if (!Program().CurrentFilePath.isEmpty())
        return std::nullopt;
    const std::optional<DocumentEncoding> declared = DeclaredCharset(text);
    if (!declared || SameCharset(*declared, Program().CurrentEncoding))
        return std::nullopt;
    return declared;
}

bool writeReportingErrors(const QString& path, const QByteArray& bytes) {
    try {
        WriteFileAtomically(path, bytes);
        return true;
    } catch (const ProgramError& error) {
        ReportError(error);
        return false;
    }
}

// Writes text to path after the questions a save asks, in the preferred
// encoding where that holds it; the encoding it was written in, or nothing
// when it was not.
std::optional<DocumentEncoding> writeAsked(const QString& path, const QString& text,
                                           std::optional<DocumentEncoding> preferred = {}) {
    if (!overwriteConfirmed(path))
        return std::nullopt;
    const std::optional<EncodedText> encoded =
        encodedForSaving(path, text, preferred, Program().CurrentEncoding);
    if (!encoded || !writeReportingErrors(path, encoded->bytes))
        return std::nullopt;
    return encoded->encoding;
}

// The current tab now holds the document at path, unmodified, in encoding.
void showAsCurrentDocument(const QString& path, DocumentEncoding encoding) {
    MainForm::instance()->documents().setCaption(path, false);
    MainForm::instance()->documents().setEncoding(encoding);
    PresetSaveWindow(path);
    ListAsRecentDocument(path);
}

// Whether the document in the current tab has changes not yet saved.
bool currentDocumentModified() {
    return MainForm::instance()->documents().captionModified();
}

// Unsaved text is replaced only after the user agreed.
bool replaceConfirmed(const QString& title = QStringLiteral("Otevřít")) {
    if (!currentDocumentModified())
        return true;
    return ShowMessageBox(QStringLiteral("Dokument není uložen. Opravdu ho nahradit?"), title,
                          MessageBoxButtons::YesNo,
                          MessageBoxIcon::Exclamation) == MessageBoxAnswer::Yes;
}

void tellNoMemory(const QString& path) {
    tellAboutFile(QStringLiteral("Soubor %1 se nevejde do paměti.").arg(path));
}

// Told with the file's length, before any of it is read.
using TellTooLarge = std::function<void(qint64 fileSize)>;

using Decode = std::function<DecodedDocument(const QByteArray&)>;

// The text of the file, at most limit bytes of it; a longer one is told by
// tooLarge. Only a path that is not there at all is "not found"; a folder, a
// pipe, a device or an unreadable file is reported as an error.
std::optional<DecodedDocument> readText(const QString& path, qint64 limit, TellTooLarge tooLarge,
                                        const Decode& decode = DecodeDocument) {
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        tellAboutFile(QStringLiteral("Soubor %1 nenalezen!").arg(path));
        return std::nullopt;
    }
    const FileRead read = ReadRegularFile(path, limit);
    switch (read.failure) {
    case FileReadFailure::None:
        try {
            return decode(read.bytes);
        } catch (const std::bad_alloc&) {
            tellNoMemory(path);
        }
        break;
    case FileReadFailure::TooLarge:
        tooLarge(read.size);
        break;
    case FileReadFailure::NoMemory:
        tellNoMemory(path);
        break;
    case FileReadFailure::Missing:
    case FileReadFailure::NotRegular:
    case FileReadFailure::Unreadable:
        ReportError(FileReadError(path, read));
        break;
    }
    return std::nullopt;
}

enum class Replacing { AskFirst, AlreadyAgreed };

void loadDocument(const QString& path, Replacing replacing) {
    const std::optional<DecodedDocument> read = ReadDocumentText(path);
    if (!read || (replacing == Replacing::AskFirst && !replaceConfirmed()))
        return;
    MainSurface().setText(read->text);
    showAsCurrentDocument(path, read->encoding);
}

// Bytes the encoding cannot read would be written back as "�": the user
// agrees to that first, and the default button keeps the document as it is.
bool lossAccepted(const QString& path, qsizetype lostBytes, DocumentEncoding encoding) {
    MessageBoxRequest question;
    // A no-break space keeps the count on the line of its words.
    question.text =
        QStringLiteral(
            "Soubor %1 obsahuje bajty, které nejsou platné v kódování %2 (počet bajtů:\u00A0"
            "%3).\r\nZobrazily by se jako „�“ a uložení dokumentu by je v souboru "
            "změnilo.\r\n\r\nPřesto znovu otevřít v kódování %2?")
            .arg(path, EncodingName(encoding), QString::number(lostBytes));
    question.title = QStringLiteral("Kódování");
    question.buttons = MessageBoxButtons::YesNo;
    question.icon = MessageBoxIcon::Exclamation;
    question.defaultButton = 2;
    return Platform().messageBox->show(question, MainForm::instance()) == MessageBoxAnswer::Yes;
}

void tellDocumentTooLarge(const QString& path) {
    tellAboutFile(QStringLiteral("Nelze otevřít %1, Soubor příliš velký").arg(path));
}

} // namespace

void TellFileTooLong(const QString& path, qint64 size, const QString& title) {
    ShowNotice(MainForm::instance(),
               QStringLiteral("Soubor %1 nelze načíst: má %2 bajtů (%3), načíst lze nejvýš %4 "
                              "bajtů.")
                   .arg(path, QString::number(size), FormatFileSize(size),
                        QString::number(LargestReadFile)),
               title, MessageBoxIcon::Exclamation);
}

std::optional<QString> ReadInsertedText(const QString& path) {
    const std::optional<DecodedDocument> read =
        readText(path, LargestReadFile, [&path](qint64 fileSize) {
            TellFileTooLong(path, fileSize, QStringLiteral("Soubor"));
        });
    if (!read)
        return std::nullopt;
    return read->text;
}

std::optional<DecodedDocument> ReadDocumentText(const QString& path) {
    return readText(path, LargestDocumentSize, [&path](qint64) { tellDocumentTooLarge(path); });
}

void OpenDocument(const QString& path) {
    loadDocument(path, Replacing::AskFirst);
}

void ReloadDocument(const QString& path) {
    loadDocument(path, Replacing::AlreadyAgreed);
}

void ReopenDocumentIn(DocumentEncoding encoding) {
    const QString path = Program().CurrentFilePath;
    if (path.isEmpty())
        return;
    qsizetype lostBytes = 0;
    const std::optional<DecodedDocument> read = readText(
        path, LargestDocumentSize, [&path](qint64) { tellDocumentTooLarge(path); },
        [encoding, &lostBytes](const QByteArray& bytes) {
            lostBytes = BytesNotGivenBack(bytes, encoding);
            return DecodeDocumentAs(bytes, encoding);
        });
    if (!read || (lostBytes > 0 && !lossAccepted(path, lostBytes, encoding)) ||
        !replaceConfirmed(QStringLiteral("Kódování")))
        return;
    MainSurface().setText(read->text);
    showAsCurrentDocument(path, read->encoding);
}

void SetSaveEncoding(DocumentEncoding encoding) {
    if (encoding == Program().CurrentEncoding)
        return;
    DocumentTabs& documents = MainForm::instance()->documents();
    documents.setEncoding(encoding);
    documents.setCaption(Program().CurrentFilePath, true);
}

void SaveDocument(const QString& path, const QString& text) {
    if (const std::optional<DocumentEncoding> written =
            writeAsked(path, text, declaredForFirstSave(text)))
        showAsCurrentDocument(path, *written);
}

void WriteTextFile(const QString& path, const QString& text) {
    if (writeAsked(path, text))
        ListAsRecentDocument(path);
}

void SaveSelectionAs() {
    if (MainSurface().selLength() == 0)
        return;
    const QString path = ShowSaveDialog(DocumentFileFilter, MainForm::instance());
    if (!path.isEmpty())
        WriteTextFile(path, MainSurface().selText());
}

bool NewDocument() {
    if (ShowMessageBox(QStringLiteral("Opravdu nový soubor ?"), QStringLiteral("Nový"),
                       MessageBoxButtons::YesNo,
                       MessageBoxIcon::Exclamation) != MessageBoxAnswer::Yes)
        return false;
    MainSurface().setText(QString());
    MainForm::instance()->documents().setCaption(QString(), false);
    MainForm::instance()->documents().setEncoding(DocumentEncoding::Windows1250);
    return true;
}

void ListAsRecentDocument(const QString& path) {
    Platform().desktop->addRecentDocument(path);
    AddRecentFile(path);
}

void AddRecentFile(const QString& path) {
    if (AddRecentEntry(Program().Settings.RecentFiles, path))
        FillRecentMenu();
}

void OpenRecentFile(int index) {
    if (index < 1 || index > static_cast<int>(Program().Settings.RecentFiles.size()))
        return;
    OpenDocument(Program().Settings.RecentFiles.at(index - 1));
}

void SetRecentMenuFiller(RecentMenuFiller fill) {
    recentMenuFiller() = std::move(fill);
}

void FillRecentMenu() {
    if (recentMenuFiller())
        recentMenuFiller()(Program().Settings.RecentFiles);
}
