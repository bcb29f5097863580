#pragma once

#include <QByteArray>

// The contents that saveFile() writes back as bytes, byte for byte: where the
// save turns each newline into the platform's line end, line ends already in
// that form become plain newlines first.
QByteArray contentsForSave(const QByteArray& bytes);
