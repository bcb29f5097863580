// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layer/template_font.h"
#include "ui/layer/template_font_platform.h"

#include <QApplication>
#include <QByteArray>
#include <QFont>
#include <QFontDatabase>

#include <windows.h>

namespace {

// The face the system shows for a logical one ("MS Shell Dlg" is Tahoma),
// or the face itself where it is no logical one.
QString substituteOf(const QString& face) {
    wchar_t substitute[LF_FACESIZE + 16] = {};
    DWORD size = sizeof substitute;
    if (RegGetValueW(HKEY_LOCAL_MACHINE,
                     L"Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes",
                     reinterpret_cast<const wchar_t*>(face.utf16()), RRF_RT_REG_SZ, nullptr,
                     substitute, &size) != ERROR_SUCCESS)
        return face;
    // An entry may name a character set after a comma ("Tahoma,0").
    const QString found = QString::fromWCharArray(substitute).section(QLatin1Char(','), 0, 0);
    return found.isEmpty() ? face : found;
}

// Makes the system's face known to the toolkit where its font list lacks it
// (under wine, whose own fonts, Tahoma among them, it does not see): the
// system hands over the face's file, which is added for this run.
void addSystemFace(const QString& face) {
    if (face.isEmpty() || face.size() >= LF_FACESIZE || QFontDatabase::hasFamily(face))
        return;
    const HDC dc = CreateCompatibleDC(nullptr);
    if (!dc)
        return;
    LOGFONTW wanted = {};
    wanted.lfHeight = -11;
    wanted.lfCharSet = DEFAULT_CHARSET;
    face.toWCharArray(wanted.lfFaceName);
    const HFONT font = CreateFontIndirectW(&wanted);
    const HGDIOBJ before = font ? SelectObject(dc, font) : nullptr;
    wchar_t chosen[LF_FACESIZE] = {};
    if (font && GetTextFaceW(dc, LF_FACESIZE, chosen) > 0 &&
        face.compare(QString::fromWCharArray(chosen), Qt::CaseInsensitive) == 0) {
        const DWORD size = GetFontData(dc, 0, 0, nullptr, 0);
        if (size != GDI_ERROR && size > 0) {
            QByteArray data(qsizetype(size), Qt::Uninitialized);
            if (GetFontData(dc, 0, 0, data.data(), size) == size)
                QFontDatabase::addApplicationFontFromData(data);
        }
    }
    if (before)
        SelectObject(dc, before);
    if (font)
        DeleteObject(font);
    DeleteDC(dc);
}

} // namespace

// The face of the system's message and dialog texts: Segoe UI on Windows 10
// and 11; under wine the logical "MS Shell Dlg", which stands for Tahoma. The
// toolkit takes "MS Shell Dlg" as it stands, which wine shows in a serif face.
// Under wine the toolkit finds only the Unix side's fonts, not wine's own
// Tahoma: sans-serif faces of similar width follow, the Unix ones last.
QStringList systemDialogFamilies() {
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof metrics;
    const bool known =
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0) &&
        metrics.lfMessageFont.lfFaceName[0] != L'\0';
    const QString face =
        substituteOf(known ? QString::fromWCharArray(metrics.lfMessageFont.lfFaceName)
                           : QApplication::font().family());
    static const bool added = (addSystemFace(face), true);
    Q_UNUSED(added);
    QStringList families{face};
    for (const char* standIn : {"Segoe UI", "Tahoma", "DejaVu Sans Condensed", "Arial",
                                "Liberation Sans", "Nimbus Sans"}) {
        if (!families.contains(QLatin1String(standIn)))
            families << QLatin1String(standIn);
    }
    return families;
}

void useSystemDialogFont() {
    QFont font = QApplication::font();
    font.setFamilies(systemDialogFamilies());
    // Also drops the toolkit's fonts per kind of widget (the message box's
    // among them), which name the logical face too.
    QApplication::setFont(font);
}
