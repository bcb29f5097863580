#include "core/emulator_ini.h"

#include "core/file_open.h"
#include "core/file_save.h"
#include "core/stored_value.h"
#include "core/text_line_reader.h"

#include <QFile>

namespace {

int keyIndex(QByteArrayView token) {
    const auto& keys = settingsKeys();
    for (int i = 0; i < kSettingsKeyCount; ++i) {
        if (token == QByteArrayView(keys[i].name))
            return i;
    }
    return -1;
}

// The three folder and file keys come first in the key table. A path may hold
// blanks ("My Games"), so its value is the rest of the line, not one token.
bool isPathKey(int index) {
    return index < 3;
}

// Of a longer line only this much counts: the longest key, its blanks and
// tabs and the longest value (511 bytes and the newline), with room to spare
// to see that a value is longer than its field.
constexpr qsizetype kLineKept = 1024;

void applyLine(EmulatorSettings& settings, const QByteArray& line) {
    const qsizetype keyStart = skipSeparators(line, 0);
    const qsizetype keyStop = tokenEnd(line, keyStart);
    if (keyStop == keyStart)
        return;
    const int index = keyIndex(QByteArrayView(line.constData() + keyStart, keyStop - keyStart));
    if (index < 0)
        return;

    FieldRef field = settingsField(settings, index);
    const QByteArray value =
        storedValue(QByteArrayView(line).sliced(keyStop), field.width(), isPathKey(index));
    // A key without any value (nothing, or only CRs before the end of the
    // file or a NUL) leaves its field as it was.
    if (!value.isEmpty())
        field.assign(value);
}

} // namespace

int readEmulatorIni(EmulatorSettings& settings, const FilePath& path) {
    QFile file;
    if (!openForReading(file, path))
        return 0;
    QByteArray line;
    while (readTextLine(file, line, kLineKept))
        applyLine(settings, line);
    return 1;
}

int writeEmulatorIni(const EmulatorSettings& settings, const FilePath& path) {
    QByteArray text;
    const auto& keys = settingsKeys();
    for (int i = 0; i < kSettingsKeyCount; ++i) {
        const QByteArrayView value(settingsValue(settings, i));
        text.append(keys[i].name);
        text.append(QByteArray(keys[i].tabs, '\t'));
        text.append(value);
        // Every key gets a line of its own, even when its value carries no newline.
        if (!value.endsWith('\n'))
            text.append('\n');
    }

    return saveFile(path, text) ? 1 : 0;
}
