// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window application's icon: every window without one of its own shows
// the launcher's, the main window, the controller window and the message boxes
// (the first start's question among them) too.

#include "ui_fixture.h"

#include "core/emulator_settings.h"
#include "ui/app_icon.h"
#include "ui/controller_window.h"
#include "ui/layer/message_box.h"
#include "ui/window_application.h"

#include <QImage>
#include <QMessageBox>
#include <QWindow>
#include <QtTest>

namespace {

QImage pictureOf(const QIcon& icon) {
    return icon.pixmap(32).toImage();
}

} // namespace

class WindowIconTest : public QObject {
    Q_OBJECT

private slots:
    void everyWindowShowsTheIcon() {
        const QImage launcher = pictureOf(loadAppIcon(48));
        QVERIFY(!launcher.isNull());
        // The controller window tells that this folder has no controls.lst.
        setMessageBoxHandler([](const MessageBoxRecord&) {});
        EmulatorSettings settings;
        ControllerWindow controller(settings, nullptr);
        setMessageBoxHandler(nullptr);
        QCOMPARE(pictureOf(controller.windowIcon()), launcher);
        QMessageBox box;
        QCOMPARE(pictureOf(box.windowIcon()), launcher);
        UiFixture fx;
        StartedWindow started(fx);
        QCOMPARE(pictureOf(started.dlg->windowIcon()), launcher);
        QVERIFY(started.dlg->windowHandle());
        QCOMPARE(pictureOf(started.dlg->windowHandle()->icon()), launcher);
    }
};

int main(int argc, char** argv) {
    // A test that cannot reach a display fails.
    const auto app = makeWindowApplication(argc, argv, 1);
    WindowIconTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_icon_test.moc"
