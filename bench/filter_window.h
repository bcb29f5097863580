// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/layer/list_box.h"
#include "ui/layer/list_filter_field.h"

#include <QWidget>

// The launcher's ROM list and its filter field, at about the list's size in
// the main window, for the filter benchmarks.
struct FilterWindow {
    FilterWindow() {
        window.resize(420, 300);
        list = new ListBox(&window);
        list->setGeometry(10, 10, 400, 280);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        field = new ListFilterField(list);
    }

    QWidget window;
    ListBox* list = nullptr;
    ListFilterField* field = nullptr;
};
