/*
 * Fills settings key by key, so index 3 with first 10 gets "13\n".
 */
#include "distinct_settings.h"

EmulatorSettings distinctSettings(int first, const QByteArray& tag) {
    EmulatorSettings settings;
    for (int i = 0; i < kSettingsKeyCount; ++i)
        settingsField(settings, i).assign(tag + QByteArray::number(first + i) + '\n');
    return settings;
}
