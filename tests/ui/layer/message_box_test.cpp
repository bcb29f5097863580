// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "modal_watch.h"
#include "ui/layer/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProxyStyle>
#include <QScreen>
#include <QTest>

namespace {

// Desktop styles that put icons on dialog buttons; the box must still show none.
class ButtonIconsStyle : public QProxyStyle {
public:
    // Answers one hint itself and passes the rest to the wrapped style, so icons on buttons are
    // the sole difference from the usual look.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

// Each test registers a callback with whenModalOpens and then calls showMessageBox. The order
// matters: the call returns only once the box is closed, so the callback has to be waiting
// beforehand. It copies what it sees into locals, clicks OK to end the modal loop, and the checks
// run afterwards on the copies.
class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    // QApplication takes ownership of the style, so nothing here deletes it.
    void initTestCase() { QApplication::setStyle(new ButtonIconsStyle); }

    void realBoxShowsTextCaptionAndOneOk_data() {
        QTest::addColumn<bool>("withOwner");
        QTest::newRow("owned by a shown window") << true;
        QTest::newRow("without owner") << false;
    }
    void realBoxShowsTextCaptionAndOneOk() {
        QFETCH(bool, withOwner);
        QWidget owner;
        if (withOwner) {
            owner.show();
            QVERIFY(QTest::qWaitForWindowExposed(&owner));
        }
        // The "<b>" would vanish as a tag if the box guessed at rich text; the line break must
        // survive too.
        const QString text =
            QStringLiteral("Settings directory 'VELKcfg' not found...\nIt will be created. <b>");
        QString seenText, seenTitle;
        // These starting values all fail the checks below, so a callback that never ran cannot
        // pass.
        int buttons = -1;
        bool okButton = false, noIcon = false, plainOk = false, plainText = false, appModal = false;
        // Starts as the owner, so the row without one passes only if the callback really read a
        // null parent.
        QWidget* parent = &owner;
        whenModalOpens([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            // Closing a foreign modal lets its loop end; the test then fails on the starting
            // values instead of hanging.
            if (!box) {
                modal->close();
                return;
            }
            seenText = box->text();
            seenTitle = box->windowTitle();
            buttons = int(box->buttons().size());
            okButton = box->button(QMessageBox::Ok) != nullptr;
            noIcon = box->icon() == QMessageBox::NoIcon;
            plainOk = box->button(QMessageBox::Ok)->icon().isNull();
            plainText = box->textFormat() == Qt::PlainText;
            appModal = box->windowModality() == Qt::ApplicationModal;
            parent = box->parentWidget();
            box->button(QMessageBox::Ok)->click();
        });
        showMessageBox(withOwner ? &owner : nullptr, text, QStringLiteral("NOTICE"));

        QCOMPARE(seenText, text);
        QCOMPARE(seenTitle, QStringLiteral("NOTICE"));
        QCOMPARE(buttons, 1);
        QVERIFY(okButton);
        QVERIFY(noIcon);
        QVERIFY(plainOk);
        QVERIFY(plainText);
        QVERIFY(appModal);
        QCOMPARE(parent, withOwner ? &owner : nullptr);
    }

    // A name of 200 characters, a word the box cannot break at a blank,
    // wraps within the screen, every character of it shown.
    void longWordWrapsWithinTheScreen() {
        // The four-byte sequence is one character but two QChars, so a break put between them
        // would split it.
        const QString name = QString(100, QLatin1Char('x')) +
                             QString::fromUtf8("\xf0\x9f\x8e\xae") + QString(98, QLatin1Char('y')) +
                             QStringLiteral(".jag");
        const QString text =
            QStringLiteral("No ROM image '") + name + QStringLiteral("' in 'C:\\Games\\VX\\roms'.");
        QRect shown;
        QString seenText;
        whenModalOpens([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box) {
                modal->close();
                return;
            }
            // Read while the box is open; the frame counts towards the width.
            shown = box->frameGeometry();
            seenText = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        showMessageBox(nullptr, text, QStringLiteral("Error"));

        QVERIFY(!shown.isNull());
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // With 1920 pixels available, the box may be 960 + 100 = 1060 wide.
        QVERIFY2(shown.width() <= screen.width() / 2 + 100,
                 qPrintable(QStringLiteral("%1 wide on a screen %2 wide")
                                .arg(shown.width())
                                .arg(screen.width())));
        // Zero-width spaces give the box places to break the word without showing; with them taken
        // out, the text must be the one passed in.
        QCOMPARE(seenText.remove(QChar(0x200b)), text);
    }
};

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
