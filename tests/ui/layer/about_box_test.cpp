// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "modal_watch.h"
#include "res/resource_ids.h"
#include "res/version.h"
#include "ui/about_box.h"
#include "ui/app_icon.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Checks the About box and the application icon with Qt Test. Texts, buttons and window flags are
// read from a box that is never shown, while each way of ending it is tried on a box running
// modally over a shown owner. Since exec() blocks, the key press or close is handed to
// whenModalOpens before it, and the dialog's result is compared with the data row's.
class AboutBoxTest : public QObject {
    Q_OBJECT

private slots:
    void showsItsTexts() {
        AboutBox box;
        QCOMPARE(box.windowTitle(), QStringLiteral("About VELK"));
        // The same version as --version and the Windows resource.
        QCOMPARE(box.label(ResId::AboutVersionText)->text(),
                 QStringLiteral("Galedrift Front-End version " VELK_VERSION_STRING));
        QVERIFY(!box.label(ResId::AboutCreditText)->text().isEmpty());
        // With no push button, the box can be ended only by the keyboard or the window's close
        // box, the ways tried below.
        QVERIFY(box.findChildren<QPushButton*>().isEmpty());
        QVERIFY(!(box.windowFlags() & Qt::WindowMinimizeButtonHint));
    }

    void endsOnEnterEscapeAndClose_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::newRow("Enter") << "enter" << int(QDialog::Accepted);
        QTest::newRow("Escape") << "escape" << int(QDialog::Rejected);
        // QDialog turns the closing of a visible dialog into reject(), so this ends as Escape
        // does.
        QTest::newRow("close box") << "close" << int(QDialog::Rejected);
    }
    void endsOnEnterEscapeAndClose() {
        QFETCH(QString, how);
        QFETCH(int, result);
        QWidget owner;
        owner.show();
        AboutBox box(&owner);
        whenModalOpens([how](QWidget* modal) {
            if (how == QLatin1String("enter"))
                QTest::keyClick(modal, Qt::Key_Return);
            else if (how == QLatin1String("escape"))
                QTest::keyClick(modal, Qt::Key_Escape);
            else
                modal->close();
        });
        // Should the box ignore the key, this ends it and the result tells.
        QTimer::singleShot(5000, &box, [&box] { box.done(-1); });
        // The timer's -1 is neither Accepted (1) nor Rejected (0), so a box that ignored its input
        // fails in every row instead of hanging the test.
        QCOMPARE(box.exec(), result);
    }

    void iconHasItsSizes() {
        const QIcon icon = loadAppIcon();
        QVERIFY(!icon.isNull());
        // pixmap() can scale a larger image down, so only this list shows that each size is really
        // there.
        const QList<QSize> sizes = icon.availableSizes();
        for (int size : {16, 32, 48, 256})
            QVERIFY(sizes.contains(QSize(size, size)));
        QCOMPARE(icon.pixmap(QSize(32, 32)).size(), QSize(32, 32));
    }
};

QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
