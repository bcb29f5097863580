// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/emulator_ini.h"

#include "core_test_files.h"
#include "platform_files.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Writing the configuration file: exact bytes, one line per key, and an
// atomic replacement that never leaves a half-written file behind.
class EmulatorIniWriteTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this slot by name before each test function and again before each of its data
    // rows. A failed check here keeps that test from running.
    void init();
    void knownRecordMatchesFixture();
    void roundTrip_data();
    void roundTrip();
    void fixedPointAfterOneSave_data();
    void fixedPointAfterOneSave();
    void replacesLongerFile();
    void unwritablePath_data();
    void unwritablePath();
    void failedWriteKeepsOldFile();

private:
    // Owns the directory on disk: giving the pointer a new object deletes the previous directory
    // with its contents.
    std::unique_ptr<QTemporaryDir> tempDir;
    // Holds only a path into tempDir, so it is of use only until init() replaces that directory.
    QDir dir;
};

namespace {

// Fills each of the 36 fields with the value known_record.ini expects, so a change to a value here
// needs the same change in the fixture. Values carry their newline, the form in which the reader
// stores them.
void setKnownRecord(EmulatorSettings& s) {
    s.ROMpath = QByteArrayView("/home/ann/My Games/jaguar\n");
    s.EepromPath = QByteArrayView("./eeproms\n");
    s.BootromPath = QByteArrayView("./bootrom/boot.rom\n");
    s.sound = QByteArrayView("1\n");
    s.sound_timers = QByteArrayView("1\n");
    s.sound_output = QByteArrayView("0\n");
    s.framelimit = QByteArrayView("1\n");
    s.fullscreen = QByteArrayView("0\n");
    s.width = QByteArrayView("640\n");
    s.height = QByteArrayView("480\n");
    s.show_fps = QByteArrayView("0\n");
    s.boot_from_bootrom = QByteArrayView("1\n");
    s.sound_frequency = QByteArrayView("44100\n");
    s.soundbuffer_size = QByteArrayView("2048\n");
    s.sound_latency = QByteArrayView("40\n");
    s.joypad1_left = QByteArrayView("KEY_LEFT\n");
    s.joypad1_right = QByteArrayView("KEY_RIGHT\n");
    s.joypad1_up = QByteArrayView("KEY_UP\n");
    s.joypad1_down = QByteArrayView("KEY_DOWN\n");
    s.joypad1_a = QByteArrayView("KEY_Z\n");
    s.joypad1_b = QByteArrayView("KEY_X\n");
    s.joypad1_c = QByteArrayView("KEY_C\n");
    s.joypad1_pause = QByteArrayView("KEY_RETURN\n");
    s.joypad1_option = QByteArrayView("KEY_TAB\n");
    s.joypad1_0 = QByteArrayView("KEY_KP0\n");
    s.joypad1_1 = QByteArrayView("KEY_KP1\n");
    s.joypad1_2 = QByteArrayView("KEY_KP2\n");
    s.joypad1_3 = QByteArrayView("KEY_KP3\n");
    s.joypad1_4 = QByteArrayView("KEY_KP4\n");
    s.joypad1_5 = QByteArrayView("KEY_KP5\n");
    s.joypad1_6 = QByteArrayView("KEY_KP6\n");
    s.joypad1_7 = QByteArrayView("KEY_KP7\n");
    s.joypad1_8 = QByteArrayView("KEY_KP8\n");
    s.joypad1_9 = QByteArrayView("KEY_KP9\n");
    // An empty field and a value without its newline still get a line each.
    s.joypad1_star.clear();
    s.joypad1_sharp = QByteArrayView("KEY_KP_PLUS");
}

} // namespace

// A fresh directory per test, so that a check of its entries sees only that test's files.
void EmulatorIniWriteTest::init() {
    tempDir = std::make_unique<QTemporaryDir>();
    QVERIFY(tempDir->isValid());
    dir.setPath(tempDir->path());
}

// Compares the raw bytes on disk rather than values read back, so a change in key order, tab count
// or line ends shows up even if the reader would accept it.
void EmulatorIniWriteTest::knownRecordMatchesFixture() {
    EmulatorSettings settings;
    setKnownRecord(settings);
    const QString path = dir.filePath("vx.ini");
    QVERIFY(writeEmulatorIni(settings, path));

    const QByteArray fixture = readBytes(coreFixture("known_record.ini"));
    // Without this check an empty fixture would match an empty output and the test would prove
    // nothing.
    QVERIFY(!fixture.isEmpty());
    QCOMPARE(readBytes(path), withNativeLineEnds(fixture));
}

