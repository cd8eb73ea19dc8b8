#include "core/files/shared_autosave.h"

#include "core/files/file_io.h"
#include "core/files/replacing_file.h"
#include "core/files/shared_files_lock.h"
#include "core/text/program_error.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int NameAttempts = 100;

[[nodiscard]] QByteArray nativeName(const QString& path) {
    return QFile::encodeName(path);
}

// Writes bytes whole to a new name beside path, with the file's permissions
// where it has one, and gives that name; "" when the folder takes no new
// files (or the file may not be written).
[[nodiscard]] QString writeBeside(const QString& path, const QByteArray& bytes) {
    ReplacingFile file(path);
    // Without the whole size told, a folder that takes no new files refuses.
    if (!file.open() && file.error() == EACCES)
        return {};
    const QString beside = file.write(bytes) ? file.finishBeside() : QString();
    if (beside.isEmpty())
        throw FileWriteError(path, file.error());
    return beside;
}

[[nodiscard]] bool unsupported(int error) {
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == EPERM;
}

// Moves source to target unless something is there already: 0, or the
// system's error number (EEXIST when target is taken).
[[nodiscard]] int moveUnlessTaken(const QString& source, const QString& target) {
    const QByteArray from = nativeName(source);
    const QByteArray to = nativeName(target);
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (!unsupported(errno))
        return errno;
    // A second name for the file is taken in one step too.
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return 0;
    }
    if (!unsupported(errno))
        return errno;
    // A disk that can neither (FAT, exFAT, many FUSE and network disks)
    // still makes a file only where none is: the name is claimed empty,
    // then the file renamed over it.
    const int claimed = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (claimed < 0)
        return errno;
    ::close(claimed);
    if (::rename(from.constData(), to.constData()) == 0)
        return 0;
    const int error = errno;
    ::unlink(to.constData());
    return error;
}

// The file at path, opened to be written in place; closed at the end.
class FileInPlace {
public:
    explicit FileInPlace(const QString& path)
        : m_descriptor(::open(nativeName(path).constData(), O_WRONLY | O_CLOEXEC | O_NONBLOCK)) {}
    ~FileInPlace() {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    FileInPlace(const FileInPlace&) = delete;
    FileInPlace& operator=(const FileInPlace&) = delete;
    [[nodiscard]] int descriptor() const { return m_descriptor; }

private:
    int m_descriptor;
};

// Keeps bytes under a temporary name of path's file in folder; that name, or
// "" where the folder takes no file.
[[nodiscard]] QString keepCopy(const QString& folder, const QString& path,
                               const QByteArray& bytes) {
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    try {
        return writeBeside(QDir(folder).filePath(QFileInfo(path).fileName()), bytes);
    } catch (const ProgramError&) {
        return {};
    }
}

// Writes the file at path in place, its new bytes kept in copyFolder while
// the write lasts. Once it ended, the file holds the bytes, or still the old
// ones where it failed, and the caller keeps the bytes aside.
void writeInPlaceKeepingCopy(const QString& path, const QByteArray& bytes,
                             const QString& copyFolder) {
    const QString copy = keepCopy(copyFolder, path, bytes);
    const auto removeCopy = qScopeGuard([&] {
        if (!copy.isEmpty())
            QFile::remove(copy);
    });
    WriteFileAtomically(path, bytes);
}

// In a folder that takes no new files, a file is written in place, as any
// save there writes it. Every copy that does so first locks the file itself,
// so the check that nobody wrote it since and the write are one step
// against the others. A missing file cannot be made there. A write killed
// on its way leaves the file part old, part new: the new bytes are kept in
// copyFolder until the file holds them.
[[nodiscard]] ReplaceOutcome replaceInPlace(const QString& path, const QByteArray& bytes,
                                            const FileContent& expected, qint64 limit,
                                            const QString& copyFolder) {
    if (expected.kind == FileContent::Kind::Missing)
        return ReplaceOutcome::Unsupported;
    const FileInPlace file(path);
    if (file.descriptor() < 0) {
        if (errno == ENOENT)
            return ReplaceOutcome::AnotherWrote;
        throw FileWriteError(path, errno);
    }
    if (!LockFileWithin(file.descriptor()))
        return ReplaceOutcome::Unsupported;
    if (SharedFileContent(path, limit) != expected)
        return ReplaceOutcome::AnotherWrote;
    writeInPlaceKeepingCopy(path, bytes, copyFolder);
    return ReplaceOutcome::Replaced;
}

[[nodiscard]] bool exchange(const QString& one, const QString& other) {
    return ::renameat2(AT_FDCWD, nativeName(one).constData(), AT_FDCWD,
                       nativeName(other).constData(), RENAME_EXCHANGE) == 0;
}

} // namespace

FileContent FileContent::Of(const QByteArray& bytes) {
    return {Kind::Bytes, bytes.size(), QCryptographicHash::hash(bytes, QCryptographicHash::Sha256)};
}

FileContent FileContent::Unread() {
    return {Kind::Unreadable, 0, {}};
}

FileContent ContentOf(const FileRead& read) {
    if (read.failure == FileReadFailure::Missing)
        return {};
    return read.failure == FileReadFailure::None ? FileContent::Of(read.bytes)
                                                 : FileContent::Unread();
}

