// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

// The platform part of templateFont (template_font_unix.cpp,
// template_font_win.cpp), not for callers: the family of the system's dialog
// font, then the families that stand in where the toolkit cannot find it.
QStringList systemDialogFamilies();
