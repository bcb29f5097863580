// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/emulator_ini.h"
#include "core/file_name.h"
#include "scratch_folder.h"
#include "services/game_session.h"
#include "services/settings_history.h"
#include "session_go.h"
#include "standin.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

// A game's earlier settings, kept at each GO! and brought back as picks,
// through the session as the window and --launch use it, over the stand-in.
class SettingsHistoryTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void threeGoesKeepTheEarlierWidths();
    void restoreIsAPickThatTheNextGoWrites();
    void emulatorChangeShownAndKept();
    void copyAndResetArePicks_data();
    void copyAndResetArePicks();
    void boundedInVersionsAndBytes_data();
    void boundedInVersionsAndBytes();
    void unreadableHistoryIsToldNotWrittenOver();
    void handEditedFileReadsWhatItCan();

private:
    // GO! of demo.jag with width picked first (none: no pick); waits for the stand-in.
    void goWithWidth(const QByteArray& width);
    QList<QByteArray> keptWidths() const;

    std::unique_ptr<ScratchFolder> folder_;
    std::unique_ptr<GameSession> session_;
    QString record_;
};

namespace {

const int kWidth = settingsKeyIndex("width");

QByteArray widthOf(const EmulatorSettings& settings) {
    QByteArray value(settingsValue(settings, kWidth));
    value.chop(value.endsWith('\n') ? 1 : 0);
    return value;
}

} // namespace

void SettingsHistoryTest::init() {
    folder_ = std::make_unique<ScratchFolder>();
    folder_->enter();
    folder_->makeSettingsFolder();
    folder_->writeConfig();
    folder_->addRoms({"demo.jag", "other.jag"});
    record_ = folder_->standinRecord();
    session_ = std::make_unique<GameSession>();
    QVERIFY(session_->start().config.ok());
    session_->setEmulator(fileNameBytes(standinPath()));
    QVERIFY(session_->selectGame("demo.jag").warnings().isEmpty());
}

void SettingsHistoryTest::cleanup() {
    session_.reset();
    folder_.reset();
    qunsetenv("VELK_STANDIN_SAVE");
}

void SettingsHistoryTest::goWithWidth(const QByteArray& width) {
    if (!width.isEmpty())
        session_->pick(kWidth, width + '\n');
    QFile::remove(record_);
    const SessionResult result = goAnswered(*session_, "demo.jag");
    QCOMPARE(result.outcome, LaunchOutcome::Started);
    QCOMPARE(result.warnings(), QStringList());
    QVERIFY(waitForStandinRecord(record_).found);
}

QList<QByteArray> SettingsHistoryTest::keptWidths() const {
    QList<QByteArray> widths;
    const SettingsHistory history = readSettingsHistory("VELKcfg/demo.pti");
    for (const HistoryVersion& version : history.versions) {
        if (version.kind == HistoryVersion::Replaced)
            widths << widthOf(version.settings);
    }
    return widths;
}

void SettingsHistoryTest::threeGoesKeepTheEarlierWidths() {
    goWithWidth("640");
    goWithWidth("800");
    goWithWidth("1024");
    // The shared settings' 320 the profile was made with, then the two earlier GO!s.
    QCOMPARE(keptWidths(), (QList<QByteArray>{"320", "640", "800"}));
    QCOMPARE(configValue(folder_->read("vx.ini"), "width"), QByteArray("1024"));
    // A GO! that changes nothing keeps nothing more.
    goWithWidth(QByteArray());
    QCOMPARE(keptWidths().size(), 3);
    // The file is one a person reads.
    const QByteArray text = folder_->read("VELKcfg/demo.history");
    QVERIFY2(text.contains("[used until ") && text.contains("width\t\t\t640"), text.constData());
}

