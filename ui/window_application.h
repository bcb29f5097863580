// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>

#include <memory>

// The application object of the window. Where no display can be reached
// (no DISPLAY, no WAYLAND_DISPLAY, a display that refuses), it says so on
// standard error in one line, naming --launch, which needs none, and ends
// the process with statusWithoutDisplay instead of the toolkit's abort. Every
// window it shows that has no icon of its own (the controller window, the
// message boxes, the first start's question, the choosers) shows the launcher's.
std::unique_ptr<QApplication> makeWindowApplication(int& argc, char** argv,
                                                    int statusWithoutDisplay);
