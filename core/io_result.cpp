#include "core/io_result.h"

#include <QtGlobal>

#include <cerrno>

IoResult IoResult::fromErrno(int error, Left left) {
    IoResult r = failure(qt_error_string(error), left);
    r.missing_ = error == ENOENT;
    return r;
}

IoResult IoResult::missing() {
    return fromErrno(ENOENT);
}
