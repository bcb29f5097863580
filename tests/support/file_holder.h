// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcess>
#include <QString>

// velk_file_holder keeping a file open with the sharing given ("rw": read
// and write but not delete, as backup tools and scanners open files; "-":
// none) for as long as this object lives, at most seconds. Windows only.
class FileHolder {
public:
    FileHolder(const QString& file, const QString& sharing, int seconds = 20);
    ~FileHolder();
    FileHolder(const FileHolder&) = delete;
    FileHolder& operator=(const FileHolder&) = delete;

    bool held() const { return held_; }

private:
    QProcess process_;
    bool held_ = false;
};
