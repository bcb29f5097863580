#include "services/location_store.h"

#include "core/file_open.h"
#include "core/file_save.h"
#include "core/product_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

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

// A text as an INI file read by QSettings gives it back: in quotes, with the
// quote, the backslash and control characters escaped, UTF-8 otherwise, and a
// leading "@" doubled (QSettings reads "@..." as a typed value).
QByteArray storedIniString(const QString& text) {
    QByteArray out("\"");
    const QByteArray utf8 = text.toUtf8();
    if (utf8.startsWith('@'))
        out += '@';
    bool afterHexEscape = false;
    for (const char c : utf8) {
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
        } else if (byte < 0x20 || (afterHexEscape && hexDigit)) {
            // A hex escape runs on over hex digits: one after it is escaped too.
            out += "\\x" + QByteArray::number(byte, 16);
            afterHexEscape = true;
            continue;
        } else {
            out += c;
        }
        afterHexEscape = false;
    }
    return out + '"';
}

} // namespace

LocationRead readEmulatorLocation() {
    const QString path = storeFile();
    // QSettings reads a missing or unreadable file as an empty store; tell
    // those apart from a store without the value first. Only a regular file
    // is read: a FIFO would be waited on for ever, a device read without end.
    QFile probe;
    if (!openForReading(probe, path))
        return {LocationReadOutcome::StoreMissing, {}};
    probe.close();

    QSettings store(path, QSettings::IniFormat);
    if (store.status() != QSettings::NoError)
        return {LocationReadOutcome::StoreMissing, {}};
    if (!store.contains(kKey))
        return {LocationReadOutcome::ValueMissing, {}};
    return {LocationReadOutcome::Found, QFile::encodeName(store.value(kKey).toString())};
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
    const QByteArray text = "[General]\n" + kKey.toLatin1() + '=' +
                            storedIniString(QFile::decodeName(path.toByteArray())) + '\n';
    return saveFile(storeFile(), text);
}

QString locationUnreadableMessage() {
    return QStringLiteral("Unable to get settings file %1. Please select vx.exe manually")
        .arg(QDir::toNativeSeparators(storeFile()));
}

QString locationUnreadableCaption() {
    // A store that exists and cannot be read is an error; none at all is a first start.
    return QFileInfo::exists(storeFile()) ? QStringLiteral("Error") : QStringLiteral("NOTICE");
}

QString locationNotSavedMessage(const IoResult& saved) {
    return QStringLiteral("Unable to save settings file '%1' (%2)")
        .arg(QDir::toNativeSeparators(storeFile()), saved.reason());
}
