// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked into the window module of velk_window_driver only, which the
// launcher's own main loads: the window driven as a user would, for tests
// that run it in a process of its own (under the fault library,
// tests/support/fault_inject.c). Every message box and question is answered
// at once and printed to stdout as
// "box CAPTION | TEXT" (line breaks in TEXT as blanks); choosers answer from
// the environment. Once the main window shows, it runs the steps of
// VELK_DRIVE, separated by ';', then cancels the window:
//
//   pick NAME   waits for the ROM scan, then clicks the ROM NAME in the list
//   toggle NAME clicks the check box whose object name is NAME
//   favourite   presses Ctrl+D in the ROM list: the selected ROM is a favourite, or no longer
//   go          presses GO!
//   exe         presses "Choose executable"
//   set SEL V   picks the value V in the selector SEL (width, height, latency)
//   show SEL    prints "SEL V", the value the selector shows
//   touch FILE  makes FILE, for another process waiting on it
//   wait FILE   handles events until FILE exists (10 s at most)
//   hold        prints "holding" and keeps the window open until killed
//
// VELK_DRIVE_CHOOSE: the answers of the choosers in turn, separated by '|'
// (none left: cancelled). VELK_DRIVE_ANSWER=1: every question is accepted,
// else cancelled. Prints "done" once the steps have run.

#include "res/resource_ids.h"
#include "ui/launcher_window.h"
#include "ui/layer/choosers.h"
#include "ui/layer/list_box.h"
#include "ui/layer/message_box.h"
#include "ui/layer/selector.h"
#include "ui_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <cstdio>

namespace {

void say(const QString& line) {
    std::fputs(line.toLocal8Bit().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void sayBox(const MessageBoxRecord& record) {
    QString text = record.text;
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    say(QStringLiteral("box %1 | %2").arg(record.caption, text));
}

LauncherWindow* mainWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<LauncherWindow*>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}

// The selectors a step names.
int selectorId(const QString& name) {
    if (name == QLatin1String("width"))
        return ResId::Width;
    if (name == QLatin1String("height"))
        return ResId::Height;
    if (name == QLatin1String("latency"))
        return ResId::Latency;
    return -1;
}

void runSteps(LauncherWindow& window) {
    const QStringList steps =
        qEnvironmentVariable("VELK_DRIVE").split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& step : steps) {
        if (step.startsWith(QLatin1String("pick "))) {
            const QByteArray name = QFile::encodeName(step.mid(5));
            if (!waitForRomScan(window)) {
                say(QStringLiteral("scan did not end"));
                break;
            }
            ListBox& roms = *window.listBox(ResId::RomList);
            const qsizetype at = itemsOf(roms).indexOf(name);
            if (at < 0) {
                say(QStringLiteral("not listed ") + step.mid(5));
                break;
            }
            clickItem(roms, int(at));
        } else if (step.startsWith(QLatin1String("toggle "))) {
            if (auto* box = window.findChild<QCheckBox*>(step.mid(7)))
                box->click();
            else
                say(QStringLiteral("no box ") + step.mid(7));
        } else if (step == QLatin1String("favourite")) {
            ListBox& roms = *window.listBox(ResId::RomList);
            roms.setFocus();
            QTest::keyClick(&roms, Qt::Key_D, Qt::ControlModifier);
        } else if (step == QLatin1String("go")) {
            window.button(ResId::Go)->click();
            // The start follows the ROM folder's answer, beside the event loop.
            while (window.isLaunchPending())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        } else if (step == QLatin1String("exe")) {
            window.button(ResId::ChooseExecutable)->click();
        } else if (step.startsWith(QLatin1String("set "))) {
            const QStringList words = step.split(QLatin1Char(' '));
            const int id = selectorId(words.value(1));
            if (id >= 0)
                pickItem(*window.selector(id), words.value(2).toUtf8() + '\n');
        } else if (step.startsWith(QLatin1String("show "))) {
            const int id = selectorId(step.mid(5));
            if (id >= 0)
                say(step.mid(5) + QLatin1Char(' ') +
                    QString::fromUtf8(currentText(*window.selector(id))).trimmed());
        } else if (step.startsWith(QLatin1String("touch "))) {
            QFile(step.mid(6)).open(QIODevice::WriteOnly);
        } else if (step.startsWith(QLatin1String("wait "))) {
            QElapsedTimer waited;
            waited.start();
            while (!QFile::exists(step.mid(5)) && waited.elapsed() < 10000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            // What changed on disk with it settles and is taken in.
            QElapsedTimer settle;
            settle.start();
            while (settle.elapsed() < 500)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        } else if (step == QLatin1String("hold")) {
            say(QStringLiteral("holding"));
            for (;;)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }
    say(QStringLiteral("done"));
    window.reject();
}

class DriveWhenShown : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* shown = qobject_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && shown && shown->isExposed() && !started_ &&
            mainWindow()) {
            started_ = true;
            QTimer::singleShot(0, this, [] {
                if (LauncherWindow* window = mainWindow())
                    runSteps(*window);
            });
        }
        return false;
    }

private:
    bool started_ = false;
};

void installDriver() {
    setMessageBoxHandler(sayBox);
    setQuestionHandler([](const MessageBoxRecord& record) {
        sayBox(record);
        return qEnvironmentVariable("VELK_DRIVE_ANSWER") == QLatin1String("1");
    });
    setChooserHandler([](const ChooserRequest&) -> std::optional<QString> {
        static QStringList answers =
            qEnvironmentVariable("VELK_DRIVE_CHOOSE").split(QLatin1Char('|'), Qt::SkipEmptyParts);
        if (answers.isEmpty())
            return std::nullopt;
        return answers.takeFirst();
    });
    QCoreApplication::instance()->installEventFilter(
        new DriveWhenShown(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installDriver)
