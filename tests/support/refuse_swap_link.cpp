// Preloaded into a program, makes every disk behave as FAT, exFAT and many
// FUSE and network disks do: renameat2 refuses each of its flags, and no
// file gets a second name. A plain rename still works.
#include <cerrno>
#include <sys/syscall.h>
#include <unistd.h>

extern "C" {

int renameat2(int fromFolder, const char* from, int toFolder, const char* to,
              unsigned int flags) noexcept {
    if (flags != 0) {
        errno = EINVAL;
        return -1;
    }
    return int(::syscall(SYS_renameat2, fromFolder, from, toFolder, to, 0));
}

int link(const char*, const char*) noexcept {
    errno = EPERM;
    return -1;
}

int linkat(int, const char*, int, const char*, int) noexcept {
    errno = EPERM;
    return -1;
}
}
