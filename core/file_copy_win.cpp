#include "core/file_copy_platform.h"

// A save writes each newline as CR LF: a CR LF read must not gain a second CR.
QByteArray contentsForSave(const QByteArray& bytes) {
    QByteArray text = bytes;
    text.replace("\r\n", "\n");
    return text;
}
