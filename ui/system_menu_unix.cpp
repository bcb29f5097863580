/*
 * Stubs that leave the window untouched and match no native event.
 */
#include "ui/system_menu.h"

void appendAboutToSystemMenu(QWidget*) {}

bool isAboutSystemCommand(const QByteArray&, void*) {
    return false;
}
