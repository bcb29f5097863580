// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "res/version.h"

#ifndef RC_INVOKED
#include <QtGlobal>
#endif

// String 101: the About entry of the main window's system menu. A macro, for
// the Windows resource script (velk.rc) takes it from here too.
#define VELK_ABOUT_MENU "&About VELK..."

// String resources. The resource compiler reads only the macro above.
#ifndef RC_INVOKED
namespace ResString {

// Translated in the context "Resources"; the menu's English is the resource
// script's too.
constexpr const char* AboutMenu = QT_TRANSLATE_NOOP("Resources", "&About VELK...");

// The About box's lines: in English in its template, translated when shown
// (the version is the version line's %1).
constexpr const char* AboutVersion = "Galedrift Front-End version " VELK_VERSION_STRING;
constexpr const char* AboutVersionLine =
    QT_TRANSLATE_NOOP("Resources", "Galedrift Front-End version %1");
constexpr const char* AboutCredit = QT_TRANSLATE_NOOP("Resources", "A launcher for VX");

namespace detail {
constexpr bool sameText(const char* a, const char* b) {
    return *a == *b && (!*a || sameText(a + 1, b + 1));
}
} // namespace detail
static_assert(detail::sameText(AboutMenu, VELK_ABOUT_MENU), "the menu's text is the resource's");

} // namespace ResString
#endif
