#pragma once

#include <QByteArray>
#include <QString>

// A scratch directory for the whole run, and raw file bytes in and out.

QString fuzzPath(const char* name);
void writeFuzzFile(const QString& path, const uint8_t* data, size_t size);
QByteArray readFuzzFile(const QString& path);

// Reports a broken property with the bytes involved and stops the run, so
// libFuzzer keeps the input that broke it.
[[noreturn]] void propertyBroken(const char* what, const QByteArray& detail);
