// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/vx/start_report.h"

#include "core/product_names.h"

#include <QDir>
#include <QFile>

// Collects the start data into a plain struct first and formats it in a second step, which reads
// no file and works from the stored bytes alone.
StartReport gatherStartReport(const QStringList& arguments, const QString& workingDirectory) {
    StartReport report;
    report.arguments = arguments;
    report.workingDirectory = QDir(workingDirectory).absolutePath();
    report.iniPath = QDir(report.workingDirectory).filePath(QStringLiteral(VELK_CONFIG_FILE));
    QFile ini(report.iniPath);
    if (ini.open(QIODevice::ReadOnly)) {
        // An empty file counts as found too and is reported with 0 bytes.
        report.iniFound = true;
        report.ini = ini.readAll();
    }
    return report;
}

QString startReportText(const StartReport& report) {
    // The count goes in before any argument is appended, so an argument containing %1 is shown
    // unchanged.
    QString text = QStringLiteral("Arguments (%1), one per line:\n").arg(report.arguments.size());
    // The brackets show where each argument begins and ends, blanks included.
    for (const QString& argument : report.arguments)
        text += QStringLiteral("  [") + argument + QStringLiteral("]\n");

    text += QStringLiteral("\nWorking directory:\n  ") +
            QDir::toNativeSeparators(report.workingDirectory) + QLatin1Char('\n');

    text += QStringLiteral("\nvx.ini:\n  ") + QDir::toNativeSeparators(report.iniPath);
    if (!report.iniFound)
        return text + QStringLiteral(" was not found.\n");
    // Counts the bytes as read, before decoding, so it can differ from the number of characters
    // shown.
    text += QStringLiteral(" (%1 bytes)\n\n").arg(report.ini.size());
    text += QString::fromLocal8Bit(report.ini);
    // After an empty ini the text already ends in a newline, so none is added.
    if (!text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    return text;
}
