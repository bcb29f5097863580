// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings history window over the main window: opened from the
// keyboard and the ROM list's menu, its restore, copy and reset shown at once
// in the main window's controls and written by the next GO! alone.

#include "modal_watch.h"
#include "ui_fixture.h"

#include "res/resource_ids.h"
#include "ui/layer/list_box.h"
#include "ui/layer/selector.h"
#include "ui/settings_history_window.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

namespace {

// Opens the window with Ctrl+H and runs act in it, while exec() runs.
void inHistoryWindow(LauncherWindow& dlg, const std::function<void(SettingsHistoryWindow&)>& act) {
    bool ran = false;
    whenModalOpens([&](QWidget* modal) {
        auto* window = qobject_cast<SettingsHistoryWindow*>(modal);
        QVERIFY(window);
        // Its keys go to it once it is the active window.
        QVERIFY(QTest::qWaitForWindowActive(window));
        act(*window);
        ran = true;
        QTest::keyClick(window, Qt::Key_Escape);
    });
    QTest::keyClick(&dlg, Qt::Key_H, Qt::ControlModifier);
    QVERIFY(ran);
}

// A button pressed from the keyboard: Tab until it has the focus, then Space.
void pressByKeyboard(QWidget& window, QPushButton* button) {
    for (int tab = 0; tab < 12 && QApplication::focusWidget() != button; ++tab)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window,
                        Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button);
    QTest::keyClick(button, Qt::Key_Space);
}

QStringList shown(const ListBox& list) {
    QStringList texts;
    for (const QByteArray& item : itemsOf(list))
        texts << QString::fromUtf8(item);
    return texts;
}

} // namespace

class SettingsHistoryWindowTest : public QObject {
    Q_OBJECT

private slots:
    void restoreShowsAtOnceAndNextGoWritesIt_data();
    void restoreShowsAtOnceAndNextGoWritesIt();
    void emulatorChangeShownAfterItsEnd();
    void copyAndResetFromTheWindow();
    void contextMenuOpensIt();
};

void SettingsHistoryWindowTest::restoreShowsAtOnceAndNextGoWritesIt_data() {
    QTest::addColumn<bool>("go");
    QTest::newRow("then GO!") << true;
    QTest::newRow("then Cancel") << false;
}

void SettingsHistoryWindowTest::restoreShowsAtOnceAndNextGoWritesIt() {
    QFETCH(bool, go);
    UiFixture fx;
    const QString record = fx.standinRecord();
    StartedWindow s(fx);
    chooseStandin(fx, *s.dlg);
    pickItem(*s.dlg->listBox(ResId::RomList), "one.jag");
    fx.boxes.clear();
    Selector* width = s.dlg->selector(ResId::Width);
    for (const QByteArray value : {"640\n", "800\n"}) {
        pickItem(*width, value);
        QVERIFY(goAndRecord(*s.dlg, record).found);
    }
    const QByteArray config = fx.read("vx.ini");
    const QByteArray profile = fx.read("VELKcfg/one.pti");

    inHistoryWindow(*s.dlg, [&](SettingsHistoryWindow& window) {
        ListBox* versions = window.listBox(ResId::HistoryVersions);
        // Newest first: the 640 of the first GO!, then the 320 one.jag began with.
        QCOMPARE(versions->count(), 2);
        QVERIFY2(shown(*versions).at(0).endsWith(QStringLiteral("used until then")),
                 qPrintable(shown(*versions).join('|')));
        QCOMPARE(shown(*window.listBox(ResId::HistoryDifferences)),
                 QStringList{QStringLiteral("Width 800 \u2192 640")});
        clickItem(*versions, 1);
        QCOMPARE(shown(*window.listBox(ResId::HistoryDifferences)),
                 QStringList{QStringLiteral("Width 800 \u2192 320")});
        clickItem(*versions, 0);
        pressByKeyboard(window, window.button(ResId::HistoryRestore));
        // The main window shows it while the history window is still open.
        QCOMPARE(currentText(*width), QByteArray("640\n"));
        // The restore is undoable: what it replaced is offered first.
        QCOMPARE(versions->count(), 3);
        QCOMPARE(shown(*window.listBox(ResId::HistoryDifferences)),
                 QStringList{QStringLiteral("Width 640 \u2192 800")});
    });
    QCOMPARE(currentText(*width), QByteArray("640\n"));
    QCOMPARE(fx.read("vx.ini"), config);
    QCOMPARE(fx.read("VELKcfg/one.pti"), profile);
    if (go) {
        const StandinRecord started = goAndRecord(*s.dlg, record);
        QVERIFY(started.found);
        QCOMPARE(configValue(started.ini, "width"), QByteArray("640"));
        QCOMPARE(configValue(fx.read("VELKcfg/one.pti"), "width"), QByteArray("640"));
    } else {
        QTest::mouseClick(s.dlg->button(ResId::Cancel), Qt::LeftButton);
        QCOMPARE(fx.read("vx.ini"), config);
        QCOMPARE(fx.read("VELKcfg/one.pti"), profile);
    }
    QCOMPARE(fx.boxes, QStringList());
}

