// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows in German: the templates' texts, the window's own, the
// services' messages in its boxes, the resources' About box, and Qt's own
// words, all from one translator installed before the first window.

#include "ui_fixture.h"

#include "res/resource_ids.h"
#include "res/version.h"
#include "services/language.h"
#include "ui/about_box.h"
#include "ui/layer/list_filter_field.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(useLanguage(QStringLiteral("de_DE")), QStringLiteral("de")); }

    void mainWindowInGerman() {
        UiFixture fx;
        StartedWindow s(fx);
        LauncherWindow& dlg = *s.dlg;
        QCOMPARE(dlg.button(ResId::Rescan)->text(), QStringLiteral("Neu einlesen"));
        QCOMPARE(dlg.checkBox(ResId::Fullscreen)->text(), QStringLiteral("Vollbild"));
        // A name stays as it is.
        QCOMPARE(dlg.button(ResId::Go)->text(), QStringLiteral("GO!"));
        QCOMPARE(dlg.romFilter()->placeholderText(),
                 QStringLiteral("Filter: Wörter eines Namens tippen (Strg+F)"));
        QCOMPARE(dlg.label(ResId::StatusLine)->text(), QStringLiteral("2 ROMs gefunden"));
        fx.boxes.clear();
        dlg.button(ResId::Go)->click();
        QCOMPARE(fx.boxes, QStringList{box("Fehler", "Bitte ein ROM-Abbild wählen")});
    }

    void aboutBoxInGerman() {
        AboutBox box;
        QCOMPARE(box.windowTitle(), QStringLiteral("Über VELK"));
        QCOMPARE(box.label(ResId::AboutVersionText)->text(),
                 QStringLiteral("Galedrift Front-End Version " VELK_VERSION_STRING));
        QCOMPARE(box.label(ResId::AboutCreditText)->text(), QStringLiteral("Ein Starter für VX"));
    }

    // The choosers' and boxes' own buttons come from Qt's translation.
    void qtsOwnWordsInGerman() {
#ifdef Q_OS_WIN
        QSKIP("Qt's translations lie beside the packaged program alone (test_package.sh)");
#endif
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 QStringLiteral("Abbrechen"));
    }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
