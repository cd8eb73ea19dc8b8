#pragma once

#include "core/files/shared_autosave.h"

#include <QByteArray>
#include <QMap>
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
// was made on, else the plan is made again. Work this copy changed that
// cannot take the file's place (another copy changed it too, no lock and a
// disk that cannot swap files, a write that failed) is kept aside under a
// free name beside it (see MoveAside), else in the user's data folder,
// where the bytes of a file written in place also stay until it holds them
// (see ReplaceIfStill). The settings are never kept aside: changed, they
// replace the file, as the later exit's. The names that content was kept
// aside under: this copy's, and any other copy's that a swap left beside the
// file. Throws ProgramError when a write fails and nothing was kept aside
// (anything at path that is no regular file is refused); memory then stays
// as it was.
QStringList WriteSharedFile(const QString& path, const QByteArray& bytes,
                            const ExitContent& content, AutosaveMemory& memory,
                            const QString& extension = {});

// The folder in the user's data folder ($XDG_DATA_HOME/tarvel-qor/) that
// keeps what the program folder cannot, and the note naming it.
[[nodiscard]] QString KeptAsideFolder();

// Lines naming what was kept aside, each the label (what it is, such as
// "Záložka 1: ") then the name it was kept under.
[[nodiscard]] QStringList KeptAsideLines(const QString& label, const QStringList& names);

// Adds lines naming what was kept aside to the note the next start tells, in
// the program folder, else in the user's data folder. Copies ending at one
// moment each add theirs whole: none loses another's.
void NoteKeptAside(const QString& appFolder, const QStringList& lines);

// The lines of both notes, and each note's bytes as read, by its path.
struct KeptAsideNote {
    QStringList lines;
    QMap<QString, QByteArray> bytes;
};
[[nodiscard]] KeptAsideNote ReadKeptAsideNote(const QString& appFolder);

// Takes the bytes of the notes read before out of them, once they were told;
// lines added since stay for the next start.
void RemoveKeptAsideNote(const KeptAsideNote& told);

// A shared file, with what the note calls it ("Záložka 1: ") and the
// extension a name it is kept aside under keeps at its end.
struct SharedFile {
    QString path;
    QString label;
    QString extension;
};

// A copy killed during its exit leaves the temporary files of its writes
// beside the shared files in the program folder, and, where it wrote one in
// place, that file's new bytes in the user's data folder; only names of
// that form are its own (see IsTemporaryNameOf). Each that holds what its
// file holds is removed; any other is kept aside in its folder (see
// MoveAside), and the lines naming them are given. Only while no other copy
// is in its exit, whose temporary files they could be.
[[nodiscard]] QStringList KeepLeftoversAside(const QString& appFolder,
                                             const QList<SharedFile>& files);

// Keeps bytes under a free name beside path (see MoveAside), else in the
// user's data folder, and gives that name. Throws ProgramError when neither
// takes them.
[[nodiscard]] QString KeepAside(const QString& path, const QByteArray& bytes,
                                const QString& extension = {});
