// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The names users and stored files see, each written once. Plain string
// macros, so that the Windows resource script (res/velk.rc) and adjacent
// literals can use them as well.

// The product: the location store's folder and registry key, captions.
#define VELK_NAME "VELK"
// The per-game profiles' folder, beside the configuration file.
#define VELK_SETTINGS_DIR "VELKcfg"
// The emulator's configuration file, and the copy made of it at start.
#define VELK_CONFIG_FILE "vx.ini"
#define VELK_CONFIG_BACKUP VELK_CONFIG_FILE ".BAK"