void EmulatorIniWriteTest::roundTrip_data() {
    QTest::addColumn<QByteArrayList>("values");

    QByteArrayList longest, distinct, bare, empty;
    for (int i = 0; i < kSettingsKeyCount; ++i) {
        // The field's size sets the length of the longest value tried below, so the row follows
        // the key table if a width changes.
        const int width = settingsKeys()[i].width;
        // Paths may hold blanks; every other value is a single token.
        const QByteArray filler =
            i < 3 ? QByteArray("/a b ").repeated(width) : QByteArray(width, 'v');
        // The value comes to width - 1 bytes: a width of 8 would give 5 bytes of filler, a letter
        // and the newline. The letter also keeps a path from ending in a blank, which would not
        // survive the round trip. Letters repeat after 26 keys, so this row alone can't tell every
        // pair of fields apart.
        longest << filler.left(width - 3) + char('A' + i % 26) + '\n';
        // No two keys share a value (key 0 gets v0, key 35 gets v245), so fields swapped by the
        // writer or the reader are caught.
        distinct << "v" + QByteArray::number(i * 7) + '\n';
        bare << "v" + QByteArray::number(i);
        empty << QByteArray();
    }
    QTest::newRow("every value full width") << longest;
    QTest::newRow("a distinct value per key") << distinct;
    QTest::newRow("values without newline") << bare;
    QTest::newRow("empty record") << empty;
}

void EmulatorIniWriteTest::roundTrip() {
    QFETCH(QByteArrayList, values);

    EmulatorSettings written;
    for (int i = 0; i < kSettingsKeyCount; ++i)
        settingsField(written, i).assign(values[i]);
    const QString first = dir.filePath("first.ini");
    QVERIFY(writeEmulatorIni(written, first));

    // 36 lines, one key each, in table order.
    const QByteArray bytes = readBytes(first);
    // Splitting text that ends in a newline leaves an empty last piece. Taking it off proves that
    // the file ends with a newline and leaves one piece per key.
    QByteArrayList lines = bytes.split('\n');
    QCOMPARE(lines.takeLast(), QByteArray());
    QCOMPARE(lines.size(), kSettingsKeyCount);
    for (int i = 0; i < kSettingsKeyCount; ++i) {
        const auto& key = settingsKeys()[i];
        // Checks only the start of the line, so a carriage return from native line ends, left at
        // its tail by the split, does no harm.
        QVERIFY2(lines[i].startsWith(QByteArray(key.name) + QByteArray(key.tabs, '\t')), key.name);
    }

    // Read back, a value has its newline; written again, the bytes are the same.
    EmulatorSettings read;
    QVERIFY(readEmulatorIni(read, first));
    for (int i = 0; i < kSettingsKeyCount; ++i) {
        // The reader adds the newline a value lacked: v5 comes back as v5 plus newline, and an
        // empty value as a lone newline.
        QByteArray expected = values[i];
        if (!expected.endsWith('\n'))
            expected += '\n';
        QCOMPARE(QByteArray(settingsValue(read, i)), expected);
    }
    const QString second = dir.filePath("second.ini");
    QVERIFY(writeEmulatorIni(read, second));
    QCOMPARE(readBytes(second), bytes);
}

void EmulatorIniWriteTest::fixedPointAfterOneSave_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("line"); // the key's line in the first save

    QTest::newRow("full value without newline at the end")
        << QByteArray("width\t1234567") << QByteArray("width\t\t\t1234567\n");
    QTest::newRow("full joypad key on the last line without newline")
        << QByteArray("joypad1_sharp\t\tKEY_KP_SUBTRACT")
        << QByteArray("joypad1_sharp\t\tKEY_KP_SUBTRACT\n");
    QTest::newRow("full joypad key with its newline")
        << QByteArray("joypad1_sharp\t\tKEY_KP_SUBTRACT\r\n")
        << QByteArray("joypad1_sharp\t\tKEY_KP_SUBTRACT\n");
    // One slash and 510 letters make a path of 511 characters, which must come through whole.
    const QByteArray fullPath = "/" + QByteArray(510, 'p');
    QTest::newRow("full path without newline at the end")
        << "ROMpath\t" + fullPath << "ROMpath\t\t\t" + fullPath + '\n';
    QTest::newRow("only a CR at the end of the file")
        << QByteArray("width \r") << QByteArray("width\t\t\t\n");
    // The value is too long for its field, and the cut leaves the CR at its end. The CR must go
    // too, so 12345 is saved.
    QTest::newRow("CR at the end of a cut value")
        << QByteArray("width\t12345\rXY\n") << QByteArray("width\t\t\t12345\n");
    QTest::newRow("CR before a blank")
        << QByteArray("width\t12\r 5\n") << QByteArray("width\t\t\t12\n");
    // The explicit length of 11 keeps the NUL in the data: 7 letters, a tab, r, a tab and the NUL.
    // Without it the array would stop before the NUL.
    QTest::newRow("path blank before a NUL")
        << QByteArray("ROMpath\tr\t\0", 11) << QByteArray("ROMpath\t\t\tr\n");
    // The path has 509 characters, so the blank after it is the 510th. The saved line must hold
    // neither that blank nor the bc behind it.
    const QByteArray cutPath = "/" + QByteArray(508, 'p');
    QTest::newRow("path blank at the end of a cut") << "ROMpath\t" + cutPath + " bc\n"
                                                    << "ROMpath\t\t\t" + cutPath + '\n';
}

