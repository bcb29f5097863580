#pragma once

#include "core/emulator_settings.h"
#include "platform_expect.h"
#include "test_files.h"

#include <QByteArray>
#include <QString>

// Small helpers the core tests share beside the raw file bytes of
// test_files.h and the line ends of platform_expect.h.

// A fixture file of the core tests, by name.
QString coreFixture(const QString& name);

// Sets every field to a value of its own, so that any field a read should
// not touch can be told apart.
void fillDistinct(EmulatorSettings& settings, const QByteArray& tag);
