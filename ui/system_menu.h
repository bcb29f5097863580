// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

class QWidget;

// The About entry of a window's system menu, where the platform has a system
// menu that a program can extend (Windows). Elsewhere both do nothing and the
// About button is the way to the About box.

// Appends a separator and "&About VELK..." (command 16) to the window's system menu.
void appendAboutToSystemMenu(QWidget* window);

// True when a native event is a system command whose id, low four bits
// ignored, is the About command.
bool isAboutSystemCommand(const QByteArray& eventType, void* message);
