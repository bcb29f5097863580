// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/vx/start_report.h"

#include <QWidget>

// The stand-in's only window: a note that it is no emulator, then the report.
class ReportWindow : public QWidget {
    Q_OBJECT

public:
    explicit ReportWindow(const StartReport& report, QWidget* parent = nullptr);
};
