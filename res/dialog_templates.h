#pragma once

#include "res/dialog_template.h"

// The launcher's three windows, as dialog templates.
const DialogTemplate& aboutBoxTemplate();
const DialogTemplate& mainWindowTemplate();
const DialogTemplate& controllerWindowTemplate();

// The main window may grow: one ControlAnchor set per control, in template order.
const std::vector<unsigned>& mainWindowAnchors();
