#pragma once

#include "res/version.h"

// String resources.
namespace ResString {

// String 101: the About entry of the main window's system menu.
constexpr const char* AboutMenu = "&About VELK...";

// The About box's lines.
constexpr const char* AboutVersion = "Galedrift Front-End version " VELK_VERSION_STRING;
constexpr const char* AboutCredit = "A launcher for VX";

} // namespace ResString
