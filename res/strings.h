// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "res/version.h"

// String 101: the About entry of the main window's system menu. A macro, for
// the Windows resource script (velk.rc) takes it from here too.
#define VELK_ABOUT_MENU "&About VELK..."

// String resources. The resource compiler reads only the macro above.
#ifndef RC_INVOKED
namespace ResString {

constexpr const char* AboutMenu = VELK_ABOUT_MENU;

// The About box's lines.
constexpr const char* AboutVersion = "Galedrift Front-End version " VELK_VERSION_STRING;
constexpr const char* AboutCredit = "A launcher for VX";

} // namespace ResString
#endif