// Whatever the file held, the first save writes each value that fits its
// field whole, and a second read and save gives the same bytes.
void EmulatorIniWriteTest::fixedPointAfterOneSave() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, line);

    const QString input = dir.filePath("vx.ini");
    QVERIFY(writeBytes(input, file));
    EmulatorSettings settings;
    QVERIFY(readEmulatorIni(settings, input));
    const QString first = dir.filePath("first.ini");
    QVERIFY(writeEmulatorIni(settings, first));
    const QByteArray firstBytes = readBytes(first);
    // The newline put before both sides ties the match to the start of a line, even for the first
    // key, and the line's own newline ties it to the end, so 12345 can't pass for 1234567. Percent
    // encoding makes tabs and CRs visible in the failure message.
    QVERIFY2(('\n' + firstBytes).contains('\n' + withNativeLineEnds(line)),
             firstBytes.toPercentEncoding().constData());

    // A new record, so that no value left from the first read can hide one the second read misses.
    EmulatorSettings again;
    QVERIFY(readEmulatorIni(again, first));
    const QString second = dir.filePath("second.ini");
    QVERIFY(writeEmulatorIni(again, second));
    QCOMPARE(readBytes(second), firstBytes);
}

void EmulatorIniWriteTest::replacesLongerFile() {
    const QString path = dir.filePath("vx.ini");
    // The old file is 4118 bytes, far more than the new one, so any tail left uncut would break
    // the comparison.
    QVERIFY(writeBytes(path, "; my notes\n" + QByteArray(4096, 'x') + "\nsound\t\t\t1\n"));
    EmulatorSettings settings;
    setKnownRecord(settings);
    QVERIFY(writeEmulatorIni(settings, path));
    QCOMPARE(readBytes(path), withNativeLineEnds(readBytes(coreFixture("known_record.ini"))));
}

void EmulatorIniWriteTest::unwritablePath_data() {
    QTest::addColumn<QString>("relativePath");
    // The parent folder does not exist, and the save must fail rather than create it.
    QTest::newRow("missing directory") << "VELKcfg/game.pti";
    QTest::newRow("through a regular file") << "plain/game.pti";
}

void EmulatorIniWriteTest::unwritablePath() {
    QFETCH(QString, relativePath);
    QVERIFY(writeBytes(dir.filePath("plain"), "keep me\n"));

    EmulatorSettings settings;
    setKnownRecord(settings);
    QVERIFY(!writeEmulatorIni(settings, dir.filePath(relativePath)));
    // The exact list shows that no folder was made and no temporary file left. Hidden entries are
    // included because a name starting with a dot would otherwise be missed.
    QCOMPARE(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"plain"});
    QCOMPARE(readBytes(dir.filePath("plain")), QByteArray("keep me\n"));
}

void EmulatorIniWriteTest::failedWriteKeepsOldFile() {
    const QString path = dir.filePath("vx.ini");
    // At 10 bytes the old file fits under the 64-byte limit, so only the write of the new contents
    // can hit it.
    const QByteArray old = "sound\t\t\t0\n";
    QVERIFY(writeBytes(path, old));

    EmulatorSettings settings;
    setKnownRecord(settings);
    // Declared outside the lambda because withFileSizeLimit's own return value tells whether a
    // limit could be set, not how the save went.
    IoResult result;
    // The new file is about 600 bytes: the system refuses it after 64.
    if (!withFileSizeLimit(64, [&] { result = writeEmulatorIni(settings, path); }))
        QSKIP("no per-process file size limit on this platform");
    QVERIFY(!result);
    QCOMPARE(readBytes(path), old);
    QCOMPARE(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"vx.ini"});
}

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(EmulatorIniWriteTest)
#include "emulator_ini_write_test.moc"
