#include "core/file_open.h"

#include <QFile>
#include <QFileInfo>

IoResult openForReading(QFile& file, const FilePath& path) {
    const QFileInfo info(path.text());
    if (!info.exists())
        return IoResult::missing();
    if (!info.isFile())
        return IoResult::failure(notRegularFileReason());
    file.setFileName(path.text());
    if (!file.open(QIODevice::ReadOnly))
        return IoResult::failure(file.errorString());
    return {};
}
