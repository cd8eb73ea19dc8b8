#pragma once

#include <QString>

#include <chrono>

// Copies of the program started in one folder share its files. Each copy's
// exit reads every shared file, compares it with what it saw and then writes
// it; two copies ending at the same moment (a logout ends them all) would
// each read before the other wrote and lose one's text. While a copy holds
// this lock no other copy does, so one exit step runs after the other.
//
// The lock is a file in the folder, locked for as long as the object lives;
// one copy takes it once at a time (a second lock would wait on the first).
// A folder that takes no new files has no lock file unless one was made
// before: the folder itself is locked then. A copy that cannot have the
// lock within a few seconds (a copy hung in its exit) goes on without it,
// since not saving at all would lose more; its writes then rely on each file
// being swapped into place in one step, or written in place under a lock on
// that file.
class SharedFilesLock {
public:
    // Far longer than any copy's exit step takes on a healthy disk.
    static constexpr std::chrono::milliseconds LongestWait{3000};

    explicit SharedFilesLock(const QString& appFolder,
                             std::chrono::milliseconds wait = LongestWait);
    ~SharedFilesLock();
    SharedFilesLock(const SharedFilesLock&) = delete;
    SharedFilesLock& operator=(const SharedFilesLock&) = delete;

    // The lock file's name in the program folder.
    static const QString FileName;

    // This object holds the lock.
    [[nodiscard]] bool held() const { return descriptor >= 0; }

    // This copy holds the lock now.
    [[nodiscard]] static bool HeldHere() { return heldHere > 0; }

private:
    int descriptor = -1;
    static inline int heldHere = 0;
};

// Locks the open file for this process alone; false when another process
// holds it for longer than wait. Closing the descriptor releases it.
[[nodiscard]] bool LockFileWithin(int descriptor,
                                  std::chrono::milliseconds wait = SharedFilesLock::LongestWait);
