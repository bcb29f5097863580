// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window resized, maximised and squeezed onto a small screen: the
// ROM list and the path fields take the room, the other controls keep their
// corner, and a window wider than its screen fits it and scrolls. Runs at
// QT_SCALE_FACTOR=2 on an offscreen screen of 1280 x 900 pixels, which the
// window at its template's size does not fit.

#include "modal_watch.h"
#include "screen_main.h"
#include "ui_fixture.h"

#include "res/resource_ids.h"
#include "ui/layer/list_box.h"
#include "ui/window_place_store.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSysInfo>
#include <QTemporaryFile>
#include <QtTest>

namespace {

enum Follow { Stays = 0, MovesRight = 1, MovesDown = 2, Wider = 4, Taller = 8 };

QRect geometryOf(const LauncherWindow& dlg, int id) {
    return dlg.control(id)->geometry();
}

} // namespace

class WindowSizeTest : public QObject {
    Q_OBJECT

private slots:
    void growsAroundTheRomList_data();
    void growsAroundTheRomList();
    void smallScreenFitsAndScrollsToGo();
    void maximises();
    void reopensWhereItWasLeft();
};

void WindowSizeTest::growsAroundTheRomList_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("follow");
    QTest::newRow("ROM list") << ResId::RomList << (Wider | Taller);
    QTest::newRow("executable field") << ResId::ExePathField << int(Wider);
    QTest::newRow("ROM directory field") << ResId::RomDirField << int(Wider);
    QTest::newRow("EEPROM field") << ResId::EepromField << int(Wider);
    QTest::newRow("boot ROM field") << ResId::BootromField << int(Wider);
    QTest::newRow("Choose executable") << ResId::ChooseExecutable << int(MovesRight);
    QTest::newRow("Choose bootrom directory") << ResId::ChooseBootrom << int(MovesRight);
    QTest::newRow("status line") << ResId::StatusLine << (MovesDown | Wider);
    QTest::newRow("GO!") << ResId::Go << (MovesRight | MovesDown);
    QTest::newRow("Cancel") << ResId::Cancel << (MovesRight | MovesDown);
    QTest::newRow("About") << ResId::About << (MovesRight | MovesDown);
    QTest::newRow("Configure Controllers")
        << ResId::ConfigureControllers << (MovesRight | MovesDown);
    QTest::newRow("Frequency") << ResId::Frequency << int(MovesRight);
    QTest::newRow("Height") << ResId::Height << int(MovesRight);
    QTest::newRow("Sound") << ResId::Sound << int(MovesRight);
    QTest::newRow("Settings per game") << ResId::SettingsPerGame << int(MovesRight);
    QTest::newRow("Rescan") << ResId::Rescan << int(Stays);
    QTest::newRow("include zipped roms") << ResId::IncludeZipped << int(Stays);
}

