// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A stand-in for the emulator in tests. On start it writes a record of how it
// was started to the file named by VELK_STANDIN_RECORD and exits. The record
// (see standin.h for the reader):
//
//   cwd <working directory>
//   argc <number of arguments after the program name>
//   arg <argument>                 one line per argument, bytes exactly
//   fds <fd> <fd> ...              the descriptors open at start (Linux)
//   sigblk <hex>                   the blocked signals, as /proc shows them (Linux)
//   sigign <hex>                   the ignored signals, likewise
//   ini <byte count>               or "ini missing" when ./vx.ini is absent
//   <the bytes of ./vx.ini>
//
// The record is written beside its final name and renamed into place, so a
// reader never sees half of it. Plain C++ only: it must start quickly and
// depend on nothing.
//
// With VELK_STANDIN_SAVE set to "key value" pairs separated by ';', it then
// saves its settings as an emulator does on exit: ./vx.ini is rewritten with
// those keys' lines given the new values (a key the file lacks is added),
// before the record appears.
//
// Then, as an emulator might: VELK_STANDIN_PRINT is written as a line to its
// standard output and VELK_STANDIN_PRINT_ERR to its standard error, it runs
// for VELK_STANDIN_SLEEP_MS milliseconds, and it ends with the status
// VELK_STANDIN_EXIT, or by the signal VELK_STANDIN_RAISE.

#include "standin_args.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>

#if defined(__linux__)
#include <dirent.h>
#endif

namespace {

// Rewrites ./vx.ini with the values of pairs ("key value;key value").
bool saveSettings(const std::string& pairs) {
    std::map<std::string, std::string> values;
    std::istringstream items(pairs);
    for (std::string item; std::getline(items, item, ';');) {
        const std::size_t blank = item.find(' ');
        if (blank != std::string::npos)
            values[item.substr(0, blank)] = item.substr(blank + 1);
    }

    std::ifstream in("vx.ini", std::ios::binary);
    std::string text;
    for (std::string line; std::getline(in, line);) {
        const std::string key = line.substr(0, line.find_first_of(" \t"));
        const auto value = values.find(key);
        if (value != values.end()) {
            line = key + "\t\t" + value->second;
            values.erase(value);
        }
        text += line + '\n';
    }
    for (const auto& [key, value] : values)
        text += key + "\t\t" + value + '\n';
    in.close();

    std::ofstream out("vx.ini", std::ios::binary | std::ios::trunc);
    out << text;
    return bool(out.flush());
}

// What the program inherited, taken before it opens anything of its own.
std::string inheritance() {
    std::string text;
#if defined(__linux__)
    text += "fds";
    if (DIR* dir = opendir("/proc/self/fd")) {
        const int own = dirfd(dir);
        while (const dirent* entry = readdir(dir)) {
            if (entry->d_name[0] == '.' || std::atoi(entry->d_name) == own)
                continue;
            text += ' ';
            text += entry->d_name;
        }
        closedir(dir);
    }
    text += '\n';
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("SigBlk:", 0) == 0)
            text += "sigblk " + line.substr(line.find_first_not_of(" \t", 7)) + '\n';
        else if (line.rfind("SigIgn:", 0) == 0)
            text += "sigign " + line.substr(line.find_first_not_of(" \t", 7)) + '\n';
    }
#endif
    return text;
}

int envNumber(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : 0;
}

int runAsAnEmulator() {
    if (const char* line = std::getenv("VELK_STANDIN_PRINT"); line && *line) {
        std::printf("%s\n", line);
        std::fflush(stdout);
    }
    if (const char* line = std::getenv("VELK_STANDIN_PRINT_ERR"); line && *line)
        std::fprintf(stderr, "%s\n", line);
    if (const int ms = envNumber("VELK_STANDIN_SLEEP_MS"); ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    if (const int sig = envNumber("VELK_STANDIN_RAISE"); sig > 0) {
        std::signal(sig, SIG_DFL);
        std::raise(sig);
    }
    return envNumber("VELK_STANDIN_EXIT");
}

} // namespace

int main(int argc, char** argv) {
    const std::string inherited = inheritance();
    const char* recordPath = std::getenv("VELK_STANDIN_RECORD");
    if (!recordPath || !*recordPath)
        return 2;

    const std::vector<std::string> args = programArguments(argc, argv);
    std::ostringstream out;
    out << "cwd " << currentDirectory() << '\n';
    out << "argc " << args.size() << '\n';
    for (const std::string& arg : args)
        out << "arg " << arg << '\n';
    out << inherited;

    std::ifstream ini("vx.ini", std::ios::binary);
    if (ini) {
        const std::string bytes((std::istreambuf_iterator<char>(ini)),
                                std::istreambuf_iterator<char>());
        out << "ini " << bytes.size() << '\n' << bytes;
    } else {
        out << "ini missing\n";
    }

    const std::string finalPath = recordPath;
    const std::string partPath = finalPath + ".part";
    {
        std::ofstream record(partPath, std::ios::binary | std::ios::trunc);
        record << out.str();
        if (!record.flush())
            return 3;
    }
    if (const char* save = std::getenv("VELK_STANDIN_SAVE"); save && *save) {
        if (!saveSettings(save))
            return 3;
    }
    std::error_code ec;
    std::filesystem::rename(partPath, finalPath, ec);
    if (ec)
        return 3;
    return runAsAnEmulator();
}
