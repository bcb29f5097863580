// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "res/dialog_template.h"

// The launcher's windows, as dialog templates.
const DialogTemplate& aboutBoxTemplate();
const DialogTemplate& mainWindowTemplate();
const DialogTemplate& controllerWindowTemplate();
const DialogTemplate& settingsHistoryTemplate();
