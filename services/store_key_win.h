// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// The registry key, below HKEY_CURRENT_USER or HKEY_LOCAL_MACHINE, that holds
// the launcher's own store (the emulator's location, the window's place):
// Software\VELK, or for tests VELK below the key VELK_REGISTRY_PARENT names.
std::wstring storeKey();