FileContent SharedFileContent(const QString& path, qint64 limit) {
    return ContentOf(ReadRegularFile(path, limit));
}

ExitAutosavePlan PlanExitAutosave(const AutosaveMemory& memory, const FileContent& onDisk,
                                  const ExitContent& content) {
    const AutosaveMemory written{content.bytes, content.own};
    // A missing file holds nobody's content.
    if (onDisk.kind == FileContent::Kind::Missing)
        return {ExitAutosaveStep::Write, written};
    if (onDisk == content.bytes)
        return {ExitAutosaveStep::Leave, written};
    const bool nobodyElseWrote = onDisk == memory.seen;
    if (content.own == memory.kept) {
        // Work this copy did not change is never written: another copy may
        // write it at this very moment. The settings carry the time of the
        // save, written at every end while no other copy wrote them.
        if (nobodyElseWrote && content.kind == SharedFileKind::Settings)
            return {ExitAutosaveStep::Write, written};
        return {ExitAutosaveStep::Leave, memory};
    }
    if (nobodyElseWrote || content.kind == SharedFileKind::Settings)
        return {ExitAutosaveStep::Write, written};
    // The file stays another copy's; what this copy saw of it stays the
    // same, so a later change here is still set beside it, not over it.
    return {ExitAutosaveStep::KeepAside, {memory.seen, content.own}};
}

ReplaceOutcome ReplaceIfStill(const QString& path, const QByteArray& bytes,
                              const FileContent& expected, qint64 limit, bool lockHeld,
                              QString& keptAside, const std::function<void()>& meanwhile,
                              SharedFileKind kind, const QString& copyFolder) {
    const QString temporary = writeBeside(path, bytes);
    if (meanwhile)
        meanwhile();
    if (temporary.isEmpty())
        return replaceInPlace(path, bytes, expected, limit, copyFolder);
    if (expected.kind == FileContent::Kind::Missing) {
        const int error = moveUnlessTaken(temporary, path);
        if (error == 0)
            return ReplaceOutcome::Replaced;
        QFile::remove(temporary);
        if (error == EEXIST)
            return ReplaceOutcome::AnotherWrote;
        throw FileWriteError(path, error);
    }
    if (!exchange(temporary, path)) {
        const int error = errno;
        if (unsupported(error) && lockHeld && QFile::exists(path) &&
            ::rename(nativeName(temporary).constData(), nativeName(path).constData()) == 0)
            return ReplaceOutcome::Replaced;
        QFile::remove(temporary);
        if (error == ENOENT)
            return ReplaceOutcome::AnotherWrote;
        if (unsupported(error))
            return ReplaceOutcome::Unsupported;
        throw FileWriteError(path, error);
    }
    // The temporary name now holds what the file held.
    if (SharedFileContent(temporary, limit) == expected) {
        QFile::remove(temporary);
        return ReplaceOutcome::Replaced;
    }
    // Another copy wrote in between: its content goes back in place.
    if (exchange(temporary, path) &&
        SharedFileContent(temporary, limit) == FileContent::Of(bytes)) {
        QFile::remove(temporary);
        return ReplaceOutcome::AnotherWrote;
    }
    // A third copy swapped too, or the swap back failed: what the temporary
    // name holds now is somebody's. Settings that the swap back put aside
    // were the latest in place, and take it again; work is kept.
    if (kind == SharedFileKind::Settings) {
        if (::rename(nativeName(temporary).constData(), nativeName(path).constData()) != 0)
            QFile::remove(temporary);
        return ReplaceOutcome::AnotherWrote;
    }
    keptAside = MoveAside(temporary, path);
    return ReplaceOutcome::AnotherWrote;
}

QString MoveAside(const QString& source, const QString& path, const QString& extension) {
    const QString stem = path.chopped(extension.size());
    for (int n = 1; n <= NameAttempts; ++n) {
        const QString candidate =
            stem + QStringLiteral(".bak") + (n > 1 ? QString::number(n) : QString()) + extension;
        const int error = moveUnlessTaken(source, candidate);
        if (error == 0)
            return candidate;
        if (error != EEXIST)
            break;
    }
    return QFile::exists(source) ? source : QString();
}

QString WriteAside(const QString& path, const QByteArray& bytes, const QString& extension) {
    const QString written = writeBeside(path, bytes);
    if (written.isEmpty())
        throw FileWriteError(path, EACCES);
    return MoveAside(written, path, extension);
}

void WriteKeepingCopy(const QString& path, const QByteArray& bytes, const QString& copyFolder) {
    if (CheckRegularFile(path) == FileReadFailure::NotRegular)
        throw NotRegularFileError(path);
    // The temporary file is made beside the file links lead to, and takes
    // that file's place, not a link's.
    const QString file = FileBehindLinks(path);
    const QString temporary = writeBeside(file, bytes);
    if (temporary.isEmpty()) {
        writeInPlaceKeepingCopy(file, bytes, copyFolder);
        return;
    }
    if (::rename(nativeName(temporary).constData(), nativeName(file).constData()) != 0) {
        const int error = errno;
        QFile::remove(temporary);
        throw FileWriteError(path, error);
    }
}
