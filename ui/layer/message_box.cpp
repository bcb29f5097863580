// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layer/message_box.h"

#include "core/long_words.h"
#include "ui/layer/control_text.h"
#include "ui/texts.h"

#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace {

std::function<void(const MessageBoxRecord&)>& handler() {
    static std::function<void(const MessageBoxRecord&)> installed;
    return installed;
}

std::function<bool(const MessageBoxRecord&)>& questionHandler() {
    static std::function<bool(const MessageBoxRecord&)> installed;
    return installed;
}

void setUpBox(QMessageBox& box, const QString& text, const QString& caption) {
    box.setWindowModality(Qt::ApplicationModal);
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(caption);
    box.setTextFormat(Qt::PlainText);
    box.setText(withLongWordsBreakable(text));
    // An accent over a capital (Ä, É) may reach above the font's ascent, and
    // the label would cut it at its top edge: the label is given that room.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        const QMargins beyond = inkBeyondLines(QFontMetrics(label->font()), text);
        if (!beyond.isNull())
            label->setContentsMargins(beyond);
    }
}

// An owner not yet on screen (the main window while it initialises) would
// place the box over where it is going to be; the box then centres on the
// screen instead, as it does without an owner.
QWidget* shownOwner(QWidget* owner) {
    return (owner && owner->isVisible()) ? owner : nullptr;
}

} // namespace

void setQuestionHandler(std::function<bool(const MessageBoxRecord&)> replacement) {
    questionHandler() = std::move(replacement);
}

void setMessageBoxHandler(std::function<void(const MessageBoxRecord&)> replacement) {
    handler() = std::move(replacement);
}

void showMessageBox(QWidget* owner, const QString& text, const QString& caption) {
    if (handler()) {
        handler()({owner, text, caption});
        return;
    }
    QMessageBox box(shownOwner(owner));
    setUpBox(box, text, caption);
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    // Some styles decorate standard buttons with an icon; the box shows none.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}

bool askInMessageBox(QWidget* owner, const QString& text, const QString& caption,
                     const QString& acceptText) {
    if (questionHandler())
        return questionHandler()({owner, text, caption});
    QMessageBox box(shownOwner(owner));
    setUpBox(box, text, caption);
    QPushButton* accept = box.addButton(acceptText, QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(UiText::tr(UiText::Cancel), QMessageBox::RejectRole);
    box.setDefaultButton(accept);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == accept;
}
