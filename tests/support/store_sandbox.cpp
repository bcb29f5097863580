// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store_sandbox.h"

#include "store_sandbox_platform.h"

// Points the store's environment variable at a location derived from folder while the object
// lives, leaving the storage work to the platform functions. The old setting is read before it is
// overwritten, and the destructor removes the store before restoring it.
StoreSandbox::StoreSandbox(const QString& folder)
    : folder_(folder), variable_(storeVariable()), value_(storeLocationFor(folder)),
      previous_(qgetenv(qPrintable(variable_))),
      hadPrevious_(qEnvironmentVariableIsSet(qPrintable(variable_))) {
    qputenv(qPrintable(variable_), value_.toUtf8());
    prepareStore(value_);
}

StoreSandbox::~StoreSandbox() {
    removeStore(value_);
    // A variable that was unset must be unset again, not left empty.
    if (hadPrevious_)
        qputenv(qPrintable(variable_), previous_);
    else
        qunsetenv(qPrintable(variable_));
}

void StoreSandbox::remove() const {
    removeStore(value_);
    prepareStore(value_);
}

void StoreSandbox::makeEmpty() const {
    remove();
    makeEmptyStore(value_);
}

void StoreSandbox::block() const {
    blockStore(value_);
}

void StoreSandbox::addTo(QProcessEnvironment& env) const {
    env.insert(variable_, value_);
}
