// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The launcher's window lives in a module of its own (app/window_module.h):
// what answers without a window never loads it, nor Qt Gui and Qt Widgets,
// and works where the module is gone; a launcher whose module is missing or
// broken says so and ends with status 9 instead of crashing. Each run is a
// copy of the built launcher in a folder of the test's own, its module
// where the build puts it for the launcher (or not there).

#include "process_end.h"
#include "scratch_folder.h"
#include "standin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {

constexpr int kNoDisplay = 8;
constexpr int kNoWindow = 9;

struct Run {
    bool ended = false; // by exit, not by a signal
    int status = -1;
    QByteArray err;
    QStringList loaded; // the libraries the dynamic loader started
};

class LauncherCopy : public ScratchFolder {
public:
    LauncherCopy() : ScratchFolder(QStringLiteral("emu")) {
        writeConfig();
        addRoms({QStringLiteral("my game.jag")}, "rom image");
        storeLocation(standinPath());
        const QString exe = QStringLiteral(VELK_EXE_PATH);
        const QString module =
            QFileInfo(exe).dir().relativeFilePath(QStringLiteral(VELK_WINDOW_MODULE_PATH));
        launcher_ = path(QStringLiteral("bin/velk"));
        module_ = QDir::cleanPath(path(QStringLiteral("bin/")) + module);
        QDir().mkpath(QFileInfo(launcher_).path());
        QDir().mkpath(QFileInfo(module_).path());
        QFile::copy(exe, launcher_);
    }
    QString modulePath() const { return module_; }
    void putModule(const QByteArray& bytes) const {
        QFile file(module_);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    Run run(const QStringList& args) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        store().addTo(env);
        env.insert(QStringLiteral("VELK_STANDIN_RECORD"), path(QStringLiteral("record")));
        // No display: a window that got as far as its toolkit ends at once.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("libs"));
        QProcess process;
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(path(QStringLiteral("emu")));
        process.start(launcher_, args);
        Run run;
        if (!waitForEnd(process, 60000))
            return run;
        run.ended = process.exitStatus() == QProcess::NormalExit;
        run.status = process.exitCode();
        // The loader's lines ("   123:\tcalling init: /lib/libQt6Gui.so.6") apart.
        static const QRegularExpression loader(QStringLiteral("^\\s*\\d+:"));
        static const QRegularExpression init(QStringLiteral("^\\s*\\d+:\\s+calling init: (.*)$"));
        for (const QByteArray& line : process.readAllStandardError().split('\n')) {
            const QString text = QString::fromLocal8Bit(line);
            if (const QRegularExpressionMatch m = init.match(text); m.hasMatch())
                run.loaded << QFileInfo(m.captured(1)).fileName();
            else if (!loader.match(text).hasMatch() && !line.isEmpty())
                run.err += line + '\n';
        }
        return run;
    }

private:
    QString launcher_;
    QString module_;
};

QByteArray builtModule() {
    QFile module(QStringLiteral(VELK_WINDOW_MODULE_PATH));
    return module.open(QIODevice::ReadOnly) ? module.readAll() : QByteArray();
}

bool loadsWindow(const Run& run) {
    for (const QString& lib : run.loaded) {
        if (lib.startsWith(QLatin1String("libQt6Gui")) ||
            lib.startsWith(QLatin1String("libQt6Widgets")) ||
            lib.startsWith(QLatin1String("velk-window")))
            return true;
    }
    return false;
}

} // namespace

class WindowModuleTest : public QObject {
    Q_OBJECT

private slots:
    void windowlessNeedsNoModule_data();
    void windowlessNeedsNoModule();
    void windowLoadsModule();
    void brokenModuleIsTold_data();
    void brokenModuleIsTold();
};

void WindowModuleTest::windowlessNeedsNoModule_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0;
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0;
    QTest::newRow("--launch") << QStringList{QStringLiteral("--launch"), QStringLiteral("my game")}
                              << 0;
    QTest::newRow("-C and --launch")
        << QStringList{QStringLiteral("-C"), QStringLiteral("."), QStringLiteral("--launch"),
                       QStringLiteral("my game.jag")}
        << 0;
    QTest::newRow("--launch, a miss")
        << QStringList{QStringLiteral("--launch"), QStringLiteral("no such game")} << 5;
    QTest::newRow("not understood") << QStringList{QStringLiteral("--no-such-option")} << 2;
    QTest::newRow("-C, no such folder")
        << QStringList{QStringLiteral("-C"), QStringLiteral("no such folder")} << 2;
}

// With the module in its place, and with none at all: each answers as ever,
// and nothing of the window is loaded.
void WindowModuleTest::windowlessNeedsNoModule() {
    QFETCH(QStringList, args);
    QFETCH(int, status);
    for (const bool withModule : {true, false}) {
        const LauncherCopy copy;
        if (withModule)
            copy.putModule(builtModule());
        const Run run = copy.run(args);
        QVERIFY2(run.ended, run.err.constData());
        QCOMPARE(run.status, status);
        QVERIFY(run.loaded.contains(QStringLiteral("libQt6Core.so.6")));
        QVERIFY2(!loadsWindow(run), qPrintable(run.loaded.join(QLatin1Char(' '))));
        QVERIFY2(!run.err.contains("the window cannot open"), run.err.constData());
    }
}

// The module where the build puts it, found from the launcher's own folder:
// it is loaded, and with it the toolkit, which finds no display.
void WindowModuleTest::windowLoadsModule() {
    const LauncherCopy copy;
    copy.putModule(builtModule());
    const Run run = copy.run({});
    QVERIFY2(run.ended, run.err.constData());
    QCOMPARE(run.status, kNoDisplay);
    QVERIFY2(run.loaded.contains(QStringLiteral("velk-window.so")),
             qPrintable(run.loaded.join(QLatin1Char(' '))));
    QVERIFY(loadsWindow(run));
}

void WindowModuleTest::brokenModuleIsTold_data() {
    const QByteArray bytes = builtModule();
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("missing") << false << QByteArray();
    QTest::newRow("not a library") << true << QByteArray("not a library\n");
    // Its headers whole, its code and data not (the debugging sections that
    // follow them in a debug build are not loaded).
    QTest::newRow("cut short") << true << bytes.left(64 * 1024);
    QTest::newRow("empty") << true << QByteArray();
}

// The window is asked for: one line names the module and why it cannot be
// loaded, and --launch, which needs none of it; status 9, no crash.
void WindowModuleTest::brokenModuleIsTold() {
    QFETCH(bool, present);
    QFETCH(QByteArray, bytes);
    const LauncherCopy copy;
    if (present)
        copy.putModule(bytes);
    for (const QStringList& args :
         {QStringList{}, QStringList{QStringLiteral("-C"), QStringLiteral(".")}}) {
        const Run run = copy.run(args);
        QVERIFY2(run.ended, run.err.constData());
        QCOMPARE(run.status, kNoWindow);
        const QString told = QString::fromLocal8Bit(run.err);
        QVERIFY2(told.startsWith(QStringLiteral("velk: the window cannot open: its library '%1' "
                                                "cannot be loaded (")
                                     .arg(copy.modulePath())),
                 qPrintable(told));
        QVERIFY2(told.contains(QLatin1String("'velk --launch NAME' starts a game without it.")),
                 qPrintable(told));
        QCOMPARE(told.count(QLatin1Char('\n')), 1);
    }
}

QTEST_GUILESS_MAIN(WindowModuleTest)
#include "window_module_test.moc"
