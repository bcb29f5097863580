#include "core/file_save.h"

#include <QSaveFile>

IoResult saveFile(const FilePath& path, const QByteArray& contents) {
    // Text mode turns each newline into CR LF. Unbuffered, because a buffered
    // write that the system accepts only in part would still commit, cut short.
    QSaveFile file(path.text());
    // A writable file in a folder that forbids a new file beside it is
    // rewritten where it stands.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Unbuffered))
        return IoResult::failure(file.errorString());
    if (file.write(contents) != contents.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return IoResult::failure(reason);
    }
    if (!file.commit())
        return IoResult::failure(file.errorString());
    return {};
}