void SettingsHistoryWindowTest::emulatorChangeShownAfterItsEnd() {
    UiFixture fx;
    const QString record = fx.standinRecord();
    StartedWindow s(fx);
    chooseStandin(fx, *s.dlg);
    pickItem(*s.dlg->listBox(ResId::RomList), "one.jag");
    pickItem(*s.dlg->selector(ResId::Width), "640\n");
    qputenv("VELK_STANDIN_SAVE", "sound 0;width 800");
    const bool started = goAndRecord(*s.dlg, record).found;
    qunsetenv("VELK_STANDIN_SAVE");
    QVERIFY(started);
    // The window sees what the emulator saved at its end (perhaps already
    // while GO! waited for the stand-in's record).
    QTRY_COMPARE_WITH_TIMEOUT(currentText(*s.dlg->selector(ResId::Width)), QByteArray("800\n"),
                              15000);

    inHistoryWindow(*s.dlg, [&](SettingsHistoryWindow& window) {
        const QStringList versions = shown(*window.listBox(ResId::HistoryVersions));
        QVERIFY2(!versions.isEmpty() && versions.first().endsWith(QStringLiteral(
                                            "the emulator changed Sound 1 \u2192 0 and Width 640 "
                                            "\u2192 800 at its exit")),
                 qPrintable(versions.join('|')));
        // Bringing it back undoes the emulator's change.
        QCOMPARE(shown(*window.listBox(ResId::HistoryDifferences)),
                 (QStringList{QStringLiteral("Sound 0 \u2192 1"),
                              QStringLiteral("Width 800 \u2192 640")}));
    });
}

void SettingsHistoryWindowTest::copyAndResetFromTheWindow() {
    UiFixture fx;
    StartedWindow s(fx);
    ListBox* roms = s.dlg->listBox(ResId::RomList);
    Selector* width = s.dlg->selector(ResId::Width);
    pickItem(*roms, "two.jag");
    pickItem(*width, "800\n");
    pickItem(*roms, "one.jag");
    pickItem(*width, "640\n");
    fx.boxes.clear();
    const QByteArray config = fx.read("vx.ini");

    inHistoryWindow(*s.dlg, [&](SettingsHistoryWindow& window) {
        ListBox* games = window.listBox(ResId::HistoryGames);
        // The ROM list shows no zipped images: three.zip is not among them.
        QCOMPARE(itemsOf(*games), QList<QByteArray>{"two.jag"});
        pickItem(*games, "two.jag");
        pressByKeyboard(window, window.button(ResId::HistoryCopy));
        QCOMPARE(currentText(*width), QByteArray("800\n"));
        pressByKeyboard(window, window.button(ResId::HistoryReset));
        QCOMPARE(currentText(*width), QByteArray("320\n"));
    });
    QCOMPARE(fx.read("vx.ini"), config);
    QCOMPARE(fx.boxes, QStringList());
}

void SettingsHistoryWindowTest::contextMenuOpensIt() {
    UiFixture fx;
    StartedWindow s(fx);
    ListBox* roms = s.dlg->listBox(ResId::RomList);
    pickItem(*roms, "one.jag");
    fx.boxes.clear();
    bool opened = false;
    whenModalOpens([&](QWidget* modal) {
        opened = qobject_cast<SettingsHistoryWindow*>(modal) != nullptr;
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    // The list's menu, as the Menu key or the right button opens it; Enter takes its item.
    QTimer::singleShot(0, [] {
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QStringList texts;
        for (const QAction* action : menu->actions())
            texts << action->text();
        QCOMPARE(texts, (QStringList{QStringLiteral("Favourite"),
                                     QStringLiteral("Settings &history...")}));
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(4, 4),
                              roms->viewport()->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(roms, &menuKey);
    QTRY_VERIFY(opened);
}

QTEST_MAIN(SettingsHistoryWindowTest)
#include "settings_history_window_test.moc"
