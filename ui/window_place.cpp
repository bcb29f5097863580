// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window_place.h"

#include "services/location_store.h"
#include "ui/layer/message_box.h"
#include "ui/texts.h"
#include "ui/window_place_store.h"

#include <QWidget>

void restoreWindowPlace(QWidget& window, const QSize& firstSize) {
    const QByteArray place = readWindowPlace();
    // A place on a screen that is gone is brought back onto one by the toolkit.
    if (!place.isEmpty())
        window.restoreGeometry(place);
    // Fitted to the screen as it shows.
    else if (firstSize.isValid())
        window.resize(firstSize);
}

void keepWindowPlace(QWidget& window) {
    const QByteArray place = window.saveGeometry();
    if (place == readWindowPlace())
        return;
    if (const IoResult saved = saveWindowPlace(place); !saved)
        showMessageBox(nullptr, locationNotSavedMessage(saved), UiText::tr(UiText::StoreError));
}
