// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/rom_name_match.h"

#include "core/ascii_case.h"
#include "core/file_name.h"
#include "core/name_order.h"
#include "core/word_match.h"

#include <QString>

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

namespace {

constexpr int kClosestShown = 3;
// Names are compared by their first characters only: enough to tell games
// apart, and a miss in a library of many thousands stays quick.
constexpr qsizetype kComparedLength = 64;

// The scan lists only .jag and .zip names: four bytes of extension.
QByteArrayView withoutExtension(QByteArrayView image) {
    return image.first(std::max<qsizetype>(0, image.size() - 4));
}

QString folded(QByteArrayView name) {
    return fileNameText(name).left(kComparedLength).toCaseFolded();
}

bool isAscii(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// Whether an ASCII name folds to lower, the typed name folded (an ASCII name
// folds to its lower case).
bool equalsFolded(QByteArrayView name, QByteArrayView lower) {
    if (name.size() != lower.size())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (asciiLower(name[i]) != lower[i])
            return false;
    }
    return true;
}

// Edits (insert, delete, replace a character) that turn a into b. Counts
// beyond bound are not needed, so only the cells within bound of the
// diagonal are filled (no path leaving it counts fewer edits than its
// distance from it), and the count stops once a whole row exceeds it; such a
// count answers bound + 1.
int editDistance(QStringView a, QStringView b, int bound, std::vector<int>& row) {
    const int m = int(a.size());
    const int n = int(b.size());
    bound = std::min(bound, std::max(m, n));
    const int beyond = bound + 1;
    if (std::abs(m - n) > bound)
        return beyond;
    row.assign(std::size_t(n) + 1, beyond);
    for (int j = 0; j <= std::min(n, bound); ++j)
        row[std::size_t(j)] = j;
    for (int i = 1; i <= m; ++i) {
        const int from = std::max(1, i - bound);
        const int to = std::min(n, i + bound);
        int diagonal = row[std::size_t(from - 1)];
        // The column before the band: the first (all deletions) or outside.
        row[std::size_t(from - 1)] = from == 1 && i <= bound ? i : beyond;
        int best = row[std::size_t(from - 1)];
        for (int j = from; j <= to; ++j) {
            const int above = row[std::size_t(j)];
            const int replace = diagonal + (a[i - 1] == b[j - 1] ? 0 : 1);
            const int count = std::min({above + 1, row[std::size_t(j - 1)] + 1, replace, beyond});
            row[std::size_t(j)] = count;
            diagonal = above;
            best = std::min(best, count);
        }
        if (best > bound)
            return beyond;
    }
    return row[std::size_t(n)];
}

int lengthGap(qsizetype a, qsizetype b) {
    return int(qAbs(a - b));
}

// The edits between the typed name and an ASCII name, counted a column of
// the table at a time in the bits of one word (the bit-parallel count of
// Myers and Hyyro): the typed name's compared characters are at most 64,
// so a name of n characters costs n steps of a few operations, not a table
// of n by 64 cells. Gives the count for the name and for its beginning of
// bare characters (the name without its extension) from one pass.
struct TwoCounts {
    int bare;
    int whole;
};
class TypedName {
public:
    explicit TypedName(QStringView wanted) : length_(int(wanted.size())) {
        for (int i = 0; i < length_; ++i) {
            // A character beyond ASCII is in no ASCII name.
            if (wanted[i].unicode() < 128)
                positions_[wanted[i].unicode()] |= quint64(1) << i;
        }
        if (length_ > 0)
            last_ = quint64(1) << (length_ - 1);
    }
    // name: ASCII, folded (lower case).
    TwoCounts edits(const char* name, int length, int bare) const {
        quint64 up = ~quint64(0); // the column's steps down: +1
        quint64 down = 0;         // and -1
        int count = length_;      // the bottom cell of the column
        int atBare = bare == 0 ? count : 0;
        for (int j = 0; j < length; ++j) {
            const quint64 same = positions_[uchar(name[j]) & 127];
            const quint64 vertical = same | down;
            const quint64 diagonal = (((same & up) + up) ^ up) | same;
            quint64 right = down | ~(diagonal | up);
            quint64 left = up & diagonal;
            count += int((right & last_) != 0) - int((left & last_) != 0);
            // The top row grows by one a column: every name's beginning
            // of j characters is j edits from nothing.
            right = (right << 1) | 1;
            left <<= 1;
            up = left | ~(vertical | right);
            down = right & vertical;
            if (j + 1 == bare)
                atBare = count;
        }
        return {atBare, count};
    }

private:
    quint64 positions_[128] = {}; // per character, where the typed name holds it
    int length_;
    quint64 last_ = 0;
};

// A lower bound of the edits between the typed name and an ASCII name, and
// between it and the name without its extension, from the letters each
// holds: an edit takes at most one letter from what one holds beyond the
// other. Cheaper than counting the edits, it passes over most names of a
// library at once.
class TypedLetters {
public:
    explicit TypedLetters(QStringView wanted) : length_(int(wanted.size())) {
        // A character beyond ASCII is in no ASCII name.
        for (QChar c : wanted) {
            if (c.unicode() < 128)
                ++counts_[c.unicode()];
        }
    }
    TwoCounts leastEdits(const char* name, int length, int bare) const {
        signed char left[128];
        std::memcpy(left, counts_, sizeof left);
        // A letter of the name that the typed ones still hold is in both.
        int both = 0;
        const auto take = [&](int from, int to) {
            for (int i = from; i < to; ++i) {
                signed char& count = left[uchar(name[i]) & 127];
                both += count > 0;
                --count;
            }
        };
        const auto least = [&](int taken) { return std::max(length_ - both, taken - both); };
        take(0, bare);
        const int atBare = least(bare);
        take(bare, length);
        return {atBare, least(length)};
    }

private:
    signed char counts_[128] = {}; // up to 64 of one letter
    int length_;
};

} // namespace

