// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/emulator_ini.h"
#include "core/settings_merge.h"
#include "distinct_settings.h"

#include <QTest>

// The per-key merge of what the launcher holds with what a file holds now,
// against what the file held when the launcher last read or wrote it.
class SettingsMergeTest : public QObject {
    Q_OBJECT

private slots:
    void mergePerKey_data();
    void mergePerKey();
    void savedFormIsWhatTheFileReadsBack();
};

namespace {

// A record with every key set to its number, then the given values.
EmulatorSettings record(const QList<std::pair<const char*, QByteArray>>& values) {
    EmulatorSettings s = distinctSettings(0);
    for (const auto& [key, value] : values)
        settingsField(s, settingsKeyIndex(key)).assign(value);
    return s;
}

// The keys whose values differ, by name, for a readable failure.
QByteArrayList differing(const EmulatorSettings& a, const EmulatorSettings& b) {
    const SettingsKeySet keys = differingKeys(a, b);
    QByteArrayList names;
    for (int i = 0; i < kSettingsKeyCount; ++i) {
        if (keys[i])
            names << settingsKeys()[i].name;
    }
    return names;
}

} // namespace

void SettingsMergeTest::mergePerKey_data() {
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("base");
    QTest::addColumn<QByteArray>("held");
    QTest::addColumn<QByteArray>("disk");
    QTest::addColumn<bool>("kept"); // the key is the launcher's own
    QTest::addColumn<QByteArray>("merged");

    QTest::newRow("nobody changed it")
        << QByteArray("width") << QByteArray("320\n") << QByteArray("320\n") << QByteArray("320\n")
        << false << QByteArray("320\n");
    QTest::newRow("changed on disk")
        << QByteArray("joypad1_b") << QByteArray("X\n") << QByteArray("X\n") << QByteArray("LALT\n")
        << false << QByteArray("LALT\n");
    QTest::newRow("changed in the launcher")
        << QByteArray("sound_latency") << QByteArray("40\n") << QByteArray("80\n")
        << QByteArray("40\n") << true << QByteArray("80\n");
    QTest::newRow("changed in both: the launcher's own wins")
        << QByteArray("width") << QByteArray("320\n") << QByteArray("800\n") << QByteArray("640\n")
        << true << QByteArray("800\n");
    // Picked back to the value the file held, but still picked: an equal
    // value is no sign that the user left the key alone.
    QTest::newRow("set back to the base by the user, changed on disk")
        << QByteArray("width") << QByteArray("640\n") << QByteArray("640\n") << QByteArray("1024\n")
        << true << QByteArray("640\n");
    // A held value that is not the launcher's own (the window shows the
    // file's value) gives way to a newer one.
    QTest::newRow("held differs but is not kept")
        << QByteArray("width") << QByteArray("320\n") << QByteArray("800\n") << QByteArray("640\n")
        << false << QByteArray("640\n");
    QTest::newRow("a path with blanks")
        << QByteArray("ROMpath") << QByteArray("/roms\n") << QByteArray("/roms\n")
        << QByteArray("/My Games/roms\n") << false << QByteArray("/My Games/roms\n");
    // Only the exact bytes count: a value without its line end is another value.
    QTest::newRow("line end alone differs")
        << QByteArray("sound") << QByteArray("1\n") << QByteArray("1") << QByteArray("0\n") << true
        << QByteArray("1");
    QTest::newRow("never set, set on disk")
        << QByteArray("joypad1_star") << QByteArray() << QByteArray() << QByteArray("K\n") << false
        << QByteArray("K\n");
}

void SettingsMergeTest::mergePerKey() {
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, base);
    QFETCH(QByteArray, held);
    QFETCH(QByteArray, disk);
    QFETCH(bool, kept);
    QFETCH(QByteArray, merged);
    // Every other key differs between the three records in its own way, so a
    // merge that mixed up keys shows.
    const EmulatorSettings baseRecord = record({{key, base}});
    const EmulatorSettings heldRecord = record({{key, held}, {"joypad1_1", "H\n"}});
    const EmulatorSettings diskRecord =
        record({{key, disk}, {"joypad1_0", "D\n"}, {"joypad1_1", "D\n"}});

    SettingsKeySet keptKeys;
    keptKeys[settingsKeyIndex(key)] = kept;
    // joypad1_1 is the launcher's own too: changed on disk, it keeps "H".
    keptKeys[settingsKeyIndex("joypad1_1")] = true;
    const EmulatorSettings result = mergeSettings(baseRecord, heldRecord, diskRecord, keptKeys);
    const EmulatorSettings expected =
        record({{key, merged}, {"joypad1_0", "D\n"}, {"joypad1_1", "H\n"}});
    QCOMPARE(differing(result, expected), QByteArrayList());
    QCOMPARE(differingKeys(heldRecord, result)[settingsKeyIndex(key)], merged != held);

    // Merging again changes nothing, against the old base or the new one.
    QCOMPARE(differing(mergeSettings(baseRecord, result, diskRecord, keptKeys), result),
             QByteArrayList());
    QCOMPARE(differing(mergeSettings(diskRecord, result, diskRecord), result), QByteArrayList());
}

// A full field cannot take its line end, a path loses blanks before it, and an
// empty value is written as a bare line end, which reads back as one.
void SettingsMergeTest::savedFormIsWhatTheFileReadsBack() {
    EmulatorSettings s = record(
        {{"width", "1234567"}, {"sound", "1"}, {"EepromPath", "/my saves \n"}, {"joypad1_a", ""}});
    const EmulatorSettings saved = savedForm(s);
    const EmulatorSettings expected = record({{"width", "1234567"},
                                              {"sound", "1\n"},
                                              {"EepromPath", "/my saves\n"},
                                              {"joypad1_a", "\n"}});
    QCOMPARE(differing(saved, expected), QByteArrayList());
}

QTEST_GUILESS_MAIN(SettingsMergeTest)
#include "settings_merge_test.moc"
