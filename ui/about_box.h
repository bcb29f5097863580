// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/layer/template_dialog.h"

// The About box: the program's name and version and a credit line. Enter,
// Escape and the close box end it. Run it with exec(); it is made anew for
// each opening.
class AboutBox : public TemplateDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);
};
