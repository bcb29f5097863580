/*
 * Copies a whole file through memory, and only when the target name is free.
 */
#include "core/file_copy.h"

#include "core/file_open.h"
#include "core/file_save.h"

#include <QFile>
#include <QFileInfo>

IoResult copyFileOnce(const FilePath& from, const FilePath& to) {
    const QFileInfo target(to.text());
    // exists() follows links and is false for a dangling one, so isSymLink() is needed to keep
    // that too.
    if (target.exists() || target.isSymLink())
        return {};
    QFile source;
    if (IoResult opened = openForReading(source, from); !opened)
        return opened;
    const QByteArray contents = source.readAll();
    if (source.error() != QFileDevice::NoError)
        return IoResult::failure(source.errorString());
    return saveFileBytes(to, contents);
}
