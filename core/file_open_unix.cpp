#include "core/file_open.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// By the name's bytes: QFile would take the name as text first.
bool openForReading(QFile& file, const FilePath& path) {
    const int fd = ::open(path.bytes().constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // A directory opens for reading here but holds no lines.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}
