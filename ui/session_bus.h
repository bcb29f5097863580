// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where no D-Bus session bus runs (no DBUS_SESSION_BUS_ADDRESS, no bus of
// the user's session in XDG_RUNTIME_DIR), the toolkit's first use of D-Bus
// (the screen reader's bridge, the desktop's theme) would start a bus on
// demand: a daemon that outlives the launcher and writes ~/.dbus. Before the
// toolkit starts, the launcher asks for none instead, for itself and the
// emulator it starts. A bus that runs is used as it is. Nothing on Windows.
void refuseSessionBusOnDemand();
