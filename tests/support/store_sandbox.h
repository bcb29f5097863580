// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

// A location store of the test's own (services/location_store.h) for as long
// as this object lives, so that a test neither sees nor changes the user's
// store nor another test's: on Linux and macOS the configuration directory
// is folder, on Windows the registry key below both hives is one named after
// folder. The previous setting comes back at the end.
class StoreSandbox {
public:
    explicit StoreSandbox(const QString& folder);
    ~StoreSandbox();
    StoreSandbox(const StoreSandbox&) = delete;
    StoreSandbox& operator=(const StoreSandbox&) = delete;

    // Removes the store: a read finds none.
    void remove() const;
    // A store without the location in it.
    void makeEmpty() const;
    // Makes the store's parent unusable, so that a save cannot even start.
    void block() const;
    // Points a launcher started with env at this store.
    void addTo(QProcessEnvironment& env) const;

private:
    QString folder_;
    QString variable_; // the environment variable that moves the store
    QString value_;
    QByteArray previous_;
    bool hadPrevious_ = false;
};
