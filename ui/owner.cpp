/*
 * Keeps a shared window pointer, null unless captureOwner found an active window.
 */
#include "ui/owner.h"

#include <QApplication>

QWidget* g_hOwner = nullptr;

void captureOwner() {
    g_hOwner = QApplication::activeWindow();
}
