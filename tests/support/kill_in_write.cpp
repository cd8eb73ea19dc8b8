// Preloaded into a program, kills it at one step of its write of one file, as
// a power cut or a killed session would: when the program calls the step
// TARVEL_KILL_AT names (fallocate, pwrite, ftruncate or fsync) on the file
// whose path ends as TARVEL_KILL_FILE, before the call does anything.
// Every other call goes straight to the system.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/syscall.h>

// Declared here rather than from the system's headers, whose declarations of
// the steps differ in what they promise.
extern "C" long syscall(long number, ...) noexcept;

namespace {

void killAt(const char* step, int descriptor) {
    const char* at = std::getenv("TARVEL_KILL_AT");
    const char* file = std::getenv("TARVEL_KILL_FILE");
    if (at == nullptr || file == nullptr || std::strcmp(at, step) != 0)
        return;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    char path[4096];
    const long length = syscall(SYS_readlink, link, path, sizeof path - 1);
    const long ending = long(std::strlen(file));
    if (length >= ending && std::strncmp(path + length - ending, file, size_t(ending)) == 0)
        std::raise(SIGKILL);
}

} // namespace

extern "C" {

int fallocate(int descriptor, int mode, long offset, long length) {
    killAt("fallocate", descriptor);
    return int(syscall(SYS_fallocate, descriptor, mode, offset, length));
}

int fallocate64(int descriptor, int mode, long offset, long length) {
    return fallocate(descriptor, mode, offset, length);
}

long pwrite(int descriptor, const void* bytes, unsigned long size, long offset) {
    killAt("pwrite", descriptor);
    return syscall(SYS_pwrite64, descriptor, bytes, size, offset);
}

long pwrite64(int descriptor, const void* bytes, unsigned long size, long offset) {
    return pwrite(descriptor, bytes, size, offset);
}

int ftruncate(int descriptor, long length) noexcept {
    killAt("ftruncate", descriptor);
    return int(syscall(SYS_ftruncate, descriptor, length));
}

int ftruncate64(int descriptor, long length) noexcept {
    return ftruncate(descriptor, length);
}

int fsync(int descriptor) {
    killAt("fsync", descriptor);
    return int(syscall(SYS_fsync, descriptor));
}
}
