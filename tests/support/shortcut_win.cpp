// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shortcut_win.h"

#include <QDir>

#include <windows.h>

#include <objbase.h>
#include <shlguid.h>
#include <shobjidl.h>

// Writes the link through COM: one shell link object takes the target, then saves itself through
// its IPersistFile interface. Any step that fails leaves the result false.
bool makeShortcut(const QString& link, const QString& target) {
    const HRESULT init = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    bool saved = false;
    IShellLinkW* shell = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void**>(&shell)))) {
        IPersistFile* file = nullptr;
        if (SUCCEEDED(shell->SetPath(QDir::toNativeSeparators(target).toStdWString().c_str())) &&
            SUCCEEDED(shell->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
            saved =
                SUCCEEDED(file->Save(QDir::toNativeSeparators(link).toStdWString().c_str(), TRUE));
            file->Release();
        }
        shell->Release();
    }
    // S_FALSE, for a thread already initialised, counts as success and needs its CoUninitialize
    // too. A failed call must not be balanced.
    if (SUCCEEDED(init))
        CoUninitialize();
    return saved;
}
