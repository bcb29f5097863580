#include "core/emulator_ini.h"

#include "core/file_open.h"
#include "core/file_save.h"
#include "core/text_line_reader.h"

#include <QFile>

namespace {

bool isSeparator(char c) {
    return c == ' ' || c == '\t';
}

qsizetype skipSeparators(const QByteArray& line, qsizetype pos) {
    while (pos < line.size() && isSeparator(line[pos]))
        ++pos;
    return pos;
}

qsizetype tokenEnd(const QByteArray& line, qsizetype pos) {
    while (pos < line.size() && !isSeparator(line[pos]))
        ++pos;
    return pos;
}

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

// The rest of the line from start, trailing blanks and tabs dropped, the
// newline kept when the line has one.
QByteArray pathValue(const QByteArray& line, qsizetype start) {
    qsizetype end = line.size();
    const bool hasNewline = line.endsWith('\n');
    if (hasNewline)
        --end;
    while (end > start && isSeparator(line[end - 1]))
        --end;
    QByteArray value = line.mid(start, end - start);
    if (hasNewline)
        value.append('\n');
    return value;
}

void applyLine(EmulatorSettings& settings, const QByteArray& line) {
    const qsizetype keyStart = skipSeparators(line, 0);
    const qsizetype keyStop = tokenEnd(line, keyStart);
    if (keyStop == keyStart)
        return;
    const int index = keyIndex(QByteArrayView(line.constData() + keyStart, keyStop - keyStart));
    if (index < 0)
        return;

    const qsizetype valueStart = skipSeparators(line, keyStop);
    if (valueStart == line.size())
        return; // a key without any value leaves its field as it was
    FieldRef field = settingsField(settings, index);
    if (isPathKey(index)) {
        field.assign(pathValue(line, valueStart));
        return;
    }
    const qsizetype valueStop = tokenEnd(line, valueStart);
    field.assign(QByteArrayView(line.constData() + valueStart, valueStop - valueStart));
}

} // namespace

int ReadEmulatorIni(EmulatorSettings& settings, const FilePath& path) {
    QFile file;
    if (!openForReading(file, path))
        return 0;
    QByteArray line;
    while (readTextLine(file, line))
        applyLine(settings, line);
    return 1;
}

int WriteEmulatorIni(const EmulatorSettings& settings, const FilePath& path) {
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