void WindowSizeTest::growsAroundTheRomList() {
    QFETCH(int, id);
    QFETCH(int, follow);
    UiFixture fx;
    StartedWindow s(fx);
    LauncherWindow& dlg = *s.dlg;
    QVERIFY(dlg.windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(dlg.maximumWidth() > dlg.templateSize().width());
    dlg.resize(dlg.templateSize());
    QTRY_COMPARE(dlg.size(), dlg.templateSize());
    const QRect before = geometryOf(dlg, id);
    const int dx = 300;
    const int dy = 200;

    dlg.resize(dlg.templateSize() + QSize(dx, dy));
    QTRY_COMPARE(dlg.size(), dlg.templateSize() + QSize(dx, dy));

    const QRect after = geometryOf(dlg, id);
    QCOMPARE(after.x(), before.x() + (follow & MovesRight ? dx : 0));
    QCOMPARE(after.y(), before.y() + (follow & MovesDown ? dy : 0));
    QCOMPARE(after.width(), before.width() + (follow & Wider ? dx : 0));
    QCOMPARE(after.height(), before.height() + (follow & Taller ? dy : 0));
    // Grown, nothing scrolls.
    QVERIFY(!dlg.scrollArea()->horizontalScrollBar()->isVisible());
    QVERIFY(!dlg.scrollArea()->verticalScrollBar()->isVisible());
}

// At twice the scale the window is wider than the screen: it fits the screen,
// its controls scroll, and GO! can be brought into view and pressed.
void WindowSizeTest::smallScreenFitsAndScrollsToGo() {
    UiFixture fx;
    StartedWindow s(fx);
    LauncherWindow& dlg = *s.dlg;
    const QSize screen = dlg.screen()->availableGeometry().size();
    QVERIFY2(dlg.templateSize().width() > screen.width(), "the screen is not smaller");
    // Frame and all.
    QTRY_VERIFY(dlg.frameGeometry().width() <= screen.width());
    QVERIFY(dlg.frameGeometry().height() <= screen.height());
    QVERIFY(dlg.minimumWidth() < dlg.templateSize().width());
    // The fit itself made the controls scroll, without asking for it.
    QScrollArea* scroll = dlg.findChild<QScrollArea*>();
    QVERIFY(scroll);
    QCOMPARE(dlg.scrollArea(), scroll);
    QTRY_VERIFY(scroll->horizontalScrollBar()->isVisible());

    QPushButton* go = dlg.button(ResId::Go);
    scroll->ensureWidgetVisible(go);
    const QRect shown(go->mapTo(scroll->viewport(), QPoint(0, 0)), go->size());
    QVERIFY2(scroll->viewport()->rect().contains(shown), "GO! is out of reach");
    QTest::mouseClick(go, Qt::LeftButton);
    QCOMPARE(fx.boxes, QStringList({box("Error", "Must select rom image")}));
}

void WindowSizeTest::maximises() {
    UiFixture fx;
    StartedWindow s(fx);
    LauncherWindow& dlg = *s.dlg;
    const int listHeight = dlg.dialogUnitsToPixels(14, 152, 233, 77).height();
    dlg.showMaximized();
    QTRY_VERIFY(dlg.isMaximized());
    QTRY_COMPARE(dlg.frameGeometry().size(), dlg.screen()->availableGeometry().size());
    // The screen is taller than the template: the list has the extra rows.
    const int extra = dlg.scrollArea()->widget()->height() - dlg.templateSize().height();
    QVERIFY(extra > 0);
    QCOMPARE(geometryOf(dlg, ResId::RomList).height(), listHeight + extra);
}

// The size and place the user left the window at come back at the next
// start, from the launcher's own store; vx.ini never holds them.
void WindowSizeTest::reopensWhereItWasLeft() {
    UiFixture fx;
    fx.makeSettingsFolder();
    fx.writeConfig();
    fx.writeOptionLists();
    const QByteArray config = fx.read("vx.ini");
    QCOMPARE(readWindowPlace(), QByteArray());
    // The small screen leaves room to move it down from where it opens.
    const QRect left(1, 20, 638, 429);

    whenModalOpens([&](QWidget* modal) {
        auto* dlg = qobject_cast<LauncherWindow*>(modal);
        if (!dlg)
            return closeModal(modal);
        dlg->setGeometry(left);
        dlg->button(ResId::Cancel)->click();
    });
    LauncherApp first;
    first.runWindow(LauncherApp::StayHere);
    QVERIFY(!readWindowPlace().isEmpty());
    QVERIFY(!fx.read("config/VELK/window_place").isEmpty() ||
            QSysInfo::productType() == QLatin1String("windows"));

    QRect reopened;
    whenModalOpens([&](QWidget* modal) {
        auto* dlg = qobject_cast<LauncherWindow*>(modal);
        if (!dlg)
            return closeModal(modal);
        reopened = dlg->geometry();
        dlg->button(ResId::Cancel)->click();
    });
    LauncherApp second;
    second.runWindow(LauncherApp::StayHere);
    QCOMPARE(reopened, left);
    QCOMPARE(fx.read("vx.ini"), config);
}

// 1280 x 900 pixels at twice the scale.
int main(int argc, char** argv) {
    return runOnScreen<WindowSizeTest>(argc, argv, 1280, 900, "2");
}

#include "window_size_test.moc"
