/*
 * Wraps a command so that it runs without root's rights: unchanged when not root, prefixed with
 * setpriv when root, nullopt when setpriv is not found.
 */
#include "ordinary_user.h"

#include <QStandardPaths>

#include <unistd.h>

std::optional<QStringList> commandAsOrdinaryUser(const QStringList& command) {
    if (geteuid() != 0)
        return command;
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty())
        return std::nullopt;
    return QStringList{setpriv, QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                       QStringLiteral("--clear-groups")} +
           command;
}
