// A stand-in for the emulator in tests. On start it writes a record of how it
// was started to the file named by VELK_STANDIN_RECORD and exits. The record
// (see standin.h for the reader):
//
//   cwd <working directory>
//   argc <number of arguments after the program name>
//   arg <argument>                 one line per argument, bytes exactly
//   ini <byte count>               or "ini missing" when ./vx.ini is absent
//   <the bytes of ./vx.ini>
//
// The record is written beside its final name and renamed into place, so a
// reader never sees half of it. Plain C++ only: it must start quickly and
// depend on nothing.

#include "standin_args.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <system_error>

int main(int argc, char** argv) {
    const char* recordPath = std::getenv("VELK_STANDIN_RECORD");
    if (!recordPath || !*recordPath)
        return 2;

    const std::vector<std::string> args = programArguments(argc, argv);
    std::ostringstream out;
    out << "cwd " << currentDirectory() << '\n';
    out << "argc " << args.size() << '\n';
    for (const std::string& arg : args)
        out << "arg " << arg << '\n';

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
    std::error_code ec;
    std::filesystem::rename(partPath, finalPath, ec);
    return ec ? 3 : 0;
}
