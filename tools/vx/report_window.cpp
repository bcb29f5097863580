// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/vx/report_window.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

// Builds the whole window in the constructor, turning the report into text once, so a later change
// to the StartReport or to the file on disk does not show.
ReportWindow::ReportWindow(const StartReport& report, QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("vx - stand-in emulator"));

    auto* note = new QLabel(
        QStringLiteral("This is not an emulator. It shows what the launcher handed over."), this);
    note->setWordWrap(true);

    auto* text = new QPlainTextEdit(startReportText(report), this);
    text->setReadOnly(true);
    // A wrapped line could pass for two arguments or two ini lines, so long ones scroll sideways
    // instead.
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // vx.ini lines up its values on tab stops every eight columns.
    text->setTabStopDistance(QFontMetricsF(text->font()).horizontalAdvance(QLatin1Char(' ')) * 8);
    text->setAccessibleName(QStringLiteral("What the launcher handed over"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so its click arrives as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    // Only the text has a stretch factor, so it takes the extra height.
    layout->addWidget(text, 1);
    layout->addWidget(buttons);
    resize(640, 480);
}
