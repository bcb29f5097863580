#include "core/file_path.h"

#include <QFile>

QByteArray FilePath::bytes() const {
    return isText_ ? QFile::encodeName(text_) : bytes_;
}

QString FilePath::text() const {
    return isText_ ? text_ : QFile::decodeName(bytes_);
}
