// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "store_sandbox.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A scratch folder for one test, removed when the test ends. It holds the
// emulator's folder (the root itself, or a folder below it), the launcher's
// own location store in "config" (store_sandbox.h), and the record of a
// started stand-in emulator in "record" (standin.h). Paths are relative to
// the root unless named otherwise.
//
//   ScratchFolder fx(QStringLiteral("emu"));
//   fx.enter();                  // emu is current until fx ends
//   fx.makeSettingsFolder();     // emu/VELKcfg
//   fx.writeConfig();            // emu/vx.ini naming emu/roms
//   fx.addRoms({"demo.jag"});
//   const QString record = fx.standinRecord();
class ScratchFolder {
public:
    explicit ScratchFolder(const QString& emulatorFolder = QString());
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    QString path(const QString& relative = QString()) const;
    // Below the emulator's folder.
    QString emulatorPath(const QString& relative = QString()) const;
    // Replaces the file, making its folders; a failure ends the test run.
    void write(const QString& relative, const QByteArray& bytes) const;
    // The whole file, or empty when it cannot be read.
    QByteArray read(const QString& relative) const;
    bool exists(const QString& relative) const;

    // Makes the emulator's folder current until the fixture ends, when the
    // folder current before comes back.
    void enter();

    // In the emulator's folder: the settings directory "VELKcfg".
    void makeSettingsFolder() const;
    // A vx.ini with every key (completeConfig, test_files.h): ROMpath names
    // romDir(), the selectors' values are 22050, 2048, 20, 320 and 240, only
    // sound is on, every joypad key is K1. Extra lines follow and override.
    void writeConfig(const QByteArray& extraLines = QByteArray()) const;
    // The five list files of the main window and controls.lst.
    void writeOptionLists() const;
    // Files of these names, holding bytes, below "roms".
    void addRoms(const QStringList& names, const QByteArray& bytes = QByteArray()) const;
    // The emulator folder's "roms", absolute, in file-system bytes.
    QByteArray romDir() const;

    // Points the stand-in emulator's record at "record" (inherited by what
    // the test starts) and answers its path.
    QString standinRecord() const;
    // Stores exe through the launcher's own location store, the fixture's.
    void storeLocation(const QString& exe) const;
    const StoreSandbox& store() const { return store_; }

private:
    QTemporaryDir root_;
    QString emulatorFolder_;
    QString previousDir_; // empty until enter()
    StoreSandbox store_;
};
