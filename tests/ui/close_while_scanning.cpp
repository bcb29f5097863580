// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked into velk_close_while_scanning only: the launcher's own main, and
// once its main window is shown, a user who closes it at once. Prints
// "closing scanning" (or "closing idle" when the ROM scan has ended already)
// the moment before the close.

#include "ui/launcher_window.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace {

class CloseWhenShown : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && window && window->isExposed() && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, this, [] {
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
        return false;
    }

private:
    bool seen_ = false;
};

void installCloseWhenShown() {
    QCoreApplication::instance()->installEventFilter(
        new CloseWhenShown(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installCloseWhenShown)
