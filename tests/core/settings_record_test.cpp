// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/emulator_settings.h"
#include "core/value_number.h"

#include <QTest>

#include <climits>

// The settings record: the key table, the fixed-width fields and their one
// rule for an over-long value, and reading a value as a number.
class SettingsRecordTest : public QObject {
    Q_OBJECT

private slots:
    void keyTableOrder();
    void fieldAssign_data();
    void fieldAssign();
    void fieldsAreIndependent();
    void valueAsNumber_data();
    void valueAsNumber();
};

void SettingsRecordTest::keyTableOrder() {
    const QByteArrayList expected = {
        "ROMpath",         "EepromPath",       "BootromPath",   "sound",
        "sound_timers",    "sound_output",     "framelimit",    "fullscreen",
        "width",           "height",           "show_fps",      "boot_from_bootrom",
        "sound_frequency", "soundbuffer_size", "sound_latency", "joypad1_left",
        "joypad1_right",   "joypad1_up",       "joypad1_down",  "joypad1_a",
        "joypad1_b",       "joypad1_c",        "joypad1_pause", "joypad1_option",
        "joypad1_0",       "joypad1_1",        "joypad1_2",     "joypad1_3",
        "joypad1_4",       "joypad1_5",        "joypad1_6",     "joypad1_7",
        "joypad1_8",       "joypad1_9",        "joypad1_star",  "joypad1_sharp"};
    QCOMPARE(expected.size(), kSettingsKeyCount);

    // The file's key order: the writer follows the table, and the emulator
    // and every stored file rely on this order. (The widths are exercised by
    // the cuts below and by the writer's byte-exact tests.)
    const auto& keys = settingsKeys();
    for (int i = 0; i < kSettingsKeyCount; ++i)
        QCOMPARE(QByteArray(keys[i].name), expected[i]);
}

void SettingsRecordTest::fieldAssign_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("stored8");
    QTest::addColumn<QByteArray>("stored512");

    const QByteArray mb(1 << 20, 'p');
    QTest::newRow("fits") << QByteArray("1\n") << QByteArray("1\n") << QByteArray("1\n");
    QTest::newRow("empty") << QByteArray() << QByteArray() << QByteArray();
    QTest::newRow("exactly full") << QByteArray("123456\n") << QByteArray("123456\n")
                                  << QByteArray("123456\n");
    // The writer ends the line, so a value that fills the field loses its
    // newline rather than a byte.
    QTest::newRow("full but for the newline")
        << QByteArray("1234567\n") << QByteArray("1234567") << QByteArray("1234567\n");
    QTest::newRow("two over, newline kept")
        << QByteArray("12345678\n") << QByteArray("123456\n") << QByteArray("12345678\n");
    QTest::newRow("one over, no newline")
        << QByteArray("12345678") << QByteArray("1234567") << QByteArray("12345678");
    QTest::newRow("only a newline") << QByteArray("\n") << QByteArray("\n") << QByteArray("\n");
    QTest::newRow("embedded NUL ends the value")
        << QByteArray("ab\0cd\n", 6) << QByteArray("ab") << QByteArray("ab");
    QTest::newRow("1 MB with newline") << mb + '\n'
                                       << QByteArray(6, 'p') + '\n'
                                       << QByteArray(510, 'p') + '\n';
    QTest::newRow("1 MB without newline") << mb << QByteArray(7, 'p') << QByteArray(511, 'p');
}

void SettingsRecordTest::fieldAssign() {
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, stored8);
    QFETCH(QByteArray, stored512);

    EmulatorSettings settings;
    settings.sound.assign(value);
    settings.ROMpath.assign(value);
    QCOMPARE(settings.sound.bytes(), stored8);
    QCOMPARE(settings.ROMpath.bytes(), stored512);

    // A shorter value replaces a longer one completely.
    settings.sound = QByteArrayView("0\n");
    QCOMPARE(settings.sound.bytes(), QByteArray("0\n"));
}

void SettingsRecordTest::fieldsAreIndependent() {
    // A full-width value in every field must not run into its neighbour.
    EmulatorSettings settings;
    for (int i = 0; i < kSettingsKeyCount; ++i)
        settingsField(settings, i).assign(QByteArray(1000, char('A' + i % 26)) + '\n');
    for (int i = 0; i < kSettingsKeyCount; ++i) {
        const int width = settingsKeys()[i].width;
        QCOMPARE(settingsField(settings, i).bytes(),
                 QByteArray(width - 2, char('A' + i % 26)) + '\n');
    }
}

void SettingsRecordTest::valueAsNumber_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("number");

    QTest::newRow("on") << QByteArray("1\n") << 1;
    QTest::newRow("off") << QByteArray("0\n") << 0;
    QTest::newRow("empty") << QByteArray("") << 0;
    QTest::newRow("two") << QByteArray("2\n") << 2;
    QTest::newRow("minus one") << QByteArray("-1\n") << -1;
    QTest::newRow("word") << QByteArray("yes\n") << 0;
    QTest::newRow("leading blank") << QByteArray(" 7") << 7;
    QTest::newRow("plus sign, tab") << QByteArray("\t+12x") << 12;
    QTest::newRow("digits then text") << QByteArray("44100hz\n") << 44100;
    QTest::newRow("too many digits saturates") << QByteArray("99999999999999999999") << INT_MAX;
    QTest::newRow("sign alone") << QByteArray("-\n") << 0;
}

void SettingsRecordTest::valueAsNumber() {
    QFETCH(QByteArray, value);
    QFETCH(int, number);
    QCOMPARE(::valueAsNumber(value.constData()), number);
}

QTEST_GUILESS_MAIN(SettingsRecordTest)
#include "settings_record_test.moc"
