// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/system_menu.h"

#include "res/resource_ids.h"
#include "res/strings.h"

#include <QCoreApplication>
#include <QWidget>

#include <windows.h>

void appendAboutToSystemMenu(QWidget* window) {
    // FALSE asks for the window's own copy of the menu, which may be changed; TRUE would reset it
    // to the default.
    HMENU menu = GetSystemMenu(reinterpret_cast<HWND>(window->winId()), FALSE);
    if (!menu || !*ResString::AboutMenu)
        return;
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    const QString text = QCoreApplication::translate("Resources", ResString::AboutMenu);
    // The wide call takes the translated text as UTF-16, whatever the code page.
    AppendMenuW(menu, MF_STRING, UINT_PTR(ResId::AboutCommand),
                reinterpret_cast<const wchar_t*>(text.utf16()));
}

bool isAboutSystemCommand(const QByteArray& eventType, void* message) {
    // The pointer is read as a MSG only once the event type says it is one.
    if (eventType != "windows_generic_MSG")
        return false;
    const MSG* msg = static_cast<const MSG*>(message);
    // Windows uses the low four bits of the id itself: 0x0013 masked gives 0x0010, command 16.
    return msg->message == WM_SYSCOMMAND && (msg->wParam & 0xFFF0) == UINT_PTR(ResId::AboutCommand);
}
