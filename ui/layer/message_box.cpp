// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layer/message_box.h"

#include <QIcon>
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

// A box wraps its text at blanks only: a word longer than a line (a path, a
// name of 200 characters) would make it wider than the screen. Such a word
// gets breaks of no width, after its separators and at least every 16
// characters, never inside a character of two UTF-16 units.
QString withLongWordsBreakable(const QString& text) {
    constexpr int kLongWord = 32;
    constexpr int kEvery = 16;
    const QChar zeroWidthSpace(0x200b);
    QString out;
    out.reserve(text.size() + text.size() / kEvery);
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype end = at;
        while (end < text.size() && !text.at(end).isSpace())
            ++end;
        if (end - at <= kLongWord) {
            out += QStringView(text).mid(at, end - at);
        } else {
            int sinceBreak = 0;
            for (qsizetype i = at; i < end; ++i) {
                const QChar c = text.at(i);
                out += c;
                ++sinceBreak;
                const bool separator = c == QLatin1Char('\\') || c == QLatin1Char('/') ||
                                       c == QLatin1Char('.') || c == QLatin1Char('_') ||
                                       c == QLatin1Char('-');
                if (i + 1 < end && !c.isHighSurrogate() && (separator || sinceBreak >= kEvery)) {
                    out += zeroWidthSpace;
                    sinceBreak = 0;
                }
            }
        }
        while (end < text.size() && text.at(end).isSpace())
            out += text.at(end++);
        at = end;
    }
    return out;
}

void setUpBox(QMessageBox& box, const QString& text, const QString& caption) {
    box.setWindowModality(Qt::ApplicationModal);
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(caption);
    box.setTextFormat(Qt::PlainText);
    box.setText(withLongWordsBreakable(text));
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
    QPushButton* cancel = box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(accept);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == accept;
}
