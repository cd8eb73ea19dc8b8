#include "shell/files/shared_files.h"

#include "core/files/file_io.h"
#include "core/files/replacing_file.h"
#include "core/files/shared_files_lock.h"
#include "core/text/program_error.h"
#include "shell/files/document_files.h"

#include <QFile>
#include <algorithm>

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

QString keptAsideNotePath(const QString& appFolder) {
    return appFolder + QStringLiteral("autosave_tarvel_qor_uschovano.txt");
}

[[nodiscard]] bool sameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// Appends bytes to the note in one write; true when the note still stood at
// its name once they were in (a start may take it away meanwhile).
[[nodiscard]] bool appendToNote(const QString& note, const QByteArray& bytes) {
    const QByteArray name = QFile::encodeName(note);
    const int descriptor =
        ::open(name.constData(),
               O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    if (descriptor < 0)
        throw FileWriteError(note, errno);
    struct stat opened {};
    if (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(descriptor);
        throw NotRegularFileError(note);
    }
    const ssize_t written = ::write(descriptor, bytes.constData(), size_t(bytes.size()));
    const int error = written < 0 ? errno : written < bytes.size() ? ENOSPC : 0;
    const int flushed = error == 0 && ::fsync(descriptor) != 0 && errno != EINVAL ? errno : 0;
    ::close(descriptor);
    if (error != 0 || flushed != 0)
        throw FileWriteError(note, error != 0 ? error : flushed);
    struct stat standing {};
    return ::stat(name.constData(), &standing) == 0 && sameFile(opened, standing);
}

// A start that took the note meanwhile may have read it before these bytes
// were in: they go to the note that stands now as well.
void addToNote(const QString& note, const QByteArray& bytes) {
    for (int attempt = 0; attempt < WriteAttempts; ++attempt)
        if (appendToNote(note, bytes))
            return;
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
    QStringList keptAside;
    for (int attempt = 0; attempt < WriteAttempts; ++attempt) {
        const FileContent onDisk = SharedFileContent(file, limit);
        const ExitAutosavePlan plan = PlanExitAutosave(memory, onDisk, content);
        if (plan.step == ExitAutosaveStep::Leave) {
            memory = plan.after;
            return keptAside;
        }
        if (plan.step == ExitAutosaveStep::KeepAside)
            break;
        QString othersKept;
        const ReplaceOutcome outcome =
            ReplaceIfStill(file, bytes, onDisk, limit, SharedFilesLock::HeldHere(), othersKept);
        if (!othersKept.isEmpty())
            keptAside << othersKept;
        if (outcome == ReplaceOutcome::Replaced) {
            memory = plan.after;
            return keptAside;
        }
        // Where the disk cannot swap files and no lock keeps other copies
        // out, replacing the file could lose another copy's content.
        if (outcome == ReplaceOutcome::Unsupported)
            break;
    }
    keptAside.prepend(WriteAside(path, bytes, extension));
    memory = {memory.seen, content.own};
    return keptAside;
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
    addToNote(keptAsideNotePath(appFolder), (lines.join(u'\n') + u'\n').toUtf8());
}

KeptAsideNote ReadKeptAsideNote(const QString& appFolder) {
    const FileRead read = ReadRegularFile(keptAsideNotePath(appFolder), LargestKeptAsideNote);
    if (read.failure != FileReadFailure::None)
        return {};
    return {QString::fromUtf8(read.bytes).split(u'\n', Qt::SkipEmptyParts), read.bytes};
}

void RemoveKeptAsideNote(const QString& appFolder, const QByteArray& told) {
    if (told.isEmpty())
        return;
    const QString note = keptAsideNotePath(appFolder);
    // Taken from its name first, so that an exit adding lines now adds them
    // to a new note, or to this one before it is read below.
    const QString taken = note + QStringLiteral(".%1").arg(::getpid());
    const QByteArray takenName = QFile::encodeName(taken);
    if (::rename(QFile::encodeName(note).constData(), takenName.constData()) != 0)
        return;
    const FileRead read = ReadRegularFile(taken, LargestKeptAsideNote);
    QByteArray rest = read.bytes;
    if (rest.startsWith(told))
        rest.remove(0, told.size());
    try {
        if (read.failure != FileReadFailure::None)
            throw NotRegularFileError(taken);
        if (!rest.isEmpty())
            addToNote(note, rest);
        QFile::remove(taken);
    } catch (const ProgramError&) {
        // What could not be read or put back stays the note.
        [[maybe_unused]] const int back =
            ::rename(takenName.constData(), QFile::encodeName(note).constData());
    }
}
