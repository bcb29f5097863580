#pragma once

#include "res/dialog_template.h"

// The launcher's three windows, as dialog templates.
const DialogTemplate& aboutBoxTemplate();
const DialogTemplate& mainWindowTemplate();
const DialogTemplate& controllerWindowTemplate();
