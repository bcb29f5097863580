// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked into the window module of velk_close_while_scanning only, which the
// launcher's own main loads: once its main window is shown, a user who
// closes it at once. Prints "closing scanning" (or "closing idle" when the
// ROM scan has ended already) the moment before the close.

#include "first_shown.h"
#include "ui/launcher_window.h"

#include <QApplication>

#include <cstdio>

namespace {

void installCloseWhenShown() {
    whenFirstShown([](QWindow*) {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dlg = qobject_cast<LauncherWindow*>(widget);
            if (!dlg || !dlg->isVisible())
                continue;
            std::printf("closing %s\n", dlg->isScanningRoms() ? "scanning" : "idle");
            std::fflush(stdout);
            dlg->close();
        }
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installCloseWhenShown)
