// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A ROM folder on a share that stopped answering: the preload library
// tests/support/stall_listing.c (in LD_PRELOAD for this test) blocks every
// call a dead mount blocks (the stat family, open, access, the listing) on
// the folder named in VELK_STALL_DIR, and on anything in it, while the gate
// file exists. The EEPROM and boot ROM folders lie in it too. A call from the
// window's thread is marked and held a second only, so the test fails on the
// mark instead of hanging.

#include "ui_fixture.h"

#include "core/emulator_settings.h"
#include "modal_watch.h"
#include "process_end.h"
#include "res/resource_ids.h"
#include "services/location_store.h"
#include "standin.h"
#include "ui/about_box.h"
#include "ui/controller_window.h"
#include "ui/layer/list_box.h"
#include "ui/layer/list_filter_field.h"
#include "ui/layer/selector.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTimer>
#include <QtTest>

namespace {

// The stall in force over the fixture's "roms" folder until released (or
// the fixture, holding the gate, is gone).
struct Stall {
    explicit Stall(const UiFixture& fx)
        : gate(fx.path("stall.gate")), mark(fx.path("stall.mark")),
          windowMark(fx.path("stall.window")) {
        fx.write("stall.gate", "");
        qputenv("VELK_STALL_DIR", QFile::encodeName(fx.path("roms")));
        qputenv("VELK_STALL_GATE", QFile::encodeName(gate));
        qputenv("VELK_STALL_MARK", QFile::encodeName(mark));
        qputenv("VELK_STALL_WINDOW_MARK", QFile::encodeName(windowMark));
    }
    ~Stall() {
        release();
        for (const char* name : {"VELK_STALL_DIR", "VELK_STALL_GATE", "VELK_STALL_MARK",
                                 "VELK_STALL_WINDOW_MARK", "VELK_STALL_CALLS", "VELK_STALL_ARM"})
            qunsetenv(name);
    }
    bool reached() const {
        return QTest::qWaitFor([this] { return QFile::exists(mark); }, 5000);
    }
    void release() const { QFile::remove(gate); }
    // The calls the window's thread made on the stalled folder, one a line.
    QByteArray windowCalls() const {
        QFile file(windowMark);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString gate;
    QString mark;
    QString windowMark;
};

void prepare(UiFixture& fx) {
    fx.makeSettingsFolder();
    fx.writeConfig("EepromPath\t\t" + QFile::encodeName(fx.path("roms/eeprom")) +
                   "\nBootromPath\t\t" + QFile::encodeName(fx.path("roms/boot/jagboot.rom")) +
                   "\n");
    fx.write("roms/eeprom/game.eep", "");
    fx.write("roms/boot/jagboot.rom", "");
    fx.writeOptionLists();
    fx.addRoms({"one.jag", "two.jag"});
    if (!saveEmulatorLocation("/opt/vx/vx.exe"))
        qFatal("cannot store the emulator location");
}

} // namespace

class RomFolderStallTest : public QObject {
    Q_OBJECT

private slots:
    void windowWorksWhileFolderHangs();
    void goWaitsForFolderBesideWindow_data();
    void goWaitsForFolderBesideWindow();
    void closingEndsProcessAtOnce();
    void launchByNameListsNoFolder_data();
    void launchByNameListsNoFolder();
};

void RomFolderStallTest::windowWorksWhileFolderHangs() {
    UiFixture fx;
    prepare(fx);
    Stall stall(fx);
    LauncherApp app;
    QElapsedTimer shown;
    shown.start();
    LauncherWindow dlg(app.session);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    QVERIFY(stall.reached());
    QVERIFY(dlg.isScanningRoms());
    const QString folder = fx.path("roms");
    QCOMPARE(dlg.text(ResId::StatusLine), QStringLiteral("Scanning '%1'...").arg(folder));

    // The controls answer: a box toggles, a selector stores its pick, GO!
    // sees the empty list it shows.
    QCheckBox* sound = dlg.checkBox(ResId::Sound);
    const bool soundWas = sound->isChecked();
    QTest::mouseClick(sound, Qt::LeftButton);
    QCOMPARE(sound->isChecked(), !soundWas);
    Selector* latency = dlg.selector(ResId::Latency);
    latency->setFocus();
    QTest::keyClick(latency, Qt::Key_Up);
    QCOMPARE(app.settings.sound_latency.bytes(), QByteArray("40\n"));
    dlg.button(ResId::Go)->click();
    QCOMPARE(fx.boxes, QStringList({box("Error", "Must select rom image")}));

    // The About box and the controller window open and close.
    QString opened;
    auto closeIt = [&opened](QWidget* modal) {
        opened += QString::fromLatin1(modal->metaObject()->className()) + ' ';
        closeModal(modal);
    };
    whenModalOpens(closeIt);
    QTest::mouseClick(dlg.button(ResId::About), Qt::LeftButton);
    whenModalOpens(closeIt);
    QTest::mouseClick(dlg.button(ResId::ConfigureControllers), Qt::LeftButton);
    QCOMPARE(opened, QStringLiteral("AboutBox ControllerWindow "));

    // The three choosers over the stalled share open all the same, at home,
    // once their folder has had its time to answer; each is cancelled.
    const int choosers[] = {ResId::ChooseRomDirectory, ResId::ChooseEeprom, ResId::ChooseBootrom};
    for (const int chooser : choosers) {
        const qsizetype before = fx.chooserRequests.size();
        QElapsedTimer opening;
        opening.start();
        QTest::mouseClick(dlg.button(chooser), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(fx.chooserRequests.size(), before + 1, 5000);
        QVERIFY2(opening.elapsed() < 3000, qPrintable(QString::number(opening.elapsed())));
        QVERIFY2(stall.windowCalls().isEmpty(), stall.windowCalls().constData());
        QCOMPARE(fx.chooserRequests.last().startDirectory, QDir::homePath());
    }
    QCOMPARE(fx.boxes, QStringList({box("Error", "Must select rom image")}));
    QVERIFY(dlg.isScanningRoms());

    // After a few seconds the status line says the folder does not answer.
    QTRY_COMPARE_WITH_TIMEOUT(dlg.text(ResId::StatusLine),
                              QStringLiteral("'%1' does not answer; still waiting...").arg(folder),
                              10000);
    QVERIFY(shown.elapsed() >= 2500);
    QVERIFY(dlg.isScanningRoms());

    // Another folder is chosen and listed meanwhile.
    fx.write("more/x.jag", "");
    fx.chooserAnswers << fx.path("more");
    QTest::mouseClick(dlg.button(ResId::ChooseRomDirectory), Qt::LeftButton);
    QVERIFY(waitForRomScan(dlg));
    ListBox* roms = dlg.listBox(ResId::RomList);
    QCOMPARE(itemsOf(*roms), QList<QByteArray>({"x.jag"}));
    QCOMPARE(dlg.text(ResId::StatusLine), QStringLiteral("Found 1 ROMS"));

    // The dropped scan, once its folder answers, changes nothing.
    stall.release();
    QTest::qWait(300);
    QCOMPARE(itemsOf(*roms), QList<QByteArray>({"x.jag"}));
    QCOMPARE(dlg.text(ResId::StatusLine), QStringLiteral("Found 1 ROMS"));
    // Nothing of all this touched the share from the window's thread.
    QCOMPARE(stall.windowCalls(), QByteArray());
}

// The folder listed while it answered, then stalled: GO! asks it beside the
// window and returns to the event loop at once. While the answer is out the
// window paints and its timers run, a second GO! starts nothing more, and a
// pick or a box clicked meanwhile is refused, so that what starts is what the
// window showed at GO!. Then the start follows the answer: "does not answer"
// after half a second, the game when the folder answers in time, nothing
// when the window was closed meanwhile.
void RomFolderStallTest::goWaitsForFolderBesideWindow_data() {
    QTest::addColumn<QString>("then");
    QTest::newRow("never answers") << "wait";
    QTest::newRow("answers in time") << "release";
    QTest::newRow("window closed meanwhile") << "cancel";
}

void RomFolderStallTest::goWaitsForFolderBesideWindow() {
    QFETCH(QString, then);
    UiFixture fx;
    prepare(fx);
    const QString record = fx.standinRecord();
    QVERIFY(saveEmulatorLocation(QFile::encodeName(standinPath())).ok());
    Stall stall(fx);
    // Armed, the folder answers no more until the gate is removed.
    const QString armed = fx.path("stall.armed");
    qputenv("VELK_STALL_ARM", QFile::encodeName(armed));
    LauncherApp app;
    LauncherWindow dlg(app.session);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    QVERIFY(waitForRomScan(dlg));
    ListBox* roms = dlg.listBox(ResId::RomList);
    QCOMPARE(itemsOf(*roms), QList<QByteArray>({"one.jag", "two.jag"}));

    // Stalled from here on. What the window does on its own thread touches
    // the folder no more: a pick and its profile, the filter, a change of
    // vx.ini taken in.
    fx.write("stall.armed", "");
    clickItem(*roms, 1);
    QCOMPARE(fx.boxes.filter(QStringLiteral("Error |")), QStringList());
    QCheckBox* boot = dlg.checkBox(ResId::BootFromBootrom);
    if (!boot->isChecked())
        QTest::mouseClick(boot, Qt::LeftButton);
    dlg.romFilter()->setFocus();
    QTest::keyClicks(dlg.romFilter(), QStringLiteral("tw"));
    QCOMPARE(itemsOf(*roms).size(), 2);
    QCOMPARE(roms->shownCount(), 1);
    QTest::keyClick(dlg.romFilter(), Qt::Key_Escape);
    QSignalSpy takenIn(&dlg, &LauncherWindow::changesTakenIn);
    fx.write("vx.ini", fx.read("vx.ini") + "width\t\t\t640\n");
    QVERIFY(takenIn.wait(5000));
    QCOMPARE(stall.windowCalls(), QByteArray());
    fx.boxes.clear();

    int turns = 0;
    QTimer ticking;
    ticking.setInterval(10);
    connect(&ticking, &QTimer::timeout, this, [&turns] { ++turns; });
    ticking.start();
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 10);
    QElapsedTimer held;
    held.start();
    dlg.button(ResId::Go)->click();
    QVERIFY2(held.elapsed() < 200, qPrintable(QString::number(held.elapsed())));
    QVERIFY(dlg.isLaunchPending());
    const int turnsAtGo = turns;
    QVERIFY(QTest::qWaitFor([&] { return turns >= turnsAtGo + 3; }, 400));
    QVERIFY2(dlg.isLaunchPending(), qPrintable(fx.boxes.join('\n')));
    QVERIFY(fx.boxes.isEmpty());

    if (then == QLatin1String("wait")) {
        // Another program changes the game's profile while GO! waits: the
        // window shows it once GO! has given up.
        fx.write("VELKcfg/two.pti", fx.read("VELKcfg/two.pti") + "height\t\t\t600\n");
        // Refused meanwhile: a box, another ROM, a second GO!.
        QCheckBox* sound = dlg.checkBox(ResId::Sound);
        const bool soundWas = sound->isChecked();
        QTest::mouseClick(sound, Qt::LeftButton);
        QCOMPARE(sound->isChecked(), soundWas);
        clickItem(*roms, 0);
        QCOMPARE(roms->anchorRow(), 1);
        dlg.button(ResId::Go)->click();
        QVERIFY(waitForGo(dlg));
        QVERIFY2(held.elapsed() >= 450, qPrintable(QString::number(held.elapsed())));
        const QString folder = QDir::toNativeSeparators(fx.path("roms"));
        QCOMPARE(fx.boxes,
                 QStringList({box("Error", QStringLiteral("'%1' does not answer").arg(folder))}));
        // The window answers again.
        QTest::mouseClick(sound, Qt::LeftButton);
        QCOMPARE(sound->isChecked(), !soundWas);
        QVERIFY(!waitForStandinRecord(record, 300).found);
        QTRY_COMPARE(currentText(*dlg.selector(ResId::Height)), QByteArray("600\n"));
    } else if (then == QLatin1String("release")) {
        stall.release();
        QVERIFY(waitForGo(dlg));
        const StandinRecord started = waitForStandinRecord(record);
        QVERIFY(started.found);
        QCOMPARE(started.arguments, QStringList({"two.jag", "-sound", "-bootrom"}));
        QCOMPARE(dlg.text(ResId::StatusLine), QStringLiteral("Started 'two.jag'"));
        QCOMPARE(fx.boxes, QStringList());
    } else {
        QTest::mouseClick(dlg.button(ResId::Cancel), Qt::LeftButton);
        QVERIFY(!dlg.isVisible());
        QVERIFY(!dlg.isLaunchPending());
        stall.release();
        // The answer would have come by now, and the event loop has turned.
        QTest::qWait(300);
        QVERIFY(!waitForStandinRecord(record, 100).found);
        QCOMPARE(fx.boxes, QStringList());
    }
    QVERIFY(QFile::exists(stall.mark));
    QCOMPARE(stall.windowCalls(), QByteArray());
}

// The launcher's own main in a child: closed while its scan hangs for good,
// the process ends within a second, cleanly (the sanitizers' exit checks
// included).
void RomFolderStallTest::closingEndsProcessAtOnce() {
    UiFixture fx;
    prepare(fx);
    Stall stall(fx);
    qunsetenv("VELK_STALL_GATE"); // no gate: the listing never goes on
    QProcess child;
    child.setWorkingDirectory(fx.path());
    child.start(QStringLiteral(VELK_CLOSE_WHILE_SCANNING), {QStringLiteral("-C"), fx.path()});
    QVERIFY(child.waitForStarted());
    QByteArray out;
    QVERIFY(QTest::qWaitFor(
        [&] {
            out += child.readAllStandardOutput();
            return out.contains('\n') || child.state() == QProcess::NotRunning;
        },
        20000));
    QElapsedTimer closing;
    closing.start();
    const bool ended = waitForEnd(child, 3000);
    const qint64 took = closing.elapsed();
    if (!ended) {
        child.kill();
        child.waitForFinished();
    }
    QVERIFY(QFile::exists(stall.mark));
    QCOMPARE(out, QByteArray("closing scanning\n"));
    QVERIFY2(ended, "the launcher did not end");
    QVERIFY2(took < 1000, qPrintable(QString::number(took)));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() == 0, child.readAllStandardError().constData());
}

