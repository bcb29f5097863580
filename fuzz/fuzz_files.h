// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

// A scratch directory for the whole run, and raw file bytes in and out.

QString fuzzPath(const char* name);
void writeFuzzFile(const QString& path, const uint8_t* data, size_t size);
QByteArray readFuzzFile(const QString& path);

// Reports a broken property with the bytes involved and stops the run, so
// libFuzzer keeps the input that broke it.
[[noreturn]] void propertyBroken(const char* what, const QByteArray& detail);

// The file starts with a UTF-16 byte order mark (either order): the readers
// refuse such a file rather than read its bytes as text.
bool startsAsUtf16(const QByteArray& file);

// The file's lines as the line reader ends them, split at each LF: a run of
// CRs that neither an LF nor the file's end follows ends a line too, so it
// becomes one LF here; the CRs before an LF stay in their line.
QByteArrayList textLines(const QByteArray& file);
