#include "core/file_open.h"

#include <QFile>

bool openForReading(QFile& file, const FilePath& path) {
    file.setFileName(path.text());
    return file.open(QIODevice::ReadOnly);
}
