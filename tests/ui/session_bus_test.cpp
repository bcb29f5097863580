// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// With no D-Bus session bus to use, the launcher asks for none rather than
// have one started on demand that outlives it; a bus that runs is kept.

#include "ui/session_bus.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class SessionBusTest : public QObject {
    Q_OBJECT

private slots:
    void onDemandBusRefused_data();
    void onDemandBusRefused();
};

void SessionBusTest::onDemandBusRefused_data() {
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<bool>("runtimeBus");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("no bus at all") << QByteArray() << false << QByteArray("disabled:");
    QTest::newRow("the session's bus in XDG_RUNTIME_DIR") << QByteArray() << true << QByteArray();
    QTest::newRow("a bus named") << QByteArray("unix:path=/run/user/1000/bus") << false
                                 << QByteArray("unix:path=/run/user/1000/bus");
}

void SessionBusTest::onDemandBusRefused() {
    QFETCH(QByteArray, address);
    QFETCH(bool, runtimeBus);
    QFETCH(QByteArray, after);
    QTemporaryDir runtime;
    if (runtimeBus) {
        QFile bus(runtime.filePath(QStringLiteral("bus")));
        QVERIFY(bus.open(QIODevice::WriteOnly));
    }
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    if (address.isEmpty())
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    else
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    refuseSessionBusOnDemand();
    QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), after);
}

QTEST_APPLESS_MAIN(SessionBusTest)
#include "session_bus_test.moc"
