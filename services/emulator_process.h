#pragma once

#include "core/io_result.h"

#include <QByteArray>
#include <QString>

// Starts program detached in workingDirectory, without a shell, and returns
// once the start has been requested, or with the reason it could not be
// (startFailedMessage in messages.h words it). The emulator gets romName as
// one argument followed by the switches (each with its leading blank). A
// relative program is taken from the current directory.
IoResult startEmulatorProcess(const QString& program, const QByteArray& romName,
                              const QByteArray& switches, const QString& workingDirectory);
