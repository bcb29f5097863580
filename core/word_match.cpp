// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/word_match.h"

#include "core/ascii_case.h"

#include <QString>
#include <QtAlgorithms>

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <numeric>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace {

bool holds(QByteArrayView haystack, const QByteArray& word) {
    if (word.size() > haystack.size())
        return false;
    if (word.size() == 1)
        return std::memchr(haystack.data(), word[0], size_t(haystack.size())) != nullptr;
    return haystack.indexOf(QByteArrayView(word)) >= 0;
}

} // namespace

QList<QByteArray> matchWords(QStringView typed) {
    QList<QByteArray> words;
    for (QStringView word : typed.split(u' ', Qt::SkipEmptyParts)) {
        for (QStringView part : word.split(u'\t', Qt::SkipEmptyParts)) {
            QByteArray folded = foldForMatching(part);
            if (!folded.isEmpty() && !words.contains(folded))
                words << folded;
        }
    }
    return words;
}

bool holdsEveryWord(QByteArrayView foldedName, const QList<QByteArray>& words) {
    return std::all_of(words.begin(), words.end(),
                       [&](const QByteArray& word) { return holds(foldedName, word); });
}

QList<QByteArray> wordsBeyond(const QList<QByteArray>& before, const QList<QByteArray>& after) {
    QList<QByteArray> beyond;
    for (const QByteArray& word : after) {
        if (std::none_of(before.begin(), before.end(),
                         [&](const QByteArray& old) { return old.contains(word); }))
            beyond << word;
    }
    return beyond;
}

bool wordsNarrow(const QList<QByteArray>& before, const QList<QByteArray>& after) {
    return std::all_of(before.begin(), before.end(), [&](const QByteArray& old) {
        return std::any_of(after.begin(), after.end(),
                           [&](const QByteArray& word) { return word.contains(old); });
    });
}

