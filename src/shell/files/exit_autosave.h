#pragma once

#include "shell/ProgramState.h"
#include "shell/files/shared_files.h"

#include <QString>
#include <QStringList>

// The five exit-autosave files in the program folder, one per tab, holding
// exactly that document's text. Copies of the program started in one folder
// share them: what each copy last saw in a file is kept in its slot.
[[nodiscard]] QString ExitAutosavePath(const QString& appFolder, int tab);

// What the note of kept-aside texts calls a tab's file: "Záložka 1: ".
[[nodiscard]] QString ExitAutosaveLabel(int tab);

// Writes each tab's text (tab 1 first) that this copy changed to its file,
// unless another copy has written the file since this copy last saw it:
// then the text is kept in a free name beside it, which the next start
// tells. A text this copy did not change leaves its file as it is, except
// a missing one. A file that cannot be written is reported and the others
// are still written.
void WriteExitAutosaveFiles(const QString& appFolder, const std::array<QString, 5>& texts,
                            std::array<DocumentSlot, 5>& documents);

// The texts set beside their files instead of being restored, each line
// naming the file.
struct KeptAsideTexts {
    // Files too large to restore, renamed (their name + ".bak") instead of
    // being overwritten at the next exit.
    QStringList tooLarge;
    // Files that this copy and another both changed: what an earlier exit
    // kept beside the file the other copy wrote first; each line naming the
    // file ("Záložka N: ", "Sada barev: ") and the name it was kept as.
    QStringList bothChanged;
    // Texts restored into tab 1 that a file opened at the start replaced.
    QStringList replacedAtStart;
    // What an exit killed on its way was writing, where its file does not
    // hold it, named as above.
    QStringList unfinished;
    // The notes these were read from; once they were told, ForgetKeptAside
    // takes them out of them.
    KeptAsideNote note;
};

// Reads the files back into the slots' texts, remembering what each held.
// A file too large to restore is renamed and noted with what earlier exits
// kept aside and the lines of leftovers (see KeepLeftoversAside), so a start
// ended before they are told tells them again.
[[nodiscard]] KeptAsideTexts RestoreExitAutosaveFiles(const QString& appFolder,
                                                      std::array<DocumentSlot, 5>& documents,
                                                      const QStringList& leftovers = {});

// Keeps bytes, the text a tab was restored with that a file opened at the
// start replaced, beside the tab's file and notes them for the next start.
// Throws ProgramError when they cannot be kept.
void KeepReplacedTextAside(const QString& appFolder, int tab, const QByteArray& bytes);

// Once told, the texts set aside are no longer noted for the next start.
void ForgetKeptAside(const KeptAsideTexts& told);

// The texts the tabs start with, as restored: as long as a tab's text stays
// so, this copy has not changed it.
void RememberStartingTexts(const std::array<QString, 5>& texts,
                           std::array<DocumentSlot, 5>& documents);
