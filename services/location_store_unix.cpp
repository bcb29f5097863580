// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/location_store.h"
#include "services/messages.h"

#include "core/file_open.h"
#include "core/file_save.h"
#include "core/product_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <QCoreApplication>
#include <cctype>

namespace {

const QString kKey = QStringLiteral("exe_path");

// The per-user store: <configuration directory>/VELK/VELK.conf.
QString storeDirectory() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/" VELK_NAME);
}

QString storeFile() {
    return storeDirectory() + QStringLiteral("/" VELK_NAME ".conf");
}

// Bytes as a quoted INI value that QSettings reads back: the quote, the
// backslash and control characters escaped, and bytes from 0x80 on too where
// asked (each then reads as the one character of that code).
QByteArray iniEscaped(const QByteArray& bytes, bool escapeHighBytes) {
    QByteArray out;
    bool afterHexEscape = false;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        const bool hexDigit = std::isxdigit(byte) != 0;
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || (escapeHighBytes && byte >= 0x80) ||
                   (afterHexEscape && hexDigit)) {
            // A hex escape runs on over hex digits: one after it is escaped too.
            out += "\\x" + QByteArray::number(byte, 16);
            afterHexEscape = true;
            continue;
        } else {
            out += c;
        }
        afterHexEscape = false;
    }
    return out;
}

// The emulator's path as QSettings gives it back: UTF-8 text in quotes, with
// a leading "@" doubled (QSettings reads "@..." as a typed value); a path
// that is not UTF-8 (a folder named in Latin-1) as a byte array, which keeps
// every byte.
QByteArray storedPath(const QByteArray& path) {
    if (QString::fromUtf8(path).toUtf8() != path)
        return "\"@ByteArray(" + iniEscaped(path, true) + ")\"";
    return QByteArray("\"") + (path.startsWith('@') ? "@" : "") + iniEscaped(path, false) + '"';
}

} // namespace

LocationRead readEmulatorLocation() {
    LocationRead read;
    const QString path = storeFile();
    // QSettings reads a missing or unreadable file as an empty store; tell
    // those apart from a store without the value first. Only a regular file
    // is read: a FIFO would be waited on for ever, a device read without end.
    QFile probe;
    if (const IoResult opened = openForReading(probe, path); !opened) {
        read.fail(LocationReadOutcome::StoreMissing, opened.reason());
        return read;
    }
    // QSettings would read it whole: one far larger than any store of ours
    // counts as one that cannot be read.
    if (probe.size() > kLargestSettingsFile) {
        read.fail(LocationReadOutcome::StoreMissing, tooLargeReason());
        return read;
    }
    probe.close();

    QSettings store(path, QSettings::IniFormat);
    if (store.status() != QSettings::NoError) {
        read.outcome = LocationReadOutcome::StoreMissing;
        return read;
    }
    if (!store.contains(kKey)) {
        read.outcome = LocationReadOutcome::ValueMissing;
        return read;
    }
    const QVariant value = store.value(kKey);
    read.path = value.typeId() == QMetaType::QByteArray ? value.toByteArray()
                                                        : QFile::encodeName(value.toString());
    return read;
}

IoResult saveEmulatorLocation(QByteArrayView path) {
    if (const IoResult made = makeFolders(storeDirectory()); !made)
        return made;
    // Saved as every settings file is, never through QSettings, which would
    // read a FIFO or a device at the store's name first and then replace it:
    // anything there but a regular file (or a link to one) is refused.
    const QFileInfo store(storeFile());
    if (store.exists() && !store.isFile())
        return IoResult::failure(notRegularFileReason());
    const QByteArray text =
        "[General]\n" + kKey.toLatin1() + '=' + storedPath(path.toByteArray()) + '\n';
    return saveFile(storeFile(), text);
}

QString locationUnreadableMessage() {
    return settingsFileUnreadableText(QDir::toNativeSeparators(storeFile()));
}

QString locationUnreadableCaption() {
    // A store that exists and cannot be read is an error; none at all is a first start.
    return QFileInfo::exists(storeFile()) ? errorCaptionText() : noticeCaptionText();
}

QString locationNotSavedMessage(const IoResult& saved) {
    return settingsFileNotSavedText(QDir::toNativeSeparators(storeFile()), saved.reason());
}
