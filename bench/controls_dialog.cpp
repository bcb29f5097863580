// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up benchmark's second baseline: what showing the main window
// costs in Qt alone. The main window's own template (its 41 controls, texts
// and fonts), the filter field over its ROM list (which the launcher adds to
// the template) and its icon, run modally as the launcher runs it, with none
// of its logic: nothing is read, scanned or stored.
//
//   bench_controls_dialog [--no-filter]
//
// --no-filter leaves the filter field out: the dialog as it was before the
// launcher had one, for comparison with older figures.

#include "res/dialog_templates.h"
#include "res/resource_ids.h"
#include "ui/app_icon.h"
#include "ui/layer/list_filter_field.h"
#include "ui/layer/template_dialog.h"
#include "ui/texts.h"

#include <QApplication>

#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool withFilter = !(argc > 1 && std::strcmp(argv[1], "--no-filter") == 0);
    TemplateDialog dialog(mainWindowTemplate());
    if (withFilter) {
        // The same field, placeholder and place as the launcher's.
        auto* filter = new ListFilterField(dialog.listBox(ResId::RomList));
        filter->setPlaceholderText(QString::fromLatin1(UiText::FilterPlaceholder));
        filter->setAccessibleName(QString::fromLatin1(UiText::FilterName));
    }
    dialog.setWindowIcon(loadAppIcon(48));
    dialog.exec();
    return 0;
}
