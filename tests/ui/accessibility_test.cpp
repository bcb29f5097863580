// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader finds in the windows: a name on every control, the one
// the platform would derive, on the object that takes the focus.

#include "modal_watch.h"
#include "ui_fixture.h"

#include "res/resource_ids.h"
#include "ui/about_box.h"
#include "ui/controller_window.h"
#include "ui/layer/choosers.h"
#include "ui/layer/message_box.h"
#include "ui/layer/selector.h"
#include "ui/rom_list/rom_list_panel.h"
#include "ui/settings_history_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

QString nameOf(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

QString problemWith(const QString& name) {
    if (name.isEmpty())
        return QStringLiteral("no name");
    if (name.contains(QLatin1Char('\n')) || name.contains(QLatin1Char('\r')))
        return QStringLiteral("a line break in \"%1\"").arg(name);
    if (name.contains(QLatin1Char('&')))
        return QStringLiteral("a mnemonic marker in \"%1\"").arg(name);
    return QString();
}

// A window built from its template, initialised and shown.
struct OpenWindow {
    explicit OpenWindow(const QString& which) {
        if (which == QLatin1String("main")) {
            main = std::make_unique<StartedWindow>(fx);
            dlg = main->dlg.get();
        } else if (which == QLatin1String("about")) {
            about = std::make_unique<AboutBox>();
            about->show();
            if (!QTest::qWaitForWindowExposed(about.get()))
                qFatal("About box not shown");
            dlg = about.get();
        } else if (which == QLatin1String("history")) {
            main = std::make_unique<StartedWindow>(fx);
            pickItem(*main->dlg->listBox(ResId::RomList), "one.jag");
            fx.boxes.clear();
            history = std::make_unique<SettingsHistoryWindow>(
                main->app.session, QList<QByteArray>{"one.jag", "two.jag", "three.zip"});
            history->show();
            if (!QTest::qWaitForWindowActive(history.get()))
                qFatal("settings history window not shown");
            dlg = history.get();
        } else {
            fx.writeOptionLists();
            controller = std::make_unique<ControllerWindow>(settings, nullptr);
            controller->show();
            if (!QTest::qWaitForWindowActive(controller.get()))
                qFatal("controller window not shown");
            dlg = controller.get();
        }
    }

    UiFixture fx;
    std::unique_ptr<StartedWindow> main;
    EmulatorSettings settings;
    std::unique_ptr<ControllerWindow> controller;
    std::unique_ptr<AboutBox> about;
    std::unique_ptr<SettingsHistoryWindow> history;
    TemplateDialog* dlg = nullptr;
};

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void everyControlIsNamed_data();
    void everyControlIsNamed();
    void namesAreThePlatforms_data();
    void namesAreThePlatforms();
    void captionFollowsItsLabel();
    void romListControlsAreNamed_data();
    void romListControlsAreNamed();
    void focusLandsOnTheNamedObject_data();
    void focusLandsOnTheNamedObject();
    void messageBoxShowsCaptionAndText();
    void choosersNameTheirControls_data();
    void choosersNameTheirControls();
};

void AccessibilityTest::everyControlIsNamed_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("controls");
    QTest::newRow("main window") << QStringLiteral("main") << 41;
    QTest::newRow("controller window") << QStringLiteral("controller") << 60;
    QTest::newRow("About box") << QStringLiteral("about") << 2;
    QTest::newRow("settings history window") << QStringLiteral("history") << 10;
}

