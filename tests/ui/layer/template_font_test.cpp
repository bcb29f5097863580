// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The templates' font: the names that stand for the system's dialog font
// give the application's font, at the template's size; another family is
// used where the system has it.

#include "ui/layer/template_font.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QSysInfo>
#include <QTest>

class TemplateFontTest : public QObject {
    Q_OBJECT

private slots:
    void systemDialogFont_data() {
        QTest::addColumn<QString>("family");
        // Wine and Windows have a bitmap "MS Sans Serif" that shows serif.
        QTest::newRow("MS Sans Serif") << "MS Sans Serif";
        QTest::newRow("MS Shell Dlg") << "MS Shell Dlg";
        QTest::newRow("MS Shell Dlg 2") << "MS Shell Dlg 2";
        QTest::newRow("no such family") << "No Such Font Family";
    }

    void systemDialogFont() {
        QFETCH(QString, family);
        const QFont font = templateFont(family.toLatin1().constData(), 8);
        QCOMPARE(font.pointSize(), 8);
        QVERIFY(!font.family().startsWith("MS "));
        // On Windows a face asked for is shown, not a fallback for it: wine
        // shows a serif face for "MS Shell Dlg", the toolkit's own default.
        // Elsewhere the desktop's font is asked for by the name it has there.
        if (QSysInfo::productType() == QLatin1String("windows"))
            QVERIFY2(font.families().contains(QFontInfo(font).family()),
                     qPrintable(QFontInfo(font).family() + " for " + font.families().join(", ")));
        else
            QCOMPARE(font.family(), QApplication::font().family());
    }

    // Message boxes and windows without a template show the dialog face too.
    void applicationFontIsTheDialogFont() {
        useSystemDialogFont();
        const QFont font = QApplication::font();
        QMessageBox box;
        box.setText(QStringLiteral("VELK"));
        const QLabel* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(text);
        QCOMPARE(QFontInfo(text->font()).family(), QFontInfo(font).family());
        if (QSysInfo::productType() == QLatin1String("windows"))
            QVERIFY2(font.families().contains(QFontInfo(font).family()),
                     qPrintable(QFontInfo(font).family() + " for " + font.families().join(", ")));
    }

    void otherFamilyIsKept() {
        QString other;
        for (const QString& family : QFontDatabase::families()) {
            if (family != QApplication::font().family() && !family.startsWith("MS ")) {
                other = family;
                break;
            }
        }
        if (other.isEmpty())
            QSKIP("the system has only one font family here");
        QCOMPARE(templateFont(other.toLatin1().constData(), 0).family(), other);
        QCOMPARE(templateFont(other.toLatin1().constData(), 0).pointSize(),
                 QApplication::font().pointSize());
    }
};

QTEST_MAIN(TemplateFontTest)
#include "template_font_test.moc"
