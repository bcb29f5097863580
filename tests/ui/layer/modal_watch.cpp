/*
 * Polls every 5 ms until a modal widget is visible, then retires the timer and passes that widget
 * to act once.
 */
#include "modal_watch.h"

#include <QApplication>
#include <QTimer>

void whenModalOpens(std::function<void(QWidget*)> act) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        // Stopped before act runs, since act may spin the event loop and the timer would then call
        // it again.
        timer->stop();
        timer->deleteLater();
        act(modal);
    });
    timer->start();
}
