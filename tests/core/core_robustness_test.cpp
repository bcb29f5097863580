// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/emulator_ini.h"
#include "core/option_list.h"

#include "core_test_files.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

// Both readers fed with arbitrary bytes: nothing crashes, no field or entry
// ever runs past its width, and whatever was read can be written and read
// again. Built with the sanitizers, this also catches any stray read or write.
class CoreRobustnessTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void arbitraryInput_data();
    void arbitraryInput();

private:
    QTemporaryDir dir;
};

namespace {

// A value fits when its terminating zero lies inside the field and a newline,
// if any, is its last byte.
bool fits(const char* data, int width) {
    const void* nul = std::memchr(data, '\0', std::size_t(width));
    if (!nul)
        return false;
    const auto len = static_cast<const char*>(nul) - data;
    const void* newline = std::memchr(data, '\n', std::size_t(len));
    return !newline || static_cast<const char*>(newline) == data + len - 1;
}

// Random bytes biased towards what the readers look for: keys, separators,
// CR, LF and NUL, with now and then a run long enough to pass any field.
QByteArray garbage(QRandomGenerator& random) {
    static const QByteArrayList pieces = {
        "ROMpath", "sound", "joypad1_star",      "width", "BootromPath", "\t", " ",   "\n",
        "\r\n",    "\r",    QByteArray(1, '\0'), "1\n",   "KEY_A",       "#",  "[vx]"};
    QByteArray out;
    const int parts = random.bounded(1, 400);
    for (int i = 0; i < parts; ++i) {
        switch (random.bounded(4)) {
        case 0:
            out += pieces[random.bounded(int(pieces.size()))];
            break;
        case 1:
            out += char(random.bounded(256));
            break;
        case 2:
            out += QByteArray(random.bounded(1, 2000), char(random.bounded(256)));
            break;
        default:
            for (int n = random.bounded(1, 64); n > 0; --n)
                out += char(random.bounded(256));
        }
    }
    return out;
}

} // namespace

void CoreRobustnessTest::initTestCase() {
    QVERIFY(dir.isValid());
}

void CoreRobustnessTest::arbitraryInput_data() {
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("only NUL bytes") << QByteArray(4096, '\0');
    static const char nulKeys[] = "ROMpath\0\t/x\nsound\t\0\n\0width\t\t\t640\n";
    QTest::newRow("NUL after each key") << QByteArray(nulKeys, sizeof nulKeys - 1);
    QTest::newRow("only newlines") << QByteArray(100000, '\n');
    QTest::newRow("only CRs") << QByteArray(100000, '\r');
    QTest::newRow("only separators") << QByteArray(10000, '\t') + QByteArray(10000, ' ');
    QTest::newRow("1 MB line after each key") << "ROMpath\t" + QByteArray(1 << 20, 'r') +
                                                     "\nsound\t" + QByteArray(1 << 20, 's') +
                                                     "\njoypad1_a " + QByteArray(1 << 20, '\xff');
    QTest::newRow("1 MB of binary") << [] {
        QRandomGenerator random(7);
        QByteArray bytes(1 << 20, Qt::Uninitialized);
        for (char& c : bytes)
            c = char(random.bounded(256));
        return bytes;
    }();

    QRandomGenerator random(20241215);
    for (int i = 0; i < 150; ++i)
        QTest::addRow("random %d", i) << garbage(random);
}

void CoreRobustnessTest::arbitraryInput() {
    QFETCH(QByteArray, bytes);
    const QDir here(dir.path());
    const QString input = here.filePath("input");
    QVERIFY(writeBytes(input, bytes));

    EmulatorSettings settings = distinctSettings(0, "x");
    QVERIFY(readEmulatorIni(settings, input));
    for (int i = 0; i < kSettingsKeyCount; ++i)
        QVERIFY2(fits(settingsValue(settings, i), settingsKeys()[i].width), settingsKeys()[i].name);

    // Whatever was read makes a well-formed file, and that file is stable
    // under a further read and write.
    const QString first = here.filePath("first.ini");
    QVERIFY(writeEmulatorIni(settings, first));
    QCOMPARE(readBytes(first).count('\n'), kSettingsKeyCount);
    EmulatorSettings again;
    QVERIFY(readEmulatorIni(again, first));
    const QString second = here.filePath("second.ini");
    QVERIFY(writeEmulatorIni(again, second));
    EmulatorSettings third;
    QVERIFY(readEmulatorIni(third, second));
    const QString last = here.filePath("third.ini");
    QVERIFY(writeEmulatorIni(third, last));
    QCOMPARE(readBytes(last), readBytes(second));

    const OptionList list = readOptionList(input);
    QVERIFY(list.read.ok());
    QVERIFY(list.entries.size() <= kOptionListCapacity);
    for (const QByteArray& entry : list.entries) {
        QVERIFY2(entry.size() < kOptionEntryWidth && !entry.contains('\0'), entry.constData());
        QVERIFY(!entry.contains(' '));
    }
}

QTEST_GUILESS_MAIN(CoreRobustnessTest)
#include "core_robustness_test.moc"
