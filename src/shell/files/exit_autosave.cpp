#include "shell/files/exit_autosave.h"

#include "core/files/file_io.h"
#include "core/text/document_encoding.h"
#include "shell/files/document_files.h"
#include "shell/files/shared_files.h"
#include "shell/main_window/DocumentTabs.h"
#include "shell/shared_procedures.h"

#include <QFile>

namespace {

// How the note marks a file too large to restore among what exits kept aside.
const QString TooLargeMark = QStringLiteral("Příliš velký: ");
// How it marks what an exit killed on its way was writing.
const QString UnfinishedMark = QStringLiteral("Nedokončeno: ");
// And a restored text that a file opened at the start replaced.
const QString ReplacedAtStartMark = QStringLiteral("Nahrazen při spuštění: ");

// Puts a line of the note with the texts of its kind.
void sortKeptAside(const QString& line, KeptAsideTexts& keptAside) {
    if (line.startsWith(TooLargeMark))
        keptAside.tooLarge << line.mid(TooLargeMark.size());
    else if (line.startsWith(UnfinishedMark))
        keptAside.unfinished << line.mid(UnfinishedMark.size());
    else if (line.startsWith(ReplacedAtStartMark))
        keptAside.replacedAtStart << line.mid(ReplacedAtStartMark.size());
    else
        keptAside.bothChanged << line;
}

} // namespace

QString ExitAutosavePath(const QString& appFolder, int tab) {
    return appFolder + QStringLiteral("autosave_tarvel_qor%1.txt").arg(tab);
}

QString ExitAutosaveLabel(int tab) {
    return QStringLiteral("Záložka %1: ").arg(tab);
}

void WriteExitAutosaveFiles(const QString& appFolder, const std::array<QString, 5>& texts,
                            std::array<DocumentSlot, 5>& documents) {
    QStringList keptAside;
    for (int tab = 1; tab <= DocumentTabs::TabCount; ++tab) {
        try {
            const QByteArray bytes =
                EncodeForRestoring(texts.at(tab - 1), documents.at(tab - 1).Encoding);
            const QStringList kept = WriteSharedFile(ExitAutosavePath(appFolder, tab), bytes,
                                                     ExitContent::Work(FileContent::Of(bytes)),
                                                     documents.at(tab - 1).ExitAutosave);
            keptAside << KeptAsideLines(ExitAutosaveLabel(tab), kept);
        } catch (const ProgramError& error) {
            ReportError(error);
        }
    }
    try {
        NoteKeptAside(appFolder, keptAside);
    } catch (const ProgramError& error) {
        ReportError(error);
    }
}

KeptAsideTexts RestoreExitAutosaveFiles(const QString& appFolder,
                                        std::array<DocumentSlot, 5>& documents,
                                        const QStringList& leftovers) {
    QStringList tooLarge;
    for (int tab = 1; tab <= DocumentTabs::TabCount; ++tab) {
        const QString path = ExitAutosavePath(appFolder, tab);
        DocumentSlot& slot = documents.at(tab - 1);
        // Restored as a document opens: a larger one would not open either.
        const FileRead read = ReadRegularFile(path, LargestDocumentSize);
        switch (read.failure) {
        case FileReadFailure::None: {
            slot.ExitAutosave.seen = FileContent::Of(read.bytes);
            const DecodedDocument restored = DecodeDocument(read.bytes);
            slot.Text = restored.text;
            slot.Encoding = restored.encoding;
            continue;
        }
        case FileReadFailure::Missing:
            continue;
        case FileReadFailure::TooLarge:
            if (const QString backup = MoveAside(path, path); !backup.isEmpty() && backup != path) {
                tooLarge << TooLargeMark + backup;
                continue;
            }
            break;
        case FileReadFailure::NoMemory:
            ReportError(FileReadError(path, read));
            break;
        // Another user's file, say: the tab starts empty, and the file stays
        // as it is unless text is put into the tab.
        case FileReadFailure::Unreadable:
        case FileReadFailure::NotRegular:
            break;
        }
        slot.ExitAutosave.seen = FileContent::Unread();
    }
    QStringList noted = tooLarge;
    for (const QString& line : leftovers)
        noted << UnfinishedMark + line;
    try {
        NoteKeptAside(appFolder, noted);
    } catch (const ProgramError&) {
        // Told at this start all the same, from the list below.
    }
    const KeptAsideNote note = ReadKeptAsideNote(appFolder);
    KeptAsideTexts keptAside;
    keptAside.note = note;
    for (const QString& line : note.lines)
        sortKeptAside(line, keptAside);
    for (const QString& line : noted)
        if (!note.lines.contains(line))
            sortKeptAside(line, keptAside);
    return keptAside;
}

void KeepReplacedTextAside(const QString& appFolder, int tab, const QByteArray& bytes) {
    NoteKeptAside(appFolder,
                  {ReplacedAtStartMark + KeepAside(ExitAutosavePath(appFolder, tab), bytes)});
}

void ForgetKeptAside(const KeptAsideTexts& told) {
    RemoveKeptAsideNote(told.note);
}

void RememberStartingTexts(const std::array<QString, 5>& texts,
                           std::array<DocumentSlot, 5>& documents) {
    for (int tab = 1; tab <= DocumentTabs::TabCount; ++tab)
        documents.at(tab - 1).ExitAutosave.kept =
            FileContent::Of(EncodeForRestoring(texts.at(tab - 1), documents.at(tab - 1).Encoding));
}
