#include "core/file_copy_platform.h"

// A save writes newlines as they are.
QByteArray contentsForSave(const QByteArray& bytes) {
    return bytes;
}
