#pragma once

#include "core/file_path.h"

class QFile;

// Opens the regular file at path for reading into file. A directory, or
// anything that cannot be opened, answers false and leaves file closed.
bool openForReading(QFile& file, const FilePath& path);
