// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The made-up language of the layout tests: every text at least 40 % longer,
// with what code reads in it (arguments, mnemonic markers, line breaks, the
// blanks that end a line) as it was, so that a window shows in it as it
// would in a real translation.

#include "pseudo_translator.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QtTest>

class PseudoLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void keepsWhatCodeReads_data() {
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("pseudo");
        QTest::newRow("a word") << "Cancel" << QString::fromUtf8("Cäncél [ß]");
        QTest::newRow("one letter") << "A" << QString::fromUtf8("Ä [ß]");
        QTest::newRow("arguments") << "%1 of %n, %L2" << QString::fromUtf8("%1 öf %n, %L2 [ßçéñö]");
        QTest::newRow("mnemonic") << "&Earlier settings:"
                                  << QString::fromUtf8("&Eärlîér séttîngs: [ßçéñ]");
        QTest::newRow("an ampersand shown")
            << "Tom && Jerry" << QString::fromUtf8("Töm && Jérrÿ [ßç]");
        QTest::newRow("lines and a blank that ends one")
            << "Unable to open list\n 'controls.lst' "
            << QString::fromUtf8("Ünäblé tö öpén lîst [ßçéñö]\n 'cöntröls.lst' [ßçé] ");
        QTest::newRow("empty") << ""
                               << "";
    }

    void keepsWhatCodeReads() {
        QFETCH(QString, english);
        QFETCH(QString, pseudo);
        QCOMPARE(pseudoText(english), pseudo);
        const QRegularExpression read(QStringLiteral("%L?[0-9n]|&.|\n"));
        QStringList before;
        QStringList after;
        for (const auto& match : read.globalMatch(english))
            before << match.captured();
        for (const auto& match : read.globalMatch(pseudo))
            after << match.captured();
        QCOMPARE(after, before);
        // Each line 40 % longer as it shows: without its markers and the
        // blanks that end it.
        const auto shown = [](QString text) {
            return text.remove(QRegularExpression(QStringLiteral("&(?=.)| +$")));
        };
        for (const QString& line : english.split(QLatin1Char('\n'))) {
            if (!line.trimmed().isEmpty())
                QVERIFY(shown(pseudoText(line)).size() * 5 >= shown(line).size() * 7);
        }
    }

    // Installed, it answers every context, Qt's own too, and leaves the
    // arguments for arg() and the count.
    void answersEveryText() {
        PseudoTranslator pseudo;
        QVERIFY(QCoreApplication::installTranslator(&pseudo));
        QCOMPARE(QCoreApplication::translate("Templates", "GO!"), QString::fromUtf8("GÖ! [ß]"));
        QCOMPARE(QCoreApplication::translate("Messages", "%n game(s)", nullptr, 3),
                 QString::fromUtf8("3 gämé(s) [ßç]"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "OK"), QString::fromUtf8("ÖK [ß]"));
        QCoreApplication::removeTranslator(&pseudo);
        QCOMPARE(QCoreApplication::translate("Templates", "GO!"), QStringLiteral("GO!"));
    }
};

QTEST_GUILESS_MAIN(PseudoLanguageTest)
#include "pseudo_language_test.moc"
