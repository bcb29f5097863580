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

// Test seam: while a handler is installed, boxes go to it instead of the screen.
void setMessageBoxHandler(std::function<void(const MessageBoxRecord&)> handler);
