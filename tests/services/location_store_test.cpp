// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/location_store.h"

#include "platform_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The per-user store lives under XDG_CONFIG_HOME, pointed at a fresh
// temporary directory for every test.
class LocationStoreTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void roundTrip_data();
    void roundTrip();
    void laterSaveReplaces();
    void readOutcomes_data();
    void readOutcomes();
    void configHomeThroughAFile();
    void storeFileIsADirectory();
    void storeOfWrongKindIsRefused_data();
    void storeOfWrongKindIsRefused();

private:
    // Built from home_, not from the environment, so it needs init() to have run and stays the
    // same when a test changes XDG_CONFIG_HOME.
    QString storeFile() const { return home_->filePath("VELK/VELK.conf"); }
    void writeStore(const QByteArray& bytes);

    std::unique_ptr<QTemporaryDir> home_;
    // Null, as opposed to empty, records that the variable was not set at all.
    QByteArray savedHome_;
};

void LocationStoreTest::init() {
    savedHome_ = qgetenv("XDG_CONFIG_HOME");
    home_ = std::make_unique<QTemporaryDir>();
    QVERIFY(home_->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_->path()));
}

void LocationStoreTest::cleanup() {
    if (savedHome_.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", savedHome_);
    home_.reset();
}

// The file is closed when the function returns, which flushes the bytes before the reader opens
// the store by name.
void LocationStoreTest::writeStore(const QByteArray& bytes) {
    QVERIFY(QDir().mkpath(home_->filePath("VELK")));
    QFile file(storeFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

void LocationStoreTest::roundTrip_data() {
    QTest::addColumn<QByteArray>("path");
    QTest::newRow("plain") << QByteArray("/opt/vx/vx.exe");
    QTest::newRow("blanks and non-ASCII") << QByteArray("/home/me/Jeux vid\xc3\xa9o/vx.exe");
    QTest::newRow("characters INI files treat specially")
        << QByteArray("/srv/a;b=c,d\\e[f]/\"vx\".exe");
    // Kept by its bytes, not made text: a folder named in Latin-1.
    QTest::newRow("not UTF-8") << QByteArray("/home/me/Caf\xe9/\xe9\xa9 vx");
}

void LocationStoreTest::roundTrip() {
    QFETCH(QByteArray, path);
    QVERIFY(saveEmulatorLocation(path).ok());
    QVERIFY(QFile::exists(storeFile()));

    const LocationRead read = readEmulatorLocation();
    QCOMPARE(read.outcome, LocationReadOutcome::Found);
    QCOMPARE(read.path, path);
}

void LocationStoreTest::laterSaveReplaces() {
    QVERIFY(saveEmulatorLocation("/a/much/longer/path/to/the/emulator/vx.exe").ok());
    QVERIFY(saveEmulatorLocation("/b/vx").ok());
    QCOMPARE(readEmulatorLocation().path, QByteArray("/b/vx"));
}

void LocationStoreTest::readOutcomes_data() {
    QTest::addColumn<QByteArray>("store"); // "" for no store file
    QTest::addColumn<LocationReadOutcome>("outcome");
    QTest::addColumn<QByteArray>("path");

    QTest::newRow("no store") << QByteArray() << LocationReadOutcome::StoreMissing << QByteArray();
    QTest::newRow("store without the value")
        << QByteArray("[General]\nother=1\n") << LocationReadOutcome::ValueMissing << QByteArray();
    QTest::newRow("empty store") << QByteArray("\n") << LocationReadOutcome::ValueMissing
                                 << QByteArray();
    QTest::newRow("value written by hand")
        << QByteArray("[General]\nexe_path=/usr/games/vx\n") << LocationReadOutcome::Found
        << QByteArray("/usr/games/vx");
    // Not read at all: no store of ours is that large, and QSettings would
    // hold it whole in memory.
    QTest::newRow("far larger than any store")
        << "[General]\nexe_path=/usr/games/vx\n" + QByteArray(2 << 20, ';')
        << LocationReadOutcome::StoreMissing << QByteArray();
}

void LocationStoreTest::readOutcomes() {
    QFETCH(QByteArray, store);
    QFETCH(LocationReadOutcome, outcome);
    QFETCH(QByteArray, path);

    if (!store.isEmpty())
        writeStore(store);
    const LocationRead read = readEmulatorLocation();
    QCOMPARE(read.outcome, outcome);
    QCOMPARE(read.path, path);
}

// A configuration home that leads through a regular file can be neither
// created nor read.
void LocationStoreTest::configHomeThroughAFile() {
    QFile blocker(home_->filePath("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_->filePath("blocker/config")));

    // The reason names what is in the way.
    QCOMPARE(saveEmulatorLocation("/opt/vx/vx.exe").reason(), QStringLiteral("Not a directory"));
    QCOMPARE(readEmulatorLocation().outcome, LocationReadOutcome::StoreMissing);
}

// The store's directory exists but the store itself cannot be written or read.
void LocationStoreTest::storeFileIsADirectory() {
    QVERIFY(QDir().mkpath(storeFile()));
    QCOMPARE(saveEmulatorLocation("/opt/vx/vx.exe").reason(), notRegularFileReason());
    QCOMPARE(readEmulatorLocation().outcome, LocationReadOutcome::StoreMissing);
}

void LocationStoreTest::storeOfWrongKindIsRefused_data() {
    QTest::addColumn<QByteArray>("kind"); // as makeNonRegularFile() takes it
    QTest::newRow("FIFO") << QByteArray("fifo");
    QTest::newRow("link to a device") << QByteArray("device");
}

// Neither waited on nor read without end, and never replaced by a file.
void LocationStoreTest::storeOfWrongKindIsRefused() {
    QFETCH(QByteArray, kind);
    QVERIFY(QDir().mkpath(QFileInfo(storeFile()).path()));
    if (!makeNonRegularFile(storeFile(), kind))
        QSKIP("no such file here");
    QCOMPARE(saveEmulatorLocation("/opt/vx/vx").reason(), notRegularFileReason());
    QCOMPARE(readEmulatorLocation().outcome, LocationReadOutcome::StoreMissing);
    const QFileInfo after(storeFile());
    QVERIFY(!after.isFile());
    QCOMPARE(after.isSymLink(), kind == "device");
}

QTEST_GUILESS_MAIN(LocationStoreTest)
#include "location_store_test.moc"
