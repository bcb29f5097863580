#include "core_test_files.h"

QString coreFixture(const QString& name) {
    return QStringLiteral(VELK_CORE_FIXTURES "/") + name;
}

void fillDistinct(EmulatorSettings& settings, const QByteArray& tag) {
    for (int i = 0; i < kSettingsKeyCount; ++i)
        settingsField(settings, i).assign(tag + QByteArray::number(i) + '\n');
}
