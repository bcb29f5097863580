// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Windows only: saves a shortcut (.lnk) at link that starts target, as
// Explorer's "Create shortcut" does. False when it cannot.
bool makeShortcut(const QString& link, const QString& target);
