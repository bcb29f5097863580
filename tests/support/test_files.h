#pragma once

#include <QByteArray>
#include <QString>

// Raw file bytes in and out, for tests that prepare and inspect files on disk.

// The whole file, or empty when it cannot be opened.
QByteArray readBytes(const QString& path);

// Replaces the file with bytes; false unless every byte was written.
bool writeBytes(const QString& path, const QByteArray& bytes);
