// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of any Qt command-line program: a QCoreApplication made and
// ended, nothing read or written. bench_launch measures `velk --launch`
// against it.

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return 0;
}
