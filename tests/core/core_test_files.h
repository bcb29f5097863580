// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "distinct_settings.h"
#include "platform_expect.h"
#include "test_files.h"

#include <QByteArray>
#include <QString>

// Small helpers the core tests share beside the raw file bytes of
// test_files.h, the line ends of platform_expect.h and the settings of
// distinct_settings.h.

// A fixture file of the core tests, by name.
QString coreFixture(const QString& name);
