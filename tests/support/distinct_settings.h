// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/emulator_settings.h"

#include <QByteArray>

// Settings whose every field holds a value of its own, so that a field a read,
// a merge or a write should not touch can be told apart: tag, then first plus
// the key's number, then a newline ("10\n", "11\n", ... by default).
EmulatorSettings distinctSettings(int first = 10, const QByteArray& tag = QByteArray());
