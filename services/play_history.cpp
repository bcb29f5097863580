// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/play_history.h"

#include "core/file_open.h"
#include "core/file_save.h"
#include "core/folder_lock.h"
#include "core/line_escape.h"
#include "services/messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <map>

namespace {

// A history of kKeptRuns runs takes about a megabyte; a file far larger is
// no history of ours and is not read whole.
constexpr qint64 kLongestHistory = 16 * 1024 * 1024;
// A run that ended in another launcher's lock is written once that one is
// done: saves take milliseconds, so a long wait means a stuck holder.
constexpr int kLockWaitMs = 30000;

// parseLine skips lines that begin with '#', so the header is never kept as data: historyText
// writes it afresh at the top of each rewrite, and the copies don't pile up.
const char kHeader[] =
    "# VELK play history: one line per run of the emulator, newest last.\n"
    "# started (UTC), ended (UTC), how it ended, the game; older runs summed up\n"
    "# per game as: before, runs, seconds played, last started, the game.\n";

// Days from 1970-01-01 to the civil date (proleptic Gregorian), and back.
qint64 daysFromCivil(qint64 y, unsigned m, unsigned d) {
    // The year is counted from March, so January and February belong to the year before and a leap
    // day falls at the very end, where it shifts no other month.
    y -= m <= 2;
    // C++ division rounds towards zero; taking 399 off a negative year first makes it round down,
    // so that yoe stays within 0 to 399.
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    // The day of the year, from 0 on 1 March: 1 January gives month 10, (153 * 10 + 2) / 5 = 306,
    // and 306 + 1 - 1 = 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the count of days from 1 March of year 0 to 1970-01-01. For that date itself, era
    // is 4 and doe is 135080: 584388 + 135080 - 719468 = 0.
    return era * 146097 + qint64(doe) - 719468;
}

// Undoes daysFromCivil step by step, with the same March-based year and the same 400-year eras of
// 146097 days; a change to one needs the matching change in the other.
void civilFromDays(qint64 z, qint64& y, unsigned& m, unsigned& d) {
    z += 719468;
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    // Takes the leap days out of the day count before dividing by 365; otherwise the last days of
    // an era would land in a year too far.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = qint64(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // The month counted from March as 0. Day 306 gives 1532 / 153 = 10, which the next lines turn
    // into day 1 of month 1, and the year then moves on by one.
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2;
}

// "2027-01-04T20:38:57.123Z", written and read by hand: one fixed form, ten
// thousand of them read at each start.
QByteArray timeText(qint64 ms) {
    // Rounds down for times before 1970 as well: -1 ms gives day -1 with 86399999 ms left in it,
    // the last millisecond of 1969-12-31, rather than a negative time of day.
    const qint64 days = (ms >= 0 ? ms : ms - 86399999) / 86400000;
    const qint64 inDay = ms - days * 86400000;
    qint64 y = 0;
    unsigned m = 0;
    unsigned d = 0;
    civilFromDays(days, y, m, d);
    char text[40];
    // parseTime accepts exactly these widths and separators, 24 characters in all, so the format
    // and its checks have to change together.
    std::snprintf(text, sizeof text, "%04lld-%02u-%02uT%02d:%02d:%02d.%03dZ", (long long)y, m, d,
                  int(inDay / 3600000), int(inDay / 60000 % 60), int(inDay / 1000 % 60),
                  int(inDay % 1000));
    return QByteArray(text);
}

// Takes plain digits only, so no sign or space passes as part of a number. It doesn't check the
// length: the caller must know that at + count lies within text.
bool digits(QByteArrayView text, qsizetype at, int count, int& value) {
    value = 0;
    for (int i = 0; i < count; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

std::optional<qint64> parseTime(QByteArrayView text) {
    // The length is tested first, which makes every fixed position read below valid.
    if (text.size() != 24 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':' || text[19] != '.' || text[23] != 'Z')
        return std::nullopt;
    int y, mo, d, h, mi, s, ms;
    // Second 60 is let through, as a leap second is written; it counts as the first second of the
    // next minute.
    if (!digits(text, 0, 4, y) || !digits(text, 5, 2, mo) || !digits(text, 8, 2, d) ||
        !digits(text, 11, 2, h) || !digits(text, 14, 2, mi) || !digits(text, 17, 2, s) ||
        !digits(text, 20, 3, ms) || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 ||
        s > 60)
        return std::nullopt;
    return daysFromCivil(y, unsigned(mo), unsigned(d)) * 86400000 + h * 3600000LL + mi * 60000LL +
           s * 1000LL + ms;
}

// The words and their single space are what parseEnd looks for, and its offsets 5 and 7 are their
// lengths.
QByteArray endText(const RunEnd& end) {
    return (end.signalled ? "signal " : "exit ") + QByteArray::number(end.code);
}

std::optional<RunEnd> parseEnd(QByteArrayView text) {
    RunEnd end;
    QByteArrayView number;
    if (text.startsWith("exit ")) {
        number = text.sliced(5);
    } else if (text.startsWith("signal ")) {
        end.signalled = true;
        number = text.sliced(7);
    } else {
        return std::nullopt;
    }
    bool ok = false;
    end.code = QByteArray(number.data(), number.size()).toInt(&ok);
    if (!ok)
        return std::nullopt;
    return end;
}

// Splits line at its tabs into exactly count fields, the last one taking the rest.
bool fields(QByteArrayView line, int count, QByteArrayView* out) {
    // The results are views into line, not copies, so the bytes behind line must outlive them. Too
    // few tabs fail the split; further tabs stay in the last field, the game's name.
    qsizetype from = 0;
    for (int i = 0; i + 1 < count; ++i) {
        const qsizetype tab = line.indexOf('\t', from);
        if (tab < 0)
            return false;
        out[i] = line.sliced(from, tab - from);
        from = tab + 1;
    }
    out[count - 1] = line.sliced(from);
    return true;
}

struct Summary {
    qint64 runs = 0;
    qint64 totalMs = 0;
    qint64 lastStartedMs = 0;
};

// What the file holds, in its order: sums of runs summed up, then the runs.
struct HistoryLines {
    std::map<QByteArray, Summary> before; // by game, so that a rewrite is in a stable order
    QList<PlayRun> runs;
};

void parseLine(QByteArrayView line, HistoryLines& lines) {
    // The game's name is the last field and takes the rest of the line, so a carriage return left
    // here would become part of the name and split one game into two.
    if (line.endsWith('\r'))
        line.chop(1);
    if (line.isEmpty() || line.startsWith('#'))
        return;
    QByteArrayView f[5];
    // A run's line begins with a time, so this word can't be mistaken for one.
    if (line.startsWith("before\t")) {
        if (!fields(line, 5, f))
            return;
        bool runsOk = false;
        bool secondsOk = false;
        const qint64 runs = QByteArray(f[1].data(), f[1].size()).toLongLong(&runsOk);
        const qint64 seconds = QByteArray(f[2].data(), f[2].size()).toLongLong(&secondsOk);
        const std::optional<qint64> last = parseTime(f[3]);
        if (!runsOk || !secondsOk || !last || runs < 0 || seconds < 0 || f[4].isEmpty())
            return;
        // Keyed by the unescaped name, the form PlayRun holds too, so that sums and runs of one
        // game meet. Several such lines for the same game add up.
        Summary& sum = lines.before[unescapedFromLine(f[4])];
        sum.runs += runs;
        sum.totalMs += seconds * 1000;
        sum.lastStartedMs = std::max(sum.lastStartedMs, *last);
        return;
    }
    if (!fields(line, 4, f))
        return;
    const std::optional<qint64> started = parseTime(f[0]);
    const std::optional<qint64> ended = parseTime(f[1]);
    const std::optional<RunEnd> end = parseEnd(f[2]);
    if (!started || !ended || !end || f[3].isEmpty())
        return;
    lines.runs.append(PlayRun{unescapedFromLine(f[3]), *started, *ended, *end});
}

IoResult readLines(const QByteArray& path, HistoryLines& lines) {
    QFile file;
    if (IoResult opened = openForReading(file, path); !opened)
        return opened;
    if (file.size() > kLongestHistory)
        return IoResult::failure(playHistoryTooLargeText());
    const QByteArray bytes = file.readAll();
    // readAll gives back whatever it got, even after an error. Without this check a part of the
    // history would pass for the whole, and recordPlayRun would save it over the full file.
    if (file.error() != QFileDevice::NoError)
        return IoResult::failure(file.errorString());
    // One more than is kept, for the run that recordPlayRun appends.
    lines.runs.reserve(kKeptRuns + 1);
    qsizetype from = 0;
    while (from < bytes.size()) {
        // The last line counts even when no line feed ends it.
        qsizetype end = bytes.indexOf('\n', from);
        if (end < 0)
            end = bytes.size();
        parseLine(QByteArrayView(bytes).sliced(from, end - from), lines);
        from = end + 1;
    }
    return {};
}

// The counterpart of parseLine. Sums are written in whole seconds, so a total of 90500 ms is
// stored as 90 and read back as 90000.
QByteArray historyText(const HistoryLines& lines) {
    QByteArray text(kHeader);
    for (const auto& [game, sum] : lines.before) {
        text += "before\t" + QByteArray::number(sum.runs) + '\t' +
                QByteArray::number(sum.totalMs / 1000) + '\t' + timeText(sum.lastStartedMs) + '\t' +
                escapedInLine(game) + '\n';
    }
    for (const PlayRun& run : lines.runs) {
        text += timeText(run.startedMs) + '\t' + timeText(run.endedMs) + '\t' + endText(run.end) +
                '\t' + escapedInLine(run.game) + '\n';
    }
    return text;
}

// An empty folder gives the bare name, since a separator in front would point to the root.
QByteArray inFolder(const QByteArray& folder, const QByteArray& name) {
    QByteArray path = folder;
    if (!path.isEmpty() && !path.endsWith('/') && !path.endsWith(QDir::separator().toLatin1()))
        path += QDir::separator().toLatin1();
    return path + name;
}

} // namespace

IoResult makeSettingsFolder(const QByteArray& settingsFolder) {
    // Never the folders above it: an emulator folder removed while its game
    // ran is not made again.
    if (!QFileInfo(QFileInfo(QFile::decodeName(settingsFolder)).absolutePath()).isDir())
        return IoResult::missing();
    return makeFolders(settingsFolder);
}

QByteArray playHistoryPath(const QByteArray& settingsFolder) {
    return inFolder(settingsFolder, "play-history");
}

PlayHistory readPlayHistory(const QByteArray& settingsFolder) {
    PlayHistory history;
    HistoryLines lines;
    history.read = readLines(playHistoryPath(settingsFolder), lines);
    if (!history.read)
        return history;
    history.games.reserve(qsizetype(lines.before.size()) + lines.runs.size() / 4);
    for (const auto& [game, sum] : lines.before) {
        GamePlay& play = history.games[game];
        play.runs += int(sum.runs);
        play.totalMs += sum.totalMs;
        play.lastStartedMs = std::max(play.lastStartedMs, sum.lastStartedMs);
    }
    for (const PlayRun& run : std::as_const(lines.runs)) {
        GamePlay& play = history.games[run.game];
        ++play.runs;
        play.totalMs += run.durationMs();
        // Of two runs with the same start the later line wins. A game known only from its sums
        // gets no lastRun, which endedRun has to allow for.
        if (run.startedMs >= play.lastStartedMs) {
            play.lastStartedMs = run.startedMs;
            play.lastRun = run;
        }
    }
    return history;
}

IoResult recordPlayRun(const QByteArray& settingsFolder, const PlayRun& run) {
    const QString folder = QFile::decodeName(settingsFolder);
    // The lock of the emulator folder, which every launch there holds over
    // its reads and saves.
    const FolderLock lock(QFileInfo(folder).absolutePath(), kLockWaitMs);
    if (!lock.held())
        return lock.result();
    const QByteArray path = playHistoryPath(settingsFolder);
    HistoryLines lines;
    // A missing file only means that nothing was recorded yet. After any other failure nothing is
    // written, or a history that could not be read would be replaced by this one run.
    if (IoResult read = readLines(path, lines); !read && !read.isMissing())
        return read;
    lines.runs.append(run);
    // The oldest runs first, wherever a hand or a clock put them.
    std::stable_sort(lines.runs.begin(), lines.runs.end(),
                     [](const PlayRun& a, const PlayRun& b) { return a.startedMs < b.startedMs; });
    // Zero or negative while there is room, and then nothing is folded; a full history plus the
    // new run gives 1, and the oldest run moves into its game's sum.
    const qsizetype over = lines.runs.size() - kKeptRuns;
    for (qsizetype i = 0; i < over; ++i) {
        const PlayRun& old = lines.runs.at(i);
        Summary& sum = lines.before[old.game];
        ++sum.runs;
        sum.totalMs += old.durationMs();
        sum.lastStartedMs = std::max(sum.lastStartedMs, old.startedMs);
    }
    // The folded runs must go, or the next reading would count them twice, in the sum and on their
    // own.
    if (over > 0)
        lines.runs.remove(0, over);
    if (IoResult made = makeSettingsFolder(settingsFolder); !made)
        return made;
    return saveFile(path, historyText(lines), Links::Refuse);
}

QByteArray runOutputPath(const QByteArray& game, const QByteArray& settingsFolder) {
    QByteArray name = game;
    const qsizetype dot = name.lastIndexOf('.');
    // A dot in first place doesn't start an ending, so ".nes" stays whole; "a.b.nes" becomes
    // "a.b.log".
    if (dot > 0)
        name.truncate(dot);
    return inFolder(settingsFolder, name + ".log");
}

QStringList lastOutputLines(const QByteArray& path, int count) {
    QFile file;
    if (!openForReading(file, path))
        return {};
    constexpr qint64 kLastBytes = 64 * 1024;
    // Only the tail is read, however long the output grew; the first line of it may be cut in two.
    if (file.size() > kLastBytes && !file.seek(file.size() - kLastBytes))
        return {};
    QList<QByteArray> lines = file.read(kLastBytes).split('\n');
    QStringList last;
    // Walks from the end and prepends, so the lines come out in the order they were written. Blank
    // ones don't count towards count.
    for (auto line = lines.crbegin(); line != lines.crend() && last.size() < count; ++line) {
        const QByteArray trimmed = line->trimmed();
        if (!trimmed.isEmpty())
            last.prepend(QString::fromLocal8Bit(trimmed));
    }
    return last;
}

std::optional<PlayRun> endedRun(const PlayHistory& history, const QByteArray& game,
                                qint64 startedMs) {
    const auto found = history.games.constFind(game);
    // The start time identifies the run to the millisecond, which the file's time format
    // preserves. Only the game's latest run is compared, so an earlier one is not found.
    if (found == history.games.constEnd() || !found->lastRun ||
        found->lastRun->startedMs != startedMs)
        return std::nullopt;
    return found->lastRun;
}

bool runEndedBadly(const PlayRun& run) {
    // Even a clean exit counts as bad when it came sooner than kQuickEndMs.
    return run.end.failed() || run.durationMs() < kQuickEndMs;
}

RunCheck checkRun(const QByteArray& game, qint64 startedMs, const QByteArray& settingsFolder) {
    RunCheck check;
    check.run = endedRun(readPlayHistory(settingsFolder), game, startedMs);
    // The run is not recorded yet, or the history could not be read: either way the state stays as
    // RunCheck starts out.
    if (!check.run)
        return check;
    if (!runEndedBadly(*check.run)) {
        check.state = RunCheck::EndedWell;
        return check;
    }
    check.state = RunCheck::EndedBadly;
    const QByteArray output = runOutputPath(game, settingsFolder);
    check.message = emulatorEndedMessage(*check.run, lastOutputLines(output, 3), output);
    return check;
}
