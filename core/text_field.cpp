#include "core/text_field.h"

void FieldRef::assign(QByteArrayView value) {
    std::memset(data_, 0, width_);
    // An empty view may carry no data pointer at all; the C string functions
    // must not see it.
    if (value.isEmpty())
        return;

    // Only the bytes before an embedded NUL can be held by a zero-terminated field.
    qsizetype len = value.size();
    if (const void* nul = std::memchr(value.data(), '\0', std::size_t(len)))
        len = static_cast<const char*>(nul) - value.data();

    const std::size_t room = width_ - 1;
    if (std::size_t(len) <= room) {
        if (len > 0)
            std::memcpy(data_, value.data(), std::size_t(len));
        return;
    }
    const bool endsInNewline = value.data()[len - 1] == '\n';
    if (endsInNewline) {
        std::memcpy(data_, value.data(), room - 1);
        data_[room - 1] = '\n';
    } else {
        std::memcpy(data_, value.data(), room);
    }
}
