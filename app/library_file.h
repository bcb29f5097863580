// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Why the library at path cannot be loaded safely, where the system's loader
// would not say so itself but crash (on Linux a library cut short, whose
// parts the loader maps beyond the file's end); empty where nothing is seen.
QString libraryFileDamage(const QString& path);

// Whether a library loaded now may bind its own references and its
// dependencies' within them first, before the libraries loaded already
// (RTLD_DEEPBIND): only where nothing in the process stands in for the
// system's own functions (a preloaded library, another allocator, the
// sanitizers'), which must see every call. False where the system has no
// such binding.
bool libraryMayBindWithin();
