// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The stand-in emulator: a small program built with the tests that records how
// it was started. Link a test with velk_test_support to use it.
//
//   QTemporaryDir dir;
//   const QString record = dir.filePath("record");
//   qputenv("VELK_STANDIN_RECORD", QFile::encodeName(record));  // inherited by the child
//   state.exePath = QFile::encodeName(standinPath());
//   ... start it (detached is fine) ...
//   const StandinRecord r = waitForStandinRecord(record);
//   QVERIFY(r.found);
//   QCOMPARE(r.arguments, QStringList({"demo.jag", "-sound"}));
//   QCOMPARE(r.workingDirectory, QFileInfo(dir.path()).canonicalFilePath());
//   QCOMPARE(r.ini, expectedBytes);  // iniPresent tells whether ./vx.ini existed
//
// Remove the record file (or use a fresh name) before a second start.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct StandinRecord {
    bool found = false;              // a complete record appeared in time
    QString workingDirectory;        // as the child saw it (symbolic links resolved)
    QStringList arguments;           // after the program name, one entry per argument
    QList<QByteArray> argumentBytes; // the same, exactly as the child received them
    bool iniPresent = false;         // ./vx.ini existed at start
    // What it inherited (Linux only: inheritanceRecorded says whether it was seen).
    bool inheritanceRecorded = false;
    QList<int> descriptors;     // open at start, in the order listed
    quint64 blockedSignals = 0; // bit n-1 for signal n
    quint64 ignoredSignals = 0;
    QByteArray ini; // its bytes
};

// Full path of the stand-in executable.
QString standinPath();
// Full paths of the build's waiter and of a program that records a run as the
// launcher does: setEmulatorWaiter(waiterPath(), recorderHostPath()).
QString waiterPath();
QString recorderHostPath();

// Waits up to timeoutMs for the record at recordPath, then parses it.
StandinRecord waitForStandinRecord(const QString& recordPath, int timeoutMs = 5000);

// Parses a record's bytes; found is false when they are not a whole record.
StandinRecord parseStandinRecord(const QByteArray& bytes);
