// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui_fixture.h"

#include "platform_expect.h"
#include "res/resource_ids.h"
#include "standin.h"
#include "ui/layer/list_box.h"

#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QStyleHints>
#include <QSysInfo>
#include <QTest>

// Stands in for a person at the screen: handlers replace the message boxes, questions and file
// choosers, and helpers drive the launcher's window with simulated clicks. The constructor enters
// the scratch folder before it sets the handlers, which record each call in the fixture's lists
// and take replies from the front of its queues. A test therefore queues an answer before the step
// that asks for it. The wait helpers process events until the window reports a pick, a scan or a
// launch done, or their time runs out.
UiFixture::UiFixture() {
    enter();
    setMessageBoxHandler([this](const MessageBoxRecord& record) {
        boxes << box(record.caption, record.text);
        boxOwners << record.owner;
    });
    setQuestionHandler([this](const MessageBoxRecord& record) {
        boxes << box(record.caption, record.text);
        boxOwners << record.owner;
        // An empty queue answers false, and the check comes first because takeFirst needs an
        // element.
        return !questionAnswers.isEmpty() && questionAnswers.takeFirst();
    });
    setChooserHandler([this](const ChooserRequest& request) -> std::optional<QString> {
        chooserRequests << request;
        if (chooserAnswers.isEmpty())
            return std::nullopt;
        return chooserAnswers.takeFirst();
    });
}

UiFixture::~UiFixture() {
    // The handlers hold this fixture's pointer, so they are unset here, before its lists are
    // destroyed.
    setMessageBoxHandler(nullptr);
    setQuestionHandler(nullptr);
    setChooserHandler(nullptr);
}

void UiFixture::blockLocationStore() const {
    store().block();
}

QByteArray profileWith(const UiFixture& fx, const QByteArray& lines) {
    return completeConfig(fx.romDir()) + lines;
}

QString box(const QString& caption, const QString& text) {
    return caption + QStringLiteral(" | ") + text;
}

QString noStoredEmulatorBox(const UiFixture& fx, bool storeExists) {
    // Windows' registry always exists: its box is an error.
    const bool error = storeExists || QSysInfo::productType() == QLatin1String("windows");
    return box(error ? QStringLiteral("Error") : QStringLiteral("NOTICE"),
               noStoredEmulatorText(fx.path(QStringLiteral("config"))));
}

QList<QByteArray> itemsOf(const ListBox& list) {
    QList<QByteArray> items;
    for (int i = 0; i < list.count(); ++i)
        items << list.text(i);
    return items;
}

void clickItem(ListBox& list, int index) {
    const QModelIndex item = list.model()->index(index, 0);
    // Scrolling moves the item's rectangle, so visualRect is read only afterwards.
    list.scrollTo(item);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(item).center());
    // A list that takes double-clicks makes the pick once their interval has passed.
    QVERIFY2(QTest::qWaitFor([&list] { return !list.isPickPending(); }, 5000),
             "the click's pick was not made");
}

void pickItem(ListBox& list, const QByteArray& item) {
    // The match is on exact bytes, line end included, and the first of equal items wins; indexOf
    // gives -1 for none.
    const int row = int(itemsOf(list).indexOf(item));
    QVERIFY2(row >= 0, item.constData());
    // Where it is shown, in the list's order.
    const int index = list.shownPosition(row);
    QVERIFY2(index >= 0, item.constData());
    clickItem(list, index);
}

QByteArray currentText(const ListBox& list) {
    return list.text(list.currentRow());
}

void doubleClickItem(ListBox& list, int index) {
    const QModelIndex item = list.model()->index(index, 0);
    list.scrollTo(item);
    QWidget* window = list.window();
    // The event goes to the native window, so the point is mapped from the viewport to window
    // coordinates.
    const QPoint at = list.viewport()->mapTo(window, list.visualRect(item).center());
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, at);
}

void pressGo(LauncherWindow& dlg) {
    // The whole interval is waited out on every call, so an interval of 400 ms gives a wait of
    // 410.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 10);
    dlg.button(ResId::Go)->click();
    QVERIFY2(waitForGo(dlg), "GO! did not finish");
}

bool waitForGo(const LauncherWindow& dlg) {
    return QTest::qWaitFor([&dlg] { return !dlg.isLaunchPending(); }, 5000);
}

StandinRecord goAndRecord(LauncherWindow& dlg, const QString& record) {
    // A record left by an earlier start would otherwise satisfy the wait below at once.
    QFile::remove(record);
    pressGo(dlg);
    return waitForStandinRecord(record);
}

void chooseStandin(UiFixture& fx, LauncherWindow& dlg) {
    // The answer joins the end of the queue, so any left there are handed out before it.
    fx.chooserAnswers << standinPath();
    dlg.button(ResId::ChooseExecutable)->click();
}

bool waitForRomScan(const LauncherWindow& dlg) {
    return QTest::qWaitFor([&dlg] { return !dlg.isScanningRoms(); }, 10000);
}

StartedWindow::StartedWindow(UiFixture& fx, const QByteArray& extraConfig) {
    fx.makeSettingsFolder();
    fx.writeConfig(extraConfig);
    fx.writeOptionLists();
    fx.addRoms({QStringLiteral("one.jag"), QStringLiteral("two.jag"), QStringLiteral("three.zip")});
    fx.storeLocation(QStringLiteral("/opt/vx/vx.exe"));
    // The window is made only once the files and the stored location are in place.
    dlg = std::make_unique<LauncherWindow>(app.session);
    dlg->show();
    if (!QTest::qWaitForWindowActive(dlg.get()))
        qFatal("main window not shown");
    if (!waitForRomScan(*dlg))
        qFatal("the ROM scan did not end");
    // Cleared after the scan, so that boxes shown during it are dropped too.
    fx.boxes.clear();
    fx.boxOwners.clear();
}