namespace {

constexpr char asciiUpper(char c) {
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

// How often a folded byte is likely to come up in a name: ASCII letters by
// their frequency in English, blanks most of all, digits and other bytes seldom.
int rarity(char c) {
    static const char byFrequency[] = "etaoinsrhldcumfpgwybvkxjqz";
    if (c == ' ')
        return -1;
    if (const char* at = std::strchr(byFrequency, c); c && at)
        return int(at - byFrequency);
    return (c >= '0' && c <= '9') ? 12 : 30;
}

#if defined(__SSE2__) || defined(_M_X64)

// A byte in either letter case, both cases compared sixteen bytes at a time
// inline. A byte most names hold lies a few bytes on, where a call to memchr
// (once per case) costs more than the search.
class ByteFinder {
public:
    explicit ByteFinder(char lower) : lower_(lower), upper_(asciiUpper(lower)) {}

    // The first occurrence in [from, to), or to.
    const char* find(const char* from, const char* to) const {
        const __m128i lower = _mm_set1_epi8(lower_);
        const __m128i upper = _mm_set1_epi8(upper_);
        for (; to - from >= 16; from += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
            const int found = _mm_movemask_epi8(
                _mm_or_si128(_mm_cmpeq_epi8(bytes, lower), _mm_cmpeq_epi8(bytes, upper)));
            if (found)
                return from + qCountTrailingZeroBits(quint32(found));
        }
        for (; from < to; ++from) {
            if (*from == lower_ || *from == upper_)
                return from;
        }
        return to;
    }

private:
    char lower_;
    char upper_;
};

#else

// A byte in either letter case, found by memchr (which the C library runs
// many bytes at a time). Each case's next occurrence is kept, so that a
// caller going on from one occurrence to the next looks at every byte of its
// range once, however rare one case is.
class ByteFinder {
public:
    explicit ByteFinder(char lower) : lower_(lower), upper_(asciiUpper(lower)) {}

    // The first occurrence in [from, to), or to.
    const char* find(const char* from, const char* to) const {
        if (to != to_ || from < from_) {
            to_ = to;
            nextLower_ = nextUpper_ = nullptr;
        }
        from_ = from;
        if (!nextLower_ || nextLower_ < from)
            nextLower_ = next(from, to, lower_);
        if (upper_ == lower_)
            return nextLower_;
        if (!nextUpper_ || nextUpper_ < from)
            nextUpper_ = next(from, to, upper_);
        return std::min(nextLower_, nextUpper_);
    }

private:
    static const char* next(const char* from, const char* to, char c) {
        const void* hit = std::memchr(from, c, std::size_t(to - from));
        return hit ? static_cast<const char*>(hit) : to;
    }

    char lower_;
    char upper_;
    mutable const char* to_ = nullptr;
    mutable const char* from_ = nullptr;
    mutable const char* nextLower_ = nullptr;
    mutable const char* nextUpper_ = nullptr;
};

#endif

// One folded word looked for in names as they are stored: ASCII letters in
// either case (a folded word has none in capitals, and an ASCII name folds to
// its lower case), every other byte as it is. The word's rarest byte is
// sought (ByteFinder), and each place it is found is compared whole.
class WordSearch {
public:
    explicit WordSearch(const QByteArray& word) : WordSearch(word, anchorOf(word)) {}
    // anchor: anchorOf(word), worked out before.
    WordSearch(const QByteArray& word, qsizetype anchor)
        : word_(word), anchor_(anchor), finder_(word.isEmpty() ? '\0' : word[anchor]) {}

    // The place of the word's rarest byte, the one sought.
    static qsizetype anchorOf(const QByteArray& word) {
        qsizetype anchor = 0;
        for (qsizetype i = 1; i < word.size(); ++i) {
            if (rarity(word[i]) > rarity(word[anchor]))
                anchor = i;
        }
        return anchor;
    }

    // The first occurrence in [from, to), or to.
    const char* find(const char* from, const char* to) const {
        const qsizetype m = word_.size();
        if (m == 0)
            return from;
        if (to - from < m)
            return to;
        // The anchor of an occurrence starting at most at to - m.
        const char* const last = to - m + anchor_ + 1;
        for (const char* at = from + anchor_;;) {
            at = finder_.find(at, to);
            if (at >= last)
                return to;
            const char* start = at - anchor_;
            if (sameFolded(start))
                return start;
            ++at;
        }
    }
    qsizetype size() const { return word_.size(); }

private:
    bool sameFolded(const char* at) const {
        for (qsizetype i = 0; i < word_.size(); ++i) {
            if (asciiLower(at[i]) != word_[i])
                return false;
        }
        return true;
    }

    const QByteArray& word_;
    qsizetype anchor_;
    ByteFinder finder_;
};

// The first of the ascending values from first on that is above value, or
// last: sought by steps doubling from first, as the name an occurrence lies in
// is most often the next one or close after it.
QList<quint32>::const_iterator firstAbove(QList<quint32>::const_iterator first,
                                          QList<quint32>::const_iterator last, quint32 value) {
    qsizetype step = 1;
    auto from = first;
    auto to = first;
    while (to != last && *to <= value) {
        from = to + 1;
        if (last - to <= step) {
            to = last;
            break;
        }
        to += step;
        step *= 2;
    }
    return std::upper_bound(from, to, value);
}

// Calls hit(k) once for each name k of names [first, last) of a buffer of
// names laid end to end (name k ends at ends[k]) that holds an occurrence of
// search; one that runs on into the next name counts for neither. Skips from
// one occurrence to the next rather than starting over in every name.
template <typename Hit>
void eachNameHolding(QByteArrayView buffer, const QList<quint32>& ends, qsizetype first,
                     qsizetype last, const WordSearch& search, Hit hit) {
    if (first >= last)
        return;
    const char* const begin = buffer.data();
    const char* const end = begin + ends[last - 1];
    auto nameFrom = ends.begin() + first;
    const auto nameEnd = ends.begin() + last;
    for (const char* from = begin + (first ? ends[first - 1] : 0); from < end;) {
        const char* at = search.find(from, end);
        if (at == end)
            return;
        const auto offset = quint32(at - begin);
        // The name the occurrence starts in: the first that ends after it.
        nameFrom = firstAbove(nameFrom, nameEnd, offset);
        const auto name = quint32(nameFrom - ends.begin());
        if (offset + quint32(search.size()) > *nameFrom) {
            from = at + 1;
            continue;
        }
        hit(name);
        from = begin + *nameFrom;
    }
}

// Rows are looked at one by one once a quarter of them or fewer are left: a
// row looked at alone costs about four times a name passed over in a search
// through the whole list (a filter typed further over a million names keeps
// 13% of them after "z", and looks at those in half the time of the whole).
constexpr qsizetype kRowsLookedAtAlone = 4;

} // namespace

std::vector<int> NameMatcher::matching(const QList<QByteArray>& words) const {
    SteppedMatch match(names_, words);
    while (!match.step()) {
    }
    return match.takeRows();
}

std::vector<int> NameMatcher::matchingAmong(const QList<QByteArray>& words,
                                            const std::vector<int>& rows) const {
    SteppedMatch match(names_, words, rows);
    while (!match.step()) {
    }
    return match.takeRows();
}

SteppedMatch::SteppedMatch(NameList names, QList<QByteArray> words, int namesPerStep)
    : names_(std::move(names)), words_(std::move(words)), lookAll_(true),
      perStep_(std::max(1, namesPerStep)) {
    for (const QByteArray& word : words_)
        anchors_.push_back(WordSearch::anchorOf(word));
    if (words_.isEmpty()) {
        rows_.resize(std::size_t(names_.size()));
        std::iota(rows_.begin(), rows_.end(), 0);
        phase_ = Done;
        return;
    }
    held_.assign(std::size_t(names_.ends().size()), 0);
}

SteppedMatch::SteppedMatch(NameList names, QList<QByteArray> words, std::vector<int> among,
                           int namesPerStep)
    : names_(std::move(names)), words_(std::move(words)), among_(std::move(among)), lookAll_(false),
      perStep_(std::max(1, namesPerStep)) {
    for (const QByteArray& word : words_)
        anchors_.push_back(WordSearch::anchorOf(word));
    const int n = names_.size();
    among_.erase(
        std::remove_if(among_.begin(), among_.end(), [n](int row) { return row < 0 || row >= n; }),
        among_.end());
    if (words_.isEmpty()) {
        rows_ = std::move(among_);
        phase_ = Done;
        return;
    }
    // Many rows: one search through all the names, then only those among
    // them; few: each looked at alone.
    if (among_.size() > std::size_t(n) / kRowsLookedAtAlone)
        held_.assign(std::size_t(names_.ends().size()), 0);
    else
        phase_ = AmongAlone;
}

bool SteppedMatch::step() {
    switch (phase_) {
    case Search: {
        const auto total = names_.ends().size();
        const qsizetype to = std::min<qsizetype>(total, next_ + perStep_);
        searchNames(quint32(next_), quint32(to));
        next_ = to;
        if (next_ == total) {
            phase_ = Collect;
            next_ = 0;
        }
        return false;
    }
    case Collect: {
        // Reading one number a row, the rows go four times as fast as a search.
        const auto all = int(words_.size());
        const qsizetype total = lookAll_ ? names_.size() : qsizetype(among_.size());
        const qsizetype to = std::min<qsizetype>(total, next_ + 4 * qsizetype(perStep_));
        for (; next_ < to; ++next_) {
            const int row = lookAll_ ? int(next_) : among_[std::size_t(next_)];
            if (held_[names_.storedAt(row)] == all)
                rows_.push_back(row);
        }
        if (next_ < total)
            return false;
        held_ = {};
        phase_ = Done;
        return true;
    }
    case AmongAlone: {
        // A row looked at alone costs several names passed over in a search.
        const qsizetype to =
            std::min<qsizetype>(qsizetype(among_.size()), next_ + std::max(1, perStep_ / 8));
        const QList<quint32>& folded = names_.foldedNames();
        for (; next_ < to; ++next_) {
            const int row = among_[std::size_t(next_)];
            auto at = std::lower_bound(folded.begin(), folded.end(), names_.storedAt(row));
            if (holdsRest(matchedName(names_.storedAt(row), at), 0))
                rows_.push_back(row);
        }
        if (next_ < qsizetype(among_.size()))
            return false;
        phase_ = Done;
        return true;
    }
    case Done:
        break;
    }
    return true;
}

// Marks, in held_, the stored names [from, to) holding every word.
void SteppedMatch::searchNames(quint32 from, quint32 to) {
    const QList<quint32>& folded = names_.foldedNames();
    const auto foldedFrom = std::lower_bound(folded.begin(), folded.end(), from);
    const auto foldedTo = std::lower_bound(foldedFrom, folded.end(), to);
    const qsizetype foldFirst = foldedFrom - folded.begin();
    const qsizetype foldLast = foldedTo - folded.begin();
    const auto n = qsizetype(to - from);
    int w = 0;
    qsizetype holding = n; // names that hold the words before w
    // While many names are left, each word is looked for through all of
    // them at once: the ASCII ones in their own bytes, the others in their
    // folded forms.
    for (; w < int(words_.size()) && holding > n / kRowsLookedAtAlone; ++w) {
        const WordSearch search(words_[w], anchors_[std::size_t(w)]);
        holding = 0;
        const auto count = [this, &holding, w](quint32 name) {
            if (held_[name] == w) {
                held_[name] = w + 1;
                ++holding;
            }
        };
        auto nextFolded = foldedFrom;
        eachNameHolding(names_.bytes(), names_.ends(), from, to, search, [&](quint32 name) {
            while (nextFolded != foldedTo && *nextFolded < name)
                ++nextFolded;
            if (nextFolded == foldedTo || *nextFolded != name)
                count(name);
        });
        eachNameHolding(names_.folds(), names_.foldEnds(), foldFirst, foldLast, search,
                        [&](quint32 i) { count(folded[i]); });
    }
    if (w == int(words_.size()))
        return;
    // Few names left: the remaining words are looked for in those alone.
    auto at = foldedFrom;
    for (quint32 name = from; name < to; ++name) {
        if (held_[name] == w && holdsRest(matchedName(name, at), w))
            held_[name] = int(words_.size());
    }
}

// Whether name holds words from from on.
bool SteppedMatch::holdsRest(QByteArrayView name, int from) const {
    const char* const to = name.data() + name.size();
    for (int w = from; w < int(words_.size()); ++w) {
        if (WordSearch(words_[w], anchors_[std::size_t(w)]).find(name.data(), to) == to)
            return false;
    }
    return true;
}

// A stored name as matched: its folded form, or its own bytes when it is
// ASCII. folded is at or before the name's place among the folded names, and
// is moved on to it.
QByteArrayView SteppedMatch::matchedName(quint32 stored,
                                         QList<quint32>::const_iterator& folded) const {
    const QList<quint32>& names = names_.foldedNames();
    while (folded != names.end() && *folded < stored)
        ++folded;
    if (folded != names.end() && *folded == stored) {
        const auto i = qsizetype(folded - names.begin());
        const quint32 from = i ? names_.foldEnds()[i - 1] : 0;
        return names_.folds().sliced(from, names_.foldEnds()[i] - from);
    }
    const quint32 from = stored ? names_.ends()[stored - 1] : 0;
    return names_.bytes().sliced(from, names_.ends()[stored] - from);
}
