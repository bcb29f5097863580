// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "file_holder.h"

#include <QDir>

// Starts the helper and blocks up to 30 seconds for its "held" line; the destructor kills it, and
// the system then closes its file handle.
FileHolder::FileHolder(const QString& file, const QString& sharing, int seconds) {
    process_.start(QStringLiteral(VELK_FILE_HOLDER_PATH),
                   {QDir::toNativeSeparators(file), sharing, QString::number(seconds)});
    held_ = process_.waitForReadyRead(30000) && process_.readAll().startsWith("held");
}

FileHolder::~FileHolder() {
    process_.kill();
    process_.waitForFinished();
}