// A person who typed "wild raider" most likely meant a name holding both
// words, however far its spelling: those come first, then the names fewest
// edits away, and among equals the list's first.
struct RomNameMatcher::State {
    State(const QByteArray& typed, RomNamesOrder order)
        : typed(typed), order(order), wantedAnyCase(fileNameText(typed).toCaseFolded()),
          wantedAnyCaseAscii(isAscii(wantedAnyCase) ? wantedAnyCase.toLatin1() : QByteArray()),
          wanted(folded(typed)), words(matchWords(fileNameText(typed))), typedName(wanted),
          typedLetters(wanted) {}

    struct Found {
        QByteArray name;
        int row;
    };
    struct Candidate {
        int rank; // 0: holds every typed word
        int distance;
        Found found;
    };

    // Whether a name comes before another in the list.
    bool before(const Found& a, QByteArrayView b, int bRow) const {
        return order == RomNamesOrder::ByRow ? a.row < bRow : compareNames(a.name, b) < 0;
    }
    bool ahead(const Candidate& a, const Candidate& b) const {
        if (a.rank != b.rank)
            return a.rank < b.rank;
        return a.distance != b.distance ? a.distance < b.distance
                                        : before(a.found, b.found.name, b.found.row);
    }
    QList<QByteArray> inListOrder(std::vector<Found> found) const {
        std::sort(found.begin(), found.end(),
                  [this](const Found& a, const Found& b) { return before(a, b.name, b.row); });
        QList<QByteArray> names;
        for (const Found& f : found)
            names << f.name;
        return names;
    }

    void addImage(QByteArrayView image, int row);
    void addCandidate(QByteArrayView image, int row);

    const QByteArray typed;
    const RomNamesOrder order;
    // Letter case ignored: "asteroid miner" is "Asteroid Miner.jag". The
    // typed name is folded once; an ASCII name is compared by its bytes.
    const QString wantedAnyCase;
    const QByteArray wantedAnyCaseAscii;
    // For the closest names: the typed name's compared characters, folded.
    const QString wanted;
    const QList<QByteArray> words;
    const TypedName typedName;
    const TypedLetters typedLetters;

    bool exact = false;
    std::vector<Found> bare;     // the exact name without its extension
    std::vector<Found> anyCase;  // either, letter case ignored
    std::vector<Candidate> best; // at most kClosestShown, closest first
    QByteArray lower;            // an ASCII name's folded form
    std::vector<int> table;
};

void RomNameMatcher::State::addImage(QByteArrayView image, int row) {
    if (image == QByteArrayView(typed))
        exact = true;
    else if (image.size() == typed.size() + 4 && withoutExtension(image) == typed)
        bare.push_back({image.toByteArray(), row});
    if (isAscii(image)) {
        // Folded, such a name stays ASCII: no match for text beyond it.
        if (!wantedAnyCaseAscii.isEmpty() &&
            (equalsFolded(image, wantedAnyCaseAscii) ||
             equalsFolded(withoutExtension(image), wantedAnyCaseAscii)))
            anyCase.push_back({image.toByteArray(), row});
    } else if (fileNameText(image).toCaseFolded() == wantedAnyCase ||
               fileNameText(withoutExtension(image)).toCaseFolded() == wantedAnyCase) {
        anyCase.push_back({image.toByteArray(), row});
    }
}

