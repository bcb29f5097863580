#include "services/last_launch.h"

#include "core/file_open.h"
#include "core/file_save.h"
#include "core/product_names.h"

#include <QDir>
#include <QFile>

namespace {

// Far longer than any profile path: a longer file is no record of ours.
constexpr qint64 kLongestRecord = 4096;

} // namespace

QByteArray lastLaunchPath() {
    QByteArray path(VELK_SETTINGS_DIR);
    path += char(QDir::separator().toLatin1());
    path += "last-launch";
    return path;
}

LastLaunch readLastLaunch() {
    LastLaunch last;
    QFile file;
    last.read = openForReading(file, lastLaunchPath());
    if (!last.read)
        return last;
    last.game = file.read(kLongestRecord + 1);
    if (file.error() != QFileDevice::NoError) {
        last.read = IoResult::failure(file.errorString());
        last.game.clear();
    } else if (last.game.size() > kLongestRecord) {
        last.read = IoResult::failure(QStringLiteral("it is too long to be a launch record"));
        last.game.clear();
    }
    return last;
}

IoResult recordLaunch(const QByteArray& profilePath) {
    return saveFile(lastLaunchPath(), profilePath);
}

bool forgetLastLaunch(const QByteArray& profilePath) {
    // A record that cannot be read vouches for nothing either.
    const auto harmless = [&profilePath](const LastLaunch& left) {
        return !left.read.ok() || left.game == profilePath;
    };
    if (harmless(readLastLaunch()))
        return true;
    QFile::remove(QFile::decodeName(lastLaunchPath()));
    return harmless(readLastLaunch());
}
