// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up benchmark's second baseline: what showing the main window
// costs in Qt alone. The main window's own template (its 41 controls, texts
// and fonts), the filter field over its ROM list (which the launcher adds to
// the template) and its icon, resizable as the main window is and opened at
// the size the main window opens at (WIDTH HEIGHT, which the benchmark takes
// from the launcher), run modally as the launcher runs it, with none of its
// logic: nothing is read, scanned or stored.
//
//   bench_controls_dialog [--no-filter] [WIDTH HEIGHT]
//
// --no-filter leaves the filter field out: the dialog as it was before the
// launcher had one, for comparison with older figures. Without a size it
// opens at its template's.

#include "res/dialog_templates.h"
#include "res/resource_ids.h"
#include "ui/app_icon.h"
#include "ui/layer/list_filter_field.h"
#include "ui/layer/template_dialog.h"
#include "ui/texts.h"

#include <QApplication>

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool withFilter = !(argc > 1 && std::strcmp(argv[1], "--no-filter") == 0);
    const int sizeAt = withFilter ? 1 : 2;
    TemplateDialog dialog(mainWindowTemplate(), nullptr, TemplateDialog::Resizable);
    if (withFilter) {
        // The same field, placeholder and place as the launcher's.
        auto* filter = new ListFilterField(dialog.listBox(ResId::RomList));
        filter->setPlaceholderText(QString::fromLatin1(UiText::FilterPlaceholder));
        filter->setAccessibleName(QString::fromLatin1(UiText::FilterName));
    }
    dialog.setWindowIcon(loadAppIcon(48));
    // As the launcher gives its window its first size before it shows.
    if (argc > sizeAt + 1)
        dialog.resize(std::atoi(argv[sizeAt]), std::atoi(argv[sizeAt + 1]));
    dialog.exec();
    return 0;
}
