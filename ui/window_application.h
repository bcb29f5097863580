#pragma once

#include <QApplication>

#include <memory>

// The application object of the window. Where no display can be reached
// (no DISPLAY, no WAYLAND_DISPLAY, a display that refuses), it says so on
// standard error in one line, naming --launch, which needs none, and ends
// the process with statusWithoutDisplay instead of the toolkit's abort.
std::unique_ptr<QApplication> makeWindowApplication(int& argc, char** argv,
                                                    int statusWithoutDisplay);
