// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// How a program was started, as the stand-in emulator shows it.
struct StartReport {
    QStringList arguments;    // after the program name, one entry per argument
    QString workingDirectory; // absolute
    QString iniPath;          // <working directory>/vx.ini
    bool iniFound = false;
    QByteArray ini; // its bytes, when found
};

// Gathers the report: the arguments as given and the vx.ini of workingDirectory.
StartReport gatherStartReport(const QStringList& arguments, const QString& workingDirectory);

// The report as text for a person: each argument on a line of its own, the
// working directory, then where vx.ini was found and its lines.
QString startReportText(const StartReport& report);