// --launch with an image's whole name, or its name without the extension,
// starts it without listing the ROM folder: over one that never answers it
// still starts at once.
void RomFolderStallTest::launchByNameListsNoFolder_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("whole name") << QByteArray("two.jag");
    QTest::newRow("without extension") << QByteArray("two");
}

void RomFolderStallTest::launchByNameListsNoFolder() {
    QFETCH(QByteArray, name);
    UiFixture fx;
    prepare(fx);
    const QString record = fx.standinRecord();
    QVERIFY(saveEmulatorLocation(QFile::encodeName(standinPath())).ok());
    Stall stall(fx);
    qunsetenv("VELK_STALL_GATE");
    // The image itself is looked up: only the folder's listing hangs here.
    qputenv("VELK_STALL_CALLS", "listing");
    QProcess velk;
    velk.start(
        QStringLiteral(VELK_EXE_PATH),
        {QStringLiteral("-C"), fx.path(), QStringLiteral("--launch"), QString::fromLatin1(name)});
    const bool ended = waitForEnd(velk, 10000);
    if (!ended) {
        velk.kill();
        velk.waitForFinished();
    }
    QVERIFY2(ended, "the launch hung on the folder's listing");
    QVERIFY2(velk.exitCode() == 0, velk.readAllStandardError().constData());
    const StandinRecord started = waitForStandinRecord(record);
    QVERIFY(started.found);
    QCOMPARE(started.arguments.value(0), QStringLiteral("two.jag"));
    QVERIFY(!QFile::exists(stall.mark));
}

QTEST_MAIN(RomFolderStallTest)
#include "rom_folder_stall_test.moc"