// Walks the window's accessible children, as a screen reader's review does,
// and sees every control of the template among them.
void AccessibilityTest::everyControlIsNamed() {
    QFETCH(QString, window);
    QFETCH(int, controls);
    OpenWindow open(window);

    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(open.dlg);
    QVERIFY(root);
    QCOMPARE(root->text(QAccessible::Name),
             QString::fromLatin1(open.dlg->dialogTemplate().caption));
    // Down to the controls: a window that may scroll holds them in a
    // scrolling pane, which (like its scroll bars) is announced by its role.
    // A control's own parts (a list's rows) are its content, not controls.
    QSet<QObject*> walked;
    QList<QAccessibleInterface*> pending{root};
    while (!pending.isEmpty()) {
        QAccessibleInterface* node = pending.takeFirst();
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            QVERIFY(child);
            QObject* object = child->object();
            if (!object)
                continue;
            walked.insert(object);
            const QAccessible::Role role = child->role();
            if (role == QAccessible::ScrollBar)
                continue;
            if (role == QAccessible::Pane || role == QAccessible::Client) {
                pending << child;
                continue;
            }
            const QString problem = problemWith(child->text(QAccessible::Name));
            QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("%1 (%2): %3")
                                                       .arg(object->objectName())
                                                       .arg(object->metaObject()->className())
                                                       .arg(problem)));
        }
    }

    const std::size_t rows = open.dlg->dialogTemplate().controls.size();
    QCOMPARE(rows, std::size_t(controls));
    for (std::size_t row = 0; row < rows; ++row)
        QVERIFY2(walked.contains(open.dlg->controlAt(int(row))), qPrintable(QString::number(row)));

    // A selector's arrows are buttons of their own.
    for (Selector* selector : open.dlg->findChildren<Selector*>()) {
        QCOMPARE(problemWith(nameOf(selector->upArrow())), QString());
        QCOMPARE(problemWith(nameOf(selector->downArrow())), QString());
    }
}

void AccessibilityTest::namesAreThePlatforms_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    auto row = [](const char* tag, const char* window, int id, const char* name) {
        QTest::newRow(tag) << QString::fromLatin1(window) << id << QString::fromLatin1(name);
    };
    row("executable field", "main", ResId::ExePathField,
        "Please select emulator executable file \"vx.exe\"");
    row("ROM directory field", "main", ResId::RomDirField, "Choose ROM directory");
    row("EEPROM field", "main", ResId::EepromField, "Choose Eprom directory");
    row("boot ROM field", "main", ResId::BootromField,
        "Choose bootrom (only choose if you have a Jaguar boot rom image)");
    row("ROM list", "main", ResId::RomList, "Choose ROM image to play");
    row("frequency", "main", ResId::Frequency, "Frequency");
    row("buffer size", "main", ResId::BufferSize, "Buffer Size");
    row("latency", "main", ResId::Latency, "Latency");
    row("width", "main", ResId::Width, "Width");
    row("height", "main", ResId::Height, "Height");
    row("wrapped button", "main", ResId::ChooseExecutable, "Choose executable");
    row("wrapped check box", "main", ResId::SettingsPerGame, "Settings per game");
    row("blank kept", "main", ResId::IncludeZipped, "include zipped roms ");
    row("pad up", "controller", ResId::PadUp, "UP");
    row("pad A", "controller", ResId::PadA, "A");
    row("pad pause", "controller", ResId::PadPause, "Pause");
    row("pad 1", "controller", ResId::Pad1, "1");
    row("pad 5", "controller", ResId::Pad5, "5");
    row("pad 0", "controller", ResId::Pad0, "0");
    row("history versions", "history", ResId::HistoryVersions, "Earlier settings of one.jag:");
    row("history differences", "history", ResId::HistoryDifferences,
        "What bringing it back changes:");
    row("history games", "history", ResId::HistoryGames, "Copy from another game:");
    row("history restore", "history", ResId::HistoryRestore, "Restore");
    row("history reset", "history", ResId::HistoryReset, "Reset to shared settings");
}

void AccessibilityTest::namesAreThePlatforms() {
    QFETCH(QString, window);
    QFETCH(int, id);
    QFETCH(QString, name);
    OpenWindow open(window);
    QWidget* control = open.dlg->control(id);
    QVERIFY(control);
    QCOMPARE(nameOf(control), name);
    // A wrapped text shows broken into lines; its name stays on one.
    if (auto* button = qobject_cast<QAbstractButton*>(control);
        button && (id == ResId::ChooseExecutable || id == ResId::SettingsPerGame))
        QVERIFY(button->text().contains(QLatin1Char('\n')));
}

