// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long what the window holds stands against the files on disk: a pick
// ends at the GO! that wrote it and where a game's profile replaced it, a
// value taken in from vx.ini is the one an undo on disk is measured from, a
// launch record that cannot be read takes in nothing, and the folder's lock
// is let go once a selection or a GO! is over.

#include "platform_expect.h"
#include "ui_fixture.h"

#include "res/resource_ids.h"
#include "standin.h"
#include "ui/layer/list_box.h"
#include "ui/layer/selector.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QStyleHints>
#include <QtTest>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace {

// A launch record naming the game, as its last GO! leaves it: what changes
// in vx.ini is then that game's, and taken in.
void recordLaunchOf(const UiFixture& fx, const QString& game) {
    fx.write(QStringLiteral("VELKcfg/last-launch"),
             QFile::encodeName(QDir::toNativeSeparators("VELKcfg/" + game + ".pti")));
}

// Whether another holder could take the folder's lock now: flock locks
// belong to the open file, so a second open in this process competes with
// the window's as another launcher would.
bool folderLockFree(const QString& folder) {
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
    return true;
#else
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
#endif
}

} // namespace

class PickLifetimeTest : public QObject {
    Q_OBJECT

private slots:
    void goEndsThePicks();
    void profileEndsThePickItNames();
    void undoOnDiskOfATakenInValueIsTakenIn();
    void unreadableRecordTakesNothingIn();
    void folderLockIsLetGo();
};

// The pick reaches vx.ini at GO!; what the emulator saves at its exit then
// wins at the next GO!.
void PickLifetimeTest::goEndsThePicks() {
    UiFixture fx;
    const QString record = fx.standinRecord();
    StartedWindow s(fx);
    chooseStandin(fx, *s.dlg);
    pickItem(*s.dlg->listBox(ResId::RomList), "one.jag");
    pickItem(*s.dlg->selector(ResId::Latency), "40\n");

    qputenv("VELK_STANDIN_SAVE", "sound_latency 10");
    const StandinRecord first = goAndRecord(*s.dlg, record);
    qunsetenv("VELK_STANDIN_SAVE");
    QVERIFY(first.found);
    QCOMPARE(configValue(first.ini, "sound_latency"), QByteArray("40"));

    const StandinRecord second = goAndRecord(*s.dlg, record);
    QVERIFY(second.found);
    QCOMPARE(configValue(second.ini, "sound_latency"), QByteArray("10"));
    QCOMPARE(configValue(fx.read("VELKcfg/one.pti"), "sound_latency"), QByteArray("10"));
    QCOMPARE(currentText(*s.dlg->selector(ResId::Latency)), QByteArray("10\n"));
}

// A width picked with no game selected, then named by the game's profile:
// the pick is over, so a later hand edit of vx.ini reaches GO!.
void PickLifetimeTest::profileEndsThePickItNames() {
    UiFixture fx;
    const QString record = fx.standinRecord();
    StartedWindow s(fx);
    chooseStandin(fx, *s.dlg);
    recordLaunchOf(fx, QStringLiteral("two"));
    pickItem(*s.dlg->selector(ResId::Width), "800\n");
    // The same width as vx.ini's: only the ended pick could hold it against vx.ini.
    fx.write("VELKcfg/two.pti", "width\t\t\t320\n");
    pickItem(*s.dlg->listBox(ResId::RomList), "two.jag");
    QCOMPARE(currentText(*s.dlg->selector(ResId::Width)), QByteArray("320\n"));

    fx.writeConfig("width 640\n");
    const StandinRecord started = goAndRecord(*s.dlg, record);
    QVERIFY(started.found);
    QCOMPARE(configValue(started.ini, "width"), QByteArray("640"));
    QCOMPARE(configValue(fx.read("VELKcfg/two.pti"), "width"), QByteArray("640"));
}

// A hand edit taken in at a selection, then undone on disk before GO!: the
// undo is a change too, and GO! writes it.
void PickLifetimeTest::undoOnDiskOfATakenInValueIsTakenIn() {
    UiFixture fx;
    const QString record = fx.standinRecord();
    StartedWindow s(fx);
    chooseStandin(fx, *s.dlg);
    recordLaunchOf(fx, QStringLiteral("one"));
    fx.writeConfig("width 640\n");
    pickItem(*s.dlg->listBox(ResId::RomList), "one.jag");
    QCOMPARE(currentText(*s.dlg->selector(ResId::Width)), QByteArray("640\n"));

    fx.writeConfig();
    const StandinRecord started = goAndRecord(*s.dlg, record);
    QVERIFY(started.found);
    QCOMPARE(configValue(started.ini, "width"), QByteArray("320"));
    QCOMPARE(currentText(*s.dlg->selector(ResId::Width)), QByteArray("320\n"));
}

// vx.ini changed since the selection (another game's launch, for all this
// window can tell) while the launch record cannot be read: nothing of it is
// taken into this game's launch or profile, and the user is told.
void PickLifetimeTest::unreadableRecordTakesNothingIn() {
    UiFixture fx;
    const QString record = fx.standinRecord();
    StartedWindow s(fx);
    chooseStandin(fx, *s.dlg);
    pickItem(*s.dlg->listBox(ResId::RomList), "one.jag");
    fx.boxes.clear();
    QVERIFY(QDir().mkpath(fx.path("VELKcfg/last-launch")));
    // Changed right before GO!, with no event handled in between: the open
    // window has not looked at it yet, GO! is the first to.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 10);
    fx.writeConfig("width 640\njoypad1_a K3\n");
    s.dlg->button(ResId::Go)->click();
    QVERIFY(waitForGo(*s.dlg));

    const StandinRecord started = waitForStandinRecord(record);
    QVERIFY(started.found);
    QCOMPARE(configValue(started.ini, "width"), QByteArray("320"));
    QCOMPARE(configValue(started.ini, "joypad1_a"), QByteArray("K1"));
    const QByteArray profile = fx.read("VELKcfg/one.pti");
    QCOMPARE(configValue(profile, "width"), QByteArray("320"));
    QCOMPARE(configValue(profile, "joypad1_a"), QByteArray("K1"));
    QVERIFY2(
        fx.boxes.join('\n').contains("Cannot read '" + nativePath("VELKcfg/last-launch") + "'"),
        qPrintable(fx.boxes.join('\n')));
}

// Held from the re-read to the last write only: once a selection or a GO!
// is over, a `velk --launch` or a second window may take it at once.
void PickLifetimeTest::folderLockIsLetGo() {
#ifdef Q_OS_WIN
    QSKIP("the folder's lock is a file of its own there");
#endif
    UiFixture fx;
    const QString record = fx.standinRecord();
    StartedWindow s(fx);
    chooseStandin(fx, *s.dlg);
    QVERIFY(folderLockFree(fx.path()));
    pickItem(*s.dlg->listBox(ResId::RomList), "one.jag");
    QTRY_VERIFY(!fx.boxes.isEmpty()); // the profile's boxes: the selection is over
    QVERIFY(folderLockFree(fx.path()));
    pickItem(*s.dlg->listBox(ResId::RomList), "two.jag");
    QVERIFY(folderLockFree(fx.path()));
    QVERIFY(goAndRecord(*s.dlg, record).found);
    QVERIFY(folderLockFree(fx.path()));
}

QTEST_MAIN(PickLifetimeTest)
#include "pick_lifetime_test.moc"
