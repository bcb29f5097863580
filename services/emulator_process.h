#pragma once

#include <QByteArray>
#include <QString>

struct ProcessStart {
    bool started = false;
    QString error; // why the start failed, naming the program
};

// Starts program detached in workingDirectory, without a shell, and returns
// once the start has been requested. The emulator gets romName as one
// argument followed by the switches (each with its leading blank). A relative
// program is taken from the current directory.
ProcessStart startEmulatorProcess(const QString& program, const QByteArray& romName,
                                  const QByteArray& switches, const QString& workingDirectory);