// A name derived from a label changes with the label, and the markers in a
// button's text never reach the name.
void AccessibilityTest::captionFollowsItsLabel() {
    static const DialogTemplate tmpl{
        7,
        "Fixture",
        200,
        80,
        nullptr,
        8,
        false,
        {
            {10, ControlKind::Label, "&Speed", 4, 4, 40, 8, StyleNone},
            {11, ControlKind::Selector, "", 50, 4, 60, 11, TabStop},
            {12, ControlKind::PushButton, "Fish && &Chips", 4, 20, 60, 14, TabStop},
            {13, ControlKind::CheckBox, "R&&D", 4, 40, 60, 10, TabStop | NoPrefix},
            {14, ControlKind::EditField, "", 120, 60, 60, 12, StyleNone},
        },
    };
    TemplateDialog dialog(tmpl);
    QCOMPARE(nameOf(dialog.control(11)), QStringLiteral("Speed"));
    QCOMPARE(nameOf(dialog.control(12)), QStringLiteral("Fish & Chips"));
    QCOMPARE(nameOf(dialog.control(13)), QStringLiteral("R&&D"));
    // Nothing beside the field: the nearest label before it names it.
    QCOMPARE(nameOf(dialog.control(14)), QStringLiteral("Speed"));
    dialog.setText(10, QStringLiteral("Rate"));
    QCOMPARE(nameOf(dialog.control(11)), QStringLiteral("Rate"));
    QCOMPARE(nameOf(dialog.control(14)), QStringLiteral("Rate"));
}

void AccessibilityTest::romListControlsAreNamed_data() {
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    // A combo box's name on Linux is its current item; its label says what it is.
    QTest::newRow("order") << QStringLiteral("romOrder") << QStringLiteral("Order:")
                           << int(Qt::Key_O);
    QTest::newRow("favourites only")
        << QStringLiteral("favouritesOnly") << QStringLiteral("Favourites only") << int(Qt::Key_F);
}

// The ROM list's order and view, laid over the list beside the template's
// controls: named or labelled, and reached with Alt and their underlined letter.
void AccessibilityTest::romListControlsAreNamed() {
    QFETCH(QString, object);
    QFETCH(QString, name);
    QFETCH(int, key);
    OpenWindow open(QStringLiteral("main"));
    auto* control = open.dlg->findChild<QWidget*>(object);
    QVERIFY(control);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    QStringList said{iface->text(QAccessible::Name)};
    for (const auto& [other, relation] : iface->relations(QAccessible::Label))
        said << other->text(QAccessible::Name);
    QVERIFY2(said.contains(name), qPrintable(said.join(QLatin1Char('|'))));
    QCOMPARE(problemWith(nameOf(control)), QString());
    open.dlg->button(ResId::Go)->setFocus();
    QTest::keyClick(open.dlg, Qt::Key(key), Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), control);
    // A favourite's star is told by its description; its name stays the game's.
    RomListPanel* roms = open.main->dlg->romList();
    pickItem(*roms->listBox(), "one.jag");
    roms->toggleFavourite();
    const QModelIndex row = roms->listBox()->model()->index(0, 0);
    QCOMPARE(row.data(Qt::AccessibleTextRole).toString(), QStringLiteral("one.jag"));
    QCOMPARE(row.data(Qt::AccessibleDescriptionRole).toString(), QStringLiteral("Favourite"));
}

void AccessibilityTest::focusLandsOnTheNamedObject_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << QStringLiteral("main");
    QTest::newRow("controller window") << QStringLiteral("controller");
    QTest::newRow("settings history window") << QStringLiteral("history");
}