void RomNameMatcher::State::addCandidate(QByteArrayView image, int row) {
    lower.resize(image.size());
    char* out = lower.data();
    uchar bits = 0;
    for (qsizetype at = 0; at < image.size(); ++at) {
        bits |= uchar(image[at]);
        out[at] = asciiLower(image[at]);
    }
    const bool ascii = bits < 0x80;
    const bool full = int(best.size()) == kClosestShown;
    const int rank =
        holdsEveryWord(ascii ? QByteArrayView(lower) : foldNameForMatching(image), words) ? 0 : 1;
    if (full && rank > best.back().rank)
        return;
    // At the same rank, only a count up to the last one kept can take its
    // place (an equal one from a name earlier in the list).
    const int bound = !full || rank < best.back().rank ? INT_MAX - 1 : best.back().distance;
    // The typed name may carry the extension or leave it out. No count of
    // edits is below the difference in length, nor below what the letters
    // tell: most names of a large library are passed over without counting.
    int distance;
    if (ascii) {
        const int length = int(std::min(image.size(), kComparedLength));
        const int bare = int(std::min(withoutExtension(image).size(), kComparedLength));
        if (std::min(lengthGap(wanted.size(), length), lengthGap(wanted.size(), bare)) > bound)
            return;
        const TwoCounts least = typedLetters.leastEdits(lower.constData(), length, bare);
        if (std::min(least.bare, least.whole) > bound)
            return;
        // The bare name's compared characters begin the whole name's.
        const TwoCounts counts = typedName.edits(lower.constData(), length, bare);
        distance = std::min(counts.bare, counts.whole);
    } else {
        const QString name = folded(image);
        const QString bare = folded(withoutExtension(image));
        if (std::min(lengthGap(wanted.size(), name.size()), lengthGap(wanted.size(), bare.size())) >
            bound)
            return;
        distance = std::min(editDistance(wanted, name, bound, table),
                            editDistance(wanted, bare, bound, table));
    }
    if (distance > bound)
        return;
    Candidate candidate{rank, distance, {image.toByteArray(), row}};
    if (full && !ahead(candidate, best.back()))
        return;
    best.insert(
        std::upper_bound(best.begin(), best.end(), candidate,
                         [this](const Candidate& a, const Candidate& b) { return ahead(a, b); }),
        std::move(candidate));
    if (int(best.size()) > kClosestShown)
        best.pop_back();
}

RomNameMatcher::RomNameMatcher(const QByteArray& typed, RomNamesOrder order)
    : state_(std::make_unique<State>(typed, order)) {}

RomNameMatcher::~RomNameMatcher() = default;

void RomNameMatcher::add(QByteArrayView image, int row) {
    if (state_->typed.isEmpty())
        return;
    state_->addImage(image, row);
    // Once the typed name stands for an image, no suggestion is asked for.
    if (!state_->exact && state_->bare.empty() && state_->anyCase.empty())
        state_->addCandidate(image, row);
}

RomNameMatch RomNameMatcher::result() const {
    RomNameMatch match;
    if (state_->exact)
        match.images = {state_->typed};
    else if (!state_->bare.empty())
        match.images = state_->inListOrder(state_->bare);
    else if (!state_->anyCase.empty())
        match.images = state_->inListOrder(state_->anyCase);
    else {
        for (const State::Candidate& c : state_->best)
            match.closest << c.found.name;
    }
    return match;
}

RomNameMatch matchRomName(const NameList& names, const QByteArray& typed, RomNamesOrder order) {
    // In the order the names' bytes lie, each with its row: a pass through a
    // large list then reads them front to back, where the rows' order would
    // jump through all of them.
    std::vector<int> rowOf(std::size_t(names.size()));
    for (int row = 0; row < names.size(); ++row)
        rowOf[names.storedAt(row)] = row;
    RomNameMatcher matcher(typed, order);
    const QByteArrayView bytes = names.bytes();
    quint32 start = 0;
    for (std::size_t stored = 0; stored < rowOf.size(); ++stored) {
        const quint32 end = names.ends()[qsizetype(stored)];
        matcher.add(bytes.sliced(start, end - start), rowOf[stored]);
        start = end;
    }
    return matcher.result();
}
