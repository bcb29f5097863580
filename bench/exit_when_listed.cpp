// Linked into bench_velk_shown only, never into the launcher itself: once the
// main window has been exposed and painted it prints
// "shown WIDTHxHEIGHT NS TITLE"; once its ROM list holds the scan's names and
// is painted, "listed NS" (NS: monotonicNs() then); then it ends the process
// on the spot.

#include "monotonic_ns.h"
#include "ui/launcher_window.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

#include <cstdio>
#include <unistd.h>

namespace {

[[noreturn]] void printListedAndExit() {
    std::printf("listed %lld\n", monotonicNs());
    std::fflush(stdout);
    ::_exit(0);
}

class ExitWhenListed : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && window && window->isExposed() && !seen_) {
            seen_ = true;
            // Queued: the expose is painted and flushed before this runs.
            QMetaObject::invokeMethod(
                this, [this, window] { shown(window); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void shown(QWindow* window) {
        std::printf("shown %dx%d %lld %s\n", window->width(), window->height(), monotonicNs(),
                    qPrintable(window->title()));
        std::fflush(stdout);
        LauncherWindow* dlg = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* main = qobject_cast<LauncherWindow*>(widget))
                dlg = main;
        }
        if (!dlg || !dlg->isScanningRoms())
            printListedAndExit();
        connect(dlg, &LauncherWindow::romScanFinished, this, [dlg] {
            // The list's first rows painted, then out.
            dlg->repaint();
            printListedAndExit();
        });
    }

    bool seen_ = false;
};

void installExitWhenListed() {
    QCoreApplication::instance()->installEventFilter(
        new ExitWhenListed(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installExitWhenListed)
