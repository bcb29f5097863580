#include "core_test_files.h"

#include "platform_files.h"

#include <QFile>

QByteArray readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size();
}

QByteArray withNativeLineEnds(QByteArray text) {
    return text.replace("\n", nativeLineEnd());
}

QString coreFixture(const QString& name) {
    return QStringLiteral(VELK_CORE_FIXTURES "/") + name;
}

void fillDistinct(EmulatorSettings& settings, const QByteArray& tag) {
    for (int i = 0; i < kSettingsKeyCount; ++i)
        settingsField(settings, i).assign(tag + QByteArray::number(i) + '\n');
}