// Tabbing through the window: the object that holds the focus, the one a
// screen reader asks for, carries the name itself; a selector does not hand
// the focus on to a nameless part of its own.
void AccessibilityTest::focusLandsOnTheNamedObject() {
    QFETCH(QString, window);
    OpenWindow open(window);

    QSet<QObject*> reached;
    for (int press = 0; press < 30; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QObject* focused = QGuiApplication::focusObject();
        QVERIFY(focused);
        reached.insert(focused);
        QCOMPARE(problemWith(nameOf(focused)), QString());
    }
    const QList<Selector*> selectors = open.dlg->findChildren<Selector*>();
    const bool history = window == QLatin1String("history");
    QCOMPARE(selectors.size(), window == QLatin1String("main") ? 5 : history ? 0 : 19);
    for (Selector* selector : selectors)
        QVERIFY(reached.contains(selector));
    // The history window's lists and buttons are each reached by the keyboard.
    if (history) {
        for (const int id : {ResId::HistoryVersions, ResId::HistoryDifferences, ResId::HistoryReset,
                             ResId::HistoryGames, ResId::HistoryCopy, ResId::HistoryClose})
            QVERIFY2(reached.contains(open.dlg->control(id)), qPrintable(QString::number(id)));
    }
}

void AccessibilityTest::messageBoxShowsCaptionAndText() {
    const QString text = QStringLiteral("Unable to open controler list\n 'controler.lst'");
    QString name, value;
    QStringList labels;
    whenModalOpens([&](QWidget* modal) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(modal);
        name = iface->text(QAccessible::Name);
        value = iface->text(QAccessible::Value);
        for (int i = 0; i < iface->childCount(); ++i) {
            if (iface->child(i)->role() == QAccessible::StaticText)
                labels << iface->child(i)->text(QAccessible::Name);
        }
        modal->close();
    });
    showMessageBox(nullptr, text, QStringLiteral("Warning"));
    QCOMPARE(name, QStringLiteral("Warning"));
    QCOMPARE(value, text);
    QVERIFY2(labels.contains(text), qPrintable(labels.join(QLatin1Char('|'))));
}

void AccessibilityTest::choosersNameTheirControls_data() {
    QTest::addColumn<bool>("file");
    QTest::newRow("file") << true;
    QTest::newRow("folder") << false;
}

// The choosers are the toolkit's own dialogs; whatever a user can reach in
// them is named too.
void AccessibilityTest::choosersNameTheirControls() {
    QFETCH(bool, file);
    const QString title = file ? QStringLiteral("Choose bootrom file (i.e. jagboot.rom)")
                               : QStringLiteral("Choose rom directory");
    QString windowName;
    QStringList problems;
    int reachable = 0;
    whenModalOpens([&](QWidget* modal) {
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(modal);
        windowName = root->text(QAccessible::Name);
        QList<QAccessibleInterface*> pending{root};
        while (!pending.isEmpty()) {
            QAccessibleInterface* iface = pending.takeFirst();
            const QAccessible::State state = iface->state();
            if (state.invisible)
                continue;
            if (state.focusable && iface->object()) {
                ++reachable;
                const QString problem = problemWith(iface->text(QAccessible::Name));
                if (!problem.isEmpty())
                    problems << iface->object()->objectName() + QStringLiteral(": ") + problem;
                // A combo box is named by its label where its name is not its
                // current text (on Windows).
                if (iface->role() == QAccessible::ComboBox &&
                    iface->relations(QAccessible::Label).isEmpty())
                    problems << iface->object()->objectName() + QStringLiteral(": no label");
            }
            // A list's items are named by their own text.
            if (iface->role() == QAccessible::List || iface->role() == QAccessible::Tree)
                continue;
            for (int i = 0; i < iface->childCount(); ++i)
                pending << iface->child(i);
        }
        modal->close();
    });
    // The chooser opens on the desktop; give it an empty home of its own.
    QTemporaryDir home;
    const QByteArray previousHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    if (file)
        chooseFile(nullptr, title, QStringLiteral("rom"), QStringLiteral("bootrom file"), 260);
    else
        chooseFolder(nullptr, title, 260);
    qputenv("HOME", previousHome);
    QCOMPARE(windowName, title);
    QVERIFY(reachable > 3);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
