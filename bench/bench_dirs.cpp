// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench_dirs.h"

#include "services/location_store.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Of every ten entries: six images (one in capitals), two archives, two others.
const char* suffixFor(int i) {
    static const char* const suffixes[10] = {".jag", ".jag", ".JAG", ".jag", ".jag",
                                             ".jag", ".zip", ".ZIP", ".txt", ".jag.bak"};
    // The suffix depends on the last digit of i alone: entry 16 gets ".zip", entry 19 ".jag.bak".
    // i must not be negative.
    return suffixes[i % 10];
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// Entry i's name.
void folderName(char* to, std::size_t room, int i) {
    // The unsigned product wraps at 32 bits and scatters the stems, so entries are not created in
    // sorted order: entry 1 becomes "Game 9e3779b1 1.jag". The index that follows the stem keeps
    // names distinct.
    const unsigned stem = unsigned(i) * 2654435761u;
    std::snprintf(to, room, "Game %08x %d%s", stem, i, suffixFor(i));
}

} // namespace

// Gives, in byte order, the names makeRomDirectory creates for the same count, since both take
// them from folderName.
QList<QByteArray> folderNames(int count) {
    QList<QByteArray> names;
    names.reserve(count);
    // The longest name, with a ten-digit index and ".jag.bak", takes 32 characters and the null.
    char name[64];
    for (int i = 0; i < count; ++i) {
        folderName(name, sizeof name, i);
        names << QByteArray(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Creates count empty files. A folder that exists already is accepted, and other files in it stay,
// so an exact count needs a fresh folder.
bool makeRomDirectory(const QString& dir, int count) {
    if (!QDir().mkpath(dir))
        return false;
    const QByteArray base = QFile::encodeName(dir);
    char path[4096];
    for (int i = 0; i < count; ++i) {
        // Writes the folder's prefix again each round; at is its length, where the entry's name
        // begins.
        const int at = std::snprintf(path, sizeof path, "%s/", base.constData());
        folderName(path + at, sizeof path - std::size_t(at), i);
        const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0)
            return false;
        ::close(fd);
    }
    return true;
}

bool makeEmulatorDirectory(const QString& dir, const QByteArray& romDir,
                           const QString& configHome) {
    const QDir d(dir);
    if (!QDir().mkpath(d.filePath(QStringLiteral("VELKcfg"))))
        return false;
    const QByteArray config = "ROMpath\t\t\t" + romDir +
                              "\nEepromPath\t\t/eeprom\nBootromPath\t\t/bootrom/jagboot.rom\n"
                              "sound\t\t\t1\nfullscreen\t\t0\nwidth\t\t\t320\nheight\t\t\t240\n"
                              "show_fps\t\t0\nboot_from_bootrom\t0\nsound_frequency\t\t22050\n"
                              "soundbuffer_size\t2048\nsound_latency\t\t20\n";
    // The chain stops at the first file that cannot be written.
    bool ok = writeFile(d.filePath(QStringLiteral("vx.ini")), config) &&
              writeFile(d.filePath(QStringLiteral("vx.ini.BAK")), config) &&
              writeFile(d.filePath(QStringLiteral("frequencys.lst")), "22050\n44100\n48000\n") &&
              writeFile(d.filePath(QStringLiteral("snd_buffer_sizes.lst")), "1024\n2048\n4096\n") &&
              writeFile(d.filePath(QStringLiteral("snd_latencys.lst")), "10\n20\n40\n") &&
              writeFile(d.filePath(QStringLiteral("resolutionw.lst")), "320\n640\n800\n") &&
              writeFile(d.filePath(QStringLiteral("resolutionh.lst")), "240\n480\n600\n");
    // Set before the location is saved below, and left set for the rest of the process.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome));
    // The location is stored only if every file was written. It is just a path: no executable is
    // created here.
    return ok && saveEmulatorLocation("/opt/vx/vx.exe").ok();
}

// Sorts the caller's samples in place. With an even count it answers the upper of the two middle
// values, not their mean: 1, 2, 3, 4 gives 3.
double median(std::vector<double>& samples) {
    std::sort(samples.begin(), samples.end());
    return samples.empty() ? 0.0 : samples[samples.size() / 2];
}

// Lays out roms, emu and config under temp; bench_choosers builds its paths from the first two
// names, so they must agree.
bool makeBenchFolders(const QString& temp, int count) {
    const QDir dir(temp);
    const QString roms = dir.filePath(QStringLiteral("roms"));
    if (makeRomDirectory(roms, count) &&
        makeEmulatorDirectory(dir.filePath(QStringLiteral("emu")), QFile::encodeName(roms),
                              dir.filePath(QStringLiteral("config"))))
        return true;
    std::fprintf(stderr, "cannot prepare the directories in %s\n", qPrintable(temp));
    return false;
}

// Names as a library of images has them: words, numbers, brackets, region
// tags, a few accents.
QList<QByteArray> libraryNames(int count) {
    // The accents are spelled as UTF-8 bytes. A hex escape takes in every hex digit after it, so a
    // letter from a to f right behind one would need a split literal.
    static const char* const words[] = {
        "Super",   "Legend", "Zelda",       "Link",   "Pok\xc3\xa9mon", "Wild",  "Raider", "Alien",
        "Tempest", "Doom",   "Caf\xc3\xa9", "Racing", "Soldier",        "Iron",  "Cyber",  "Morph",
        "Blue",    "Red",    "The",         "of",     "Return",         "Night", "Star",   "Quest"};
    static const char* const regions[] = {"(USA)",      "(Europe)", "(Japan)", "(World)",
                                          "(En,Fr,De)", "[!]",      "(Rev 1)", "(Beta)"};
    const int wordCount = int(sizeof words / sizeof *words);
    QList<QByteArray> names;
    names.reserve(count);
    // A fixed seed gives the same names on every run.
    unsigned seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        // The low bits of this generator repeat after very few steps, so they are dropped before
        // the small remainders are taken below.
        return seed >> 8;
    };
    for (int i = 0; i < count; ++i) {
        QByteArray name;
        // Two to five words.
        const int length = 2 + int(next() % 4);
        for (int w = 0; w < length; ++w)
            name += QByteArray(words[next() % unsigned(wordCount)]) + ' ';
        // The index keeps names distinct even when words and region repeat.
        name += QByteArray::number(i) + ' ' + regions[next() % 8] + ".jag";
        names << name;
    }
    // Byte order puts capitals first, so names starting with "of" come last.
    std::sort(names.begin(), names.end());
    return names;
}
