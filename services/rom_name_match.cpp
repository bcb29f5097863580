// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/rom_name_match.h"

#include "core/file_name.h"
#include "core/word_match.h"

#include <QString>

#include <algorithm>
#include <climits>
#include <vector>

namespace {

constexpr int kClosestShown = 3;
// Names are compared by their first characters only: enough to tell games
// apart, and a miss in a library of many thousands stays quick.
constexpr qsizetype kComparedLength = 64;

// The scan lists only .jag and .zip names: four bytes of extension.
QByteArray withoutExtension(const QByteArray& image) {
    return image.left(image.size() - 4);
}

QString folded(const QByteArray& name) {
    return fileNameText(name).left(kComparedLength).toCaseFolded();
}

// Edits (insert, delete, replace a character) that turn a into b; stops
// counting once every way through exceeds limit, and answers limit + 1.
int editDistance(const QString& a, const QString& b, int limit) {
    std::vector<int> row(std::size_t(b.size()) + 1);
    for (std::size_t j = 0; j < row.size(); ++j)
        row[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        int best = row[0];
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[std::size_t(j)];
            const int replace = diagonal + (a.at(i - 1) == b.at(j - 1) ? 0 : 1);
            row[std::size_t(j)] = std::min({above + 1, row[std::size_t(j - 1)] + 1, replace});
            diagonal = above;
            best = std::min(best, row[std::size_t(j)]);
        }
        if (best > limit)
            return limit + 1;
    }
    return row.back();
}

int lengthGap(const QString& a, const QString& b) {
    return int(qAbs(a.size() - b.size()));
}

// A person who typed "wild raider" most likely meant a name holding both
// words, however far its spelling: those come first, then the names fewest
// edits away.
QList<QByteArray> closestNames(const QList<QByteArray>& names, const QByteArray& typed) {
    const QString wanted = folded(typed);
    const QList<QByteArray> words = matchWords(fileNameText(typed));
    struct Candidate {
        int rank; // 0: holds every typed word
        int distance;
        qsizetype order;
    };
    const auto ahead = [](const Candidate& a, const Candidate& b) {
        return a.rank != b.rank ? a.rank < b.rank : a.distance < b.distance;
    };
    std::vector<Candidate> best; // at most kClosestShown, closest first
    for (qsizetype i = 0; i < names.size(); ++i) {
        const bool full = int(best.size()) == kClosestShown;
        const int rank = holdsEveryWord(foldNameForMatching(names[i]), words) ? 0 : 1;
        if (full && rank > best.back().rank)
            continue;
        const int limit = full && rank == best.back().rank ? best.back().distance : INT_MAX - 1;
        // The typed name may carry the extension or leave it out. No count
        // of edits is below the difference in length: most names of a large
        // library are left without counting.
        const QString name = folded(names[i]);
        const QString bare = folded(withoutExtension(names[i]));
        if (std::min(lengthGap(wanted, name), lengthGap(wanted, bare)) > limit)
            continue;
        const int distance =
            std::min(editDistance(wanted, name, limit), editDistance(wanted, bare, limit));
        if (distance > limit || (full && rank == best.back().rank && distance == limit))
            continue;
        // Ties keep the list's order: the earlier name stays ahead.
        const Candidate candidate{rank, distance, i};
        const auto at = std::upper_bound(best.begin(), best.end(), candidate, ahead);
        best.insert(at, candidate);
        if (int(best.size()) > kClosestShown)
            best.pop_back();
    }
    QList<QByteArray> closest;
    for (const Candidate& c : best)
        closest << names[c.order];
    return closest;
}

} // namespace

RomNameMatch matchRomName(const QList<QByteArray>& names, const QByteArray& typed) {
    RomNameMatch match;
    if (typed.isEmpty())
        return match;
    if (names.contains(typed)) {
        match.images = {typed};
        return match;
    }
    for (const QByteArray& image : names) {
        if (withoutExtension(image) == typed)
            match.images << image;
    }
    if (!match.images.isEmpty())
        return match;
    // Letter case ignored: "asteroid miner" is "Asteroid Miner.jag".
    const QString wanted = fileNameText(typed).toCaseFolded();
    for (const QByteArray& image : names) {
        if (fileNameText(image).toCaseFolded() == wanted ||
            fileNameText(withoutExtension(image)).toCaseFolded() == wanted)
            match.images << image;
    }
    if (match.images.isEmpty())
        match.closest = closestNames(names, typed);
    return match;
}
