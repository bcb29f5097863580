// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "modal_watch.h"

#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

// A failure is recorded only while the test that set the watch still runs;
// a watch left over by a test that already failed stays quiet.
void failIfSameTest(const QByteArray& test, const char* what) {
    const char* now = QTest::currentTestFunction();
    if (now && test == now)
        QTest::qFail(what, __FILE__, __LINE__);
}

// The watches still waiting for a modal window.
QList<QPointer<QTimer>>& pendingWatches() {
    static QList<QPointer<QTimer>> watches;
    return watches;
}

} // namespace

void cancelModalWatches() {
    // A watch that already deleted itself left a null pointer here, and deleting null does
    // nothing.
    for (const QPointer<QTimer>& watch : pendingWatches())
        delete watch.data();
    pendingWatches().clear();
}

void closeModal(QWidget* modal) {
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->done(QDialog::Rejected);
    else if (modal)
        modal->close();
}

void whenModalOpens(std::function<void(QWidget*)> act, int deadlineMs) {
    const QByteArray test = QTest::currentTestFunction();
    auto* timer = new QTimer;
    timer->setInterval(5);
    auto* deadline = new QTimer(timer);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, [timer, test] {
        timer->deleteLater();
        failIfSameTest(test, "No modal window opened before the deadline");
    });
    QObject::connect(timer, &QTimer::timeout, [timer, act, test, deadlineMs] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        // Stopped before act runs: act may spin the event loop, and another tick would call it
        // again.
        timer->stop();
        timer->deleteLater();
        // Becomes null if the window is destroyed before the check below runs.
        QPointer<QWidget> opened(modal);
        act(modal);
        // This second deadline counts from act's return, not from the start of the watch.
        QTimer::singleShot(deadlineMs, [opened, test] {
            if (!opened || !opened->isVisible())
                return;
            failIfSameTest(test, "A modal window was still open at the deadline");
            closeModal(opened);
        });
    });
    pendingWatches() << timer;
    timer->start();
    deadline->start(deadlineMs);
}
