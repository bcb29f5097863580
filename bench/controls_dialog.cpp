// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up benchmark's second baseline: what showing the main window
// costs in Qt alone. The main window's own template (its 41 controls, texts
// and fonts) and its icon, run modally as the launcher runs it, with none of
// its logic: nothing is read, scanned or stored.

#include "res/dialog_templates.h"
#include "ui/app_icon.h"
#include "ui/layer/template_dialog.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TemplateDialog dialog(mainWindowTemplate());
    dialog.setWindowIcon(loadAppIcon(48));
    dialog.exec();
    return 0;
}
