#pragma once

#include <QByteArray>
#include <QString>

struct FileRead;

#include <functional>

// Copies of the program started in one folder share its exit-autosave files,
// its colour rules and its settings: each reads them at its start and writes
// them at its exit. A copy remembers what it last saw in each file, so that
// at its exit it can tell whether another copy has written the file since,
// and never writes over that copy's content.

// What a file held, as far as a copy can tell: nothing, something it could
// not read, or bytes, known by their length and digest.
struct FileContent {
    enum class Kind { Missing, Unreadable, Bytes };
    Kind kind = Kind::Missing;
    qint64 size = 0;
    QByteArray digest;

    [[nodiscard]] static FileContent Of(const QByteArray& bytes);
    [[nodiscard]] static FileContent Unread();
    bool operator==(const FileContent&) const = default;
};

// What a read tells of a shared file: any failure but a missing file makes
// it Unreadable.
[[nodiscard]] FileContent ContentOf(const FileRead& read);

// The file at path as it is now, read no further than limit bytes: a longer
// one, like one that cannot be read, is Unreadable.
[[nodiscard]] FileContent SharedFileContent(const QString& path, qint64 limit);

// What a copy knows of one shared file.
struct AutosaveMemory {
    // The file as this copy last read or wrote it.
    FileContent seen;
    // This copy's own content of the file as it last made it safe: as it
    // started, or as last written or kept aside. Still the same, it counts
    // as unchanged by this copy.
    FileContent kept;
};

// A tab's text and the colour rules are one person's work: where two copies
// both changed one, neither may replace the other's. The settings are the
// program's state: where both changed them, the later exit's stand.
enum class SharedFileKind { Work, Settings };

// What a copy has for a shared file at its exit.
struct ExitContent {
    SharedFileKind kind = SharedFileKind::Work;
    // The bytes it would write.
    FileContent bytes;
    // What of them is this copy's own: the same bytes, except that the
    // settings leave out the time of the save.
    FileContent own;

    [[nodiscard]] static ExitContent Work(const FileContent& bytes) {
        return {SharedFileKind::Work, bytes, bytes};
    }
};

enum class ExitAutosaveStep {
    // Nobody else wrote the file since this copy saw it, or the later exit
    // stands: this copy's content replaces it.
    Write,
    // Another copy wrote it, or this copy did not change its own, or both
    // hold the same: the file stays as it is.
    Leave,
    // Both changed it: this copy's content goes to a free name beside the file.
    KeepAside,
};

struct ExitAutosavePlan {
    ExitAutosaveStep step = ExitAutosaveStep::Write;
    // The memory once the step is done; a step that failed keeps the old one.
    AutosaveMemory after;
};

// The step for a file that now holds onDisk, where this copy has content.
[[nodiscard]] ExitAutosavePlan PlanExitAutosave(const AutosaveMemory& memory,
                                                const FileContent& onDisk,
                                                const ExitContent& content);

// How an attempt to replace a shared file ended.
enum class ReplaceOutcome {
    // The bytes are in the file; what it held before is gone.
    Replaced,
    // Another copy wrote the file after it was read: its content is in the
    // file again, and the bytes are not.
    AnotherWrote,
    // The file is left as it is: the folder's disk cannot swap two files in
    // one step and no lock keeps other copies out, or the folder takes no new
    // files and the file is missing or locked by another copy past the wait.
    Unsupported,
};

// Puts bytes in the place of the file at path if it still holds expected,
// in one step against another copy doing the same at the same moment: the
// bytes are written beside the file and swapped with it, and what the swap
// brought out is compared with expected; if another copy wrote meanwhile,
// the swap is undone. At every moment each content is in some file. Where
// the disk cannot swap files, the bytes replace the file only while
// lockHeld; a missing file is made only where none is, on any disk. In a
// folder the user may not make files in, the file is written in place under
// a lock on it, once it is seen to hold expected, and once the bytes are
// kept in copyFolder (where one is given and takes them) under a temporary
// name of the file's (see IsTemporaryNameOf), removed when the write ended:
// a write killed on its way leaves them there. Work of another copy that the
// undoing could not put back is kept under a free name beside the file,
// which keptAside then names; such settings take the file's place again.
// meanwhile runs once the bytes are written, before the swap. Throws
// ProgramError when the bytes cannot be written.
[[nodiscard]] ReplaceOutcome ReplaceIfStill(const QString& path, const QByteArray& bytes,
                                            const FileContent& expected, qint64 limit,
                                            bool lockHeld, QString& keptAside,
                                            const std::function<void()>& meanwhile = {},
                                            SharedFileKind kind = SharedFileKind::Work,
                                            const QString& copyFolder = {});

// Replaces the file at path with bytes as WriteFileAtomically does, links
// followed; where its folder takes no new files and it is written in place,
// the bytes are first kept in copyFolder as ReplaceIfStill keeps them.
// Throws ProgramError when they cannot be written, or where path names a
// folder, pipe or device.
void WriteKeepingCopy(const QString& path, const QByteArray& bytes, const QString& copyFolder);

// Moves the file source to a free name beside path, claimed in one step
// against another copy claiming one too, on any disk: path's name with
// ".bak" before extension (which path ends in, or is empty), then ".bak2",
// ... The name it now has; source itself where no name could be claimed; ""
// when it could not be moved at all.
[[nodiscard]] QString MoveAside(const QString& source, const QString& path,
                                const QString& extension = {});

// Writes bytes to a free name beside path (see MoveAside) and gives that
// name. Throws ProgramError when they cannot be written.
[[nodiscard]] QString WriteAside(const QString& path, const QByteArray& bytes,
                                 const QString& extension = {});
