// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>

// The outcome of reading or writing a file: success, or the system's reason
// for the failure ("No space left on device"). Marked nodiscard so that no
// caller can drop a failure unseen.
class [[nodiscard]] IoResult {
public:
    // What a failed write left behind.
    enum class Left {
        OldFile, // the file is as it was before (or was never made)
        Damaged, // neither the old bytes nor all the new ones could be had
    };

    IoResult() = default;
    // The reason without a full stop at its end (Windows' texts have one),
    // since the messages that quote it end their own sentences.
    static IoResult failure(const QString& reason, Left left = Left::OldFile) {
        IoResult r;
        r.ok_ = false;
        r.reason_ = reason.endsWith(QLatin1Char('.')) ? reason.chopped(1) : reason;
        r.left_ = left;
        return r;
    }
    // The failure of the last system call, from errno.
    static IoResult fromErrno(int error, Left left = Left::OldFile);
    // A file that is not there: for a reader, not an error of the file's own.
    static IoResult missing();
    // A file the user may not write, left as it is: a user may write-protect
    // a file to keep it as it is, so it is not replaced either.
    static IoResult writeProtected();

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    // Empty on success.
    const QString& reason() const { return reason_; }
    bool damaged() const { return !ok_ && left_ == Left::Damaged; }
    bool isMissing() const { return !ok_ && missing_; }
    bool isWriteProtected() const { return !ok_ && writeProtected_; }
    // The C error number of a failure made from one (fromErrno), else 0: for
    // a caller that words some causes its own way.
    int systemError() const { return ok_ ? 0 : errno_; }

private:
    bool ok_ = true;
    QString reason_;
    Left left_ = Left::OldFile;
    bool missing_ = false;
    bool writeProtected_ = false;
    int errno_ = 0;
};

// The reason a file that exists could not be read, or that its kind is wrong.
inline QString notRegularFileReason() {
    return QCoreApplication::translate("Messages", "it is not a regular file");
}

// The most a settings file (vx.ini, a profile, the launcher's own store) is
// read or copied whole: 36 settings take a few kilobytes, so a larger file is
// no settings file, and reading it would cost its size in memory.
constexpr qint64 kLargestSettingsFile = 1024 * 1024;

// The reason a file is refused for its size: far beyond any settings file.
inline QString tooLargeReason() {
    return QCoreApplication::translate(
        "Messages", "it is larger than 1 MiB, far more than any settings file holds");
}

// The reason a settings file or option list saved as UTF-16 is refused: the
// emulator reads them as bytes, and so does the launcher.
inline QString utf16Reason() {
    return QCoreApplication::translate(
        "Messages", "it is saved as UTF-16, which the emulator cannot read; save it as "
                    "UTF-8 or ANSI");
}
