// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as ROM names (two of them, split at the first NUL; a file name
// holds no NUL): the profile path stays a file of its own directly inside
// VELKcfg, keeps the name's bytes, and two names that differ beyond their
// last four characters never share a profile.

#include "core/product_names.h"
#include "fuzz_files.h"
#include "services/game_profile.h"

#include <QDir>

namespace {

// What a directory can list as a name on this platform.
bool isFileName(const QByteArray& name) {
    if (name.isEmpty() || name == "." || name == ".." || name.contains('/'))
        return false;
    return QDir::separator() != QLatin1Char('\\') || !name.contains('\\');
}

QByteArray stem(const QByteArray& name) {
    return name.size() >= 4 ? name.chopped(4) : name;
}

void checkOne(const QByteArray& name) {
    const QByteArray path = profilePathForEntry(name);
    const QByteArray dir = QByteArray(VELK_SETTINGS_DIR) + char(QDir::separator().toLatin1());
    if (!path.startsWith(dir) || !path.endsWith(".pti"))
        propertyBroken("profile outside VELKcfg", path);
    const QByteArray file = path.mid(dir.size());
    if (file.contains('/') || file.contains(char(QDir::separator().toLatin1())) || file == "." ||
        file == "..")
        propertyBroken("profile is not a file directly inside VELKcfg", path);
    if (file.chopped(4) != stem(name))
        propertyBroken("profile name changed the ROM name's bytes", path);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype nul = bytes.indexOf('\0');
    const QByteArray a = nul < 0 ? bytes : bytes.left(nul);
    const QByteArray b = nul < 0 ? QByteArray() : bytes.mid(nul + 1).split('\0').first();
    for (const QByteArray& name : {a, b}) {
        if (isFileName(name))
            checkOne(name);
    }
    if (isFileName(a) && isFileName(b) &&
        (profilePathForEntry(a) == profilePathForEntry(b)) != (stem(a) == stem(b)))
        propertyBroken("two names, one profile", a + " | " + b);
    return 0;
}
