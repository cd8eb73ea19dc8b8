#include "shell/files/shared_files.h"

#include "core/files/file_io.h"
#include "core/files/replacing_file.h"
#include "core/files/shared_files_lock.h"
#include "core/text/program_error.h"
#include "shell/files/document_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <optional>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Far more than the lines a few exits leave between two starts.
constexpr qint64 LargestKeptAsideNote = 64 * 1024;
// Each new try follows another copy's write of the same file; only as many
// copies as a user starts can do that.
constexpr int WriteAttempts = 16;

const QString KeptAsideNoteName = QStringLiteral("autosave_tarvel_qor_uschovano.txt");

[[nodiscard]] bool sameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// The open file still stands at name: a start taking the note's lines
// replaces or removes it, holding the note's lock.
[[nodiscard]] bool standsAt(int descriptor, const QByteArray& name) {
    struct stat opened {};
    struct stat standing {};
    return ::fstat(descriptor, &opened) == 0 && ::stat(name.constData(), &standing) == 0 &&
           sameFile(opened, standing);
}

// The note at its name, opened (and made where missing) and locked; -1 where
// it no longer stood there once locked.
[[nodiscard]] int openLockedNote(const QString& note, int flags) {
    const QByteArray name = QFile::encodeName(note);
    const int descriptor =
        ::open(name.constData(), flags | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    if (descriptor < 0)
        throw FileWriteError(note, errno);
    struct stat opened {};
    if (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(descriptor);
        throw NotRegularFileError(note);
    }
    // A lock held past the wait (a start hung with it) is not waited for.
    (void)LockFileWithin(descriptor);
    if (standsAt(descriptor, name))
        return descriptor;
    ::close(descriptor);
    return -1;
}

// Appends bytes to the end of the file; 0 or the system's error number. All
// of them go in one write, unless the disk takes only a part: the next
// write then says why.
[[nodiscard]] int append(int descriptor, QByteArrayView bytes) {
    while (!bytes.isEmpty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), size_t(bytes.size()));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : ENOSPC;
        bytes = bytes.sliced(written);
    }
    return ::fsync(descriptor) != 0 && errno != EINVAL ? errno : 0;
}

// Appends bytes to the note, under the note's lock. A write that fails
// leaves the note as it was: no piece of a line, and no empty note where
// there was none (the lines then go to another folder's).
void addToNote(const QString& note, const QByteArray& bytes) {
    for (int attempt = 0; attempt < WriteAttempts; ++attempt) {
        const int descriptor = openLockedNote(note, O_WRONLY | O_APPEND | O_CREAT);
        if (descriptor < 0)
            continue;
        struct stat before {};
        const bool measured = ::fstat(descriptor, &before) == 0;
        const int error = append(descriptor, bytes);
        if (error != 0 && measured) {
            [[maybe_unused]] const int undone = before.st_size == 0
                                                    ? ::unlink(QFile::encodeName(note).constData())
                                                    : ::ftruncate(descriptor, before.st_size);
        }
        ::close(descriptor);
        if (error != 0)
            throw FileWriteError(note, error);
        return;
    }
}

// Takes told out of the front of the note, under the note's lock: an exit
// adding its lines meanwhile waits, then adds them to what stands after.
void removeFromNote(const QString& note, const QByteArray& told) {
    int descriptor = -1;
    try {
        for (int attempt = 0; attempt < WriteAttempts && descriptor < 0; ++attempt)
            descriptor = openLockedNote(note, O_WRONLY);
    } catch (const ProgramError&) {
        return;
    }
    if (descriptor < 0)
        return;
    const FileRead read = ReadRegularFile(note, LargestKeptAsideNote);
    if (read.failure == FileReadFailure::None && read.bytes.startsWith(told)) {
        const QByteArray rest = read.bytes.mid(told.size());
        try {
            // A folder that removes nothing keeps an empty note.
            if (!rest.isEmpty() || ::unlink(QFile::encodeName(note).constData()) != 0)
                WriteFileAtomically(note, rest);
        } catch (const ProgramError&) {
            // The note stays whole, and is told again at the next start.
        }
    }
    ::close(descriptor);
}

// Runs write for the program folder, else for the user's data folder; the
// program folder's failure is told when both fail.
template <typename Write> auto inProgramOrDataFolder(const QString& appFolder, const Write& write) {
    try {
        return write(appFolder);
    } catch (const ProgramError& failure) {
        try {
            if (!QDir().mkpath(KeptAsideFolder()))
                throw failure;
            return write(KeptAsideFolder());
        } catch (const ProgramError&) {
            throw failure;
        }
    }
}

