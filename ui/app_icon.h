#pragma once

#include <QIcon>

// Icon 128: the launcher's own picture at 16, 32, 48 and 256 pixels.
QIcon loadAppIcon();
