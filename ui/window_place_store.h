// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/io_result.h"

#include <QByteArray>

// The main window's size and place between runs, kept in the launcher's own
// store beside the emulator's location (location_store.h), never in vx.ini:
// the file window_place beside VELK.conf on Linux and macOS, the value
// "window_place" of the registry key Software\VELK under HKEY_CURRENT_USER on
// Windows. The bytes are the
// window system's own record of a window's geometry.

// Empty when none is stored or the store cannot be read.
QByteArray readWindowPlace();
// Stored, or the system's reason why not.
IoResult saveWindowPlace(const QByteArray& place);

// How the ROM list was last shown, its order and view (ui/rom_list/rom_list_panel.h),
// in the same store: the file rom_list_view beside window_place, the value
// "rom_list_view" of the same key on Windows. Empty when none is stored.
QByteArray readRomListView();
IoResult saveRomListView(const QByteArray& view);
