#include "services/messages.h"

#include "core/file_name.h"

#include <QDir>
#include <QStringList>

namespace {

QString shownPath(const QByteArray& path) {
    return QDir::toNativeSeparators(fileNameText(path));
}

} // namespace

QString romScanStatus(int count) {
    return count > 0 ? QStringLiteral("Found %1 ROMS").arg(count) : QString();
}

QString configUnreadableMessage(const IoResult& result, const QString& folder) {
    if (folder.isEmpty())
        return QStringLiteral("Can't open 'vx.ini'... (%1)").arg(result.reason());
    return QStringLiteral("Can't open 'vx.ini' in '%1'... (%2)")
        .arg(QDir::toNativeSeparators(folder), result.reason());
}

QString configNotWrittenMessage(const QString& configPath, const IoResult& result) {
    const QString shown = QDir::toNativeSeparators(configPath);
    QString text = QStringLiteral("Cannot write '%1': %2.").arg(shown, result.reason());
    // The first start's backup is what a damaged file can be had back from.
    if (result.damaged())
        text += QStringLiteral(" The file may be damaged: restore it from '%1.BAK'.").arg(shown);
    return text + QStringLiteral(" The emulator was not started.");
}

QString profileUnreadableMessage(const QByteArray& profilePath, const IoResult& result) {
    return QStringLiteral("Cannot read '%1': %2. It is kept as it is; the settings already "
                          "held stay in use.")
        .arg(shownPath(profilePath), result.reason());
}

QString profileNotWrittenMessage(const QByteArray& profilePath, const IoResult& result) {
    QString text =
        QStringLiteral("Cannot write '%1': %2.").arg(shownPath(profilePath), result.reason());
    if (result.damaged())
        text += QStringLiteral(" The file may be damaged.");
    return text;
}

QString noRomSelectedMessage() {
    return QStringLiteral("Must select rom image");
}

QString notReadyMessage() {
    return QStringLiteral("You must select emulator executable file and a rom image first");
}

QString romNotFoundMessage(const QString& romDir, const QByteArray& name,
                           const QList<QByteArray>& entries, const QList<QByteArray>& closest) {
    const auto quotedList = [](const QList<QByteArray>& names) {
        QStringList quoted;
        for (const QByteArray& entry : names)
            quoted << QLatin1Char('\'') + fileNameText(entry) + QLatin1Char('\'');
        const QString last = quoted.takeLast();
        return quoted.isEmpty()
                   ? last
                   : quoted.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
    };
    if (!entries.isEmpty())
        return QStringLiteral("'%1' names %2 in '%3': give the whole file name.")
            .arg(fileNameText(name), quotedList(entries), romDir);
    QString text = QStringLiteral("No ROM image '%1' in '%2'.").arg(fileNameText(name), romDir);
    if (!closest.isEmpty())
        text += QStringLiteral(" The closest names: %1.").arg(quotedList(closest));
    return text;
}

QString noEmulatorChosenMessage() {
    return QStringLiteral("No emulator executable has been chosen.");
}

QString cannotStartMessage(const QString& program, const QString& reason) {
    return QStringLiteral("Cannot start '%1': %2.").arg(QDir::toNativeSeparators(program), reason);
}
