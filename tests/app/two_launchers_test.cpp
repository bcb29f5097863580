// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Two launchers on one emulator folder, each a process of its own: two
// windows, and a window beside a shortcut's `velk --launch`. Each window
// follows what the other wrote for its game, keeps its own picks, and never
// takes another game's settings in.

#include "process_end.h"
#include "scratch_folder.h"
#include "standin.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <memory>

namespace {

// The window (window_driver.cpp) in the emulator folder, driven by steps.
std::unique_ptr<QProcess> startWindow(const ScratchFolder& fx, const QString& steps) {
    auto window = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("VELK_DRIVE", steps);
    // The game plays on past the windows' ends: none is told it ended at once.
    env.insert("VELK_STANDIN_SLEEP_MS", "3000");
    window->setProcessEnvironment(env);
    window->setWorkingDirectory(fx.path());
    window->start(QStringLiteral(VELK_WINDOW_DRIVER), {});
    return window;
}

QByteArray ended(QProcess& window) {
    if (!waitForEnd(window, 60000))
        return "did not end";
    return window.readAllStandardOutput();
}

// No box said that something failed.
bool quiet(const QByteArray& out) {
    return !out.contains("box Error") && !out.contains("box Warning") && out.contains("done\n");
}

} // namespace

class TwoLaunchersTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void twoWindowsOnOneGame();
    void windowBesideLaunch_data();
    void windowBesideLaunch();

private:
    std::unique_ptr<ScratchFolder> fx_;
};

void TwoLaunchersTest::init() {
    fx_ = std::make_unique<ScratchFolder>();
    fx_->enter();
    fx_->makeSettingsFolder();
    fx_->writeConfig();
    fx_->writeOptionLists();
    fx_->addRoms({QStringLiteral("one.jag"), QStringLiteral("two.jag")});
    fx_->storeLocation(standinPath());
    fx_->standinRecord();
}

void TwoLaunchersTest::cleanup() {
    fx_.reset();
}

// Window A picks a height for one.jag, window B a width for it and starts
// it; then A starts it. Each window shows the other's pick, keeps its own,
// and the second GO! writes both.
void TwoLaunchersTest::twoWindowsOnOneGame() {
    const QString a1 = fx_->path("a1"), a2 = fx_->path("a2"), b1 = fx_->path("b1");
    const auto a = startWindow(*fx_, "pick one.jag;set height 600;touch " + a1 + ";wait " + b1 +
                                         ";show width;show height;go;touch " + a2);
    const auto b = startWindow(*fx_, "wait " + a1 + ";pick one.jag;set width 640;go;touch " + b1 +
                                         ";wait " + a2 + ";show width;show height");
    const QByteArray outA = ended(*a);
    const QByteArray outB = ended(*b);
    QVERIFY2(quiet(outA), outA.constData());
    QVERIFY2(quiet(outB), outB.constData());
    QVERIFY2(outA.contains("width 640\nheight 600\n"), outA.constData());
    QVERIFY2(outB.contains("width 640\nheight 600\n"), outB.constData());
    for (const QByteArray& ini : {fx_->read("vx.ini"), fx_->read("VELKcfg/one.pti")}) {
        QCOMPARE(configValue(ini, "width"), QByteArray("640"));
        QCOMPARE(configValue(ini, "height"), QByteArray("600"));
    }
}

void TwoLaunchersTest::windowBesideLaunch_data() {
    QTest::addColumn<QString>("picked");     // the window's game
    QTest::addColumn<QByteArray>("latency"); // the window shows, after the shortcut's game ended
    QTest::newRow("the same game: its emulator's save is taken in")
        << "one.jag" << QByteArray("10");
    QTest::newRow("another game: none of it is taken in") << "two.jag" << QByteArray("20");
}

// A window with a pick pending while a shortcut starts one.jag, whose
// emulator saves a latency at its end; then the window's GO!.
void TwoLaunchersTest::windowBesideLaunch() {
    QFETCH(QString, picked);
    QFETCH(QByteArray, latency);
    const QString ready = fx_->path("ready"), launched = fx_->path("launched");
    const auto window = startWindow(*fx_, "pick " + picked + ";set height 600;touch " + ready +
                                              ";wait " + launched + ";show latency;show height;go");
    for (int i = 0; i < 500 && !QFile::exists(ready); ++i)
        QTest::qWait(20);
    QVERIFY(QFile::exists(ready));

    QProcess shortcut;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VELK_STANDIN_SAVE", "sound_latency 10");
    shortcut.setProcessEnvironment(env);
    shortcut.setWorkingDirectory(fx_->path());
    shortcut.start(QStringLiteral(VELK_EXE_PATH), {"--launch", "one.jag"});
    QVERIFY(waitForEnd(shortcut, 30000));
    QCOMPARE(shortcut.exitCode(), 0);
    const StandinRecord first = waitForStandinRecord(fx_->path("record"));
    QVERIFY(first.found);
    QCOMPARE(configValue(fx_->read("vx.ini"), "sound_latency"), QByteArray("10"));
    QVERIFY(QFile::remove(fx_->path("record")));
    QFile(launched).open(QIODevice::WriteOnly);

    const QByteArray out = ended(*window);
    QVERIFY2(quiet(out), out.constData());
    QVERIFY2(out.contains("latency " + latency + "\nheight 600\n"), out.constData());
    const StandinRecord second = waitForStandinRecord(fx_->path("record"));
    QVERIFY(second.found);
    QCOMPARE(second.arguments.first(), picked);
    QCOMPARE(configValue(second.ini, "sound_latency"), latency);
    QCOMPARE(configValue(second.ini, "height"), QByteArray("600"));
    const QByteArray profile = fx_->read("VELKcfg/" + picked.chopped(4) + ".pti");
    QCOMPARE(configValue(profile, "height"), QByteArray("600"));
    QCOMPARE(configValue(fx_->read("VELKcfg/one.pti"), "sound_latency"),
             QByteArray(picked == "one.jag" ? "10" : "20"));
}

QTEST_GUILESS_MAIN(TwoLaunchersTest)
#include "two_launchers_test.moc"
