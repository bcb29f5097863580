// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/text_field.h"

QByteArray fitToField(QByteArrayView value, std::size_t width) {
    // An empty view may carry no data pointer at all; the C string functions
    // must not see it.
    if (value.isEmpty() || width < 2)
        return {};

    // Only the bytes before an embedded NUL can be held by a zero-terminated field.
    qsizetype len = value.size();
    if (const void* nul = std::memchr(value.data(), '\0', std::size_t(len)))
        len = static_cast<const char*>(nul) - value.data();

    const qsizetype room = qsizetype(width) - 1;
    if (len <= room)
        return QByteArray(value.data(), len);
    const bool endsInNewline = value.data()[len - 1] == '\n';
    if (endsInNewline && len == room + 1)
        return QByteArray(value.data(), room);
    if (endsInNewline)
        return QByteArray(value.data(), room - 1) + '\n';
    return QByteArray(value.data(), room);
}

void FieldRef::assign(QByteArrayView value) {
    const QByteArray kept = fitToField(value, width_);
    std::memset(data_, 0, width_);
    if (!kept.isEmpty())
        std::memcpy(data_, kept.constData(), std::size_t(kept.size()));
}

void FieldRef::assignFitted(QByteArrayView body, bool newline) {
    Q_ASSERT(std::size_t(body.size()) + (newline ? 1 : 0) < width_);
    std::memset(data_, 0, width_);
    if (!body.isEmpty())
        std::memcpy(data_, body.data(), std::size_t(body.size()));
    if (newline)
        data_[body.size()] = '\n';
}
