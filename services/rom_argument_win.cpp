// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/rom_argument_platform.h"

#include <QDir>

#include <windows.h>

#include <cstring>
#include <memory>
#include <string>

// Gets a file's short name from its volume, and tells from a program's import table how it reads
// its command line. For the second, readsUnicodeCommandLine maps the program with MappedImage,
// whose constructor finds the import table; forEachImport then walks it and hands the names to a
// lambda that sets three flags. A file that cannot be mapped leaves the table unset and the flags
// false.
std::optional<QString> shortFileName(const QString& path) {
    const std::wstring wide = QDir::toNativeSeparators(path).toStdWString();
    std::wstring shortPath(MAX_PATH, L'\0');
    DWORD size = GetShortPathNameW(wide.c_str(), shortPath.data(), DWORD(shortPath.size()));
    // When the buffer is too small the call answers the size it needs, ending null included; when
    // the path fits, its length without the null. So a size below the buffer's means success.
    if (size >= shortPath.size()) {
        shortPath.resize(size);
        size = GetShortPathNameW(wide.c_str(), shortPath.data(), DWORD(shortPath.size()));
    }
    if (size == 0 || size >= shortPath.size())
        return std::nullopt;
    shortPath.resize(size);
    // Of C:\ROMS\LONGNA~1.JAG this keeps LONGNA~1.JAG. Without a backslash, npos + 1 wraps to 0
    // and the whole text stays.
    const QString name =
        QString::fromStdWString(shortPath.substr(shortPath.find_last_of(L'\\') + 1));
    // A volume without short names (or with them turned off) gives the name back.
    const QString longName = QDir::fromNativeSeparators(path).section(QLatin1Char('/'), -1);
    if (name.isEmpty() || name == longName)
        return std::nullopt;
    return name;
}

namespace {

// The program image mapped by the system's loader as data, laid out as it
// runs, none of its code run and none of its imports loaded.
class MappedImage {
public:
    explicit MappedImage(const QString& path)
        : module_(LoadLibraryExW(QDir::toNativeSeparators(path).toStdWString().c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {
        if (!module_)
            return;
        // The handle of a data mapping carries flags in its low bits.
        base_ = reinterpret_cast<const unsigned char*>(reinterpret_cast<uintptr_t>(module_) &
                                                       ~uintptr_t(3));
        const auto* dos = at<IMAGE_DOS_HEADER>(0);
        if (!dos || dos->e_magic != IMAGE_DOS_SIGNATURE)
            return;
        const auto* nt = at<IMAGE_NT_HEADERS32>(DWORD(dos->e_lfanew));
        if (!nt || nt->Signature != IMAGE_NT_SIGNATURE)
            return;
        size_ = nt->OptionalHeader.SizeOfImage; // at the same place in both forms
        const IMAGE_DATA_DIRECTORY* imports = nullptr;
        // Magic lies at the same offset in both forms, but the data directories do not, so a
        // 64-bit image is read again through its own struct.
        if (nt->OptionalHeader.Magic == IMAGE_NT_OPTIONAL_HDR64_MAGIC) {
            wide_ = true;
            const auto* nt64 = at<IMAGE_NT_HEADERS64>(DWORD(dos->e_lfanew));
            if (nt64 && nt64->OptionalHeader.NumberOfRvaAndSizes > IMAGE_DIRECTORY_ENTRY_IMPORT)
                imports = &nt64->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
        } else if (nt->OptionalHeader.NumberOfRvaAndSizes > IMAGE_DIRECTORY_ENTRY_IMPORT) {
            imports = &nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
        }
        if (imports)
            imports_ = imports->VirtualAddress;
    }
    ~MappedImage() {
        if (module_)
            FreeLibrary(module_);
    }
    // A copy would free the same module a second time.
    MappedImage(const MappedImage&) = delete;
    MappedImage& operator=(const MappedImage&) = delete;

    // Calls found with the name of each function imported by name, until it
    // answers true.
    template <typename Found> void forEachImport(Found found) const {
        if (!imports_)
            return;
        for (DWORD entry = imports_;; entry += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
            const auto* library = at<IMAGE_IMPORT_DESCRIPTOR>(entry);
            // The table carries no count: a descriptor without a library name ends it.
            if (!library || library->Name == 0)
                return;
            // The first table keeps the names even where the second was bound to addresses ahead
            // of time; some linkers write only the second.
            DWORD thunk =
                library->OriginalFirstThunk ? library->OriginalFirstThunk : library->FirstThunk;
            for (;; thunk += wide_ ? 8 : 4) {
                const auto* value = at<unsigned char>(thunk, wide_ ? 8 : 4);
                if (!value)
                    return;
                ULONGLONG data = 0;
                // Four bytes fill the low half of the zeroed data, as Windows is little-endian, so
                // both widths share the tests below.
                std::memcpy(&data, value, wide_ ? 8 : 4);
                if (data == 0)
                    break;
                const ULONGLONG byOrdinal = wide_ ? IMAGE_ORDINAL_FLAG64 : IMAGE_ORDINAL_FLAG32;
                // The top bit (63 or 31) marks an import by number, which has no name to read.
                if (data & byOrdinal)
                    continue;
                // Two bytes of hint stand before the name.
                if (const char* name = nameAt(DWORD(data) + 2); name && found(name))
                    return;
            }
        }
    }

private:
    template <typename T> const T* at(DWORD offset, DWORD length = sizeof(T)) const {
        // Testing offset first keeps size_ - offset from wrapping. With size_ 0x5000, four bytes
        // at 0x4FFE are refused, as two are left.
        if (!base_ || (size_ && (offset > size_ || length > size_ - offset)))
            return nullptr;
        return reinterpret_cast<const T*>(base_ + offset);
    }
    // A name within the image, ended within it.
    const char* nameAt(DWORD offset) const {
        const char* name = at<char>(offset, 1);
        if (!name || !size_)
            return nullptr;
        // at() has granted one byte, so at least one is left to search.
        return std::memchr(name, 0, size_ - offset) ? name : nullptr;
    }

    HMODULE module_ = nullptr;
    const unsigned char* base_ = nullptr;
    DWORD size_ = 0;
    DWORD imports_ = 0;
    bool wide_ = false;
};

bool isOneOf(const char* name, std::initializer_list<const char*> names) {
    for (const char* candidate : names) {
        if (std::strcmp(name, candidate) == 0)
            return true;
    }
    return false;
}

} // namespace

bool readsUnicodeCommandLine(const QString& path) {
    const MappedImage image(path);
    bool wideReader = false, wideLine = false, narrowLine = false;
    image.forEachImport([&](const char* name) {
        // The runtimes' start of wmain and wWinMain, and the system's splitter.
        if (isOneOf(name, {"__wgetmainargs", "_configure_wide_argv", "__p___wargv",
                           "_get_wide_winmain_command_line", "__p__wcmdln", "CommandLineToArgvW"}))
            wideReader = true;
        else if (std::strcmp(name, "GetCommandLineW") == 0)
            wideLine = true;
        else if (isOneOf(name, {"GetCommandLineA", "__getmainargs", "_configure_narrow_argv",
                                "__p___argv", "_get_narrow_winmain_command_line", "__p__acmdln"}))
            narrowLine = true;
        // A wide reader settles the answer and ends the walk; GetCommandLineW does not, since a
        // narrow import may still follow.
        return wideReader;
    });
    return wideReader || (wideLine && !narrowLine);
}
