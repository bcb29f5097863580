// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/about_box.h"

#include "res/dialog_templates.h"

AboutBox::AboutBox(QWidget* parent) : TemplateDialog(aboutBoxTemplate(), parent) {}
