// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

#include <functional>

// Runs work while this process may not write files beyond limit bytes, so
// that a write really fails part way. Returns false, without running work,
// where the platform has no such limit.
bool withFileSizeLimit(long long limit, const std::function<void()>& work);

// Makes a file of the wrong kind at path: "fifo" (whose open for reading
// waits for a writer) or "device" (a character device that reads without
// end, linked to). False where the platform has none.
bool makeNonRegularFile(const QString& path, const QByteArray& kind);
