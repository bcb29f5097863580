// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scratch_folder.h"

#include "core/file_name.h"
#include "services/location_store.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

// Builds a throwaway folder tree for one test and fills it with the files an emulator folder
// holds. Every location comes from path() or emulatorPath(), so nothing depends on the current
// folder, which enter() changes and the destructor restores. A setup step that fails ends the run
// through qFatal, so that a test does not go on with half a fixture. root_ has to stay declared
// before store_, whose folder is computed from it.
ScratchFolder::ScratchFolder(const QString& emulatorFolder)
    : emulatorFolder_(emulatorFolder), store_(root_.filePath(QStringLiteral("config"))) {
    if (!root_.isValid())
        qFatal("cannot make a scratch folder: %s", qPrintable(root_.errorString()));
    if (!QDir().mkpath(emulatorPath()))
        qFatal("cannot make the emulator folder %s", qPrintable(emulatorPath()));
}

ScratchFolder::~ScratchFolder() {
    // This runs before the members are destroyed, so the process has left the tree by the time
    // root_ removes it; Windows does not delete a folder that is current.
    if (!previousDir_.isEmpty())
        QDir::setCurrent(previousDir_);
}

QString ScratchFolder::path(const QString& relative) const {
    return relative.isEmpty() ? root_.path() : root_.filePath(relative);
}

QString ScratchFolder::emulatorPath(const QString& relative) const {
    // With "emu" as the emulator's folder, "vx.ini" gives <root>/emu/vx.ini; with an empty one,
    // <root>/vx.ini.
    const QString folder = path(emulatorFolder_);
    return relative.isEmpty() ? folder : folder + QLatin1Char('/') + relative;
}

void ScratchFolder::write(const QString& relative, const QByteArray& bytes) const {
    if (!writeBytes(path(relative), bytes))
        qFatal("cannot write the scratch file %s", qPrintable(path(relative)));
}

QByteArray ScratchFolder::read(const QString& relative) const {
    return readBytes(path(relative));
}

bool ScratchFolder::exists(const QString& relative) const {
    return QFileInfo::exists(path(relative));
}

void ScratchFolder::enter() {
    // Only the first call saves the folder. A second would otherwise save the emulator's own
    // folder, and the destructor would go back into the tree about to be removed.
    if (previousDir_.isEmpty())
        previousDir_ = QDir::currentPath();
    if (!QDir::setCurrent(emulatorPath()))
        qFatal("cannot enter %s", qPrintable(emulatorPath()));
}

void ScratchFolder::makeSettingsFolder() const {
    if (!QDir().mkpath(emulatorPath(QStringLiteral("VELKcfg"))))
        qFatal("cannot make %s", qPrintable(emulatorPath(QStringLiteral("VELKcfg"))));
}

void ScratchFolder::writeConfig(const QByteArray& extraLines) const {
    // Every key set, so that a written file reads back the same.
    if (!writeBytes(emulatorPath(QStringLiteral("vx.ini")), completeConfig(romDir()) + extraLines))
        qFatal("cannot write %s", qPrintable(emulatorPath(QStringLiteral("vx.ini"))));
}

void ScratchFolder::writeOptionLists() const {
    const std::pair<const char*, QByteArray> lists[] = {
        {"frequencys.lst", "22050\n44100\n48000\n"}, {"snd_buffer_sizes.lst", "1024\n2048\n4096\n"},
        {"snd_latencys.lst", "10\n20\n40\n"},        {"resolutionw.lst", "320\n640\n800\n"},
        {"resolutionh.lst", "240\n480\n600\n"},      {"controls.lst", "K1\nK2\nK3\n"},
    };
    for (const auto& [name, bytes] : lists) {
        if (!writeBytes(emulatorPath(QString::fromLatin1(name)), bytes))
            qFatal("cannot write %s", name);
    }
}

void ScratchFolder::addRoms(const QStringList& names, const QByteArray& bytes) const {
    // Made even when names is empty, which gives a test a ROM folder with nothing in it.
    QDir().mkpath(emulatorPath(QStringLiteral("roms")));
    for (const QString& name : names) {
        if (!writeBytes(emulatorPath(QStringLiteral("roms/") + name), bytes))
            qFatal("cannot write the ROM %s", qPrintable(name));
    }
}

QByteArray ScratchFolder::romDir() const {
    // Only computes the path: writeConfig() can name the folder before addRoms() has made it.
    return QFile::encodeName(emulatorPath(QStringLiteral("roms")));
}

QString ScratchFolder::standinRecord() const {
    const QString record = path(QStringLiteral("record"));
    qputenv("VELK_STANDIN_RECORD", QFile::encodeName(record));
    return record;
}

void ScratchFolder::storeLocation(const QString& exe) const {
    if (!saveEmulatorLocation(fileNameBytes(exe)))
        qFatal("cannot store the emulator location");
}
