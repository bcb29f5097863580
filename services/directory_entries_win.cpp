#include "services/directory_entries.h"

#include <QDirIterator>
#include <QFile>

QList<QByteArray> directoryEntries(const QByteArray& dir,
                                   const std::function<bool(QByteArrayView name)>& keep) {
    QList<QByteArray> names;
    QDirIterator it(QFile::decodeName(dir),
                    QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        it.next();
        const QByteArray name = QFile::encodeName(it.fileName());
        if (keep(name))
            names.append(name);
    }
    return names;
}