// The temporary files of the shared files standing in folder: each that
// holds what its file holds is removed, any other kept aside there; the
// lines naming those. No other file is touched.
[[nodiscard]] QStringList keepLeftoversIn(const QString& folder, const QList<SharedFile>& files) {
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    QStringList lines;
    for (const SharedFile& file : files) {
        const QString fileName = QFileInfo(file.path).fileName();
        for (const QString& name : names) {
            if (!IsTemporaryNameOf(name, fileName))
                continue;
            const QString leftover = folder + name;
            const FileContent held = SharedFileContent(leftover, AnyFileSize);
            if (held.kind == FileContent::Kind::Bytes &&
                held == SharedFileContent(file.path, AnyFileSize)) {
                QFile::remove(leftover);
                continue;
            }
            const QString kept = MoveAside(leftover, folder + fileName, file.extension);
            if (!kept.isEmpty())
                lines << file.label + kept;
        }
    }
    return lines;
}

} // namespace

QStringList WriteSharedFile(const QString& path, const QByteArray& bytes,
                            const ExitContent& content, AutosaveMemory& memory,
                            const QString& extension) {
    if (CheckRegularFile(path) == FileReadFailure::NotRegular)
        throw NotRegularFileError(path);
    // A link is written through to the file it names, as any save does.
    const QString file = FileBehindLinks(path);
    // Far enough to tell another copy's document from what this copy saw,
    // even where this copy could not read the file at its start.
    const qint64 limit = std::max({LargestDocumentSize, memory.seen.size, content.bytes.size});
    const bool changed = content.own != memory.kept;
    const bool settings = content.kind == SharedFileKind::Settings;
    QStringList keptAside;
    std::optional<ProgramError> failure;
    for (int attempt = 0; attempt < WriteAttempts; ++attempt) {
        const FileContent onDisk = SharedFileContent(file, limit);
        const ExitAutosavePlan plan = PlanExitAutosave(memory, onDisk, content);
        if (plan.step == ExitAutosaveStep::Leave) {
            memory = plan.after;
            return keptAside;
        }
        if (plan.step == ExitAutosaveStep::KeepAside)
            break;
        try {
            // Changed settings are the later exit's, whoever wrote meanwhile.
            if (settings && changed) {
                WriteKeepingCopy(file, bytes, KeptAsideFolder());
                memory = plan.after;
                return keptAside;
            }
            QString othersKept;
            const ReplaceOutcome outcome =
                ReplaceIfStill(file, bytes, onDisk, limit, SharedFilesLock::HeldHere(), othersKept,
                               {}, content.kind, KeptAsideFolder());
            if (!othersKept.isEmpty())
                keptAside << othersKept;
            if (outcome == ReplaceOutcome::Replaced) {
                memory = plan.after;
                return keptAside;
            }
            // Replacing the file now could lose another copy's content.
            if (outcome == ReplaceOutcome::Unsupported)
                break;
        } catch (const ProgramError& error) {
            failure = error;
            break;
        }
    }
    // Settings this copy did not change, and work it did not change (a
    // missing file), are no content of this copy's to keep.
    if (settings || !changed) {
        if (failure)
            throw *failure;
        return keptAside;
    }
    try {
        keptAside.prepend(KeepAside(path, bytes, extension));
    } catch (const ProgramError&) {
        if (failure)
            throw *failure;
        throw;
    }
    memory = {memory.seen, content.own};
    return keptAside;
}

QString KeptAsideFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/tarvel-qor/");
}

QStringList KeptAsideLines(const QString& label, const QStringList& names) {
    QStringList lines;
    for (const QString& name : names)
        lines << label + name;
    return lines;
}

void NoteKeptAside(const QString& appFolder, const QStringList& lines) {
    if (lines.isEmpty())
        return;
    inProgramOrDataFolder(appFolder, [&](const QString& folder) {
        addToNote(folder + KeptAsideNoteName, (lines.join(u'\n') + u'\n').toUtf8());
    });
}

KeptAsideNote ReadKeptAsideNote(const QString& appFolder) {
    KeptAsideNote note;
    for (const QString& folder : {appFolder, KeptAsideFolder()}) {
        const QString path = folder + KeptAsideNoteName;
        const FileRead read = ReadRegularFile(path, LargestKeptAsideNote);
        if (read.failure != FileReadFailure::None || note.bytes.contains(path))
            continue;
        note.lines << QString::fromUtf8(read.bytes).split(u'\n', Qt::SkipEmptyParts);
        note.bytes.insert(path, read.bytes);
    }
    return note;
}

void RemoveKeptAsideNote(const KeptAsideNote& told) {
    for (auto note = told.bytes.cbegin(); note != told.bytes.cend(); ++note)
        if (!note.value().isEmpty())
            removeFromNote(note.key(), note.value());
}

QStringList KeepLeftoversAside(const QString& appFolder, const QList<SharedFile>& files) {
    // A copy in its exit holds the lock while its temporary files stand.
    const SharedFilesLock lock(appFolder, std::chrono::milliseconds(0));
    if (!lock.held())
        return {};
    // Bytes kept for a write in place stand in the user's data folder.
    return keepLeftoversIn(appFolder, files) + keepLeftoversIn(KeptAsideFolder(), files);
}

QString KeepAside(const QString& path, const QByteArray& bytes, const QString& extension) {
    const QFileInfo file(path);
    return inProgramOrDataFolder(file.path() + u'/', [&](const QString& folder) {
        return WriteAside(folder + file.fileName(), bytes, extension);
    });
}