void SettingsHistoryTest::restoreIsAPickThatTheNextGoWrites() {
    goWithWidth("640");
    goWithWidth("800");
    const QByteArray config = folder_->read("vx.ini");
    const QByteArray profile = folder_->read("VELKcfg/demo.pti");
    const QByteArray kept = folder_->read("VELKcfg/demo.history");

    const SettingsHistory history = session_->history();
    QCOMPARE(history.versions.size(), 2);
    const HistoryVersion& earlier = history.versions.last();
    QCOMPARE(widthOf(earlier.settings), QByteArray("640"));
    QCOMPARE(settingsDifferences(session_->settings(), earlier.restored(), earlier.keys),
             QStringList{QStringLiteral("Width 800 \u2192 640")});

    const SessionResult restored = session_->bringBack(earlier.restored(), earlier.keys);
    QVERIFY(!restored.refused);
    QVERIFY(restored.changed[kWidth]);
    QCOMPARE(restored.changed.count(), std::size_t(1));
    QCOMPARE(widthOf(session_->settings()), QByteArray("640"));
    // Nothing is written before GO!: closing the window now would leave all as it was.
    QCOMPARE(folder_->read("vx.ini"), config);
    QCOMPARE(folder_->read("VELKcfg/demo.pti"), profile);
    QCOMPARE(folder_->read("VELKcfg/demo.history"), kept);
    // What the restore replaced is offered already, and kept by the GO!.
    QCOMPARE(widthOf(session_->history().versions.last().settings), QByteArray("800"));
    QCOMPARE(session_->history().versions.last().kind, HistoryVersion::BeforeChange);

    goWithWidth(QByteArray());
    QCOMPARE(configValue(folder_->read("vx.ini"), "width"), QByteArray("640"));
    QCOMPARE(configValue(folder_->read("VELKcfg/demo.pti"), "width"), QByteArray("640"));
    const SettingsHistory after = readSettingsHistory("VELKcfg/demo.pti");
    QCOMPARE(after.versions.last().kind, HistoryVersion::BeforeChange);
    QCOMPARE(widthOf(after.versions.last().settings), QByteArray("800"));
}

void SettingsHistoryTest::emulatorChangeShownAndKept() {
    goWithWidth("640");
    qputenv("VELK_STANDIN_SAVE", "width 800;sound 0");
    goWithWidth(QByteArray());
    qunsetenv("VELK_STANDIN_SAVE");
    // The window takes in what the emulator saved at its end.
    session_->takeInChanges();

    const QList<HistoryVersion> versions = session_->history().versions;
    QVERIFY(!versions.isEmpty());
    const HistoryVersion& change = versions.last();
    QCOMPARE(change.kind, HistoryVersion::Emulator);
    QCOMPARE(
        settingsDifferences(change.before, change.settings, change.keys),
        (QStringList{QStringLiteral("Sound 1 \u2192 0"), QStringLiteral("Width 640 \u2192 800")}));
    // Bringing it back undoes the emulator's change.
    QCOMPARE(widthOf(change.restored()), QByteArray("640"));

    // The next GO! keeps it in the file, once, with the version it replaced.
    goWithWidth("1024");
    goWithWidth("1024");
    int emulatorVersions = 0;
    for (const HistoryVersion& version : readSettingsHistory("VELKcfg/demo.pti").versions) {
        if (version.kind == HistoryVersion::Emulator) {
            ++emulatorVersions;
            QCOMPARE(version, change);
        }
    }
    QCOMPARE(emulatorVersions, 1);
    // The profile kept the GO!'s 640: the emulator saved to vx.ini alone.
    QCOMPARE(keptWidths().last(), QByteArray("640"));
}

void SettingsHistoryTest::copyAndResetArePicks_data() {
    QTest::addColumn<bool>("copy");
    QTest::addColumn<QByteArray>("width");
    QTest::newRow("copy from another game") << true << QByteArray("1280");
    QTest::newRow("reset to the shared settings") << false << QByteArray("320");
}

void SettingsHistoryTest::copyAndResetArePicks() {
    QFETCH(bool, copy);
    QFETCH(QByteArray, width);
    folder_->write("VELKcfg/other.pti", "width\t\t\t1280\nROMpath\t\t\t/elsewhere\nsound\t\t\t0\n");
    session_->pick(kWidth, "640\n");
    const QByteArray config = folder_->read("vx.ini");
    const QByteArray romPath(settingsValue(session_->settings(), settingsKeyIndex("ROMpath")));

    const SessionResult result =
        copy ? session_->copyFromGame("other.jag") : session_->resetToShared();
    QCOMPARE(result.warnings(), QStringList());
    QCOMPARE(widthOf(session_->settings()), width);
    QCOMPARE(QByteArray(session_->settings().sound.bytes()), QByteArray(copy ? "0\n" : "1\n"));
    // The ROM directory stays the one the game was listed in.
    QCOMPARE(QByteArray(settingsValue(session_->settings(), settingsKeyIndex("ROMpath"))), romPath);
    QCOMPARE(folder_->read("vx.ini"), config);
    goWithWidth(QByteArray());
    QCOMPARE(configValue(folder_->read("vx.ini"), "width"), width);
    QCOMPARE(configValue(folder_->read("vx.ini"), "ROMpath"), folder_->romDir());
    QCOMPARE(widthOf(readSettingsHistory("VELKcfg/demo.pti").versions.last().settings),
             QByteArray("640"));
}

