// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The platform half of StoreSandbox (store_sandbox.h).
QString storeVariable();                         // the variable that moves the store
QString storeLocationFor(const QString& folder); // its value for a sandbox in folder
void prepareStore(const QString& location);      // an empty store's parent, ready to save into
void makeEmptyStore(const QString& location);    // a store without the location
void blockStore(const QString& location);
void removeStore(const QString& location);
