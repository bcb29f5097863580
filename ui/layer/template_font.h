// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

// The font a dialog template names, at its point size (none: the system's).
// "MS Shell Dlg", "MS Shell Dlg 2" and "MS Sans Serif" stand for the system's
// dialog font rather than a face of their own: Segoe UI on Windows 10 and 11,
// Tahoma under wine, the desktop's interface font elsewhere. (Taken by name
// they end in a serif face under wine, whose wider text is cut.) Another
// family is used where the system has it, else the system's font stands in.
QFont templateFont(const char* family, int pointSize);

// Makes the application's font, which message boxes and every window built
// without a template use, the system's dialog font at the size the system
// gives it. On Windows the toolkit takes the logical "MS Shell Dlg" as it
// stands, which wine shows in a serif face; elsewhere the desktop's font is
// already the application's, and nothing changes.
void useSystemDialogFont();
