#pragma once

#include "core/files/shared_autosave.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The files in the program folder that every copy started there reads at its
// start and writes at its exit: the tabs' texts, the colour rules and the
// settings. A copy writes one only as PlanExitAutosave says; where both
// changed it, this copy's content is kept beside it under a free name, which
// the next start tells.

// Writes bytes to path, or keeps them aside, or leaves the file, as memory
// and content tell (see PlanExitAutosave), and updates memory. Another copy
// writing the same file at this moment, with or without the SharedFilesLock,
// loses nothing: the file is replaced only if it still holds what the plan
// was made on, else the plan is made again. The names that content was kept
// aside under (see MoveAside): this copy's, and any other copy's that a swap
// left beside the file. Throws ProgramError when a write fails (anything at
// path that is no regular file is refused); memory then stays as it was.
QStringList WriteSharedFile(const QString& path, const QByteArray& bytes,
                            const ExitContent& content, AutosaveMemory& memory,
                            const QString& extension = {});

// Lines naming what was kept aside, each the label (what it is, such as
// "Záložka 1: ") then the name it was kept under.
[[nodiscard]] QStringList KeptAsideLines(const QString& label, const QStringList& names);

// Adds lines naming what was kept aside to the note the next start tells.
// Copies ending at one moment each add theirs whole: none loses another's.
void NoteKeptAside(const QString& appFolder, const QStringList& lines);

// The note's lines, and its bytes as read.
struct KeptAsideNote {
    QStringList lines;
    QByteArray bytes;
};
[[nodiscard]] KeptAsideNote ReadKeptAsideNote(const QString& appFolder);

// Takes the bytes of the note read before out of it, once they were told;
// lines added since stay for the next start.
void RemoveKeptAsideNote(const QString& appFolder, const QByteArray& told);
