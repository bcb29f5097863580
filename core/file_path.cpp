// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/file_path.h"

#include "core/file_name.h"

QByteArray FilePath::bytes() const {
    return isText_ ? fileNameBytes(text_) : bytes_;
}

QString FilePath::text() const {
    return isText_ ? text_ : fileNameText(bytes_);
}
