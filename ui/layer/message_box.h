// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

class QWidget;

struct MessageBoxRecord {
    QWidget* owner;
    QString text;
    QString caption;
};

// A modal box with the text, the caption and a single OK button, no icon.
// owner nullptr gives an application-modal box without an owner.
void showMessageBox(QWidget* owner, const QString& text, const QString& caption);

// A modal box as above with two buttons: acceptText, the default, and
// "Cancel". True when the user took acceptText; Escape and the close box cancel.
bool askInMessageBox(QWidget* owner, const QString& text, const QString& caption,
                     const QString& acceptText);

// Test seams: while a handler is installed, boxes go to it instead of the
// screen; a question's handler gives the answer.
void setMessageBoxHandler(std::function<void(const MessageBoxRecord&)> handler);
void setQuestionHandler(std::function<bool(const MessageBoxRecord&)> handler);
