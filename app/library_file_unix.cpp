// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/library_file.h"

#include <QFile>

#include <cstdlib>
#include <cstring>

#if defined(__linux__)
#include <QCoreApplication>
#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#if defined(__linux__)
namespace {

// Whether every part the loader maps of an ELF file of this class lies
// within its size bytes (the header read already holds the first bytes).
template <typename Header, typename Segment>
bool segmentsWithin(int fd, const unsigned char* start, off_t size) {
    Header header;
    std::memcpy(&header, start, sizeof header);
    if (header.e_phentsize != sizeof(Segment) ||
        off_t(header.e_phoff) + off_t(header.e_phnum) * off_t(sizeof(Segment)) > size)
        return false;
    for (unsigned i = 0; i < header.e_phnum; ++i) {
        Segment segment;
        if (::pread(fd, &segment, sizeof segment, off_t(header.e_phoff + i * sizeof segment)) !=
            ssize_t(sizeof segment))
            return false;
        if (segment.p_type == PT_LOAD && off_t(segment.p_offset + segment.p_filesz) > size)
            return false;
    }
    return true;
}

} // namespace
#endif

QString libraryFileDamage(const QString& path) {
#if defined(__linux__)
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return QString(); // the loader says why
    struct stat info {};
    unsigned char start[sizeof(Elf64_Ehdr)] = {};
    bool whole = true;
    if (::fstat(fd, &info) == 0 && ::pread(fd, start, sizeof start, 0) == ssize_t(sizeof start) &&
        std::memcmp(start, ELFMAG, SELFMAG) == 0) {
        whole = start[EI_CLASS] == ELFCLASS64
                    ? segmentsWithin<Elf64_Ehdr, Elf64_Phdr>(fd, start, info.st_size)
                    : segmentsWithin<Elf32_Ehdr, Elf32_Phdr>(fd, start, info.st_size);
    }
    ::close(fd);
    return whole ? QString() : QCoreApplication::translate("Messages", "it is cut short");
#else
    Q_UNUSED(path);
    return QString();
#endif
}

bool libraryMayBindWithin() {
#if defined(__linux__) && defined(RTLD_DEEPBIND)
    void* libc = ::dlopen("libc.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!libc)
        return false;
    // What a preloaded library or the sanitizers stand in for: the
    // allocator and the calls on files and folders.
    static const char* const calls[] = {"malloc",  "free",    "calloc",   "realloc", "open",
                                        "open64",  "openat",  "read",     "write",   "close",
                                        "fsync",   "rename",  "renameat", "stat",    "lstat",
                                        "fstatat", "opendir", "readdir",  "flock",   "access"};
    bool own = true;
    for (const char* call : calls)
        own = own && ::dlsym(RTLD_DEFAULT, call) == ::dlsym(libc, call);
    ::dlclose(libc);
    return own;
#else
    return false;
#endif
}