void SettingsHistoryTest::boundedInVersionsAndBytes_data() {
    QTest::addColumn<bool>("longPaths");
    QTest::newRow("many versions") << false;
    QTest::newRow("many long versions") << true;
}

// More GO!s than the bound keep the latest versions alone, within the bytes.
void SettingsHistoryTest::boundedInVersionsAndBytes() {
    QFETCH(bool, longPaths);
    const int goes = kHistoryVersions + 5;
    for (int i = 0; i < goes; ++i) {
        if (longPaths) {
            // Every path as long as its field, every key changed by the emulator.
            const QByteArray path = '/' + QByteArray(509, char('a' + i % 26));
            session_->pick(settingsKeyIndex("EepromPath"), path + '\n');
            session_->pick(settingsKeyIndex("BootromPath"), path + '\n');
            for (int key = settingsKeyIndex("joypad1_left"); key < kSettingsKeyCount; ++key)
                session_->pick(key, QByteArray(15, char('A' + i % 26)) + '\n');
            const QByteArray saved = '/' + QByteArray(509, char('z' - i % 26));
            qputenv("VELK_STANDIN_SAVE", "EepromPath " + saved + ";BootromPath " + saved +
                                             ";joypad1_up Z" + QByteArray::number(i));
        }
        goWithWidth(QByteArray::number(100 + i));
    }
    const QByteArray text = folder_->read("VELKcfg/demo.history");
    QVERIFY(text.size() <= kHistoryBytes);
    const QList<HistoryVersion> versions = parseSettingsHistory(text);
    QVERIFY(versions.size() <= kHistoryVersions);
    QVERIFY(versions.size() >= (longPaths ? 10 : kHistoryVersions));
    // The newest are kept: the version the last GO! replaced comes last.
    QCOMPARE(widthOf(versions.last().kind == HistoryVersion::Emulator
                         ? versions.at(versions.size() - 2).settings
                         : versions.last().settings),
             QByteArray::number(100 + goes - 2));
}

// A history that is there but cannot be read is never written over: the
// GO! says so and starts all the same.
void SettingsHistoryTest::unreadableHistoryIsToldNotWrittenOver() {
    QVERIFY(QDir().mkpath("VELKcfg/demo.history"));
    session_->pick(kWidth, "640\n");
    QFile::remove(record_);
    const SessionResult result = goAnswered(*session_, "demo.jag");
    QCOMPARE(result.outcome, LaunchOutcome::Started);
    QCOMPARE(result.warnings().size(), 1);
    QVERIFY2(result.warnings().first().startsWith(
                 QStringLiteral("Cannot keep the earlier settings in 'VELKcfg")),
             qPrintable(result.warnings().first()));
    QVERIFY(waitForStandinRecord(record_).found);
    QCOMPARE(configValue(folder_->read("vx.ini"), "width"), QByteArray("640"));
    QCOMPARE(configValue(folder_->read("VELKcfg/demo.pti"), "width"), QByteArray("640"));
}

void SettingsHistoryTest::handEditedFileReadsWhatItCan() {
    const QByteArray text = "# notes of mine\r\n"
                            "[used until 2027-01-02 10:00:00 UTC]\r\n"
                            "width\t\t\t700\r\n"
                            "[a heading of no kind]\n"
                            "width\t\t\t1\n"
                            "[used until not a date UTC]\n"
                            "width\t\t\t2\n"
                            "[changed by the emulator, seen 2027-01-03 11:00:00 UTC]\n"
                            "- sound\t\t\t1\n"
                            "+ sound\t\t\t0\n"
                            "+ height\t\t\t9\n";
    const QList<HistoryVersion> versions = parseSettingsHistory(text);
    QCOMPARE(versions.size(), 2);
    QCOMPARE(widthOf(versions.at(0).settings), QByteArray("700"));
    QCOMPARE(versions.at(0).when, QDateTime(QDate(2027, 1, 2), QTime(10, 0), Qt::UTC));
    QCOMPARE(versions.at(0).keys.count(), std::size_t(1));
    // A change without the value before it is no change to show.
    QCOMPARE(versions.at(1).keys.count(), std::size_t(1));
    QCOMPARE(parseSettingsHistory(settingsHistoryText(versions)), versions);
}

QTEST_GUILESS_MAIN(SettingsHistoryTest)
#include "settings_history_test.moc"
