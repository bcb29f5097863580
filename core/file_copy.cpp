// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/file_copy.h"

#include "core/file_open.h"
#include "core/file_save.h"

#include <QFile>
#include <QFileInfo>

IoResult copyFileOnce(const FilePath& from, const FilePath& to) {
    // A FIFO, a device or a folder there is no copy of ours: none is made,
    // and the reason is told.
    const QFileInfo target(to.text());
    if (target.isSymLink() || target.isFile())
        return {};
    if (target.exists())
        return IoResult::failure(notRegularFileReason());
    QFile source;
    if (IoResult opened = openForReading(source, from); !opened)
        return opened;
    // Read to one byte past the largest settings file, never more: a file
    // that large is refused, whatever its size.
    const QByteArray contents = source.read(kLargestSettingsFile + 1);
    if (source.error() != QFileDevice::NoError)
        return IoResult::failure(source.errorString());
    if (contents.size() > kLargestSettingsFile)
        return IoResult::failure(tooLargeReason());
    return saveFileBytes(to, contents);
}
