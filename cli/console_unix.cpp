// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/console.h"

#include "cli/command_line_args.h"

#include <QByteArray>

namespace {

void printBytes(std::FILE* stream, const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

void useParentConsole() {}

// A terminal, a file, a pipe or the session's log: standard error always leads somewhere.
void tellUnseenErrors(bool) {}

void printText(std::FILE* stream, const QString& text) {
    printBytes(stream, text.toLocal8Bit());
}

void printArgumentText(std::FILE* stream, const QString& text) {
    printBytes(stream, argumentBytes(text));
}
